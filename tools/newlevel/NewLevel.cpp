/*
 * Turns a family and a level name into a set of new source and asset files, then registers the
 * level in the catalog and the manifest. Run checks its input, fills a Level, and passes it to the
 * function the family's kScaffolds row points to; that function returns its files as text in
 * memory, generated from templates or copied and renamed from a model level. Writing starts only
 * after the checks and the file generation have passed: first the level's own files, then the
 * catalog, then the manifest. The templates and the scene JSON name the same classes, clip and
 * fields in strings, so a change to one must be carried to the others.
 */
#include "tools/newlevel/NewLevel.h"

#include <algorithm>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string_view>
#include <system_error>

#include <fmt/format.h>

#include "engine/data/Json.h"
#include "tools/harness/FamilyTable.h"
#include "tools/harness/Manifest.h"
#include "tools/levelformat/JsonLayout.h"

namespace newlevel {

namespace {

namespace fs = std::filesystem;
using engine::Json;

/// What the family's files are made from.
struct Level {
    std::string name;    // "NailPaint": the namespace, the manifest name and the file stems
    // Stays 0 until Run has seen the manifest and the catalog; the file names LevelN, HintN and
    // WidgetN are built from it, so it must be set before the scaffold runs.
    int number = 0;      // its catalog number
    std::string folder;  // "levels/drag/NailPaint"
    // Empty for a scaffold that copies a model, which is how Run knows to skip the search for a
    // clip of that name.
    std::string clip;    // its placement clip, "nailPaintDrop"
    fs::path root;       // the source tree written into
    // The family's model level, for a scaffold that copies it.
    std::string model;        // "PaperBoat"
    // This and the other model fields keep their defaults when the scaffold generates its files
    // from templates.
    int modelNumber = 0;      // its catalog number
    std::string modelFolder;  // "levels/tap/PaperBoat"
};

/// A capital letter, then letters and digits: a namespace and a file stem.
bool IsLevelName(const std::string& s) {
    // The empty check comes first because front() needs a character. Plain ASCII ranges keep the
    // answer independent of the locale, and an underscore, dot or slash fails, so the name can
    // serve as one path component.
    if (s.empty() || s.front() < 'A' || s.front() > 'Z') return false;
    return std::all_of(s.begin(), s.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    });
}

// Returns the bytes unchanged, since binary mode does no newline translation. An empty file gives
// an empty text and true; false means the file could not be opened, and then `text` keeps its old
// value.
bool ReadText(const fs::path& file, std::string& text) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

// Creates the parent folders, then replaces the file's whole content. It reports its own failure
// on `err`, so callers just return 1.
bool WriteText(const fs::path& file, const std::string& text, std::ostream& err) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so a write that fails only at that point still shows in the
    // stream state tested next.
    out.close();
    if (!ec && out) return true;
    err << "newlevel: cannot write '" << file.string() << "'\n";
    return false;
}

// ---- the slot-drag family ----

/// Three pieces and their places: each place is its piece's own emoji, dark and half transparent,
/// so a player sees which goes where. World units inside the views every level fits (x -5..5,
/// y -9..5.9), pieces 1.6 units across.
struct Pair {
    // Used for both the piece and its place, which differ in colour and sorting order.
    const char* emoji;
    float pieceX, pieceY, placeX, placeY;
};
// The index in this table links a pair: entry 0 becomes Piece1, Place1 and index 0. The x values
// are shifted between the rows so that no piece starts in the column of its own place: 3 goes to
// -3, -3 to 0 and 0 to 3. The hint and widget pictures repeat these emoji by hand and must be
// changed along with them.
constexpr Pair kPairs[] = {{"🍎", 3.0f, -5.5f, -3.0f, 2.5f}, {"🍋", -3.0f, -5.5f, 0.0f, 2.5f}, {"🍇", 0.0f, -5.5f, 3.0f, 2.5f}};

Json Position(float x, float y) { return {{"position", Json::array({x, y, 0})}}; }

