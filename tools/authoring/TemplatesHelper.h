#pragma once
#include <string>
#include <vector>

namespace engine { template <typename T> class Schema; }

/// A holder of three name lists (level templates, hints, widgets); it has no behaviour.
struct TemplatesHelper {
    std::vector<std::string> LevelNamesString;
    std::vector<std::string> LevelHints;
    std::vector<std::string> LevelWidgets;

    /// Data fields: LevelNamesString, LevelHints, LevelWidgets.
    static void Describe(engine::Schema<TemplatesHelper>& s);
};
