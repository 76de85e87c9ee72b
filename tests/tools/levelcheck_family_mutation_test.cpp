// The checker fails what a player would fail, in every family: each family's model level broken
// once in each way a player sees at once (a speck, behind the background, transparent, under the
// top buttons or the banner, off the screen, covered, its collider off, a clip deleted, its
// completion unwired, started part done, a pair swapped) must fail the checker (or the lint, for what only the data
// shows) with the error that names the fault first. The levels as they stand pass their own
// checker entries (levelcheck_level<N>_*). The patches go to an overlay; the project's files stay
// as they are. A new family adds its row to kFamilies.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "tests/common/temp_env.h"
#include "tools/harness/FamilyTable.h"
#include "tools/harness/Manifest.h"
#include "tools/levelcheck/LayoutCheck.h"
#include "tools/levelcheck/LevelCheck.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

const fs::path& SourceRoot() {
    static const fs::path root = fs::path(TRICKSET_TEST_DATA_DIR).parent_path().parent_path();
    return root;
}

/// The kinds of breakage, each one a player would see on the first frame or at the goal.
enum class Kind {
    Speck,             // scaled to a tenth
    BehindBackground,  // drawn under the level's full-screen background
    Transparent,       // alpha 0
    UnderTheButtons,   // moved under Home
    UnderTheBanner,    // moved into the bottom banner's band
    OffScreen,         // moved above the view
    Covered,           // an opaque sprite laid over it
    ColliderOff,       // what a press picks it by is switched off
    MissingClip,       // a clip the level plays is deleted
    Unwired,           // what the completion shows is never switched on
    Shortcut,          // the level starts part done, so it completes before its moves are made
    Swapped,           // two pieces of a pair trade pictures (a lint fault)
};

const char* Name(Kind k) {
    switch (k) {
        case Kind::Speck: return "Speck";
        case Kind::BehindBackground: return "BehindBackground";
        case Kind::Transparent: return "Transparent";
        case Kind::UnderTheButtons: return "UnderTheButtons";
        case Kind::UnderTheBanner: return "UnderTheBanner";
        case Kind::OffScreen: return "OffScreen";
        case Kind::Covered: return "Covered";
        case Kind::ColliderOff: return "ColliderOff";
        case Kind::MissingClip: return "MissingClip";
        case Kind::Unwired: return "Unwired";
        case Kind::Shortcut: return "Shortcut";
        case Kind::Swapped: return "Swapped";
    }
    return "?";
}

/// A level object and the piece files its copies read, as patched.
class LevelFiles {
public:
    explicit LevelFiles(int level) : object_("Prefabs/Level" + std::to_string(level) + ".json"), root_(Read(object_)) {}

    json& root() { return root_; }

    /// The object at `path` ("Feet/Foot3") below the root, as written in the level object (a
    /// prefab copy's own line).
    json& Pose(std::string_view path) { return Find(root_, path, path); }

    /// What draws and picks the object at `path`: its own node, or the piece file a copy reads
    /// (so a patch reaches every copy of that piece).
    json& Body(std::string_view path) {
        json& node = Pose(path);
        if (!node.contains("prefab")) return node;
        const std::string file = node["prefab"].get<std::string>() + ".json";
        for (auto& [name, piece] : pieces_)
            if (name == file) return piece;
        pieces_.emplace_back(file, Read(file));
        return pieces_.back().second;
    }

    /// The world position of the object at `path` as laid out (its parents' poses applied;
    /// rotations ignored: the model levels do not turn their groups).
    std::vector<double> World(std::string_view path) {
        std::vector<double> at{0, 0};
        double scale = 1.0;
        ForEachOnPath(path, [&](const json& node) {
            const json t = node.contains("transform") ? node["transform"] : json::object();
            const json p = t.value("position", json::array({0, 0, 0}));
            at[0] += scale * p[0].get<double>();
            at[1] += scale * p[1].get<double>();
            if (t.contains("scale")) scale *= t["scale"][0].get<double>();
        });
        return at;
    }

