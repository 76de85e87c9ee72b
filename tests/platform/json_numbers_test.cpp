// Numbers no double can hold become null before parsing; everything else is left byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/JsonNumbers.h"

using engine::NullOverflowingNumbers;

// Passes texts through NullOverflowingNumbers, which edits its argument in place and returns how
// many numbers it replaced, and compares both. Text that is not JSON is scanned in the same way.
TEST(JsonNumbers, OnlyNumbersBeyondADoubleBecomeNull) {
    struct Case { std::string in, out; int replaced; };
    // The largest double is about 1.8e308, so 1e308 stays and 1e400 goes. Digits inside a string
    // are text and stay, even after an escaped quote.
    const std::vector<Case> cases = {
        {R"({"dpi": 1e400})", R"({"dpi": null})", 1},
        {R"([-1E+400, 2, 1e308, -0.5e-3])", R"([null, 2, 1e308, -0.5e-3])", 1},
        {"[1" + std::string(400, '0') + ", 3]", "[null, 3]", 1},
        {"[1e-400, 0." + std::string(400, '0') + "1]", "[1e-400, 0." + std::string(400, '0') + "1]", 0},  // underflow reads as 0
        {R"({"text": "1e400 \"2e999\"", "n": 12e99999999999999999999})", R"({"text": "1e400 \"2e999\"", "n": null})", 1},
        {R"({"a":1e400,"b":[1e401]})", R"({"a":null,"b":[null]})", 2},
        {"not json 1e400", "not json null", 1},
        {"", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in.substr(0, 60));
        std::string text = c.in;
        EXPECT_EQ(NullOverflowingNumbers(text), c.replaced);
        EXPECT_EQ(text, c.out);
    }
}
