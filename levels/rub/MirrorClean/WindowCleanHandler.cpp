/*
 * Ends the mirror level on top of the window level's cleaning: it opens input when cleaning may
 * begin, then signals completion and plays the closing sound after the tool has gone.
 */
#include "levels/rub/MirrorClean/WindowCleanHandler.h"

#include "engine/data/Schema.h"
#include "framework/events/GameBase.h"
#include "levels/common/GameplaySfx.h"
#include "levels/rub/templates/rub/RubKit.h"

namespace Velmora::Trickset::MirrorClean {

using Velmora::Core::AudioSources;

void WindowCleanHandler::OnCleanable() { GameBase::isInputDisabled = false; }

void WindowCleanHandler::AfterToolExit() {
    onComplete.Invoke();
    Common::StopGameplaySfx(AudioSources::gameplaySounds);
    // The stop comes first so that the wiping sound does not hold the channel; the twinkle starts
    // only if the channel is then silent.
    if (!Rub::ChannelPlaying(AudioSources::gameplaySounds)) Common::PlayGameplaySfx(AudioSources::gameplaySounds, "Twinkle");
    FillErased();
}

void WindowCleanHandler::Describe(engine::Schema<WindowCleanHandler>& s) {
    s.Base<WindowClean::WindowCleanHandler>();
    s.Field("onComplete", &WindowCleanHandler::onComplete);
}

}  // namespace Velmora::Trickset::MirrorClean