    /// Moves the object at `path` so that it stands at the world point (x, y). The model levels'
    /// groups are not scaled, so a world offset is a local one.
    void MoveTo(std::string_view path, double x, double y) {
        const std::vector<double> now = World(path);
        json& t = Pose(path)["transform"];
        if (!t.is_object()) t = json::object();
        json p = t.value("position", json::array({0, 0, 0}));
        p[0] = p[0].get<double>() + x - now[0];
        p[1] = p[1].get<double>() + y - now[1];
        t["position"] = p;
    }

    /// The point of an interface element at `path` ("Canvas/Keys/KeyH") on its canvas, canvas
    /// units from the middle: its and its parents' anchored positions (the levels' keyboards
    /// anchor every element at its parent's middle).
    std::vector<double> CanvasPoint(std::string_view path) {
        std::vector<double> at{0, 0};
        ForEachOnPath(path, [&](const json& node) {
            if (!node.contains("components")) return;
            for (const json& c : node["components"])
                if (c.value("type", "") == "RectTransform" && c.contains("anchoredPosition")) {
                    at[0] += c["anchoredPosition"][0].get<double>();
                    at[1] += c["anchoredPosition"][1].get<double>();
                }
        });
        // A prefab copy (a canvas drag's piece) places itself through its fields.
        const json& node = Pose(path);
        if (node.contains("fields") && node["fields"].contains("RectTransform")) {
            const json& rect = node["fields"]["RectTransform"];
            if (rect.contains("anchoredPosition")) {
                at[0] += rect["anchoredPosition"][0].get<double>();
                at[1] += rect["anchoredPosition"][1].get<double>();
            }
        }
        return at;
    }

    /// Moves the interface element at `path` to the canvas point (x, y).
    void MoveOnCanvasTo(std::string_view path, double x, double y) {
        const std::vector<double> now = CanvasPoint(path);
        const auto move = [&](json& rect) {
            json p = rect.value("anchoredPosition", json::array({0, 0}));
            p[0] = p[0].get<double>() + x - now[0];
            p[1] = p[1].get<double>() + y - now[1];
            rect["anchoredPosition"] = p;
        };
        json& node = Pose(path);
        if (node.contains("prefab")) {
            move(node["fields"]["RectTransform"]);
            return;
        }
        for (json& c : node["components"])
            if (c.value("type", "") == "RectTransform") move(c);
    }

    /// True when a piece file a copy reads is patched too.
    bool PatchedPieces() const { return !pieces_.empty(); }

    void Write(const fs::path& overlay) const {
        WriteOne(overlay, object_, root_);
        for (const auto& [file, piece] : pieces_) WriteOne(overlay, file, piece);
    }

private:
    static json Read(const std::string& file) {
        return json::parse(testutil::ReadFile(fs::path(TRICKSET_ASSETS_DIR) / file));
    }
    static void WriteOne(const fs::path& overlay, const std::string& file, const json& content) {
        fs::create_directories((overlay / file).parent_path());
        testutil::WriteFile(overlay / file, content.dump(2));
    }
    /// Calls `visit` with each object on `path` below the root, the root's child first.
    void ForEachOnPath(std::string_view path, const std::function<void(const json&)>& visit) {
        json* node = &root_;
        for (std::string_view rest = path; !rest.empty();) {
            const size_t slash = rest.find('/');
            node = &Find(*node, rest.substr(0, slash), path);
            visit(*node);
            rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        }
    }
    static json& Find(json& node, std::string_view name, std::string_view whole) {
        const size_t slash = name.find('/');
        const std::string_view head = name.substr(0, slash);
        if (node.contains("children"))
            for (json& child : node["children"])
                if (child.value("name", "") == head)
                    return slash == std::string_view::npos ? child : Find(child, name.substr(slash + 1), whole);
        throw std::runtime_error("the level object has no '" + std::string(whole) + "'");
    }

    std::string object_;
    json root_;
    std::vector<std::pair<std::string, json>> pieces_;
};

/// Calls `visit` with each component of `node` and its children whose type is one of `types`.
void ForEachComponent(json& node, std::initializer_list<std::string_view> types, const std::function<void(json&)>& visit) {
    if (node.contains("components"))
        for (json& c : node["components"])
            if (std::find(types.begin(), types.end(), c.value("type", "")) != types.end()) visit(c);
    if (node.contains("children"))
        for (json& child : node["children"]) ForEachComponent(child, types, visit);
}

