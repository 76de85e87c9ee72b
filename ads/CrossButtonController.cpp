/*
 * Puts a button just above the bottom banner by asking the primary network how tall an adaptive
 * banner is at the current screen width.
 */
#include "ads/CrossButtonController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/data/Schema.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

void CrossButtonController::ToggleCrossButton(bool isOn) {
    if (engine::RectTransform* rt = crossButton.get()) rt->gameObject()->SetActive(isOn);
}

void CrossButtonController::UpdatePosition() {
    engine::RectTransform* rt = crossButton.get();
    if (!rt) return;
    // Created on first use and kept, so later calls measure with the same client.
    if (!network_) network_ = sdk::ads::CreatePrimaryNetwork();
    // A 150-pixel banner under a canvas scale of 2 takes 75 units; with a button 80 units high the
    // final offset is 155.
    float banner = network_->AdaptiveBannerHeight(static_cast<float>(engine::Screen::width()));
    // The banner is measured in screen pixels, the button in its canvas's units.
    if (auto* canvas = rt->gameObject()->GetComponentInParent<engine::Canvas>()) banner /= canvas->scaleFactor();
    rt->SetAnchors({0.9f, 0.0f}, {0.9f, 0.0f});
    rt->SetPivot({0.5f, 0.0f});
    rt->SetAnchoredPosition({0.0f, banner + rt->sizeDelta().y});
}

void CrossButtonController::Describe(engine::Schema<CrossButtonController>& s) {
    s.Base<engine::Behaviour>();
    s.Field("crossButton", &CrossButtonController::crossButton);
    s.Method("ToggleCrossButton", &CrossButtonController::ToggleCrossButton);
    s.Method("UpdatePosition", &CrossButtonController::UpdatePosition);
}
