#pragma once

/// Registers the level catalog records (LevelCatalog, LevelDefinition, LevelsData), so that
/// Resources::Load<LevelCatalog>("Data/LevelCatalog") reads Data/LevelCatalog.json. Safe to call
/// more than once.
void RegisterCatalogTypes();
