#pragma once

/// Registers the PunchMonkey level's components for scene data; safe to call repeatedly.
void RegisterPunchMonkeyTypes();
