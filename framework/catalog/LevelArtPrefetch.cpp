/*
 * Works out from the JSON of levels, scenes and prefabs which sprites a coming load will need, and
 * has them made beforehand. Collect walks one parsed file into a Found; LevelSpriteIds does this
 * for a single file, while SceneSpriteIds also follows references to other files. The prefetch
 * functions hand the lists to the current SpritePrefetch, and LoadSceneWhenLevelArtIsMade holds a
 * scene change for a limited time while that work is pending. Without a SpritePrefetch nothing is
 * requested and scenes load at once.
 */
#include "framework/catalog/LevelArtPrefetch.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Json.h"
#include "engine/data/Resources.h"
#include "engine/render/SpritePrefetch.h"
#include "engine/ui/Text.h"
#include "framework/catalog/LevelCatalog.h"
#include "framework/service/ServiceManager.h"

namespace Velmora::Core {

namespace {

// Matches in any letter case, so hintSprite and SpriteList both count. The unsigned char parameter
// is needed because tolower is undefined for negative char values.
bool NamesSprite(std::string_view key) {
    std::string lower(key);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find("sprite") != std::string::npos;
}

bool StartsWith(const std::string& s, std::string_view prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

// What a walk over one file gathers: sprites, and (when asked) the assets it refers to.
struct Found {
    std::vector<std::string> sprites;
    std::vector<std::string> references;  // "Prefabs/..." and "Data/..." paths
    bool spritePaths = false;             // "Sprites/..." values count whatever their field
    bool followReferences = false;
    float textScale = 0.0f;  // > 0: texts count too, as a root canvas of this scale draws them
};

// Recurses through the whole document and only appends to out. A string is judged by its value
// here, while the object branch below judges it by its field name, so one string can be added
// twice when both tests pass.
void Collect(const engine::Json& j, Found& out) {
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        if (out.spritePaths && StartsWith(s, "Sprites/")) out.sprites.push_back(s);
        if (out.followReferences && (StartsWith(s, "Prefabs/") || StartsWith(s, "Data/"))) out.references.push_back(s);
        return;
    }
    if (j.is_array()) {
        for (const auto& v : j) Collect(v, out);
        return;
    }
    if (!j.is_object()) return;
    if (out.textScale > 0.0f && j.value("type", std::string()) == "Text") {
        // Taken as raw JSON so that a value of the wrong type falls back to a default instead of
        // throwing: a fontSize of 24.5 gives the default size, and any style but Bold gives
        // Normal.
        const engine::Json words = j.value("text", engine::Json());
        const engine::Json size = j.value("fontSize", engine::Json());
        const engine::Json style = j.value("fontStyle", engine::Json());
        if (words.is_string() && !words.get_ref<const std::string&>().empty())
            out.sprites.push_back(engine::Text::ArtId(
                words.get<std::string>(), size.is_number_integer() ? size.get<int>() : engine::Text::kDefaultFontSize,
                style.is_string() && style.get<std::string>() == "Bold" ? engine::UiFontStyle::Bold : engine::UiFontStyle::Normal,
                out.textScale));
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        const engine::Json& v = it.value();
        if (NamesSprite(it.key())) {
            if (v.is_string() && !v.get_ref<const std::string&>().empty()) out.sprites.push_back(v.get<std::string>());
            if (v.is_array())
                for (const auto& s : v)
                    if (s.is_string() && !s.get_ref<const std::string&>().empty()) out.sprites.push_back(s.get<std::string>());
        }
        Collect(v, out);
    }
}

// Reads `path` + ".json" and walks it; false when it cannot be read or parsed.
bool CollectFile(const std::string& path, Found& out) {
    std::string text;
    if (!engine::Resources::ReadText(path + ".json", text, nullptr)) return false;
    const engine::Json doc = engine::Json::parse(text, nullptr, false);
    if (doc.is_discarded()) return false;
    Collect(doc, out);
    return true;
}

}  // namespace

std::vector<std::string> LevelSpriteIds(std::string_view levelObjectPath) {
    Found found;
    if (!CollectFile(std::string(levelObjectPath), found)) return {};
    return found.sprites;
}

std::vector<std::string> SceneSpriteIds(std::string_view scenePath, float textScale) {
    Found scene;
    scene.followReferences = true;
    scene.textScale = textScale;
    if (!CollectFile(std::string(scenePath), scene)) return {};
    std::vector<std::string> ids = std::move(scene.sprites);
    std::vector<std::string> seen, queue = std::move(scene.references);
    // Works through the references last in, first out. A path may be queued several times before
    // its turn, so seen is checked on removal; this also ends cycles such as prefab A naming B and
    // B naming A.
    while (!queue.empty()) {
        const std::string path = std::move(queue.back());
        queue.pop_back();
        if (std::find(seen.begin(), seen.end(), path) != seen.end()) continue;
        seen.push_back(path);
        const bool dataAsset = StartsWith(path, "Data/");
        Found asset;
        asset.followReferences = true;
        asset.textScale = textScale;
        asset.spritePaths = !dataAsset;  // a data record's pictures are loaded when shown
        CollectFile(path, asset);  // a missing asset is its real user's to report
        ids.insert(ids.end(), asset.sprites.begin(), asset.sprites.end());
        // A prefab named only by a data asset is not followed, but the same prefab named by the
        // scene or by a followed prefab is.
        for (std::string& ref : asset.references)
            if (!dataAsset || !StartsWith(ref, "Prefabs/")) queue.push_back(std::move(ref));
    }
    std::sort(ids.begin(), ids.end());  // a path can be both a sprite field and a "Sprites/" value
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

void PrefetchLevelArt(int levelNumber) {
    ServiceManager* service = ServiceManager::instance();
    engine::SpritePrefetch* prefetch = engine::SpritePrefetch::current();
    if (!service || !prefetch) return;
    // Must precede the loop, which reads the records this call prepares.
    service->EnsureLevelDataInitialized(false);
    for (const auto& record : service->levelsData)
        if (record && record->LevelNumber == levelNumber && !record->LevelNamePath.empty()) {
            std::vector<std::string> ids = LevelSpriteIds(record->LevelNamePath);
            const std::vector<std::string>& scene = service->GameplaySceneSpriteIds();
            ids.insert(ids.end(), scene.begin(), scene.end());
            prefetch->Request(std::move(ids));
            return;
        }
}

void PrefetchSceneArt(std::string_view scenePath, float textScale) {
    if (engine::SpritePrefetch* prefetch = engine::SpritePrefetch::current())
        prefetch->Request(SceneSpriteIds(scenePath, textScale));
}

bool LevelArtPending() {
    // Counts whatever the shared SpritePrefetch still has to make, so art requested by
    // PrefetchSceneArt holds a scene change too.
    const engine::SpritePrefetch* prefetch = engine::SpritePrefetch::current();
    return prefetch && prefetch->pending() > 0;
}

namespace {
// Takes the name by value, since the caller's string may be gone when the routine resumes. If the
// art is ready after 3 frames the load follows then; if it is still pending after 20, the load
// goes ahead anyway.
engine::Routine LoadWhenMade(std::string scene) {
    for (int frame = 0; frame < kMaxArtWaitFrames && LevelArtPending(); ++frame) co_await engine::NextFrame();
    engine::SceneManager::LoadScene(scene);
}
}  // namespace

void LoadSceneWhenLevelArtIsMade(engine::Behaviour* owner, const std::string& scene) {
    if (!owner || !LevelArtPending()) {
        engine::SceneManager::LoadScene(scene);
        return;
    }
    owner->StartCoroutine(LoadWhenMade(scene));
}

}  // namespace Velmora::Core
