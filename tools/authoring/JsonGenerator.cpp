/*
 * Loads level records from a catalog and writes them to a JSON file. LoadFromCatalog fills
 * levelData, and StartList serialises it through the field that Describe declares, so loading
 * comes first.
 */
#include "tools/authoring/JsonGenerator.h"

#include <fstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/data/ObjectWriter.h"
#include "engine/data/Resources.h"
#include "engine/data/Schema.h"
#include "engine/data/WriteContext.h"
#include "engine/platform/Paths.h"

namespace fs = std::filesystem;

bool JsonGenerator::LoadFromCatalog(const std::string& catalogPath) {
    std::string error;
    auto catalog = engine::Resources::Load<LevelCatalog>(catalogPath, &error);
    if (!catalog) {
        engine::LogError("JsonGenerator: {}", error);
        return false;
    }
    // Reached only after a successful load, so a failure leaves the earlier records in place.
    levelData = catalog->BuildRuntimeData();
    return true;
}

bool JsonGenerator::StartList(const fs::path& assetsRoot, const std::string& relativeFile) const {
    // Checked before joining, because an absolute path would replace assetsRoot in the / below.
    if (relativeFile.empty() || !engine::Paths::IsSafeRelative(relativeFile)) {
        engine::LogError("JsonGenerator: '{}' is not a file path inside the assets folder", relativeFile);
        return false;
    }
    engine::Json out = engine::Json::object();
    engine::WriteContext ctx({}, false);
    engine::detail::RecordSchema<JsonGenerator>().WriteFields(this, out, ctx);
    const fs::path file = assetsRoot / relativeFile;
    const fs::path temp = file.string() + ".tmp";
    std::error_code ec;
    // The error is not tested here: without the folder the stream fails to open, and the flush
    // check reports it.
    fs::create_directories(file.parent_path(), ec);
    {
        // The inner scope closes the stream before the rename, which Windows can refuse for an
        // open file.
        std::ofstream stream(temp, std::ios::binary | std::ios::trunc);
        stream << engine::ObjectWriter::ToText(out, 2) << '\n';
        if (!stream.flush()) {
            engine::LogError("JsonGenerator: cannot write {}", temp.string());
            fs::remove(temp, ec);
            return false;
        }
    }
    fs::rename(temp, file, ec);
    if (ec) {
        // The message is read first because the remove below overwrites ec.
        engine::LogError("JsonGenerator: cannot write {}: {}", file.string(), ec.message());
        fs::remove(temp, ec);
        return false;
    }
    engine::LogInfo("JsonGenerator: wrote {} level records to {}", levelData.size(), relativeFile);
    return true;
}

void JsonGenerator::Describe(engine::Schema<JsonGenerator>& s) { s.Field("levelData", &JsonGenerator::levelData); }
