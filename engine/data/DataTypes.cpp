/*
 * Supplies the data layer's built-in types: field descriptions for the engine's base components,
 * loaders for prefabs and text assets, and a shared helper that reads a JSON data file.
 * RegisterDataTypes hands the descriptions and loaders to the registries, and the loaders then run
 * when an asset of their type is requested. Failed reads are logged under the resource path plus
 * the file's extension, and yield null or false.
 */
#include "engine/data/DataTypes.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/ObjectReader.h"
#include "engine/data/Resources.h"
#include "engine/data/Schema.h"
#include "engine/data/TextAsset.h"

namespace engine {

namespace detail {

const TypeSchema& GameObjectSchema() {
    static TypeSchema schema = [] {
        TypeSchema s("GameObject", typeid(GameObject));
        Schema<GameObject> b(s, nullptr);
        b.Method("SetActive", &GameObject::SetActive);
        s.Finish();
        return s;
    }();
    return schema;
}

// The display name is set before anything can fail, so the caller has it even on false: "Data/X/Y"
// read from a .json file gives "Data/X/Y.json".
bool ReadDataFile(const std::filesystem::path& file, std::string_view path, Json& out, std::string& display) {
    display = std::string(path) + file.extension().string();
    std::string text;
    if (!Resources::ReadFile(file, text)) {
        LogError("{}: cannot read the file", display);
        return false;
    }
    if (!ParseJson(text, display, out)) return false;
    if (!out.is_object()) {
        LogError("{}: expected a JSON object of fields, got {}", display, JsonKindName(out));
        return false;
    }
    return true;
}

}  // namespace detail

namespace {

void DescribeComponentBase(Schema<Component>&) {}

void DescribeBehaviour(Schema<Behaviour>& s) {
    s.Base<Component>();
    s.Property("enabled", &Behaviour::enabled, &Behaviour::SetEnabled);
}

// No pose fields are declared, because ObjectReader reads the pose from an object's "transform"
// key.
void DescribeTransform(Schema<Transform>& s) { s.Base<Component>(); }

// Prefab templates live in the engine's template scene; the cache's last holder destroys them.
std::shared_ptr<GameObject> LoadPrefab(const std::filesystem::path& file, std::string_view path) {
    const std::string display = std::string(path) + file.extension().string();
    std::string text;
    if (!Resources::ReadFile(file, text)) {
        LogError("{}: cannot read the file", display);
        return nullptr;
    }
    GameObject* root = ObjectReader::ParsePrefab(text, display);
    if (!root) return nullptr;
    Ref<GameObject> ref(root);
    // The deleter never frees the pointer itself; the engine destroys the object. The captured Ref
    // reads null if the object was already destroyed, so it is not destroyed twice, and with no
    // engine running nothing is done.
    return std::shared_ptr<GameObject>(root, [ref](GameObject*) {
        if (GameObject* g = ref.get())
            if (Engine* e = Engine::current()) e->DestroyImmediate(g);
    });
}

std::shared_ptr<TextAsset> LoadText(const std::filesystem::path& file, std::string_view path) {
    auto asset = std::make_shared<TextAsset>();
    if (!Resources::ReadFile(file, asset->text)) {
        LogError("{}{}: cannot read the file", path, file.extension().string());
        return nullptr;
    }
    asset->name = file.stem().string();
    return asset;
}

}  // namespace

void RegisterDataTypes() {
    static bool done = false;
    if (done) return;
    // Set before the registrations, so a call made during them returns at once.
    done = true;
    RegisterComponent<Component>("Component", &DescribeComponentBase);
    RegisterComponent<Behaviour>("Behaviour", &DescribeBehaviour);
    RegisterComponent<Transform>("Transform", &DescribeTransform);
    Resources::RegisterLoader<GameObject>({".json"}, &LoadPrefab);
    Resources::RegisterLoader<TextAsset>({".txt", ".json"}, &LoadText);
}

}  // namespace engine
