#pragma once
// The level tests' fixture: a gameplay world for one catalogued level of any family, the level
// types registered, and the moments of the interface hiding and the completion recorded.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "framework/state/SettingsState.h"
#include "levels/LevelTypes.h"
#include "tools/harness/GameplayHarness.h"
#include "tools/harness/LevelSolutions.h"
#include "tools/harness/Manifest.h"

namespace level_test {

class GameplayLevelTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterLevelTypes();
        h = std::make_unique<harness::GameplayHarness>();
        using Velmora::Trickset::EventsManager;
        EventsManager::levelComplete.Add(this, [this] {
            ++completions;
            if (completedAt < 0) completedAt = Now();
        });
        EventsManager::disableUI.Add(this, [this] {
            if (uiHiddenAt < 0) uiHiddenAt = Now();
        });
    }
    void TearDown() override {
        // The input gates and the sound switch outlive a test: each test leaves them open and on.
        Velmora::Trickset::GameBase::isInputDisabled = false;
        Velmora::Trickset::GameBase::isInternetPanel = false;
        Velmora::Core::SettingsState::SetSoundState(true);
        Velmora::Trickset::EventsManager::levelComplete.Remove(this);
        Velmora::Trickset::EventsManager::disableUI.Remove(this);
        h.reset();
    }

    /// Seconds of the fixed clock since the engine started.
    float Now() const { return static_cast<float>(h->frame()) * h->config().frameSeconds; }
    /// Plays the manifest's level of that name, expects its object placed and waits out the scene's fade-in (0.25 s), which
    /// holds the pointer over the interface.
    void Play(const std::string& level) {
        ASSERT_TRUE(h->PlayLevel(level));
        h->Advance(0.4f);
    }
    /// Runs the solution of a manifest level (its own, else its family's).
    bool Solve(const std::string& level) {
        const auto entry = harness::ProjectLevel(level);
        const levels::Solution* s = entry ? levels::Find(entry->name, entry->family) : nullptr;
        return s && s->solve(*h);
    }
    engine::GameObject* Obj(const std::string& name) const { return h->Find(name); }
    engine::Vector3 Pos(const std::string& name) const { return Obj(name)->transform()->position(); }
    std::string Layer(const std::string& name) const {
        auto* r = Obj(name)->GetComponent<engine::SpriteRenderer>();
        return r ? r->sortingLayerName : "";
    }

    std::unique_ptr<harness::GameplayHarness> h;
    float completedAt = -1, uiHiddenAt = -1;
    int completions = 0;
};

}  // namespace level_test
