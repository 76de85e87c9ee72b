#include "app/Boot.h"

#include "ads/config/GameConfigurationManager.h"
#include "app/GameTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/input/ColliderPointer.h"
#include "engine/platform/PrefsFlusher.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteColliderShape.h"
#include "engine/ui/ModalDialog.h"
#include "framework/events/SessionState.h"
#include "framework/service/ServiceManager.h"

namespace trickset {

namespace {

// What shows wherever no camera draws when there is no scene to start with.
const engine::Color kBackdrop(0.96f, 0.93f, 0.86f);

void StartFirstScene() {
    if (engine::SceneManager::sceneCountInBuildSettings() == 0) {
        engine::LogError("No scene to start with: the build list (\"scenes\" in Data/ProjectSettings.json) is empty");
        // With no camera the render system shows black; a camera that draws nothing keeps the backdrop.
        auto* camera = engine::GameObject::Create("Backdrop")->AddComponent<engine::Camera>();
        camera->backgroundColor = kBackdrop;
        camera->cullingMask = 0;
        return;
    }
    engine::SceneManager::LoadScene(0);  // takes effect at the end of the first frame
}

void StartServiceObject() {
    if (auto prefab = engine::Resources::Load<engine::GameObject>(kServicePrefab)) {
        engine::Instantiate(prefab.get());
        Velmora::Core::ServiceManager::instance();  // stores the copy
        return;
    }
    // An assets folder without the prefab (a tool's own data): a bare service object.
    Velmora::Core::ServiceManager* service = Velmora::Core::ServiceManager::instance();
    service->InitializeSoundManager();
    engine::GameObject* policy = engine::GameObject::Create("GameConfiguration", service->transform());
    service->gameConfigurationManager = policy->AddComponent<::GameConfigurationManager>();
}

}  // namespace

void BootGame(engine::Engine& engine, const BootOptions& options) {
    RegisterGameTypes();
    Velmora::Trickset::ResetSessionState();  // a run starts with every static at its first value
    // The simulated ads and consent form stand for the system's own screens, which no touch passes.
    engine::ColliderPointer::Install(engine).SetPressGate(&engine::ModalDialog::AnyShowing);
    engine::InstallSpriteColliderShapes();
    engine::ProjectSettings::Load();  // also sets the build list
    engine::SceneLoader::Install();
    engine::PrefsFlusher::Install(engine);  // progress reaches the disk without waiting for a pause
    if (options.densityFromSettings) engine::Settings::ApplyToScreen();

    switch (options.start) {
        case BootStart::FirstScene: StartFirstScene(); break;
        case BootStart::ServiceObject: StartServiceObject(); break;
    }
}

}  // namespace trickset
