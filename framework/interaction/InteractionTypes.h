#pragma once

/// Registers the shared interaction components (InputManager, DraggableObject, RotatableObject,
/// TappableObject) and RotationZone under their data names. Safe to call more than once.
void RegisterInteractionTypes();
