// Fuzz target: the scene and prefab reader. Any file loads with errors at worst; the objects it
// gives are placed in a live scene and stepped through physics, written back and read again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/DataText.h"
#include "engine/data/ObjectReader.h"
#include "engine/data/ObjectWriter.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/Resources.h"
#include "engine/physics/PhysicsTypes.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {
engine::Engine& TheEngine() {
    static engine::Engine* e = [] {
        fuzz::QuietLog();
        engine::Resources::SetRoot(TRICKSET_ASSETS_DIR);
        auto* made = new engine::Engine();  // lives for the whole run
        engine::ProjectSettings::Load();
        engine::RegisterPhysicsTypes();
        return made;
    }();
    return *e;
}

void Play(const std::vector<engine::GameObject*>& templates) {
    std::vector<engine::GameObject*> live;
    for (engine::GameObject* t : templates)
        if (t) live.push_back(engine::Instantiate(t));
    TheEngine().Step(1.0f / 60);
    TheEngine().Step(1.0f / 60);
    for (engine::GameObject* go : live) {
        const std::string text = engine::ObjectWriter::ToText(engine::ObjectWriter::WritePrefab(*go));
        if (engine::GameObject* again = engine::ObjectReader::ParsePrefab(text, "rewritten.json")) engine::Destroy(again);
        engine::Destroy(go);
    }
    for (engine::GameObject* t : templates)
        if (t) engine::Destroy(t);
    TheEngine().Step(1.0f / 60);  // deferred destruction
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TheEngine();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::Json doc;
    if (!engine::detail::ParseJson(text, "fuzz.json", doc)) return 0;
    if (doc.is_object() && doc.contains("objects")) Play(engine::ObjectReader::ReadScene(doc, "fuzz.json"));
    else Play({engine::ObjectReader::ReadPrefab(doc, "fuzz.json")});
    return 0;
}
