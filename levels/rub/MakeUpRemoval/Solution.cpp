// Rubs the make-up off with the cotton (a zig-zag over the face, then onto a pimple until the
// step ends), foams the face with the bottle, rinses it with the shower, dries the drops with the
// towel, dabs cream on each pimple, lays the mask on the face and a cucumber slice on each eye.
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "levels/rub/MakeUpRemoval/Character.h"
#include "levels/rub/MakeUpRemoval/Cotton.h"
#include "levels/rub/MakeUpRemoval/Cucumber.h"
#include "levels/rub/MakeUpRemoval/FaceMask.h"
#include "levels/rub/MakeUpRemoval/FaceParts.h"
#include "levels/rub/MakeUpRemoval/HandWash.h"
#include "levels/rub/MakeUpRemoval/MakeUpRemoverManager.h"
#include "levels/rub/MakeUpRemoval/PimpleCream.h"
#include "levels/rub/MakeUpRemoval/Towel.h"
#include "levels/rub/MakeUpRemoval/WaterShower.h"
#include "levels/rub/templates/rub/RubSolving.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

namespace {
namespace M = Velmora::Trickset::MakeUpRemoval;
constexpr float kBand = 0.8f;       // world units between cotton strokes; the brush is 1.2 across
constexpr float kStepWait = 8.0f;   // s a tool may take to become usable (heart, glides)

std::vector<engine::Vector3> Positions(const auto& parts, engine::Vector3 shift = engine::Vector3(0.0f)) {
    std::vector<engine::Vector3> out;
    for (const auto& p : parts)
        if (p) out.push_back(p->transform()->position() + shift);
    return out;
}

/// Carries a tool from where it lies through `stops`, again and again, until its step ends.
bool Carry(harness::Harness& h, GenericMovement* mover, std::vector<engine::Vector3> stops, int rounds,
           const char* what) {
    if (!mover || stops.empty()) return false;
    std::vector<engine::Vector3> path{mover->transform()->position()};
    for (int r = 0; r < rounds; ++r) path.insert(path.end(), stops.begin(), stops.end());
    const auto ended = [mover] { return !mover->isClickable; };
    if (!levels::rub::HeldPath(h, mover->gameObject(), path, ended) || !ended()) {
        engine::LogError("make-up solution: {} did not finish its step", what);
        return false;
    }
    return true;
}

bool AwaitUsable(harness::Harness& h, const std::function<bool()>& usable, const char* what) {
    if (h.AdvanceUntil(usable, kStepWait)) return true;
    engine::LogError("make-up solution: {} never became usable", what);
    return false;
}
}  // namespace

bool MakeUpRemoval(harness::Harness& h) {
    if (!h.WaitForLevelReady()) return false;
    h.Step(2);  // the make-up layer is set up and cleared
    levels::rub::CompletionWatch watch(h);
    engine::GameObject* root = h.levelRoot();
    auto* m = root ? root->GetComponent<M::MakeUpRemoverManager>() : nullptr;
    M::Character* face = m ? m->makeUpCharacter.get() : nullptr;
    if (!m || !face || !m->cotton || !m->handWash || !m->waterShower || !m->towel || !m->pimpleCream ||
        !m->faceMask || !m->CucumbersUsable()) {
        engine::LogError("make-up solution: the stage, its face or a tool is missing");
        return false;
    }
    GenericMovement* cotton = m->cotton->cottonMovement.get();
    GenericMovement* bottle = m->handWash->movement.get();
    GenericMovement* shower = m->waterShower->showerMovement.get();
    GenericMovement* towel = m->towel->towelMovement.get();
    GenericMovement* cream = m->pimpleCream->creamMovement.get();
    if (!cotton || !bottle || !shower || !towel || !cream) {
        engine::LogError("make-up solution: a tool has no mover");
        return false;
    }

    // 1. Cotton: the whole face, then from one pimple to another until the step ends.
    const engine::Vector3 c = face->transform()->position();
    std::vector<engine::Vector3> rub = levels::rub::ZigZag({c.x - 2.8f, c.y - 2.8f, 5.6f, 5.6f}, kBand);
    const std::vector<engine::Vector3> pimples = Positions(face->pimples);
    for (int i = 0; i < 6; ++i)
        for (const engine::Vector3& p : pimples) {
            rub.push_back(p + engine::Vector3(0.0f, 1.4f, 0.0f));  // off the pimple, then onto it
            rub.push_back(p);
        }
    if (!Carry(h, cotton, rub, 2, "the cotton")) return false;

    // 2. Soap: the bottle over every foam spot (each shows in 1 s).
    if (!AwaitUsable(h, [&] { return bottle->isClickable; }, "the soap bottle")) return false;
    if (!Carry(h, bottle, Positions(face->soapBubbles), 6, "the soap bottle")) return false;

    // 3. Shower: its spray over every spot (the spray hangs below-left of the head).
    if (!AwaitUsable(h, [&] { return shower->isClickable; }, "the shower")) return false;
    engine::GameObject* spray = m->waterShower->showerParticles.get();
    const engine::Vector3 reach = spray ? shower->transform()->position() - spray->transform()->position()
                                        : engine::Vector3(0.0f);
    if (!Carry(h, shower, Positions(face->soapBubbles, reach), 4, "the shower")) return false;

    // 4. Towel: every water drop.
    if (!AwaitUsable(h, [&] { return towel->enabled() && towel->isClickable; }, "the towel")) return false;
    if (!Carry(h, towel, Positions(m->waterDropRemover), 4, "the towel")) return false;

    // 5. Cream: every pimple.
    if (!AwaitUsable(h, [&] { return cream->isClickable; }, "the cream")) return false;
    if (!Carry(h, cream, pimples, 4, "the cream")) return false;

    // 6. Mask onto the face.
    M::FaceMask* mask = m->faceMask.get();
    if (!AwaitUsable(h, [&] { return mask->enabled() && mask->isClickable; }, "the mask")) return false;
    if (!h.drag(mask->gameObject(), harness::Target::On(face->gameObject(), mask->targetPlace->position()), 0.6f)) return false;

    // 7. A slice on each eye.
    for (auto& slice : m->cucumbers) {
        if (!AwaitUsable(h, [&] { return slice->isClickable; }, "a cucumber slice")) return false;
        if (!h.drag(slice->gameObject(), harness::Target::On(face->gameObject(), slice->targetPlace->position()), 0.6f))
            return false;
    }
    if (!watch.Await(4.0f)) {
        engine::LogError("make-up solution: the slices on the eyes did not complete the level");
        return false;
    }
    return true;
}

}  // namespace levels::solutions
