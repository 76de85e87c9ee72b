/*
 * Makes the nail level's record and manager available to scene data under their full dotted names.
 */
#include "levels/drag/NailPaint/NailPaintTypes.h"

#include "engine/data/Schema.h"
#include "levels/drag/NailPaint/NailsDragManager.h"

void RegisterNailPaintTypes() {
    using namespace Velmora::Trickset::NailPaint;
    engine::RegisterComponent<NailInfo>("Velmora.Trickset.NailPaint.NailInfo");
    engine::RegisterComponent<NailsDragManager>("Velmora.Trickset.NailPaint.NailsDragManager");
}
