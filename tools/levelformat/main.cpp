// levelformat [--check | --repeats] FILES…: rewrites level object files (prefabs) in their canonical
// form. With --check nothing is written and every file not in that form is named. With --repeats
// nothing is written and each piece a file writes out three or more times is offered as a prefab
// with a copy each. Exits 1 when a file is not canonical or cannot be formatted (or read, for
// --repeats), 2 on bad usage.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "engine/core/Engine.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/Resources.h"
#include "engine/platform/Paths.h"
#include "tools/levelformat/LevelFormat.h"
#include "tools/levelformat/Repeats.h"

namespace fs = std::filesystem;

namespace {

// The name messages give a file: its path under the assets folder when it lies there.
std::string DisplayName(const fs::path& file) {
    std::error_code ec;
    const fs::path relative = fs::relative(fs::weakly_canonical(file, ec), fs::weakly_canonical(engine::Paths::assetsRoot(), ec), ec);
    if (ec || relative.empty() || *relative.begin() == "..") return file.string();
    return relative.generic_string();
}

bool WriteText(const fs::path& file, const std::string& text) {
    const fs::path temporary = file.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary);
        if (!(out << text) || !out.flush()) return false;
    }
    std::error_code ec;
    fs::rename(temporary, file, ec);
    return !ec;
}

/// Names each piece a file writes out three or more times; 1 when a file cannot be read as JSON.
int OfferCopies(const std::vector<fs::path>& files) {
    int bad = 0;
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        const engine::Json level = engine::Json::parse(in, nullptr, false);
        if (!in || !level.is_object()) {
            std::cerr << file.string() << ": cannot be read as a level object\n";
            ++bad;
            continue;
        }
        for (const levelformat::Repeat& r : levelformat::FindRepeats(level)) {
            std::cout << file.string() << ": " << r.paths.size() << " objects are one piece (" << r.paths.front()
                      << ", " << r.paths[1] << (r.paths.size() > 2 ? ", …, " : ", ") << r.paths.back() << ")";
            if (r.differingFields > 0) std::cout << ", their own components differing in " << r.differingFields << " values";
            std::cout << ": a prefab and one copy each would read better (docs/CONTENT.md, \"Prefab copies\")\n";
        }
    }
    return bad ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    bool check = false, repeats = false, usage = false;
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--check") check = true;
        else if (arg == "--repeats") repeats = true;
        else if (arg.starts_with("--")) usage = true;
        else files.emplace_back(arg);
    }
    if (usage || files.empty() || (check && repeats)) {
        std::cerr << "usage: levelformat [--check | --repeats] FILES...\n";
        return 2;
    }
    if (repeats) return OfferCopies(files);

    engine::Engine engine;
    engine::Resources::SetRoot(TRICKSET_ASSETS_DIR);
    trickset::RegisterGameTypes();
    engine::ProjectSettings::Load();

    int bad = 0;
    for (const fs::path& file : files) {
        const std::string name = DisplayName(file);
        std::string text;
        if (!engine::Resources::ReadFile(file, text)) {
            std::cerr << name << ": cannot be read\n";
            ++bad;
            continue;
        }
        const auto formatted = levelformat::FormatLevel(text, name);
        if (!formatted) {
            ++bad;
        } else if (*formatted == text) {
            continue;
        } else if (check) {
            std::cerr << name << ": not in canonical form; run levelformat on it\n";
            ++bad;
        } else if (!WriteText(file, *formatted)) {
            std::cerr << name << ": cannot be written\n";
            ++bad;
        }
    }
    return bad ? 1 : 0;
}
