/*
 * Simulates a consent service inside the engine. RequestUpdate queues an update in pending_,
 * EarlyUpdate finds it due and sets updated_, and the reply goes out on the worker thread.
 * updated_ gates both the status and the form, so an update has to succeed before a form can show.
 * ShowForm keeps the caller's callback in formDone_ until AnswerForm records the choice and
 * replies. The client at the end looks up the current engine's simulation at each call.
 */
#include "sdk/consent/ConsentSimulation.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ModalDialog.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace sdk::consent {

const char* ToString(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::Unknown: return "Unknown";
        case ConsentStatus::NotRequired: return "NotRequired";
        case ConsentStatus::Required: return "Required";
        case ConsentStatus::Obtained: return "Obtained";
    }
    // Reached only by a value cast from outside the enumerators.
    return "Unknown";
}

namespace {

constexpr int kDialogSortingOrder = 1100;  // above the game and the simulated ads

engine::RectTransform* Place(engine::GameObject* go, engine::Vector2 position, engine::Vector2 size,
                             engine::Vector2 anchor = {0.5f, 0.5f}) {
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->SetAnchors(anchor, anchor);
    rt->SetAnchoredPosition(position);
    rt->SetSizeDelta(size);
    return rt;
}

void Label(engine::GameObject* parent, const std::string& text, int size, engine::Vector2 position,
           engine::Vector2 box, engine::Color color) {
    engine::GameObject* go = engine::GameObject::Create("Label", parent->transform());
    Place(go, position, box);
    auto* t = go->AddComponent<engine::Text>();
    t->text = text;
    t->fontSize = size;
    t->alignment = engine::UiAnchor::MiddleCenter;
    t->color = color;
    // Keeps the caption out of hit testing, so that it does not take the click meant for its
    // button.
    t->raycastTarget = false;
}

ConsentSimulation* Current() {
    engine::Engine* e = engine::Engine::current();
    return e ? &e->GetSystem<ConsentSimulation>() : nullptr;
}

}  // namespace

ConsentSimulation::ConsentSimulation() {
    // The member's own default serves as the fallback, and a negative setting becomes 0, which
    // makes an update due at the next EarlyUpdate.
    answerSeconds = std::max(0.0f, engine::Settings::GetFloat("consentAnswerSeconds", answerSeconds));
    regionRequiresConsent = engine::Settings::GetString("consentRegion", "EEA") == "EEA";
}

// Lets posted answers finish while all members still exist. Updates still in pending_ are dropped
// without an answer.
ConsentSimulation::~ConsentSimulation() { worker_.WaitIdle(); }

// The order of the tests decides: without an update the status is Unknown even if a choice is
// stored, and a stored choice wins over any region. Debug geography comes last and replaces the
// region: with regionRequiresConsent true and NotEEA, the result is NotRequired.
ConsentStatus ConsentSimulation::status() const {
    if (!updated_) return ConsentStatus::Unknown;
    if (engine::Prefs::GetInt(kStoreKey, 0) == 1) return ConsentStatus::Obtained;
    bool required = regionRequiresConsent;
    if (geography_ == DebugGeography::EEA) required = true;
    if (geography_ == DebugGeography::NotEEA) required = false;
    return required ? ConsentStatus::Required : ConsentStatus::NotRequired;
}

// All replies pass through here, so a callback never runs inside the call that caused it. An empty
// callback posts nothing.
void ConsentSimulation::Answer(Done done, std::optional<std::string> error) {
    if (!done) return;
    worker_.Post([done = std::move(done), error = std::move(error)] { done(error); });
}

void ConsentSimulation::RequestUpdate(const RequestParameters& parameters, Done done) {
    ++updates_;
    // Takes effect at once, before the update answers, and also when neverAnswers drops the
    // request.
    geography_ = parameters.debugGeography;
    if (neverAnswers) return;
    std::optional<std::string> error = std::move(updateError);
    // A moved-from optional still holds a value, so without this reset the next update would fail
    // too.
    updateError.reset();
    // Requested at 10.0 with 0.3 seconds to wait, the update is answered by the first EarlyUpdate
    // at or after 10.3.
    pending_.push_back({engine::Time::unscaledTimeAsDouble() + answerSeconds, std::move(error), std::move(done)});
}

void ConsentSimulation::EarlyUpdate() {
    const double now = engine::Time::unscaledTimeAsDouble();
    std::vector<Pending> due;
    std::erase_if(pending_, [&](Pending& p) {
        if (p.dueAt > now) return false;
        due.push_back(std::move(p));
        return true;
    });
    for (Pending& p : due) {
        // Set before the reply is posted, so whoever acts on a success already finds the new
        // status. A failed update leaves an earlier success standing.
        if (!p.error) updated_ = true;
        Answer(std::move(p.done), std::move(p.error));
    }
}

void ConsentSimulation::ShowForm(Done done) {
    if (!updated_) {
        Answer(std::move(done), std::string("No consent form: the consent information was never updated."));
        return;
    }
    // One form at a time: going on would overwrite the first caller's callback in formDone_.
    if (dialog_) {
        Answer(std::move(done), std::string("A consent form is already showing."));
        return;
    }
    // Must be stored before AnswerForm, which reads it.
    formDone_ = std::move(done);
    if (autoAnswerForm) {
        AnswerForm(true);
        return;
    }
    BuildDialog();
}

bool ConsentSimulation::AnswerForm(bool consent) {
    if (!formDone_) return false;
    // Either answer is the player's recorded choice; the ads may be requested afterwards.
    engine::Prefs::SetInt(kStoreKey, 1);
    engine::LogInfo("Simulated consent form answered: {}", consent ? "consent" : "do not consent");
    // The reference is empty when autoAnswerForm skipped the dialog.
    if (engine::GameObject* go = dialog_.get()) engine::Destroy(go);
    dialog_ = nullptr;
    Answer(std::move(formDone_), std::nullopt);
    // A moved-from function has an unspecified state; clearing it makes a second AnswerForm return
    // false.
    formDone_ = nullptr;
    return true;
}

