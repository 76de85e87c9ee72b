/*
 * Supplies types that put the engine's data layer through its paces: each data type's Describe
 * ties text names to its members, and RegisterTestTypes makes the components, the enum and the
 * table known by name. Records nest inside lists, and components refer to objects, to assets and
 * to each other. Manager's methods and Probe's callbacks write what happened as text, so a test
 * can compare calls and their order as plain strings. Registration has to come before data that
 * names these types is loaded.
 */
#pragma once
// Components and records the data tests load, copy and write.
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/data/Schema.h"
#include "engine/data/TextAsset.h"

namespace datatest {

// The text names are given in RegisterTestTypes, so a new value needs an entry there too.
enum class Mode { Idle, Drag, Place };

/// A nested record holding references, inside a list.
struct Slot {
    int id = 0;
    engine::Ref<engine::Transform> place;
    // References in a list, in a record that Manager itself holds in a list: two levels of lists
    // lie between the component and the object referred to.
    std::vector<engine::Ref<engine::GameObject>> marks;
    engine::Color tint = engine::Color::white();

    // The strings are the names used in the data, separate from the C++ names. Renaming a member
    // alone keeps existing data readable; changing the string does not.
    static void Describe(engine::Schema<Slot>& s) {
        s.Field("id", &Slot::id);
        s.Field("place", &Slot::place);
        s.Field("marks", &Slot::marks);
        s.Field("tint", &Slot::tint);
    }
};

/// A data asset record.
struct LevelRecord {
    int level = 0;
    // A plain string, unlike the object references in Slot, so it can be filled without any scene.
    std::string prefab;
    std::vector<float> times;
    static void Describe(engine::Schema<LevelRecord>& s) {
        s.Field("level", &LevelRecord::level);
        s.Field("prefab", &LevelRecord::prefab);
        s.Field("times", &LevelRecord::times);
    }
};
struct LevelTable {
    std::vector<LevelRecord> levels;
    Mode mode = Mode::Idle;
    engine::Ref<engine::GameObject> stray;  // records loaded as data assets cannot fill this
    static void Describe(engine::Schema<LevelTable>& s) {
        s.Field("levels", &LevelTable::levels);
        s.Field("mode", &LevelTable::mode);
        s.Field("stray", &LevelTable::stray);
    }
};

/// A draggable piece naming its slot.
class Item : public engine::Behaviour {
public:
    int itemID = 0;
    engine::Ref<engine::Transform> slot;
    engine::SceneEvent onLanded;
    std::vector<std::string>* calls = nullptr;  // not a field

    // Has no effect of its own; it gives scene events a method on Item to name.
    void Land() {}
    static void Describe(engine::Schema<Item>& s) {
        s.Base<engine::Behaviour>();
        s.Field("itemID", &Item::itemID);
        s.Field("slot", &Item::slot);
        s.Field("onLanded", &Item::onLanded);
        s.Method("Land", &Item::Land);
    }
};

/// A manager with a field of every kind and scene-callable methods that record their calls.
class Manager : public engine::Behaviour {
public:
    // The initial values are what a field still holds when nothing sets it, and several differ
    // from zero: 0.5, "none" and white.
    float requiredDistance = 0.5f;
    double precise = 0;
    int count = 0;
    bool flag = false;
    std::string label = "none";
    Mode mode = Mode::Idle;
    engine::Vector2 offset{0, 0};
    engine::Vector3 target{0, 0, 0};
    engine::Vector4 v4{0, 0, 0, 0};
    engine::Color tint = engine::Color::white();
    engine::Quaternion turn{1, 0, 0, 0};
    engine::LayerMask componentsLayer;
    std::vector<int> numbers;
    std::vector<std::string> names;
    // A list of lists, so the element type of a list is itself a list.
    std::vector<std::vector<float>> grid;
    std::vector<engine::Ref<Item>> items;
    std::vector<Slot> slots;
    engine::Ref<engine::GameObject> bg;
    engine::Ref<engine::Transform> anchor;
    engine::Ref<engine::GameObject> outside;
    // The same kind of asset is held in two ways, here through AssetRef and below through a
    // shared_ptr, and both are described as fields.
    engine::AssetRef<engine::TextAsset> notes;
    std::shared_ptr<engine::TextAsset> notesShared;
    engine::SceneEvent onComplete;