// Builds the scene tree: a root carrying the manager, with the children Background, Places and
// Pieces. The "ref" paths such as "Pieces/Piece1" are spelled from those child names, so renaming
// a child means changing the refs too.
std::string SlotDragLevelObject(const Level& l) {
    // For NailPaint this gives "Velmora.Trickset.NailPaint.NailPaintDragManager", the dotted form
    // of the namespace and class that SlotDragManagerCopy writes. The record's name below pairs
    // with SlotDragRecord in the same way.
    const std::string manager = "Velmora.Trickset." + l.name + "." + l.name + "DragManager";
    const std::string record = "Velmora.Trickset." + l.name + "." + l.name + "Info";
    Json infos = Json::array(), places = Json::array(), pieces = Json::array();
    for (size_t i = 0; i < std::size(kPairs); ++i) {
        const Pair& p = kPairs[i];
        // Object names count from 1 while nailID counts from 0: the second pair is Piece2 and
        // Place2 with nailID 1.
        const std::string n = std::to_string(i + 1);
        infos.push_back({{"ref", "Pieces/Piece" + n}});
        places.push_back({{"name", "Place" + n},
                          {"transform", Position(p.placeX, p.placeY)},
                          {"components", Json::array({{{"type", "SpriteRenderer"},
                                                       {"sprite", std::string("emoji:") + p.emoji + "@160"},
                                                       {"sortingOrder", 2},
                                                       {"color", "#2b1d3a73"}}})}});
        // The record is built apart from the piece because its nailID is conditional. The keys
        // nailID and nailObj are the ones SlotDragRecord lists in its template argument.
        Json info = {{"type", record}};
        if (i > 0) info["nailID"] = static_cast<int>(i);  // 0 is the default, left out
        info["nailObj"] = {{"ref", "Places/Place" + n}};
        // Sorting order 5 draws a piece over the places at 2 and the background at -20. The
        // collider's 1.5 side is slightly less than the 1.6 a piece measures.
        pieces.push_back({{"name", "Piece" + n},
                          {"transform", Position(p.pieceX, p.pieceY)},
                          {"components", Json::array({{{"type", "SpriteRenderer"},
                                                       {"sprite", std::string("emoji:") + p.emoji + "@160"},
                                                       {"sortingOrder", 5}},
                                                      {{"type", "BoxCollider2D"}, {"size", Json::array({1.5, 1.5})}},
                                                      info})}});
    }
    Json level = {
        {"name", "Level" + std::to_string(l.number)},
        {"components", Json::array({{{"type", manager}, {"componentsLayer", Json::array({"Default"})}, {"nailInfos", infos}}})},
        {"children",
         Json::array({{{"name", "Background"},
                       {"components", Json::array({{{"type", "SpriteRenderer"},
                                                    {"sprite", "shape:rect;size=1600x2600;gradient=#d9f0ff,#fff4d6;angle=90"},
                                                    {"sortingOrder", -20}}})}},
                      {{"name", "Places"}, {"children", places}},
                      {{"name", "Pieces"}, {"children", pieces}}})}};
    return levelformat::Layout(level);
}

// The generated headers form a chain: Types.h includes the manager's header, which includes the
// record's, so the names in the type list are declared by that one include.
std::string SlotDragTypes(const Level& l) {
    // fmt reads single braces as arguments, so a brace meant for the generated C++ is doubled
    // here: {{ comes out as {.
    return fmt::format(R"text(#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "{1}/{0}DragManager.h"

namespace Velmora::Trickset::{0} {{
using Types = engine::TypeList<SFX, {0}Info, {0}DragManager>;
}}  // namespace Velmora::Trickset::{0}
)text",
                       l.name, l.folder);
}

// The class takes its name from {0}, the level, and must stay equal to the "type" that
// SlotDragLevelObject gives each piece's record.
std::string SlotDragRecord(const Level& l) {
    return fmt::format(R"text(#pragma once
#include "levels/drag/templates/slotdrag/SlotDragItemInfo.h"

namespace Velmora::Trickset::{0} {{

/// The record on each piece: its index and its own place.
class {0}Info : public SlotDragItemInfo<"nailID nailObj"> {{}};

}}  // namespace Velmora::Trickset::{0}
)text",
                       l.name);
}