/// A colour of a level object ("#rrggbb", "#rrggbbaa", or none: white) with alpha `alpha`
/// (two hex digits).
std::string WithAlpha(const json& colour, const char* alpha) {
    std::string hex = colour.is_string() ? colour.get<std::string>() : "#ffffff";
    if (hex.size() == 9) hex.resize(7);
    if (hex.size() != 7) hex = "#ffffff";
    return hex + alpha;
}

/// One family: its model level and the piece its solution aims at first.
struct Family {
    const char* family;
    int level;
    /// The object a player touches first (its path below the level root).
    const char* piece;
    /// What the kinds that move the piece move: a spawned piece's template stands where it is
    /// never seen, so its place is moved instead; the piece when null.
    const char* moved;
    /// A clip the level plays, as an asset file; a level that picks its clip at random names each
    /// one it may pick, separated by ';', and loses them all.
    const char* clip;
};

std::vector<std::string> Clips(const Family& f) {
    std::vector<std::string> clips;
    std::string_view rest = f.clip;
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find(';'), rest.size());
        clips.emplace_back(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return clips;
}

/// A model level's catalog number by its name (0 when the manifest has none).
int NumberOf(const char* level) {
    const auto entry = harness::ProjectLevel(level);
    return entry ? entry->number : 0;
}

// Every family of levels/families.txt, by its model level.
const Family kFamilies[] = {
    {"slotdrag", 1, "Shoes/Shoe1", nullptr, "Sounds/Gameplay/shoeDrop.wav"},
    {"rub", 9, "Paint", nullptr, "Sounds/Gameplay/rollerMove.wav"},
    {"singletool", 15, "SprinkleJar", nullptr, "Sounds/Gameplay/SprinkleBox.wav"},
    {"tap", 115, "Boat", nullptr,
     "Sounds/Gameplay/newspaper0.wav;Sounds/Gameplay/newspaper1.wav;Sounds/Gameplay/newspaper2.wav"},
    {"nearesttarget", 17, "Capybaras/Capybara1", nullptr, "Sounds/Gameplay/Pick.wav"},
    {"knifethrow", 19, "Trunk", nullptr, "Sounds/Gameplay/starHit.wav"},
    {"controller", 24, "Sandals/LeftBig", nullptr, "Sounds/Gameplay/sandalRight.wav"},
    {"faceswap", 78, "TVs/TV4/Anchor/FaceCat", nullptr, "Sounds/Gameplay/TVSwapPick.wav"},
    {"triggersort", 94, "Bulbs/RedBulb", nullptr, "Sounds/Gameplay/BulbSort_swithcPick.wav"},
    {"toolpick", 40, "UtensilTemplate", "Places/SpoonPlace", "Sounds/Gameplay/UtensilPlace.wav"},
    {"pulltopop", 45, "LongLip/Lip", nullptr, "Sounds/Gameplay/MouthPop.wav"},
    {"pressdrag", 47, "Umbrella", nullptr, "Sounds/Gameplay/StretchUmbrella.wav"},
    {"selfdrag", 31, "BroccoliTemplate", "Places/Place1", "Sounds/Gameplay/BroccoliMove.wav"},
    {"clickitem", 69, "Graveyard/Zombie1", nullptr, "Sounds/Gameplay/ZombieArmTap.wav"},
    {"keyboardword", 66, "Canvas/Keyboard/Keys/KeyH", nullptr, "Sounds/Gameplay/keyClick.wav"},
    {"sweeppop", 63, "BubbleSheet/Bubble1", nullptr, "Sounds/Gameplay/PoppitPop1.wav"},
    {"stack", 83, "Stack/Elephant", nullptr, "Sounds/Gameplay/AnimalSizesTada.wav"},
    {"crossing", 82, "Ant", nullptr, "Sounds/Gameplay/AntRoadCrossed.wav"},
    {"railslider", NumberOf("JengaGame"), "Tower/Rod1", nullptr, "Sounds/Gameplay/JengaRod.wav"},
    {"timedcomplete", NumberOf("CarpetCleaning"), "Tools/Detergent", nullptr, "Sounds/Gameplay/Surf.wav"},
    {"rotate", NumberOf("CircleRotate"), "Tiles/Car", nullptr, "Sounds/Gameplay/Stonesliding.wav"},
    {"singlecontroller", NumberOf("GlitterWrap"), "Card", nullptr, "Sounds/Gameplay/GlitterWrapRub.wav"},
    {"moveobject", NumberOf("GrassCut"), "Mower", nullptr, "Sounds/Gameplay/machineClick.wav"},
    {"canvasdrag", NumberOf("BrushSort"), "Canvas/Brushes/Brush 1", nullptr, "Sounds/Gameplay/brushClick.wav"},
    {"swipeguard", NumberOf("HairPluck"), "Head/Hairs/Hair1", nullptr, "Sounds/Gameplay/hairPlucked.wav"},
};

