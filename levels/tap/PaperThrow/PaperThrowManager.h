#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::PaperThrow {

class PaperInfo;

/// Counts the balls in the bin: the fifth completes the level 0.75 s later.
class PaperThrowManager : public engine::Behaviour {
public:
    /// Balls in the bin.
    int PaperCounter = 0;
    /// The bin, shaken at each ball.
    engine::Ref<engine::Transform> dustBin;
    /// Read by nothing.
    bool paperNotDown = false;

    /// A ball came to rest in the bin: counted once per ball.
    void CountPaper(PaperInfo& ball);
    /// Restarts the bin's shake.
    void ShakeDustbin();

    static void Describe(engine::Schema<PaperThrowManager>& s);

protected:
    void Start() override;

private:
    bool completeRequested_ = false;
};

}  // namespace Velmora::Trickset::PaperThrow
