#pragma once

/// Registers the SheepsMeat level's components for scene data; safe to call repeatedly.
void RegisterSheepsMeatTypes();
