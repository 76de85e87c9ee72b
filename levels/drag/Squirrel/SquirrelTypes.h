#pragma once

/// Registers the Squirrel level's components for scene data; safe to call repeatedly.
void RegisterSquirrelTypes();