// The status falls back to Unknown until another update succeeds. Updates already in pending_ stay
// queued and can set updated_ again.
void ConsentSimulation::Reset() {
    engine::Prefs::DeleteKey(kStoreKey);
    updated_ = false;
}

void ConsentSimulation::BuildDialog() {
    engine::GameObject* root = engine::GameObject::Create("SimulatedConsent");
    // The dialog has to outlive a scene change, since formDone_ still waits for its buttons.
    engine::DontDestroyOnLoad(root);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = kDialogSortingOrder;
    root->AddComponent<engine::CanvasScaler>()->uiScaleMode = engine::CanvasScaler::ScaleMode::ConstantPixelSize;
    root->AddComponent<engine::GraphicRaycaster>();
    root->AddComponent<engine::ModalDialog>();  // the game's idle timers wait while it is up

    engine::GameObject* cover = engine::GameObject::Create("Dialog", root->transform());
    auto* coverRect = cover->AddComponent<engine::RectTransform>();
    // Anchored to opposite corners with no extra size, the cover fills the canvas.
    coverRect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    coverRect->SetSizeDelta({0.0f, 0.0f});
    cover->AddComponent<engine::Image>()->color = engine::Color(0.0f, 0.0f, 0.0f, 0.6f);

    engine::GameObject* card = engine::GameObject::Create("Card", cover->transform());
    Place(card, {0.0f, 0.0f}, {460.0f, 300.0f});
    card->AddComponent<engine::Image>()->color = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    const engine::Color ink(0.15f, 0.12f, 0.2f, 1.0f);
    Label(card, "Your privacy", 30, {0.0f, 100.0f}, {420.0f, 50.0f}, ink);
    Label(card, "May our partners use data to show ads?", 18, {0.0f, 40.0f}, {420.0f, 40.0f}, ink);
    for (bool consent : {true, false}) {
        engine::GameObject* button = engine::GameObject::Create(consent ? "Consent" : "DoNotConsent", card->transform());
        // Each button is 190 wide and centred 105 from the middle, so it spans 10 to 200 on its
        // side: a gap of 20 between the two and 30 left to the edge of the 460 wide card.
        Place(button, {consent ? 105.0f : -105.0f, -80.0f}, {190.0f, 64.0f});
        button->AddComponent<engine::Image>()->color =
            consent ? engine::Color(0.2f, 0.45f, 0.85f, 1.0f) : engine::Color(0.6f, 0.6f, 0.65f, 1.0f);
        // Looks the simulation up at the click instead of keeping a pointer to it in the handler.
        button->AddComponent<engine::Button>()->onClick.AddListener([consent] {
            if (auto* s = Current()) s->AnswerForm(consent);
        });
        Label(button, consent ? "Consent" : "Do not consent", 20, {0.0f, 0.0f}, {190.0f, 64.0f},
              engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    }
    dialog_ = root;
}

// ---- the client ----

namespace {

/// Talks to whatever engine is current at each call.
class SimulatedConsentClient final : public ConsentClient {
public:
    void RequestConsentInfoUpdate(const RequestParameters& parameters, Done done) override {
        // With no current engine the request is dropped and `done` is not called; the form calls
        // below do the same.
        if (auto* s = Current()) s->RequestUpdate(parameters, std::move(done));
    }
    // False before the first successful update, even when a choice is stored, because the status
    // is then Unknown.
    bool CanRequestAds() const override {
        const ConsentStatus st = consentStatus();
        return st == ConsentStatus::Obtained || st == ConsentStatus::NotRequired;
    }
    ConsentStatus consentStatus() const override {
        auto* s = Current();
        return s ? s->status() : ConsentStatus::Unknown;
    }
    bool IsConsentFormAvailable() const override {
        auto* s = Current();
        return s && s->formAvailable();
    }
    void LoadConsentForm(Done done) override {
        auto* s = Current();
        if (!s) return;
        if (!s->formAvailable()) {
            s->ShowForm(std::move(done));  // answers with the "never updated" error
            return;
        }
        loaded_ = true;
        s->Reply(std::move(done), std::nullopt);  // the form is built when shown
    }
    void ShowConsentForm(Done done) override {
        auto* s = Current();
        if (!s) return;
        if (!loaded_) {
            s->Reply(std::move(done), std::string("No consent form loaded."));
            return;
        }
        // One load serves one show. The mark is used up even if ShowForm then refuses with an
        // error.
        loaded_ = false;
        s->ShowForm(std::move(done));
    }
    void LoadAndShowConsentFormIfRequired(Done done) override {
        auto* s = Current();
        if (!s) return;
        // Unknown and Obtained also end here, with a success reply and no form.
        if (s->status() != ConsentStatus::Required) {
            s->Reply(std::move(done), std::nullopt);
            return;
        }
        s->ShowForm(std::move(done));
    }
    void ShowPrivacyOptionsForm(Done done) override {
        // Does not look at the status, so a player whose consent is already Obtained can answer
        // again.
        if (auto* s = Current()) s->ShowForm(std::move(done));
    }
    void Reset() override {
        if (auto* s = Current()) s->Reset();
    }

private:
    // Kept per client: a form loaded through one client cannot be shown through another.
    bool loaded_ = false;
};

}  // namespace

std::shared_ptr<ConsentClient> CreateConsentClient() { return std::make_shared<SimulatedConsentClient>(); }

}  // namespace sdk::consent
