#pragma once
#include <exception>
#include <utility>

#include "engine/core/Log.h"

namespace analytics_detail {

/// Runs one call into an outside analytics service. A service that fails is logged and its
/// event dropped: analytics never breaks the game flow.
template <typename F> void CallService(const char* service, F&& call) {
    try {
        std::forward<F>(call)();
    } catch (const std::exception& e) {
        engine::LogError("Analytics service {} failed, event dropped: {}", service, e.what());
    } catch (...) {
        engine::LogError("Analytics service {} failed, event dropped", service);
    }
}

}  // namespace analytics_detail
