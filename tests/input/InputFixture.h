#pragma once
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"

/// An engine on a default portrait phone screen, stepped at 60 frames per second.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Screen::Reset(); }
    void TearDown() override { engine::Screen::Reset(); }
    void Frame() { engine.Step(1.0f / 60.0f); }

    engine::Engine engine;
};
