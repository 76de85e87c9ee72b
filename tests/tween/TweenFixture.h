#pragma once
// A fresh engine per test, objects at chosen poses, and a log of callback names.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace tween_test {

using Lines = std::vector<std::string>;

class TweenFixture : public ::testing::Test {
protected:
    engine::Transform* Make(const std::string& name = "T", engine::Vector3 position = {0, 0, 0}) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetLocalPosition(position);
        return go->transform();
    }
    /// A callback that appends `name` to the log.
    std::function<void()> Rec(const std::string& name) {
        return [this, name] { log.push_back(name); };
    }
    /// Steps frames of `dt` until the handle goes inactive (at most `maxFrames`).
    int RunOut(const engine::TweenHandle& h, float dt, int maxFrames = 10000) {
        int frames = 0;
        while (h.IsActive() && frames < maxFrames) {
            engine.Step(dt);
            ++frames;
        }
        return frames;
    }

    Lines log;  // declared before the engine: tweens die with the engine, after it
    engine::Engine engine;
};

}  // namespace tween_test
