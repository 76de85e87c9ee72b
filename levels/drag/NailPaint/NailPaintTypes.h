#pragma once

/// Registers the nail-paint level's components; idempotent.
void RegisterNailPaintTypes();