// The clip name goes in twice, as the SFX enumerator and as placementClip, and Recipes uses it
// again as the key of the sound. The three must agree, which is why they come from the one l.clip.
std::string SlotDragManagerCopy(const Level& l) {
    return fmt::format(R"text(#pragma once
#include "engine/data/NamedEnum.h"
#include "{1}/{0}Info.h"
#include "levels/drag/templates/slotdrag/SlotDragCopy.h"

namespace Velmora::Trickset::{0} {{

/// Clip names under "Sounds/Gameplay/".
TRICKSET_ENUM(SFX, {2} = 0)

/// Each piece dragged onto its own place; a piece released elsewhere jumps back to its pick point.
/// The last landing hides the interface and asks for completion endDelay (1 s) later.
class {0}DragManager : public SlotDragCopy<{0}Info> {{
public:
    {0}DragManager()
        : SlotDragCopy({{.miss = SlotMiss::JumpBack, .useEndEase = false, .hideSlot = true,
                        .restoreLayerOnLanding = true, .placementClip = "{2}"}}) {{}}

    static void Describe(engine::Schema<{0}DragManager>& s) {{
        Fields<{0}DragManager>().Declare(
            s, "activeRenderer isDragging selectedItem lastPosition counter lastSortingOrder lastLayerName "
               "requiredDistance componentsLayer nailInfos isPlacable getInfo()");
    }}
}};

}}  // namespace Velmora::Trickset::{0}
)text",
                       l.name, l.folder, l.clip);
}

std::string SlotDragHint() {
    // Returned as it stands, without fmt::format, so braces are single here, unlike in the
    // templates above.
    return R"text({
  "size": [512, 512],
  "background": "#e8f6ff",
  "layers": [
    { "shape": "roundrect", "size": [480, 480], "radius": 40, "fill": "#ffffff", "outline": "#9cc9e6", "outlineWidth": 8 },
    { "emoji": "🍎", "position": [300, 380], "size": 150, "opacity": 0.35 },
    { "shape": "polygon", "points": [[150, 150], [112, 300], [82, 282], [112, 382], [178, 312], [144, 318], [182, 168]], "fill": "#ff8a00" },
    { "emoji": "🍎", "position": [180, 120], "size": 140 }
  ]
}
)text";
}

// Shows the three emoji of kPairs. Like the hint it depends on neither the level's name nor its
// number, so it takes no Level.
std::string SlotDragWidget() {
    return R"text({
  "size": [512, 512],
  "background": "#d9f0ff",
  "layers": [
    { "shape": "circle", "size": 440, "fill": "#fff4d6", "outline": "#3b2a4a", "outlineWidth": 10 },
    { "emoji": "🍎", "position": [256, 320], "size": 200 },
    { "emoji": "🍋", "position": [150, 160], "size": 150 },
    { "emoji": "🍇", "position": [362, 160], "size": 150 }
  ]
}
)text";
}

// The file lands in assets/Sounds/Gameplay under a name ending in "recipes.json", with the clip as
// a key of "clips". That is what ClipMaker searches for, so a later run finds this clip as taken.
std::string Recipes(const Level& l) {
    return fmt::format(R"text({{
  "comment": "{0}'s own clips; each becomes NAME.wav in this folder at build time.",
  "clips": {{
    "{1}": {{"segments": [
      {{"wave": "sine", "from": 420, "to": 180, "duration": 0.12, "attack": 0.002, "decay": 0.1, "volume": 0.5}},
      {{"wave": "noise", "from": 2000, "duration": 0.04, "decay": 0.03, "volume": 0.2, "at": 0}}
    ]}}
  }}
}}
)text",
                       l.name, l.clip);
}

// Paths are relative to the source tree; Run puts the root in front when it checks and writes
// them. The level number appears only in the asset names, while the code files and the recipes
// carry the level's name.
std::vector<File> SlotDragFiles(const Level& l) {
    const std::string n = std::to_string(l.number);
    return {{fs::path(l.folder) / "Types.h", SlotDragTypes(l)},
            {fs::path(l.folder) / (l.name + "Info.h"), SlotDragRecord(l)},
            {fs::path(l.folder) / (l.name + "DragManager.h"), SlotDragManagerCopy(l)},
            {"assets/Prefabs/Level" + n + ".json", SlotDragLevelObject(l)},
            {"assets/Sprites/hints/Hint" + n + ".sprite.json", SlotDragHint()},
            {"assets/Sprites/Widgets/Widget" + n + ".sprite.json", SlotDragWidget()},
            {"assets/Sounds/Gameplay/" + l.name + ".recipes.json", Recipes(l)}};
}

