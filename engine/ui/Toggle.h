#pragma once
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/ValueEvent.h"

namespace engine {

class Graphic;
class ToggleGroup;

/// An on/off switch. A click flips it; assigning `isOn` a different value notifies
/// onValueChanged just as a click does (SetIsOnWithoutNotify does not). In a group, turning one
/// toggle on turns the others off, and one that may not be switched off (allowSwitchOff false)
/// stays on: it notifies with true again.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    /// Shown at full alpha when on, hidden when off (e.g. a check mark).
    Ref<Graphic> graphic;
    ValueEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    /// Sets the state; when it changes, notifies onValueChanged.
    void SetIsOn(bool value) { Set(value, true); }
    /// Sets the state without notifying (the group's other toggles are not notified either).
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    ToggleGroup* group() const { return group_.get(); }
    /// Moves the toggle into a group (or out of any with null).
    void SetGroup(ToggleGroup* group) { SetToggleGroup(group, true); }

    void OnPointerClick(PointerEventData& eventData) override;

    /// Data fields: the Selectable ones, isOn, graphic, group, onValueChanged; scene-callable SetIsOn
    /// and SetIsOnWithoutNotify.
    static void Describe(Schema<Toggle>& s);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override { PlayEffect(); }

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void SetToggleGroup(ToggleGroup* group, bool setMember);
    void PlayEffect();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

/// Keeps at most one of its toggles on (exactly one unless allowSwitchOff).
class ToggleGroup : public Behaviour {
public:
    /// True: every toggle may be off.
    bool allowSwitchOff = false;

    /// Called by toggles as they join and leave.
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    /// Turns every toggle but `toggle` off (notifying them when `notify`).
    void NotifyToggleOn(Toggle* toggle, bool notify = true);
    bool AnyTogglesOn() const;
    /// The toggles that are on, in registration order.
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    /// Every toggle off, even without allowSwitchOff.
    void SetAllTogglesOff(bool notify = true);
    /// Registered toggles, in registration order.
    std::vector<Toggle*> toggles() const;

    /// Switches the first toggle on when none may be off and none is; leaves only the first of
    /// several on.
    void EnsureValidState();

    /// Data fields: allowSwitchOff.
    static void Describe(Schema<ToggleGroup>& s);

protected:
    void OnEnable() override { EnsureValidState(); }
    void Start() override { EnsureValidState(); }

private:
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
