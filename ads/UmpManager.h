#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "sdk/consent/ConsentClient.h"

namespace engine { template <typename T> class Schema; }

/// A second, self-starting consent flow for scenes that carry it: 1 s after it starts it resets
/// the stored consent once per device ("UMP_MANAGER"), asks with the debug geography set to the
/// EEA, loads the form, and once the privacy notice is accepted shows it when consent is required
/// and starts the ads. Its errors are logged and end its own flow only.
class UmpManager : public engine::Behaviour {
public:
    static constexpr const char* kResetKey = "UMP_MANAGER";

    static void Describe(engine::Schema<UmpManager>& s);

protected:
    void Start() override;

private:
    void Begin();
    void OnUpdated(std::optional<std::string> error);
    void OnFormLoaded(std::optional<std::string> error);
    void StartAds();
    sdk::consent::Done OnMain(void (UmpManager::*then)(std::optional<std::string>));

    std::shared_ptr<sdk::consent::ConsentClient> client_;
};
