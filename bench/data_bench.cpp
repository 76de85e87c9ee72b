// Data layer costs: instantiating a cached prefab and loading a scene file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/data/ObjectReader.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/Schema.h"

using namespace engine;

namespace {

// Stand-ins for engine-side components: a few fields and references each.
struct BenchSprite : Component {
    std::string sprite;
    // Neither Group nor LevelTree writes this key.
    std::string sortingLayer = "Default";
    int order = 0;
    Color color;
    static void Describe(Schema<BenchSprite>& s) {
        s.Base<Component>();
        // These names have to match the keys that Group and LevelTree write, or the data no longer
        // reaches the fields.
        s.Field("sprite", &BenchSprite::sprite);
        s.Field("sortingLayer", &BenchSprite::sortingLayer);
        s.Field("order", &BenchSprite::order);
        s.Field("color", &BenchSprite::color);
    }
};

// Group writes all six fields for an item; LevelTree writes just id and slot for a piece.
struct BenchItem : Behaviour {
    int id = 0;
    float speed = 1;
    Vector3 home{0, 0, 0};
    Ref<Transform> slot;
    Ref<BenchSprite> sprite;
    SceneEvent onDone;
    void Done() {}
    static void Describe(Schema<BenchItem>& s) {
        s.Base<Behaviour>();
        s.Field("id", &BenchItem::id);
        s.Field("speed", &BenchItem::speed);
        s.Field("home", &BenchItem::home);
        s.Field("slot", &BenchItem::slot);
        s.Field("sprite", &BenchItem::sprite);
        s.Field("onDone", &BenchItem::onDone);
        // Gives Done the name that the "method" entry of a listener in the data uses.
        s.Method("Done", &BenchItem::Done);
    }
};

struct BenchGroup : Behaviour {
    float spacing = 1;
    LayerMask mask;
    std::vector<Ref<BenchItem>> items;
    static void Describe(Schema<BenchGroup>& s) {
        s.Base<Behaviour>();
        s.Field("spacing", &BenchGroup::spacing);
        s.Field("mask", &BenchGroup::mask);
        s.Field("items", &BenchGroup::items);
    }
};

// Runs on every call of a benchmark function, and the library calls each one repeatedly
// (repetitions, and runs to settle the iteration count), so registering a name again must be
// harmless. The names are the "type" strings in the trees below.
void Register() {
    RegisterComponent<BenchSprite>("Bench.Sprite");
    RegisterComponent<BenchItem>("Bench.Item");
    RegisterComponent<BenchGroup>("Bench.Group");
}

// A group object with `leaves` children; `prefix` is the group's reference path.
Json Group(const std::string& name, const std::string& prefix, int leaves) {
    Json group = {{"name", name}, {"transform", {{"position", {1, 2, 0}}}}};
    // Started as arrays, not null, so zero leaves would still give empty lists.
    Json items = Json::array(), children = Json::array();
    for (int i = 0; i < leaves; ++i) {
        const std::string leaf = fmt::format("Item{}", i);
        // The slots form a ring: with 19 leaves Item0 names Item1 and Item18 names Item0, so all
        // but the last point at a sibling that comes later in the data.
        const std::string next = fmt::format("{}/Item{}", prefix, (i + 1) % leaves);
        // The double braces make an object with the key "ref"; single braces would append a
        // two-element array instead.
        items.push_back({{"ref", prefix + "/" + leaf}});
        children.push_back(
            {{"name", leaf},
             {"transform", {{"position", {i * 0.5, 1, 0}}, {"rotation", {0, 0, i * 10}}}},
             {"components",
              {{{"type", "Bench.Sprite"}, {"sprite", "emoji:👟"}, {"order", i}, {"color", "#FF8800"}},
               {{"type", "Bench.Item"},
                {"id", i},
                {"speed", 2.5},
                {"home", {i, 0, 0}},
                {"slot", {{"ref", next}, {"component", "Transform"}}},
                {"sprite", {{"ref", prefix + "/" + leaf}}},
                {"onDone", {{{"target", prefix}, {"component", "Bench.Item"}, {"method", "Done"}}}}}}}});
    }
    group["components"] = {{{"type", "Bench.Group"}, {"spacing", 0.5}, {"mask", {"Default"}}, {"items", items}}};
    group["children"] = children;
    return group;
}

// 200 objects: a root, 9 groups of 19 items and a group of 18.
void BM_InstantiateCached200ObjectPrefab(benchmark::State& state) {
    // Log output would count towards the timed loop. The switch is static, so it is turned on
    // again at the end for the benchmarks that follow.
    Log::SetEnabled(false);
    Engine engine;
    Register();
    Json prefab = {{"name", "Level"}};
    Json children = Json::array();
    // The group's name doubles as its path prefix, and the paths leave out the root's own name,
    // Level.
    for (int g = 0; g < 9; ++g) children.push_back(Group(fmt::format("Group{}", g), fmt::format("Group{}", g), 19));
    // One leaf fewer than the others makes the total 1 + 9 * 20 + 19 = 200.
    children.push_back(Group("Tail", "Tail", 18));
    prefab["children"] = children;
    // Read once, before the loop, so that the timing covers only the copying and not the reading
    // of the data.
    GameObject* tmpl = ObjectReader::ReadPrefab(prefab, "bench.json");
    std::vector<Transform*> nodes;
    tmpl->transform()->CollectSubtree(nodes);
    state.counters["objects"] = static_cast<double>(nodes.size());
    for (auto _ : state) {
        GameObject* copy = Instantiate(tmpl);
        benchmark::DoNotOptimize(copy);
        state.PauseTiming();
        // Removing the copy is untimed, and doing it in every iteration keeps copies from piling
        // up. The step of zero seconds then lets the engine drop what it still holds of them,
        // without game time passing.
        engine.DestroyImmediate(copy);
        engine.Step(0);
        state.ResumeTiming();
    }
    Log::SetEnabled(true);
}
// Reports the statistics over the nine repetitions instead of a line for each.
BENCHMARK(BM_InstantiateCached200ObjectPrefab)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// A level-like tree of 20 objects: a root with a manager, a background, 9 slots and 7 pieces;
// every object draws a sprite, each piece names its slot and the manager lists the pieces.
Json LevelTree(const std::string& name) {
    // The Slots and Pieces holders count as objects too: 1 root + 3 children + 9 slots + 7 pieces
    // = 20. Paths start below the root, so they read the same in each tree.
    auto sprite = [](const char* art, int order) {
        return Json{{"type", "Bench.Sprite"}, {"sprite", art}, {"order", order}, {"color", "#FFFFFF"}};
    };
    Json slots = Json::array(), pieces = Json::array(), items = Json::array();
    for (int i = 0; i < 9; ++i)
        slots.push_back({{"name", fmt::format("Slot{}", i)},
                         {"transform", {{"position", {i - 4, -3, 0}}}},
                         {"components", {sprite("emoji:⭕", 1)}}});
    // Piece i names Slot i, so Slot7 and Slot8 are named by no piece.
    for (int i = 0; i < 7; ++i) {
        const std::string piece = fmt::format("Piece{}", i);
        items.push_back({{"ref", "Pieces/" + piece}});
        pieces.push_back({{"name", piece},
                          {"layer", "Default"},
                          {"transform", {{"position", {i - 3, 2, 0}}, {"rotation", {0, 0, i * 15}}}},
                          {"components",
                           {sprite("emoji:👟", 2),
                            {{"type", "Bench.Item"}, {"id", i}, {"slot", {{"ref", fmt::format("Slots/Slot{}", i)}}}}}}});
    }
    return {{"name", name},
            {"components",
             {{{"type", "Bench.Group"},
               {"spacing", 0.5},
               {"mask", {"Default"}},
               {"items", items}}}},
            {"children",
             {{{"name", "Background"}, {"transform", {{"scale", {2, 2, 1}}}}, {"components", {sprite("emoji:🌳", 0)}}},
              {{"name", "Slots"}, {"children", slots}},
              {{"name", "Pieces"}, {"children", pieces}}}}};
}

// Loads a scene file of `objects` roots (parse + build + activate), destroying it between runs.
void LoadSceneFile(benchmark::State& state, const Json& objects) {
    Log::SetEnabled(false);
    namespace fs = std::filesystem;
    // The process id keeps two bench runs at the same time out of each other's folder. Within one
    // process both scene benchmarks use the same path, one after the other.
    const fs::path root = fs::temp_directory_path() / fmt::format("trickset-bench-{}", getpid());
    // Has to come before the write, as an ofstream does not create folders.
    fs::create_directories(root / "Scenes");
    const std::string text = Json{{"objects", objects}}.dump(1);
    // The unnamed stream is closed at the end of this statement, so the whole text is in the file
    // before the first load.
    std::ofstream(root / "Scenes" / "Bench.json") << text;
    Resources::SetRoot(root);

    Engine engine;
    Register();
    state.counters["bytes"] = static_cast<double>(text.size());
    for (auto _ : state) {
        SceneLoader::LoadFile("Scenes/Bench", engine.activeScene());
        state.PauseTiming();
        // Set back on each pass, so the counter ends as the size of one load (50 * 20 = 1,000) and
        // not the sum over the iterations.
        state.counters["objects"] = 0;
        auto roots = engine.activeScene().GetRootGameObjects();
        for (GameObject* r : roots) {
            std::vector<Transform*> nodes;
            // Counted before the root is destroyed, since the list holds pointers into its tree.
            r->transform()->CollectSubtree(nodes);
            state.counters["objects"] += static_cast<double>(nodes.size());
            // Empties the scene for the next load; otherwise the roots would add up and the object
            // count with them.
            engine.DestroyImmediate(r);
        }
        engine.Step(0);  // lets the engine forget the destroyed behaviours
        state.ResumeTiming();
    }
    // The root is static and outlasts this function, so it is cleared before its folder is
    // deleted.
    Resources::SetRoot({});
    fs::remove_all(root);
    Log::SetEnabled(true);
}

// 1,000 objects in 50 level-like trees.
void BM_Load1000ObjectSceneFile(benchmark::State& state) {
    Json objects = Json::array();
    for (int r = 0; r < 50; ++r) objects.push_back(LevelTree(fmt::format("Level{}", r)));
    LoadSceneFile(state, objects);
}
BENCHMARK(BM_Load1000ObjectSceneFile)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// 1,000 objects that all carry two components, three references and a listener.
void BM_Load1000HeavyObjectSceneFile(benchmark::State& state) {
    Json objects = Json::array();
    // 50 * (1 + 19) = 1,000 objects, the same count as the level-like file but with more data on
    // each item. Each group is a scene root here, so its paths begin with its own name.
    for (int r = 0; r < 50; ++r) objects.push_back(Group(fmt::format("Root{}", r), fmt::format("Root{}", r), 19));
    LoadSceneFile(state, objects);
}
BENCHMARK(BM_Load1000HeavyObjectSceneFile)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
