/*
 * Answers whether a gameplay channel is playing and reaches the stage's face through the manager;
 * SetEyes goes through FaceOf, so a null manager or a missing face makes it do nothing.
 */
#include "levels/rub/MakeUpRemoval/Tools.h"

#include "levels/common/ChannelState.h"
#include "levels/rub/MakeUpRemoval/Character.h"
#include "levels/rub/MakeUpRemoval/MakeUpRemoverManager.h"

namespace Velmora::Trickset::MakeUpRemoval {

bool Playing(Channel channel) { return Common::GameplayChannelPlaying(channel); }

Character* FaceOf(const MakeUpRemoverManager* manager) {
    return manager ? manager->makeUpCharacter.get() : nullptr;
}

void SetEyes(const MakeUpRemoverManager* manager, bool open) {
    if (Character* face = FaceOf(manager)) face->SetEyeState(open);
}

}  // namespace Velmora::Trickset::MakeUpRemoval
