#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/DataAssetType.h"
#include "engine/data/TypeList.h"
#include "levels/tap/SpiderUnderSofa/SpiderUnderSofa.h"

namespace Velmora::Trickset::SpiderUnderSofa {
using Types = engine::TypeList<SpiderType, engine::DataAsset<SpiderScriptableObject>, Spider, SpiderUnderSofaManager,
                               SpiderKillingTool>;
}  // namespace Velmora::Trickset::SpiderUnderSofa
