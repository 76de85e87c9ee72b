/*
 * Registers the interface types ahead of the two developer components, which build on engine/ui
 * types such as UiAnchor and RectTransform.
 */
#include "framework/devaids/DevAidsTypes.h"

#include "engine/data/Schema.h"
#include "engine/ui/UiTypes.h"
#include "framework/devaids/FPSDisplay.h"
#include "framework/devaids/GUITest.h"

void RegisterDevAidsTypes() {
    engine::RegisterUiTypes();
    engine::RegisterComponent<FPSDisplay>("FPSDisplay");
    engine::RegisterComponent<GUITest>("GUITest");
}