    std::vector<std::string> calls;  // not a field: what the methods received

    void Ping() { calls.push_back("Ping()"); }
    // Each method records its name with the argument it received, such as "SetCount(3)", so calls
    // shows both the order of the calls and the converted values.
    void SetCount(int n) { calls.push_back(fmt::format("SetCount({})", n)); }
    void SetSpeed(float f) { calls.push_back(fmt::format("SetSpeed({})", f)); }
    void SetFlag(bool b) { calls.push_back(fmt::format("SetFlag({})", b)); }
    void SetLabel(const std::string& s) { calls.push_back(fmt::format("SetLabel({})", s)); }
    // A null argument is written as "null" and not followed, so a call with no object can be
    // recorded as well.
    void PopObject(engine::GameObject* go) { calls.push_back(fmt::format("PopObject({})", go ? go->name : "null")); }
    void TakeItem(Item* item) { calls.push_back(fmt::format("TakeItem({})", item ? item->name() : "null")); }
    // Throws without adding to calls, so it leaves no trace there; what shows is how the caller
    // deals with the exception.
    void Fail() { throw std::runtime_error("boom"); }

    // A member takes part only if it has a line here. calls has none and so stays outside the
    // described data; a new field or scene-callable method needs its own entry.
    static void Describe(engine::Schema<Manager>& s) {
        s.Base<engine::Behaviour>();
        s.Field("requiredDistance", &Manager::requiredDistance);
        s.Field("precise", &Manager::precise);
        s.Field("count", &Manager::count);
        s.Field("flag", &Manager::flag);
        s.Field("label", &Manager::label);
        s.Field("mode", &Manager::mode);
        s.Field("offset", &Manager::offset);
        s.Field("target", &Manager::target);
        s.Field("v4", &Manager::v4);
        s.Field("tint", &Manager::tint);
        s.Field("turn", &Manager::turn);
        s.Field("componentsLayer", &Manager::componentsLayer);
        s.Field("numbers", &Manager::numbers);
        s.Field("names", &Manager::names);
        s.Field("grid", &Manager::grid);
        s.Field("items", &Manager::items);
        s.Field("slots", &Manager::slots);
        s.Field("bg", &Manager::bg);
        s.Field("anchor", &Manager::anchor);
        s.Field("outside", &Manager::outside);
        s.Field("notes", &Manager::notes);
        s.Field("notesShared", &Manager::notesShared);
        s.Field("onComplete", &Manager::onComplete);
        s.Method("Ping", &Manager::Ping);
        s.Method("SetCount", &Manager::SetCount);
        s.Method("SetSpeed", &Manager::SetSpeed);
        s.Method("SetFlag", &Manager::SetFlag);
        s.Method("SetLabel", &Manager::SetLabel);
        s.Method("PopObject", &Manager::PopObject);
        s.Method("TakeItem", &Manager::TakeItem);
        s.Method("Fail", &Manager::Fail);
    }
};

/// Writes its life-cycle callbacks into a shared log as "<object>.<callback>".
class Probe : public engine::Behaviour {
public:
    // One pointer shared by all probes, so callbacks of different objects land in a single list in
    // the order they happen. It does not own the vector: clear it before the vector goes, or a
    // later callback writes through a dangling pointer.
    static inline std::vector<std::string>* log = nullptr;
    engine::Ref<engine::GameObject> other;

    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    static void Describe(engine::Schema<Probe>& s) {
        s.Base<engine::Behaviour>();
        s.Field("other", &Probe::other);
    }

private:
    // An object named "Gate" gives "Gate.Awake". With no log set the callback leaves no trace.
    void Record(const char* what) {
        if (log) log->push_back(name() + "." + what);
    }
};

// DataTest::SetUp calls this before each test, so the same names are registered repeatedly within
// one process. Slot and LevelRecord are not registered by name, as they appear only as list
// elements inside types that are.
inline void RegisterTestTypes() {
    engine::RegisterEnum<Mode>({{"Idle", Mode::Idle}, {"Drag", Mode::Drag}, {"Place", Mode::Place}});
    engine::RegisterComponent<Item>("Test.Item");
    engine::RegisterComponent<Manager>("Test.Manager");
    engine::RegisterComponent<Probe>("Test.Probe");
    engine::RegisterRecord<LevelTable>("Test.LevelTable");
}

}  // namespace datatest
