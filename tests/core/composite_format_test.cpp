// Authored counter formats: numbered holes filled by hand, and a malformed format refused as a
// whole rather than half filled or read as a formatter's specifiers.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/CompositeFormat.h"

namespace {

TEST(CompositeFormat, FillsHolesAndRefusesMalformedText) {
    const std::vector<std::string> args{"3", "8"};
    struct Case { const char* format; std::optional<std::string> out; };
    const Case cases[] = {
        {"{0}/{1}", "3/8"},
        {"{1} to find, {0} caught", "8 to find, 3 caught"},
        {"{0}{0}", "33"},
        {"no holes", "no holes"},
        {"", ""},
        {"{{0}} is {0}", "{0} is 3"},
        {"%d/%s {0}", "%d/%s 3"},           // printf specifiers are plain text
        {"{2}", std::nullopt},               // past the arguments
        {"{0", std::nullopt},                // unclosed
        {"0}", std::nullopt},                // stray close
        {"{}", std::nullopt},                // no index
        {"{0:D2}", std::nullopt},            // a format part
        {"{0,5}", std::nullopt},             // an alignment
        {"{-1}", std::nullopt},
        {"{99999999999999999999}", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(engine::FormatComposite(c.format, args), c.out);
    }
}

}  // namespace
