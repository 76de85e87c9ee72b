#pragma once

/// Registers the spider-shoes level's components; idempotent.
void RegisterSpiderShoesTypes();
