// Foreground and background notifications: raised on changes of state only.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/AppState.h"
#include "engine/platform/Application.h"

using namespace engine;

// Sends pause notifications through Application and checks that the AppStateNotifications event
// fires on a change of state only, while a repeated notification is swallowed.
TEST(AppState, PausesAndResumesRaiseEachChangeOnce) {
    Engine engine;
    std::vector<AppState> seen;
    ASSERT_NE(AppStateNotifications::changed(), nullptr);
    AppStateNotifications::changed()->Add([&](AppState s) { seen.push_back(s); });
    EXPECT_EQ(AppStateNotifications::current(), AppState::Foreground);
    Application::NotifyPause(false);  // already in front
    Application::NotifyPause(true);
    Application::NotifyPause(true);
    EXPECT_EQ(AppStateNotifications::current(), AppState::Background);
    Application::NotifyPause(false);
    // Four notifications give two entries: the first resume and the second pause repeat the state
    // already held.
    EXPECT_EQ(seen, (std::vector<AppState>{AppState::Background, AppState::Foreground}));
    EXPECT_STREQ(ToString(seen.back()), "Foreground");
}