/// Where the kinds that move a piece put it, world units at 1080 x 1920 (the view is 22 units
/// tall about the origin and 12.4 wide).
constexpr double kHomeX = -4.9, kHomeY = 10.2;  // the middle of the Home button
constexpr double kBannerY = -10.3;              // inside the bottom banner's band
constexpr double kAboveTheViewY = 14.0;
/// Canvas units a world unit spans at 1080 x 1920: the canvases' reference is that screen.
constexpr double kCanvasPerUnit = 1920.0 / 22.0;

/// A row: a family broken one way.
struct Row {
    const Family* family;
    Kind kind;
    /// Another level of the family where the model has nothing of the kind (0: the model).
    int level = 0;
    /// The patch; the kind's own when null.
    std::function<void(LevelFiles&)> edit;
    /// The text the first error holds (the lint line's, for a lint row); the kind's own when null.
    const char* fault = nullptr;
    /// Another piece to break than the family's (null: the family's).
    const char* piece = nullptr;
    /// Why the kind cannot break this family's level (null: it can).
    const char* skip = nullptr;
};

/// Where a family's level answers a kind in its own way: another piece to break, the error that
/// names the fault there, or why the kind does not apply.
struct Own {
    const char* family;
    Kind kind;
    const char* piece;
    const char* fault;
    const char* skip;
};

