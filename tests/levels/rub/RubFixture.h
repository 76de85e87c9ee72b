#pragma once
// A gameplay world for the rub levels: the level played from the manifest, its completion and
// interface hiding recorded, and the pointer driven with the mouse so a test can hold it while
// it moves.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "framework/events/EventsManager.h"
#include "levels/LevelTypes.h"
#include "levels/rub/scratch/EraseProgress.h"
#include "levels/rub/scratch/ScratchCard.h"
#include "tools/harness/GameplayHarness.h"

namespace rub_test {

class RubLevelTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterLevelTypes();
        h = std::make_unique<harness::GameplayHarness>();
        using Velmora::Trickset::EventsManager;
        EventsManager::levelComplete.Add(this, [this] { ++completions; });
        EventsManager::disableUI.Add(this, [this] { ++uiHidden; });
    }
    void TearDown() override {
        Velmora::Trickset::EventsManager::levelComplete.Remove(this);
        Velmora::Trickset::EventsManager::disableUI.Remove(this);
        h.reset();
    }
    /// Plays the manifest level of that name and steps until it takes input.
    void Play(const std::string& level) {
        ASSERT_TRUE(h->PlayLevel(level));
        ASSERT_TRUE(h->WaitForLevelReady());
        h->Advance(0.3f);
    }
    engine::GameObject* Obj(const std::string& name) const { return h->Find(name); }
    template <typename T> T* Get(const std::string& name) const {
        engine::GameObject* go = Obj(name);
        return go ? go->GetComponent<T>() : nullptr;
    }

    /// The gameplay camera gestures are placed through.
    static engine::Camera* Cam() { return engine::Camera::main(); }

    // The mouse, held across frames: down, moves (one frame each), up.
    void Down(engine::Vector3 world) {
        h->SetPointer(harness::PointerDevice::Mouse);
        engine::Input::InjectMouseDown(0, world, *Cam());
        h->Step();
    }
    void MoveTo(engine::Vector3 world, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine::Input::InjectMouseMove(world, *Cam());
            h->Step();
        }
    }
    void Up() {
        engine::Input::InjectMouseUp(0, engine::Vector2(engine::Input::mousePosition()));
        h->Step();
    }

    std::unique_ptr<harness::GameplayHarness> h;
    int completions = 0, uiHidden = 0;
};

}  // namespace rub_test
