/*
 * Makes the shoe record and its drag manager known to the engine under their full dotted names.
 */
#include "levels/drag/SpiderShoes/SpiderShoesTypes.h"

#include "engine/data/Schema.h"
#include "levels/drag/SpiderShoes/ShoesDragManager.h"

void RegisterSpiderShoesTypes() {
    using namespace Velmora::Trickset::SpiderShoes;
    engine::RegisterComponent<ShoeInfo>("Velmora.Trickset.SpiderShoes.ShoeInfo");
    engine::RegisterComponent<ShoesDragManager>("Velmora.Trickset.SpiderShoes.ShoesDragManager");
}