const Own kOwn[] = {
    // The star is thrown by a tap anywhere and must be seen; the trunk it must hit, shrunk or
    // gone, takes no star, so the level never completes.
    {"knifethrow", Kind::BehindBackground, "FirstThrow", nullptr, nullptr},
    {"knifethrow", Kind::Transparent, "FirstThrow", nullptr, nullptr},
    {"knifethrow", Kind::Covered, "FirstThrow", nullptr, nullptr},
    {"knifethrow", Kind::Speck, nullptr, "did not complete", nullptr},
    {"knifethrow", Kind::OffScreen, nullptr, "did not complete", nullptr},
    // The lip is pulled by its face: moved, the face is pulled where the glass covers it, or the
    // pull no longer reaches the glass's edge.
    {"pulltopop", Kind::OffScreen, nullptr, "'LongLip' is covered by the sprite 'Glass'", nullptr},
    {"pulltopop", Kind::UnderTheBanner, nullptr, "'LongLip' is covered by the sprite 'Glass'", nullptr},
    {"pulltopop", Kind::UnderTheButtons, nullptr, "did not pop", nullptr},
    // The paint is rubbed with the roller held below the finger: moved away, the stroke leaves
    // the screen or the roller no longer shows where it paints; covered, the paint does not show.
    {"rub", Kind::OffScreen, nullptr, "nothing of the tool is seen where it paints 'Paint'", nullptr},
    {"rub", Kind::UnderTheBanner, nullptr, "the stroke leaves the screen", nullptr},
    {"rub", Kind::Covered, nullptr, "the painted picture 'Paint' shows over", nullptr},
    // The spoon is one of the template's copies: none of them can be picked where it is seen.
    {"toolpick", Kind::BehindBackground, nullptr, "none of the 4 loose pieces can be picked where it is seen", nullptr},
    {"toolpick", Kind::Transparent, nullptr, "none of the 4 loose pieces can be picked where it is seen", nullptr},
    {"clickitem", Kind::ColliderOff, nullptr, nullptr, "the level switches its items' colliders on when it starts"},
    // Levels that lay their pieces out themselves when they start: a moved piece is put back.
    {"stack", Kind::UnderTheButtons, nullptr, nullptr, "the level stacks its animals in their slots when it starts"},
    {"stack", Kind::UnderTheBanner, nullptr, nullptr, "the level stacks its animals in their slots when it starts"},
    {"stack", Kind::OffScreen, nullptr, nullptr, "the level stacks its animals in their slots when it starts"},
    {"crossing", Kind::UnderTheButtons, nullptr, nullptr, "the level sets its ant at the start of the road"},
    {"crossing", Kind::UnderTheBanner, nullptr, nullptr, "the level sets its ant at the start of the road"},
    {"crossing", Kind::OffScreen, nullptr, nullptr, "the level sets its ant at the start of the road"},
    // A place picked by no collider and larger than the button or the banner's band: moved
    // there, most of it still shows and takes the drop (the layout check measures colliders).
    {"toolpick", Kind::UnderTheButtons, nullptr, nullptr, "the spoon's place still shows a thumb across beside Home"},
    {"toolpick", Kind::UnderTheBanner, nullptr, nullptr, "the spoon's place still shows a thumb across above the banner"},
    {"selfdrag", Kind::UnderTheButtons, nullptr, nullptr, "the broccoli's place still shows a thumb across beside Home"},
    {"railslider", Kind::UnderTheButtons, nullptr, nullptr, "the rod is 5 units long: beside Home most of it still shows and slides"},
    {"railslider", Kind::ColliderOff, nullptr, nullptr, "a rod is picked by its picture's pixels, not by a collider"},
    // A carried tool draws in its own sorting group, above the background whatever its sprite's
    // order: the first dirt spot it is carried to goes under instead.
    {"timedcomplete", Kind::BehindBackground, "Dirt/Spot1", nullptr, nullptr},
    // A part is turned by a finger circling its pivot: shrunk, the circle runs where the part is
    // not drawn; moved away, the circle leaves the screen.
    {"rotate", Kind::Speck, nullptr, "is not drawn at pixel", nullptr},
    {"rotate", Kind::OffScreen, nullptr, "the stroke leaves the screen", nullptr},
    // The paper is rubbed where its glitter is seen: its own backing made clear still shows the
    // glitter a player rubs; moved away, the rub leaves the screen.
    {"singlecontroller", Kind::Transparent, nullptr, nullptr, "the card's glitter, drawn over its clear backing, is what a player rubs"},
    {"singlecontroller", Kind::OffScreen, nullptr, "the stroke leaves the screen", nullptr},
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.family->family << "_" << Name(r.kind); }

/// The kind's own patch of a family's piece.
void Break(Kind kind, const Family& f, LevelFiles& files) {
    const char* moved = f.moved ? f.moved : f.piece;
    switch (kind) {
        case Kind::Speck: files.Pose(f.piece)["transform"]["scale"] = {0.1, 0.1, 1}; break;
        case Kind::BehindBackground:
            // The models' backgrounds are drawn at order -20.
            ForEachComponent(files.Body(f.piece), {"SpriteRenderer"}, [](json& c) { c["sortingOrder"] = -30; });
            break;
        case Kind::Transparent:
            ForEachComponent(files.Body(f.piece), {"SpriteRenderer", "Image"},
                             [](json& c) { c["color"] = WithAlpha(c.value("color", json()), "00"); });
            break;
        case Kind::UnderTheButtons: files.MoveTo(moved, kHomeX, kHomeY); break;
        case Kind::UnderTheBanner: files.MoveTo(moved, 0.0, kBannerY); break;
        case Kind::OffScreen: files.MoveTo(moved, 0.0, kAboveTheViewY); break;
        case Kind::Covered: {
            // A 9-unit square, larger than any model's piece, over all the levels' orders.
            const std::vector<double> at = files.World(moved);
            files.root()["children"].push_back(
                {{"name", "Cover"},
                 {"transform", {{"position", {at[0], at[1], 0}}}},
                 {"components",
                  {{{"type", "SpriteRenderer"}, {"sprite", "shape:rect;size=900x900;fill=#6d4c41"}, {"sortingOrder", 1000}}}}});
            break;
        }
        case Kind::ColliderOff:
            ForEachComponent(files.Body(f.piece), {"BoxCollider2D", "CircleCollider2D", "PolygonCollider2D", "CapsuleCollider2D"},
                             [](json& c) { c["enabled"] = false; });
            break;
        case Kind::MissingClip:  // a clip is removed, not patched
        case Kind::Unwired:      // each of these is the row's own patch
        case Kind::Shortcut:
        case Kind::Swapped: break;
    }
}

