#pragma once

/// Registers every level's components for scene data; safe to call repeatedly. Each level
/// directory has its own Register function; this calls them all.
void RegisterLevelTypes();
