/*
 * Describes just the base behaviour, so the zooming flag is not a data field.
 */
#include "framework/camera/CameraZooming.h"

#include "engine/data/Schema.h"

void CameraZooming::Describe(engine::Schema<CameraZooming>& s) { s.Base<engine::Behaviour>(); }