/// Texts one of which the first error of a kind's breakage holds (none: any error). A piece
/// shrunk or moved may hide behind a piece drawn over it, or show less than a thumb beside what
/// covers it: each names the fault.
std::vector<std::string> KindFaults(Kind kind, const Family& f) {
    // What the checker says of a piece never seen while the level played, whatever hid it.
    const std::string unseen = "was never seen";
    switch (kind) {
        case Kind::Speck: return {"is seen", "is covered by"};
        // Under everything it hides behind whatever is drawn there, the background or more.
        case Kind::BehindBackground: return {"is covered by the sprite", unseen};
        case Kind::Transparent: return {"is not drawn", "is not seen", "is covered by the sprite", unseen};
        case Kind::UnderTheButtons: return {"is covered by the interface element", "is seen", unseen};
        case Kind::UnderTheBanner: return {"banner", "is seen", unseen};
        case Kind::OffScreen: return {"is off the screen", unseen};
        case Kind::Covered: return {"is covered by the sprite 'Cover'", unseen};
        case Kind::MissingClip: {
            // "Sound clip '…' is missing" from the sound table, or a component's "no AudioClip at '…'".
            std::vector<std::string> texts;
            for (const std::string& clip : Clips(f)) texts.push_back(clip.substr(0, clip.rfind('.')) + "'");
            return texts;
        }
        case Kind::Swapped: return {"meaning:"};
        case Kind::ColliderOff:
        case Kind::Unwired:
        case Kind::Shortcut: return {};
    }
    return {};
}

const Family& FamilyNamed(std::string_view name) {
    for (const Family& f : kFamilies)
        if (f.family == name) return f;
    throw std::runtime_error("no family " + std::string(name));
}

/// The pictures of the first sprites at `a` and at `b` trade places.
std::function<void(LevelFiles&)> SwapSprites(const char* a, const char* b) {
    return [a, b](LevelFiles& files) {
        json* ca = nullptr;
        json* cb = nullptr;
        ForEachComponent(files.Pose(a), {"SpriteRenderer"}, [&](json& c) { ca = ca ? ca : &c; });
        ForEachComponent(files.Pose(b), {"SpriteRenderer"}, [&](json& c) { cb = cb ? cb : &c; });
        if (!ca || !cb) throw std::runtime_error("no sprite to swap");
        std::swap((*ca)["sprite"], (*cb)["sprite"]);
    };
}

/// A level's completion event on its root component emptied: what it switches on never shows.
std::function<void(LevelFiles&)> Unwire(const char* event) {
    return [event](LevelFiles& files) { files.root()["components"][0][event] = json::array(); };
}

/// The kinds that move or hide a piece, which an interface element on a camera's canvas answers
/// through its canvas (its anchored position, the canvas's order).
bool CanvasPlacementKind(Kind k) {
    return k == Kind::BehindBackground || k == Kind::UnderTheButtons || k == Kind::UnderTheBanner ||
           k == Kind::OffScreen || k == Kind::Covered;
}

/// Those kinds' rows for a family whose piece is an interface element on the level's "Canvas",
/// covered by a sprite of `cover`.
void CanvasPlacementRows(const Family& f, const char* cover, std::vector<Row>& rows) {
    const std::string piece = f.piece;
    const auto moveTo = [piece](double x, double y) {
        return [piece, x, y](LevelFiles& files) { files.MoveOnCanvasTo(piece, x * kCanvasPerUnit, y * kCanvasPerUnit); };
    };
    rows.push_back({&f, Kind::BehindBackground, 0, [](LevelFiles& files) {
                        for (json& c : files.Pose("Canvas")["components"])
                            if (c.value("type", "") == "Canvas") c["sortingOrder"] = -30;
                    }});
    rows.push_back({&f, Kind::UnderTheButtons, 0, moveTo(kHomeX, kHomeY)});
    rows.push_back({&f, Kind::UnderTheBanner, 0, moveTo(0.0, kBannerY)});
    // Higher than a sprite's: a brush reaches 3.2 units above and below its middle.
    rows.push_back({&f, Kind::OffScreen, 0, moveTo(0.0, kAboveTheViewY + 4.0)});
    rows.push_back({&f, Kind::Covered, 0, [piece, cover = std::string(cover)](LevelFiles& files) {
                        const std::vector<double> at = files.CanvasPoint(piece);
                        files.root()["children"].push_back(
                            {{"name", "Cover"},
                             {"transform", {{"position", {at[0] / kCanvasPerUnit, at[1] / kCanvasPerUnit, 0}}}},
                             {"components", {{{"type", "SpriteRenderer"}, {"sprite", cover}, {"sortingOrder", 1000}}}}});
                    }});
}

