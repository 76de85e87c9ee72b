/*
 * Flips switches and keeps a group's switches consistent. State changes go through Toggle::Set,
 * which stores the value, lets the group turn the others off, and then updates the graphic and
 * notifies. The group does its part by calling back into Set on its other toggles, so the two
 * classes recurse into each other, and the early return for an unchanged value ends that.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/data/Schema.h"
#include "engine/ui/Graphic.h"

namespace engine {

// ---- Toggle ----

void Toggle::Set(bool value, bool notify) {
    // Setting the same value does nothing, which also stops the calls that come back through the
    // group.
    if (isOn_ == value) return;
    isOn_ = value;
    // isOn_ is stored before the group is asked. While the others are being switched off, their
    // own Set finds this toggle on through AnyTogglesOn and so lets them stay off. Their events
    // run before this toggle's own.
    ToggleGroup* g = group_.get();
    if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
        // A group that must keep one toggle on turns this one back on.
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
            isOn_ = true;
            g->NotifyToggleOn(this, notify);
        }
    }
    PlayEffect();
    if (notify) onValueChanged.Invoke(isOn_);
}

// With setMember false only the registration is renewed, as OnEnable does for the group already
// held. Leaving first and then registering puts the toggle at the end of the group's order. A
// toggle that joins while on wins over those already on.
void Toggle::SetToggleGroup(ToggleGroup* newGroup, bool setMember) {
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
    if (setMember) group_ = newGroup;
    if (newGroup && isActiveAndEnabled()) {
        newGroup->RegisterToggle(this);
        if (isOn_) newGroup->NotifyToggleOn(this);
    }
}

void Toggle::PlayEffect() {
    if (Graphic* g = graphic.get()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    SetToggleGroup(group_.get(), false);
    PlayEffect();
}

void Toggle::OnDisable() {
    // group_ is kept, so OnEnable can register with the same group again.
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::Describe(Schema<Toggle>& s) {
    s.Base<Selectable>();
    s.Field("isOn", &Toggle::isOn_);
    s.Field("graphic", &Toggle::graphic);
    s.Field("group", &Toggle::group_);
    s.Field("onValueChanged", &Toggle::onValueChanged);
    s.Method("SetIsOn", &Toggle::SetIsOn);
    s.Method("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify);
}

// ---- ToggleGroup ----

void ToggleGroup::RegisterToggle(Toggle* t) {
    if (!t) return;
    std::erase_if(toggles_, [](const Ref<Toggle>& r) { return !r; });
    if (std::none_of(toggles_.begin(), toggles_.end(), [t](const Ref<Toggle>& r) { return r.get() == t; }))
        toggles_.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r || r.get() == t; });
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (const auto& r : toggles_)
        if (r) out.push_back(r.get());
    return out;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    // toggles() returns a copy, so a handler that makes a toggle join or leave does not disturb
    // this loop.
    for (Toggle* t : toggles()) {
        if (t == toggle) continue;
        if (notify) t->SetIsOn(false);
        else t->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    for (Toggle* t : toggles())
        if (t->isOn()) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles())
        if (t->isOn()) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (Toggle* t : toggles())
        if (t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool old = allowSwitchOff;
    // Without this, the last toggle to go off would find none on and turn itself back on in Set.
    allowSwitchOff = true;
    for (Toggle* t : toggles()) {
        if (notify) t->SetIsOn(false);
        else t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff = old;
}

void ToggleGroup::EnsureValidState() {
    const std::vector<Toggle*> all = toggles();
    if (!allowSwitchOff && !AnyTogglesOn() && !all.empty()) {
        all.front()->SetIsOn(true);
        NotifyToggleOn(all.front());
    }
    // Read again because the step above may have switched one on. With the first left on, the rest
    // can go off without Set reviving them.
    const std::vector<Toggle*> on = ActiveToggles();
    if (on.size() > 1) {
        Toggle* first = on.front();
        for (Toggle* t : on)
            if (t != first) t->SetIsOn(false);
    }
}

void ToggleGroup::Describe(Schema<ToggleGroup>& s) {
    s.Base<Behaviour>();
    s.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

}  // namespace engine
