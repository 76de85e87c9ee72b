#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "sdk/common/WorkerThread.h"
#include "sdk/consent/ConsentClient.h"

namespace sdk::consent {

/// Per-engine simulated consent service. The player's region decides whether consent is
/// required ("consentRegion" setting: "EEA" requires it, anything else does not; debug geography
/// overrides it); the answer is kept in the key-value store ("ConsentSimulation_Status"). The
/// form is a small dialog over the game window with "Consent" and "Do not consent"; either answer
/// obtains consent. Updates answer after answerSeconds of unscaled time on a worker thread.
/// Reach it with `engine::Engine::current()->GetSystem<ConsentSimulation>()`.
class ConsentSimulation : public engine::EngineSystem {
public:
    static constexpr const char* kStoreKey = "ConsentSimulation_Status";

    /// Seconds of unscaled time before an update answers ("consentAnswerSeconds").
    float answerSeconds = 0.3f;
    /// The player's region requires consent ("consentRegion" == "EEA").
    bool regionRequiresConsent = true;
    /// Updates never answer (a hung service).
    bool neverAnswers = false;
    /// The next update answers with this error.
    std::optional<std::string> updateError;
    /// Forms answer by themselves with "Consent" (tests).
    bool autoAnswerForm = false;

    ConsentSimulation();
    ~ConsentSimulation() override;

    ConsentStatus status() const;
    /// True while the dialog is up.
    bool formShowing() const { return static_cast<bool>(dialog_); }
    /// Answers the dialog as its buttons do; false when none is up.
    bool AnswerForm(bool consent);
    /// Updates requested so far (tests).
    int updates() const { return updates_; }
    /// Blocks until every answer posted so far has been delivered.
    void WaitIdle() { worker_.WaitIdle(); }

    void EarlyUpdate() override;

    // ---- used by the clients ----
    void RequestUpdate(const RequestParameters& parameters, Done done);
    bool formAvailable() const { return updated_; }
    void ShowForm(Done done);
    void Reset();
    /// Delivers an answer on the worker thread.
    void Reply(Done done, std::optional<std::string> error) { Answer(std::move(done), std::move(error)); }

private:
    struct Pending {
        double dueAt;
        std::optional<std::string> error;
        Done done;
    };
    void Answer(Done done, std::optional<std::string> error);
    void BuildDialog();

    bool updated_ = false;
    DebugGeography geography_ = DebugGeography::Disabled;
    int updates_ = 0;
    std::vector<Pending> pending_;
    Done formDone_;
    engine::Ref<engine::GameObject> dialog_;
    WorkerThread worker_;
};

}  // namespace sdk::consent