/// Every family's breakages, with the rows that need a patch of their own.
std::vector<Row> Rows() {
    std::vector<Row> rows;
    const Kind generic[] = {Kind::Speck,    Kind::BehindBackground, Kind::Transparent,
                            Kind::UnderTheButtons, Kind::UnderTheBanner, Kind::OffScreen,
                            Kind::Covered,  Kind::ColliderOff,      Kind::MissingClip};
    for (const Family& f : kFamilies)
        for (Kind k : generic) {
            if (f.family == std::string_view("keyboardword")) continue;
            if (f.family == std::string_view("canvasdrag") && CanvasPlacementKind(k)) continue;
            Row row{&f, k};
            for (const Own& own : kOwn)
                if (own.family == std::string_view(f.family) && own.kind == k) {
                    row.piece = own.piece;
                    row.fault = own.fault;
                    row.skip = own.skip;
                }
            rows.push_back(row);
        }
    // The keyboard is interface on a camera's canvas: its patches are of its own kind.
    const Family& keys = FamilyNamed("keyboardword");
    rows.push_back({&keys, Kind::Speck});
    rows.push_back({&keys, Kind::Transparent});
    CanvasPlacementRows(keys, "shape:rect;size=400x400;fill=#6d4c41", rows);
    // A key is picked by its picture's raycast.
    rows.push_back({&keys, Kind::ColliderOff, 0, [](LevelFiles& files) {
                        ForEachComponent(files.Pose("Canvas/Keyboard/Keys/KeyH"), {"Image"},
                                         [](json& c) { c["raycastTarget"] = false; });
                    }});
    rows.push_back({&keys, Kind::MissingClip});
    // A brush is taller than the key's cover: a 9-unit one hides it.
    CanvasPlacementRows(FamilyNamed("canvasdrag"), "shape:rect;size=900x900;fill=#6d4c41", rows);
    // Completions whose data switches something on (the slot-drag model's completion is code).
    rows.push_back({&FamilyNamed("slotdrag"), Kind::Unwired, 3, Unwire("onComplete")});
    rows.push_back({&FamilyNamed("nearesttarget"), Kind::Unwired, 0, Unwire("onAllCapybarasPlaced")});
    rows.push_back({&FamilyNamed("tap"), Kind::Unwired, 110, Unwire("onLevelCompleteStarted")});
    rows.push_back({&FamilyNamed("railslider"), Kind::Unwired, 0, Unwire("onAllTeethPlaced")});
    rows.push_back({&FamilyNamed("rotate"), Kind::Unwired, NumberOf("Gramophone"), Unwire("onComplete")});
    // A boat whose counter starts at its fourth fold completes after one tap.
    rows.push_back({&FamilyNamed("tap"), Kind::Shortcut, 0,
                    [](LevelFiles& files) { files.Pose("Boat")["components"][1]["currentClickCount"] = 4; },
                    "goal: the boat took its 5 folds"});
    // A counter that starts with two parts counted completes after the first part's snap.
    rows.push_back({&FamilyNamed("rotate"), Kind::Shortcut, 0,
                    [](LevelFiles& files) { files.root()["components"][0]["currentCount"] = 2; },
                    "has not locked when the level is done"});
    // Pairs whose pictures say which goes where.
    rows.push_back({&FamilyNamed("slotdrag"), Kind::Swapped, 0, SwapSprites("Feet/Foot1", "Feet/Foot2")});
    rows.push_back({&FamilyNamed("faceswap"), Kind::Swapped, 0, SwapSprites("TVs/TV1/Sticker/Want", "TVs/TV2/Sticker/Want")});
    rows.push_back({&FamilyNamed("toolpick"), Kind::Swapped, 0, SwapSprites("Places/SpoonPlace", "Places/KnifePlace")});
    return rows;
}