// ---- any family: a copy of its model level ----

bool IsIdentifierChar(char c) {
    // The underscore counts as part of a word, so "my_PaperBoat" is read as one identifier that
    // does not begin with the model's name and stays unchanged.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

/// `name` with its leading `from` changed to `to` ("PaperBoatController" → "KiteController"); as
/// it is when it does not begin with `from`, and for a clip name ("BulbSort_currentloop": the copy
/// plays the model's clips, which its code names in strings too).
std::string Renamed(const std::string& name, const std::string& from, const std::string& to) {
    // Only the start of the name is compared, so "PaperBoats" becomes "Kites" as well. A name
    // equal to `from` has nothing after it and becomes `to` alone; the size test keeps the index
    // for '_' in range.
    if (!name.starts_with(from) || (name.size() > from.size() && name[from.size()] == '_')) return name;
    return to + name.substr(from.size());
}

/// A model level's source renamed: every identifier beginning with the model's name (its namespace,
/// its classes, its solution function), and the model folder's own headers in #include lines. String
/// and character literals stay as they are (object names, clip names, log lines).
std::string RenameSource(const std::string& text, const Level& l) {
    const std::string includeFrom = "#include \"" + l.modelFolder + "/";
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const bool lineStart = i == 0 || text[i - 1] == '\n';
        // Matched only at the very start of a line. The path needs its own case because it stands
        // in quotes, and the literal branch would copy it unchanged.
        if (lineStart && text.compare(i, includeFrom.size(), includeFrom) == 0) {
            const size_t end = text.find('"', i + includeFrom.size());
            if (end != std::string::npos) {
                // With model PaperBoat and level Kite,
                // "levels/tap/PaperBoat/PaperBoatController.h" becomes
                // "levels/tap/Kite/KiteController.h".
                out += "#include \"" + l.folder + "/" + Renamed(text.substr(i + includeFrom.size(), end - i - includeFrom.size()), l.model, l.name);
                // Stops on the closing quote, not after it. The next turn takes that quote as the
                // start of a literal and copies it with the rest of the line.
                i = end;
                continue;
            }
        }
        const char c = text[i];
        if (c == '"' || c == '\'') {
            // A backslash skips the character after it, so an escaped quote does not end the
            // literal. The scan also ends at a newline, so a lone apostrophe in a comment cannot
            // carry the literal past its own line.
            const size_t start = i++;
            while (i < text.size() && text[i] != c && text[i] != '\n') i += text[i] == '\\' ? 2 : 1;
            // Takes in the closing quote or the newline. The limit is needed because the scan may
            // stop at the end of the text, or one past it after a final backslash.
            i = std::min(i + 1, text.size());
            out.append(text, start, i - start);
        } else if (IsIdentifierChar(c) && (i == 0 || !IsIdentifierChar(text[i - 1]))) {
            // The identifier is taken whole before it is compared, so the model's name in the
            // middle of a longer word is not replaced.
            size_t end = i;
            while (end < text.size() && IsIdentifierChar(text[end])) ++end;
            out += Renamed(text.substr(i, end - i), l.model, l.name);
            i = end;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

/// The model's level object or piece with its own types and pieces renamed to the copy's:
/// "Velmora.Trickset.<Model>.X" and "Prefabs/Pieces/<Model>/X".
void RenameTypes(Json& j, const Level& l) {
    // The trailing dot, like the slash below, makes the match end at a full name: a type of
    // "PaperBoatRace" does not match the model "PaperBoat".
    const std::string prefix = "Velmora.Trickset." + l.model + ".";
    const std::string pieces = "Prefabs/Pieces/" + l.model + "/";
    if (j.is_string()) {
        // `s` refers to the string inside `j`, so the new value is built completely before `j` is
        // assigned.
        const std::string& s = j.get_ref<const std::string&>();
        if (s.starts_with(prefix)) j = "Velmora.Trickset." + l.name + "." + Renamed(s.substr(prefix.size()), l.model, l.name);
        else if (s.starts_with(pieces)) j = "Prefabs/Pieces/" + l.name + "/" + s.substr(pieces.size());
    } else if (j.is_object()) {
        // A prefab copy's "fields" are keyed by component type: the keys are renamed too.
        Json renamed = Json::object();
        // A key cannot be changed in place, so the object is rebuilt. Each key is wrapped in a
        // Json string and sent through this same function, which gives keys and values one
        // renaming rule.
        for (auto& [key, value] : j.items()) {
            Json name = key;
            RenameTypes(name, l);
            RenameTypes(value, l);
            renamed[name.get<std::string>()] = std::move(value);
        }
        j = std::move(renamed);
    } else if (j.is_array()) {
        for (Json& child : j) RenameTypes(child, l);
    }
}

/// A JSON file of the model renamed as RenameTypes does, in the canonical layout; false (with
/// `error`) when it cannot be read as an object.
bool RenamedObject(const fs::path& file, const std::string& shown, const Level& l, Json& object, std::string& error) {
    // `shown` is the path relative to the tree, used only in messages. The result is a value, not
    // text: callers lay it out themselves, and CopyFiles first changes its "name".
    std::string text;
    if (!ReadText(file, text)) {
        error = fmt::format("cannot read the model level's '{}'", shown);
        return false;
    }
    // With exceptions off, text that does not parse gives a discarded value. That is not an object
    // either, so one test covers both broken JSON and a wrong top level.
    object = Json::parse(text, nullptr, false);
    if (!object.is_object()) {
        error = fmt::format("the model level's '{}' is not a JSON object", shown);
        return false;
    }
    RenameTypes(object, l);
    return true;
}

/// The one file under `folder` named `stem` plus an extension ("Hint7" → "Hint7.sprite.json"), or "".
fs::path FileWithStem(const fs::path& folder, const std::string& stem) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string file = entry.path().filename().string();
        // The dot ends the number: without it "Hint7" would also match "Hint70.sprite.json". A
        // folder that cannot be opened gives no entries and so the empty path.
        if (file.starts_with(stem + ".") && entry.is_regular_file(ec)) return entry.path();
    }
    return {};
}

/// The model's code folder, its level object, hint and grid pictures under the copy's names. Its
/// clips stay the model's (the copy plays the same sounds until it gets recipes of its own).
bool CopyFiles(const Level& l, std::vector<File>& files, std::string& error) {
    std::error_code ec;
    const fs::path modelFolder = l.root / l.modelFolder;
    std::vector<fs::path> sources;
    // Takes only the files directly in the folder. A missing folder sets `ec` and gives no
    // entries, so it ends in the same refusal as an empty one.
    for (const auto& entry : fs::directory_iterator(modelFolder, ec))
        if (entry.is_regular_file(ec)) sources.push_back(entry.path());
    if (sources.empty()) {
        error = fmt::format("the model level's folder '{}' holds no files", l.modelFolder);
        return false;
    }
    // Directory iteration has no defined order; sorting makes the files get written and listed in
    // the same order on each run.
    std::sort(sources.begin(), sources.end());
    for (const fs::path& source : sources) {
        std::string text;
        if (!ReadText(source, text)) {
            error = fmt::format("cannot read '{}'", source.string());
            return false;
        }
        // File names follow the same rule as identifiers, so PaperBoatController.h becomes
        // KiteController.h and agrees with the renamed includes, while Types.h keeps its name.
        files.push_back({fs::path(l.folder) / Renamed(source.filename().string(), l.model, l.name), RenameSource(text, l)});
    }

    const std::string m = std::to_string(l.modelNumber), n = std::to_string(l.number);
    const fs::path assets = l.root / "assets";
    Json object;
    const std::string objectFile = "assets/Prefabs/Level" + m + ".json";
    if (!RenamedObject(l.root / objectFile, objectFile, l, object, error)) return false;
    if (object.contains("name") && object["name"].is_string()) {
        const std::string name = object["name"];
        // A root named after its number takes the new number, for example "Level7" to "Level12";
        // another name goes through the model-to-level renaming.
        object["name"] = name == "Level" + m ? "Level" + n : Renamed(name, l.model, l.name);
    }
    files.push_back({"assets/Prefabs/Level" + n + ".json", levelformat::Layout(object)});

    // The model's own pieces, which its copies are made from.
    std::vector<fs::path> pieces;
    // A model without a pieces folder is accepted: the error goes to `ec` and the list stays
    // empty. The piece files keep their names, since only the folder part of a piece path is
    // renamed.
    for (const auto& entry : fs::directory_iterator(assets / "Prefabs" / "Pieces" / l.model, ec))
        if (entry.is_regular_file(ec) && entry.path().extension() == ".json") pieces.push_back(entry.path());
    std::sort(pieces.begin(), pieces.end());
    for (const fs::path& piece : pieces) {
        const std::string file = piece.filename().string();
        Json renamed;
        if (!RenamedObject(piece, "assets/Prefabs/Pieces/" + l.model + "/" + file, l, renamed, error)) return false;
        files.push_back({fs::path("assets/Prefabs/Pieces") / l.name / file, levelformat::Layout(renamed)});
    }

    for (const auto& [folder, stem] : {std::pair{"Sprites/hints", "Hint"}, std::pair{"Sprites/Widgets", "Widget"}}) {
        const fs::path picture = FileWithStem(assets / folder, stem + m);
        std::string text;
        if (picture.empty() || !ReadText(picture, text)) {
            error = fmt::format("the model level has no picture 'assets/{}/{}{}.*'", folder, stem, m);
            return false;
        }
        // Cuts off stem and number and keeps the rest: "Hint7.sprite.json" loses 4 + 1 characters,
        // leaving ".sprite.json" for "Hint12.sprite.json". The picture's content is copied
        // unchanged.
        const std::string extension = picture.filename().string().substr(std::string_view(stem).size() + m.size());
        files.push_back({fs::path("assets") / folder / (stem + n + extension), text});
    }
    return true;
}

// Cannot fail; the unnamed error parameter is there to fit the function pointer in Scaffold.
bool SlotDragScaffold(const Level& l, std::vector<File>& files, std::string&) {
    files = SlotDragFiles(l);
    return true;
}

/// A scaffold, by the name the family table's scaffold column gives it.
struct Scaffold {
    // Compared with the scaffold column of the family's row, and also printed in the usage and
    // refusal messages.
    const char* name;
    bool copiesModel;  // a renamed copy of the family's model level, in the model's group
    bool (*files)(const Level&, std::vector<File>&, std::string& error);
};
// A new scaffold needs a row here: Run finds its function through this table and Scaffolds() lists
// the names from it.
constexpr Scaffold kScaffolds[] = {{"slotdrag", false, SlotDragScaffold}, {"copy", true, CopyFiles}};

/// The recipe file of `folder` that already makes `clip`, or "".
std::string ClipMaker(const fs::path& folder, const std::string& clip) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string file = entry.path().filename().string();
        // Accepts both a plain "recipes.json" and "NailPaint.recipes.json". A file that cannot be
        // read or parsed is passed over and does not stop the search.
        if (!file.ends_with("recipes.json")) continue;
        std::string text;
        if (!ReadText(entry.path(), text)) continue;
        const Json j = Json::parse(text, nullptr, false);
        if (j.is_object() && j.contains("clips") && j["clips"].is_object() && j["clips"].contains(clip))
            return entry.path().string();
    }
    return {};
}

