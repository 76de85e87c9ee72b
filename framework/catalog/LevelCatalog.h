#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/AssetRef.h"
#include "engine/data/ValueOps.h"
#include "engine/render/Sprite.h"

namespace engine { template <typename T> class Schema; }

/// One level of the table at run time: its number, the resource paths of its level object, hint
/// picture and selection picture, and those resources once loaded.
struct LevelsData {
    int LevelNumber = 0;
    std::string LevelNamePath;
    std::string HintsPath;
    std::string WidgetsPath;
    engine::AssetRef<engine::GameObject> LevelTemplate;
    engine::AssetRef<engine::Sprite> HintSprite;
    engine::AssetRef<engine::Sprite> WidgetSprite;

    /// The cached level object template, loaded from its path on first use. Null for a blank path
    /// (nothing is loaded) or a failed load (which leaves the cache empty).
    engine::GameObject* ResolveLevelTemplate();
    /// The cached hint picture, loaded likewise.
    engine::Sprite* ResolveHintSprite();
    /// The cached selection-grid picture, loaded likewise.
    engine::Sprite* ResolveWidgetSprite();
    /// The art id of the selection-grid picture without loading it: WidgetsPath with the
    /// extension of its file under assets/ (.png or .sprite.json); empty for a blank or unsafe
    /// path or no such file.
    std::string WidgetArtId() const;

    /// Data fields: LevelNumber, LevelNamePath, HintsPath, WidgetsPath (the resources are not data).
    static void Describe(engine::Schema<LevelsData>& s);
};

/// One catalog entry: a level number (0 or less: its position) and its three resource paths.
struct LevelDefinition {
    int levelNumber = 1;
    std::string levelNamePath;
    std::string hintsPath;
    std::string widgetsPath;

    /// A new record with the four values copied (no resources).
    std::shared_ptr<LevelsData> ToLevelsData() const;
    /// Authoring aid: the fallback paths of `number` ("Prefabs/Level{n}", "Sprites/hints/Hint{n}",
    /// "Sprites/Widgets/Widget{n}"; numbers below 2 count as 1).
    void SetFallbackResourcePaths(int number);
    /// Authoring aid: the fallback paths of this entry's own levelNumber.
    void SetFallbackResourcePathsFromLevelNumber();

    /// Data fields: levelNumber, levelNamePath, hintsPath, widgetsPath.
    static void Describe(engine::Schema<LevelDefinition>& s);
};

/// The level catalog asset ("Data/LevelCatalog"): the ordered list of level entries.
struct LevelCatalog {
    /// Entries in order; a null entry is an empty slot that still counts as a position.
    std::vector<std::shared_ptr<LevelDefinition>> levels;

    /// True when the list is not empty.
    bool HasEntries() const { return !levels.empty(); }
    /// The runtime records, empty entries skipped, numbers of 0 or less replaced by position
    /// (counted from 1, empty entries included).
    std::vector<std::shared_ptr<LevelsData>> BuildRuntimeData() const;

    /// Data fields: levels.
    static void Describe(engine::Schema<LevelCatalog>& s);
};

namespace engine {

/// Catalog entries and level records held by shared pointer read from data as null (an empty
/// entry), the resource path of a data asset ("Data/Levels/Level3"), or the record's fields inline
/// ({"levelNumber": 3, ...}); they are written inline, so a record list dumps as plain JSON.
template <typename R>
struct InlineOrAssetRecordOps : PlainValueOps {
    static void Read(std::shared_ptr<R>& v, const Json& j, ReadContext& ctx) {
        if (j.is_object()) {
            auto record = std::make_shared<R>();
            detail::RecordSchema<R>().ReadFields(record.get(), j, ctx);
            v = std::move(record);
            return;
        }
        AssetRef<R> ref;
        ValueOps<AssetRef<R>>::Read(ref, j, ctx);
        if (ref || j.is_null() || j == "") v = ref.shared();
    }
    static void Write(const std::shared_ptr<R>& v, Json& out, WriteContext& ctx) {
        if (!v) {
            out = nullptr;
            return;
        }
        out = Json::object();
        detail::RecordSchema<R>().WriteFields(v.get(), out, ctx);
    }
};

template <>
struct ValueOps<std::shared_ptr<::LevelDefinition>> : InlineOrAssetRecordOps<::LevelDefinition> {};
template <>
struct ValueOps<std::shared_ptr<::LevelsData>> : InlineOrAssetRecordOps<::LevelsData> {};

}  // namespace engine