class FamilyMutationTest : public ::testing::TestWithParam<Row> {};

TEST_P(FamilyMutationTest, FailsWithTheErrorThatNamesIt) {
    const Row& row = GetParam();
    if (row.skip) GTEST_SKIP() << row.skip;
    Family f = *row.family;
    if (row.piece) f.piece = f.moved = row.piece;
    const int level = row.level ? row.level : f.level;
    testutil::TempDir overlay;
    LevelFiles files(level);
    const json before = files.root();
    if (row.edit) row.edit(files);
    else Break(row.kind, f, files);
    if (row.kind == Kind::ColliderOff && files.root() == before && !files.PatchedPieces())
        GTEST_SKIP() << "'" << f.piece << "' has no collider: its level picks it by its own code";
    files.Write(overlay.path());
    const std::vector<std::string> faults =
        row.fault ? std::vector<std::string>{row.fault} : KindFaults(row.kind, f);
    const auto holds = [&](const std::string& text) {
        return faults.empty() || std::any_of(faults.begin(), faults.end(),
                                             [&](const std::string& t) { return text.find(t) != std::string::npos; });
    };

    if (row.kind == Kind::Swapped) {
        std::ostringstream out;
        const int count = levelcheck::Lint({SourceRoot() / "levels" / "manifest.txt", SourceRoot(), overlay.path()}, out);
        EXPECT_GE(count, 1) << out.str();
        const std::string prefix = "level " + std::to_string(level) + " (";
        bool found = false;
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);)
            found = found || (line.starts_with(prefix) && holds(line));
        EXPECT_TRUE(found) << "no lint line of level " << level << " names the fault:\n" << out.str();
        return;
    }

    // A piece under the top buttons or the banner: the checker refuses it where it hides beneath,
    // and the layout check (run over every level at every screen) names it where it only reaches
    // under them, however much of it still shows.
    if (row.kind == Kind::UnderTheButtons || row.kind == Kind::UnderTheBanner) {
        levelcheck::Options layout;
        layout.overlayRoot = overlay.path();
        layout.level = level;
        layout.manifest = SourceRoot() / "levels" / "manifest.txt";
        layout.screens = {{1080, 1920, 0.0f, false}};
        std::ostringstream out;
        levelcheck::CheckLayout(layout, out);
        const std::string under = row.kind == Kind::UnderTheButtons ? "lies under Home" : "lies under the banner";
        if (out.str().find(under) != std::string::npos) return;
    }

    levelcheck::Options options;
    options.overlayRoot = overlay.path();
    if (row.kind == Kind::MissingClip) options.removedAssets = Clips(f);
    options.manifest = SourceRoot() / "levels" / "manifest.txt";
    engine::LogCapture log;
    const levelcheck::Result result = levelcheck::CheckLevel(level, options);
    const std::string line = levelcheck::ToJsonLine(result);
    EXPECT_FALSE(result.passed()) << line;
    ASSERT_FALSE(result.errorLines.empty()) << line;
    EXPECT_TRUE(holds(result.errorLines.front())) << "the first error does not name the fault: "
                                                  << result.errorLines.front() << "\n" << line;
}

// A family added to the table breaks a level of its own here too.
TEST(FamilyMutationTable, HoldsEveryFamilyOfTheTable) {
    std::string error;
    const auto table = harness::ReadFamilyTable(SourceRoot() / "levels" / "families.txt", error);
    ASSERT_TRUE(table) << error;
    for (const harness::FamilyRow& row : *table) {
        const auto f = std::find_if(std::begin(kFamilies), std::end(kFamilies),
                                    [&](const Family& f) { return row.family == f.family; });
        EXPECT_NE(f, std::end(kFamilies)) << "no row breaks a level of the family '" << row.family << "'";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFamily, FamilyMutationTest, ::testing::ValuesIn(Rows()), [](const auto& info) {
    return std::string(info.param.family->family) + "_" + Name(info.param.kind);
});

}  // namespace
