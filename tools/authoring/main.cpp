// Authoring aids over an assets folder, run by hand (never by the build):
//
//   trickset_authoring [--assets DIR] COMMAND [ARGS] [COMMAND [ARGS] ...]
//
// Commands run in order on one set of lists:
//   names              collect the level templates and the hint and widget pictures, in number order
//   move FROM TO       move element FROM to TO (0-based) in all three lists
//   rename             renumber the listed files from 1 (templates "Level<n>", pictures "<n>")
//   templates          print the three name lists as JSON
//   json [CATALOG] [OUT]  write the catalog's level records (default "Data/LevelCatalog") to OUT
//                      (default "LevelsDataFile.json"); both paths stay inside the assets folder
#include <charconv>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/ObjectWriter.h"
#include "engine/data/Resources.h"
#include "engine/data/Schema.h"
#include "engine/data/WriteContext.h"
#include "engine/platform/Paths.h"
#include "framework/catalog/CatalogTypes.h"
#include "tools/authoring/JsonGenerator.h"
#include "tools/authoring/NameChangeHelper.h"
#include "tools/authoring/TemplatesHelper.h"

namespace {

int Usage() {
    std::cerr << "usage: trickset_authoring [--assets DIR] (names | move FROM TO | rename | templates |"
                 " json [CATALOG] [OUT])...\n";
    return 2;
}

bool ParseIndex(const std::string& text, int& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool IsCommand(const std::string& word) {
    return word == "names" || word == "move" || word == "rename" || word == "templates" || word == "json";
}

void PrintLists(const NameChangeHelper& helper) {
    auto print = [](const char* title, const std::vector<AuthoringAsset>& list) {
        std::cout << title << " (" << list.size() << ")\n";
        for (size_t i = 0; i < list.size(); ++i) std::cout << "  " << i << "  " << list[i].file << '\n';
    };
    print("levels", helper.levelNames);
    print("hints", helper.hintSprites);
    print("widgets", helper.widgetsSprites);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::filesystem::path assets = engine::Paths::assetsRoot();
    size_t i = 0;
    if (i + 1 < args.size() && args[i] == "--assets") {
        assets = args[i + 1];
        i += 2;
    }
    if (i >= args.size()) return Usage();
    engine::Resources::SetRoot(assets);
    RegisterCatalogTypes();

    NameChangeHelper helper(assets);
    bool ok = true;
    while (i < args.size() && ok) {
        const std::string command = args[i++];
        if (command == "names") {
            helper.getLevelNames();
            PrintLists(helper);
        } else if (command == "move") {
            int from = 0, to = 0;
            if (i + 1 >= args.size() || !ParseIndex(args[i], from) || !ParseIndex(args[i + 1], to)) return Usage();
            i += 2;
            helper.MoveElementInLists(from, to);
        } else if (command == "rename") {
            ok = helper.RenameAll();
            if (ok) PrintLists(helper);
        } else if (command == "templates") {
            TemplatesHelper lists;
            for (const auto& a : helper.levelNames) lists.LevelNamesString.push_back(a.name);
            for (const auto& a : helper.hintSprites) lists.LevelHints.push_back(a.name);
            for (const auto& a : helper.widgetsSprites) lists.LevelWidgets.push_back(a.name);
            engine::Json out = engine::Json::object();
            engine::WriteContext ctx({}, false);
            engine::detail::RecordSchema<TemplatesHelper>().WriteFields(&lists, out, ctx);
            std::cout << engine::ObjectWriter::ToText(out, 2) << '\n';
        } else if (command == "json") {
            std::string catalog = "Data/LevelCatalog";
            std::string output = JsonGenerator::kOutputFile;
            if (i < args.size() && !IsCommand(args[i])) catalog = args[i++];
            if (i < args.size() && !IsCommand(args[i])) output = args[i++];
            JsonGenerator generator;
            ok = generator.LoadFromCatalog(catalog) && generator.StartList(assets, output);
        } else {
            std::cerr << "unknown command '" << command << "'\n";
            return Usage();
        }
    }
    return ok ? 0 : 1;
}
