/*
 * Ties the three catalog record types to the names that the data layer knows them by.
 */
#include "framework/catalog/CatalogTypes.h"

#include "engine/data/Schema.h"
#include "framework/catalog/LevelCatalog.h"

void RegisterCatalogTypes() {
    engine::RegisterRecord<LevelCatalog>("LevelCatalog");
    engine::RegisterRecord<LevelDefinition>("LevelDefinition");
    engine::RegisterRecord<LevelsData>("LevelsData");
}
