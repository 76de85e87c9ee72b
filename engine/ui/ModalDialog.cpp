/*
 * Registers a dialog with the UiSystem while it is enabled, so that other code can ask whether one
 * is showing.
 */
#include "engine/ui/ModalDialog.h"

#include "engine/data/Schema.h"
#include "engine/ui/UiSystem.h"

namespace engine {

bool ModalDialog::AnyShowing() {
    UiSystem* ui = UiSystem::find();
    // Without a UiSystem the answer is false.
    return ui && ui->modalDialogShowing();
}

void ModalDialog::OnEnable() {
    if (UiSystem* ui = UiSystem::current()) ui->AddModalDialog(this);
}

void ModalDialog::OnDisable() {
    if (UiSystem* ui = UiSystem::find()) ui->RemoveModalDialog(this);
}

void ModalDialog::Describe(Schema<ModalDialog>& s) { s.Base<Behaviour>(); }

}  // namespace engine
