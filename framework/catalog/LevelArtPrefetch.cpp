#include "framework/catalog/LevelArtPrefetch.h"

#include <algorithm>
#include <cctype>

#include "engine/data/Json.h"
#include "engine/data/Resources.h"
#include "engine/render/SpritePrefetch.h"
#include "framework/catalog/LevelCatalog.h"
#include "framework/service/ServiceManager.h"

namespace Velmora::Core {

namespace {

bool NamesSprite(std::string_view key) {
    std::string lower(key);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find("sprite") != std::string::npos;
}

void Collect(const engine::Json& j, std::vector<std::string>& out) {
    if (j.is_array()) {
        for (const auto& v : j) Collect(v, out);
        return;
    }
    if (!j.is_object()) return;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const engine::Json& v = it.value();
        if (NamesSprite(it.key())) {
            if (v.is_string() && !v.get_ref<const std::string&>().empty()) out.push_back(v.get<std::string>());
            if (v.is_array())
                for (const auto& s : v)
                    if (s.is_string() && !s.get_ref<const std::string&>().empty()) out.push_back(s.get<std::string>());
        }
        Collect(v, out);
    }
}

}  // namespace

std::vector<std::string> LevelSpriteIds(std::string_view levelObjectPath) {
    std::string text;
    if (!engine::Resources::ReadText(std::string(levelObjectPath) + ".json", text, nullptr)) return {};
    const engine::Json doc = engine::Json::parse(text, nullptr, false);
    if (doc.is_discarded()) return {};
    std::vector<std::string> ids;
    Collect(doc, ids);
    return ids;
}

void PrefetchLevelArt(int levelNumber) {
    ServiceManager* service = ServiceManager::instance();
    engine::SpritePrefetch* prefetch = engine::SpritePrefetch::current();
    if (!service || !prefetch) return;
    service->EnsureLevelDataInitialized(false);
    for (const auto& record : service->levelsData)
        if (record && record->LevelNumber == levelNumber && !record->LevelNamePath.empty()) {
            prefetch->Request(LevelSpriteIds(record->LevelNamePath));
            return;
        }
}

}  // namespace Velmora::Core
