/*
 * Makes the camera components and their enumerations known to the engine under the names that
 * scene and prefab data use. The render and UI types are registered first, since these components
 * hold references to such types, and the two enumerations follow ahead of the components that use
 * them. The strings are the contract with the data: renaming one breaks existing files even though
 * the code still compiles.
 */
#include "framework/camera/CameraTypes.h"

#include "engine/core/ComponentAlias.h"
#include "engine/data/EnumNames.h"
#include "engine/data/Schema.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "framework/camera/AnchorSceneObject.h"
#include "framework/camera/CameraController.h"
#include "framework/camera/CameraViewportHandler.h"
#include "framework/camera/CameraZooming.h"
#include "framework/camera/ChangeCameraColor.h"
#include "framework/camera/DeviceChecker.h"
#include "framework/camera/ScaleToFitScreen.h"

void RegisterCameraTypes() {
    engine::RegisterRenderTypes();
    engine::RegisterUiTypes();
    using C = CameraViewportHandler::Constraint;
    engine::RegisterEnum<C>({{"Landscape", C::Landscape}, {"Portrait", C::Portrait}});
    using A = AnchorSceneObject::AnchorType;
    engine::RegisterEnum<A>({{"BottomLeft", A::BottomLeft},
                             {"BottomCenter", A::BottomCenter},
                             {"BottomRight", A::BottomRight},
                             {"MiddleLeft", A::MiddleLeft},
                             {"MiddleCenter", A::MiddleCenter},
                             {"MiddleRight", A::MiddleRight},
                             {"TopLeft", A::TopLeft},
                             {"TopCenter", A::TopCenter},
                             {"TopRight", A::TopRight}});
    engine::RegisterComponent<CameraViewportHandler>("CameraViewportHandler");
    // The registered name spells out the namespace with dots, unlike the plain names of the other
    // components, which are used here without a namespace.
    engine::RegisterComponent<Velmora::Trickset::DeviceChecker>("Velmora.Trickset.DeviceChecker");
    // The later levels name the same component by its other name.
    engine::AddComponentAlias(engine::RegisterComponent<AnchorSceneObject>("AnchorSceneObject"),
                                        "AnchorGameObject");
    engine::RegisterComponent<ScaleToFitScreen>("ScaleToFitScreen");
    engine::RegisterComponent<ChangeCameraColor>("ChangeCameraColor");
    engine::RegisterComponent<CameraController>("CameraController");
    engine::RegisterComponent<CameraZooming>("CameraZooming");
}
