#pragma once

/// Registers every level's types for scene data; safe to call repeatedly. Generated at build time
/// from each level folder's Types.h (see levels/CMakeLists.txt).
void RegisterLevelTypes();