/// The catalog as the file is kept: one level per line.
std::string CatalogText(const Json& catalog) {
    std::string text = "{\n";
    // Counts the keys still to be written, so the last one gets no comma: with three keys it drops
    // to 2, 1 and then 0.
    size_t left = catalog.size();
    for (auto it = catalog.begin(); it != catalog.end(); ++it) {
        text += "  " + Json(it.key()).dump() + ": ";
        if (it.key() == "levels") {
            text += "[\n";
            for (size_t i = 0; i < it->size(); ++i) {
                std::string line = levelformat::Layout((*it)[i], 1000);
                // Layout's text ends in a newline, which would otherwise fall between the entry
                // and its comma.
                line.pop_back();  // its newline
                text += "    " + line + (i + 1 < it->size() ? ",\n" : "\n");
            }
            text += "  ]";
        } else {
            std::string value = levelformat::Layout(*it, 1000);
            value.pop_back();
            text += value;
        }
        text += --left > 0 ? ",\n" : "\n";
    }
    return text + "}\n";
}

}  // namespace

std::vector<std::string> Scaffolds() {
    std::vector<std::string> names;
    for (const Scaffold& f : kScaffolds) names.emplace_back(f.name);
    return names;
}

int Run(const fs::path& root, const std::string& family, const std::string& level, std::ostream& out,
        std::ostream& err) {
    // For use only before the first write, because its message promises that nothing was written.
    // Later failures return 1 directly, after WriteText has reported them.
    const auto refuse = [&err](const std::string& why) {
        err << "newlevel: " << why << "; nothing written\n";
        return 1;
    };
    std::string error;
    const auto table = harness::ReadFamilyTable(root / "levels" / "families.txt", error);
    if (!table) return refuse(error);
    const harness::FamilyRow* row = harness::FindFamily(*table, family);
    if (!row) return refuse(fmt::format("no family '{}' in levels/families.txt", family));
    if (row->scaffold.empty())
        return refuse(fmt::format("the family '{}' has no scaffold yet (levels/families.txt; the scaffolds: {})", family,
                                  fmt::join(Scaffolds(), ", ")));
    // An empty scaffold column was refused above, so a miss here means the table names a scaffold
    // that kScaffolds lacks.
    const auto kit = std::find_if(std::begin(kScaffolds), std::end(kScaffolds),
                                  [&](const Scaffold& f) { return row->scaffold == f.name; });
    if (kit == std::end(kScaffolds))
        return refuse(fmt::format("levels/families.txt gives the family '{}' the scaffold '{}', which newlevel does not have",
                                  family, row->scaffold));
    // Must come before the name is used in paths and before level.front() is read for the clip
    // name.
    if (!IsLevelName(level))
        return refuse(fmt::format("'{}' is no level name: a capital letter, then letters and digits "
                                  "(it becomes the namespace Velmora::Trickset::{})",
                                  level, level));

    const fs::path manifestFile = root / "levels" / "manifest.txt";
    const auto manifest = harness::ReadManifest(manifestFile, error);
    if (!manifest) return refuse(error);
    for (const harness::ManifestEntry& e : *manifest)
        if (e.name == level) return refuse(fmt::format("'{}' is already level {} of levels/manifest.txt", level, e.number));
    std::error_code ec;
    // Looks through each group folder under levels, so a name used in one group, such as
    // levels/tap, is refused for another group too.
    for (const auto& group : fs::directory_iterator(root / "levels", ec))
        if (fs::exists(group.path() / level, ec))
            return refuse(fmt::format("'{}' already exists", fs::relative(group.path() / level, root, ec).string()));

    const fs::path catalogFile = root / "assets" / "Data" / "LevelCatalog.json";
    std::string catalogText;
    Json catalog;
    // If the read fails, `catalog` stays null, so the next test refuses a missing file, broken
    // JSON and a wrong shape alike.
    if (ReadText(catalogFile, catalogText)) catalog = Json::parse(catalogText, nullptr, false);
    if (!catalog.is_object() || !catalog.contains("levels") || !catalog["levels"].is_array())
        return refuse("cannot read the level list of assets/Data/LevelCatalog.json");

    Level l;
    l.name = level;
    l.root = root;
    // The default for generated levels; a copying scaffold replaces it below with the folder
    // beside its model.
    l.folder = "levels/drag/" + level;
    if (kit->copiesModel) {
        const auto model = std::find_if(manifest->begin(), manifest->end(), [&](const harness::ManifestEntry& e) {
            // The name alone is not enough: the model must also be listed under the requested
            // family.
            return e.name == row->model && e.family == family;
        });
        if (model == manifest->end())
            return refuse(fmt::format("the family '{}' has the model level '{}', which is no level of that family in "
                                      "levels/manifest.txt",
                                      family, row->model));
        l.model = model->name;
        l.modelNumber = model->number;
        l.modelFolder = model->folder;
        // The copy joins its model's group: "levels/tap/PaperBoat" gives "levels/tap", then
        // "/Kite" is added.
        l.folder = fs::path(model->folder).parent_path().generic_string() + "/" + level;
    } else {
        // Lowers the first letter by its distance from 'A', which IsLevelName has limited to A..Z:
        // "NailPaint" gives "nailPaintDrop".
        l.clip = std::string(1, static_cast<char>(level.front() - 'A' + 'a')) + level.substr(1) + "Drop";
    }
    // The new number is one above the highest in either list, so a level found in only one of them
    // still counts: 41 in the manifest and 43 in the catalog give 44. Gaps are not filled, and two
    // empty lists give 1.
    for (const harness::ManifestEntry& e : *manifest) l.number = std::max(l.number, e.number);
    for (const Json& entry : catalog["levels"])
        if (entry.is_object() && entry.contains("levelNumber") && entry["levelNumber"].is_number_integer())
            l.number = std::max(l.number, entry["levelNumber"].get<int>());
    ++l.number;

    if (!l.clip.empty())
        if (const std::string maker = ClipMaker(root / "assets" / "Sounds" / "Gameplay", l.clip); !maker.empty())
            return refuse(fmt::format("the clip '{}' is already made by '{}'", l.clip, maker));
    std::vector<File> files;
    if (!kit->files(l, files, error)) return refuse(error);
    // Checks the whole set before the first write, so a clash on the last file is found while the
    // tree is still untouched.
    for (const File& f : files)
        if (fs::exists(root / f.path, ec)) return refuse(fmt::format("'{}' already exists", f.path.string()));

    // The level's files go before the catalog and the manifest, so a failure here leaves both
    // lists without an entry for a level that is only partly there.
    for (const File& f : files) {
        if (!WriteText(root / f.path, f.text, err)) return 1;
        out << "wrote " << f.path.string() << '\n';
    }
    const std::string n = std::to_string(l.number);
    // The paths are relative to assets and leave out the extensions of the files written above.
    catalog["levels"].push_back({{"levelNumber", l.number},
                                 {"levelNamePath", "Prefabs/Level" + n},
                                 {"hintsPath", "Sprites/hints/Hint" + n},
                                 {"widgetsPath", "Sprites/Widgets/Widget" + n}});
    if (!WriteText(catalogFile, CatalogText(catalog), err)) return 1;
    out << "added level " << n << " to assets/Data/LevelCatalog.json\n";

    std::string manifestText;
    // The text is read again and added to, not rebuilt from the parsed entries, so existing lines
    // keep their exact form.
    ReadText(manifestFile, manifestText);
    // Without this the new line would join a last line that has no newline.
    if (!manifestText.empty() && manifestText.back() != '\n') manifestText += '\n';
    // The name is padded to 15 characters so the folder column lines up; a longer name is not cut
    // and just pushes the folder to the right.
    manifestText += fmt::format("{}  {}  {:<15} {}\n", l.number, family, level, l.folder);
    if (!WriteText(manifestFile, manifestText, err)) return 1;
    out << "added level " << n << " to levels/manifest.txt\n";
    return 0;
}

int Main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    fs::path root = TRICKSET_SOURCE_DIR;
    std::vector<std::string> words;
    for (size_t i = 0; i < args.size(); ++i) {
        // A --root with no value after it falls through to the words and usually spoils their
        // count. When it is given twice, the last one wins.
        if (args[i] == "--root" && i + 1 < args.size()) root = args[++i];
        else words.push_back(args[i]);
    }
    // The dash test catches an unknown option in place of the family. Exit code 2 marks wrong
    // usage, while Run returns 1 for a refusal or a failed write.
    if (words.size() != 2 || words[0].starts_with("-")) {
        err << "usage: newlevel [--root DIR] <family> <Level>   (the families of levels/families.txt with a scaffold; "
            << "the scaffolds: " << fmt::format("{}", fmt::join(Scaffolds(), ", ")) << ")\n";
        return 2;
    }
    return Run(root, words[0], words[1], out, err);
}

}  // namespace newlevel
