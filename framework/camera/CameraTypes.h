#pragma once

/// Registers the camera-fitting components (CameraViewportHandler, DeviceChecker,
/// AnchorSceneObject, ScaleToFitScreen, ChangeCameraColor, CameraController, CameraZooming) and
/// their enumerations under their data names. Safe to call more than once.
void RegisterCameraTypes();
