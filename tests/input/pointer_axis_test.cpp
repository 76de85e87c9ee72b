// The pointer movement axes: this frame's movement of the first touch, else the mouse, at 0.1 a
// pixel; still frames read 0; an unknown name is an error reading 0.
#include <string>

#include "InputFixture.h"
#include "engine/core/Log.h"
#include "engine/input/PointerAxis.h"

using namespace engine;

namespace {

struct AxisCase {
    const char* name;
    bool touch;
    Vector2 from, to;  // pixels
    float x, y;        // the axes on the moving frame
};

class PointerAxisTest : public InputTest, public ::testing::WithParamInterface<AxisCase> {};

TEST_P(PointerAxisTest, ReadsThisFramesMovementAndZeroOnTheNext) {
    const AxisCase& c = GetParam();
    if (c.touch) Input::InjectTouchDown(0, c.from);
    else Input::InjectMouseMove(c.from);
    Frame();
    if (c.touch) Input::InjectTouchMove(0, c.to);
    else Input::InjectMouseMove(c.to);
    Frame();
    EXPECT_FLOAT_EQ(GetPointerAxis("Mouse X"), c.x);
    EXPECT_FLOAT_EQ(GetPointerAxis("Mouse Y"), c.y);
    Frame();
    EXPECT_FLOAT_EQ(GetPointerAxis("Mouse X"), 0.0f);
    EXPECT_FLOAT_EQ(GetPointerAxis("Mouse Y"), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Pointers, PointerAxisTest,
                         ::testing::Values(AxisCase{"TouchDown", true, {300, 900}, {300, 860}, 0.0f, -4.0f},
                                           AxisCase{"TouchRight", true, {300, 900}, {320, 900}, 2.0f, 0.0f},
                                           AxisCase{"MouseUp", false, {100, 100}, {105, 130}, 0.5f, 3.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputTest, AnUnknownPointerAxisIsAnErrorAndReadsZero) {
    Frame();
    LogCapture log;
    EXPECT_FLOAT_EQ(GetPointerAxis("Mouse Z"), 0.0f);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("Mouse Z", LogLevel::Error));
}

}  // namespace
