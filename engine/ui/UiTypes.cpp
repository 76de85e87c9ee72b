/*
 * Registers the UI component types for scene data, after the render types and the names of the
 * Ease values. RectTransform also gets its own copy hook, while the other components keep whatever
 * RegisterComponent set up. The ease table is guarded against a second build; the component
 * registrations run again on each call.
 */
#include "engine/ui/UiTypes.h"

#include "engine/data/EnumNames.h"
#include "engine/data/Schema.h"
#include "engine/render/RenderTypes.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/ModalDialog.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/PageCurl.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiClipMask.h"

namespace engine {

namespace {
// Ease names for data (the page scroller's snap ease), unless another layer declared them.
void RegisterEaseNames() {
    // A table already declared for Ease wins whole: nothing is merged into it, and repeated calls
    // stop here.
    if (detail::FindEnumTable(typeid(Ease))) return;
    EnumTable table;
    table.typeName = "Ease";
    // Counts through the underlying integers, so Unset and InOutFlash must stay the first and last
    // values with no gaps between; an ease added after InOutFlash would get no name here.
    for (int i = static_cast<int>(Ease::Unset); i <= static_cast<int>(Ease::InOutFlash); ++i) {
        const Ease e = static_cast<Ease>(i);
        table.entries.emplace_back(std::string(EaseName(e)), i);
    }
    detail::SetEnumTable(typeid(Ease), std::move(table));
}
}  // namespace

void RegisterUiTypes() {
    RegisterRenderTypes();
    RegisterEaseNames();
    // The returned reference is used at once, before further registrations, so it need not stay
    // valid while more types are added.
    ComponentType& rect = RegisterComponent<RectTransform>("RectTransform");
    // Copies keep the layout state of the original (see RectTransform's copy), not only its fields.
    rect.copyFields = [](Component& dst, const Component& src, const RefRemap&) {
        // Both casts are unchecked, so the hook must be given two RectTransforms. The remap is
        // ignored; assignment alone decides what is copied.
        static_cast<RectTransform&>(dst) = static_cast<const RectTransform&>(src);
    };
    RegisterComponent<Canvas>("Canvas");
    RegisterComponent<CanvasScaler>("CanvasScaler");
    RegisterComponent<CanvasGroup>("CanvasGroup");
    RegisterComponent<GraphicRaycaster>("GraphicRaycaster");
    RegisterComponent<ModalDialog>("ModalDialog");
    RegisterComponent<Graphic>("Graphic");
    RegisterComponent<Image>("Image");
    RegisterComponent<Text>("Text");
    RegisterComponent<Shadow>("Shadow");
    RegisterComponent<Selectable>("Selectable");
    RegisterComponent<Button>("Button");
    RegisterComponent<Toggle>("Toggle");
    RegisterComponent<ToggleGroup>("ToggleGroup");
    RegisterComponent<Slider>("Slider");
    RegisterComponent<GridLayoutGroup>("GridLayoutGroup");
    RegisterComponent<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    RegisterComponent<VerticalLayoutGroup>("VerticalLayoutGroup");
    RegisterComponent<LayoutElement>("LayoutElement");
    RegisterComponent<ScrollRect>("ScrollRect");
    RegisterComponent<PageScroller>("PageScroller");
    RegisterComponent<EventSystem>("EventSystem");
    RegisterComponent<UiClipMask>("UiClipMask");
    RegisterComponent<PageCurl>("PageCurl");
}

}  // namespace engine
