/*
 * Makes the tween components and their enumerations known to the scene data system. The
 * enumeration names are declared first, then the components are registered under their data names,
 * and the 2D path data comes last. The names are the link between saved scenes and these classes,
 * so changing a string here breaks data that still uses the old one.
 */
#include "framework/tweening/TweeningTypes.h"

#include "engine/data/EnumNames.h"
#include "engine/data/Schema.h"
#include "engine/tween/TweenOptions.h"
#include "engine/ui/UiTypes.h"
#include "framework/tweening/Path2DData.h"
#include "framework/tweening/RectTweener.h"
#include "framework/tweening/TransformTweener.h"
#include "framework/tweening/TransformTweenerLocal.h"
#include "framework/tweening/TweenType.h"

void RegisterTweenEnumNames() {
    engine::RegisterUiTypes();  // also declares the Ease names
    engine::RegisterEnum<TweenType>(
        {{"Position", TweenType::Position}, {"Rotation", TweenType::Rotation}, {"Scale", TweenType::Scale}});
    // LoopType and RotateMode belong to the tween library, so another layer may have declared them
    // already; the lookup leaves an existing table as it is.
    if (!engine::detail::FindEnumTable(typeid(engine::LoopType)))
        engine::RegisterEnum<engine::LoopType>({{"Restart", engine::LoopType::Restart},
                                                {"Yoyo", engine::LoopType::Yoyo},
                                                {"Incremental", engine::LoopType::Incremental}});
    if (!engine::detail::FindEnumTable(typeid(engine::RotateMode)))
        engine::RegisterEnum<engine::RotateMode>({{"Shortest", engine::RotateMode::Shortest},
                                                  {"FullDifference", engine::RotateMode::FullDifference},
                                                  {"Relative", engine::RotateMode::Relative}});
}

void RegisterTweeningTypes() {
    RegisterTweenEnumNames();
    engine::RegisterComponent<TransformTweener>("TransformTweener");
    engine::RegisterComponent<RectTweener>("RectTweener");
    // The data name carries the namespace, unlike the two global classes above.
    engine::RegisterComponent<Velmora::TransformTweenerLocal>("Velmora.TransformTweenerLocal");
    RegisterPath2DData();
}
