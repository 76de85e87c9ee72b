#pragma once
#include <string>

#include "ads/ThreadDispatcher.h"
#include "analytics/AppmetricaAnalytics.h"
#include "analytics/HGMeticaAnalytics.h"
#include "sdk/ads/AdNetwork.h"

/// Shared pieces of the ad controllers: report routing and revenue reports.
namespace ad_reports {

/// The revenue records' format for a network format.
AppmetricaAnalytics::AdFormat RevenueFormat(sdk::ads::AdFormat format);

/// The live-operations impression payload: "level", "adUnitName", "adCurrency" "USD",
/// "levelName", "sequenceId" (level and sequence from the analytics host; 0 without one).
Harbourgate::MeticaAnalytics::HGMeticaAnalytics::Payload ImpressionPayload(const std::string& adUnitId);

/// A network sink for `owner`: on the network's thread it only queues the report; on the main
/// thread the report reaches `(owner->*handle)(report)` while the owner lives.
template <typename T> sdk::ads::AdEventSink MainThreadSink(T* owner, void (T::*handle)(const sdk::ads::AdEvent&)) {
    engine::Ref<T> self(owner);
    return [self, handle](const sdk::ads::AdEvent& e) {
        ThreadDispatcher::Enqueue([self, handle, e] {
            if (T* o = self.get()) (o->*handle)(e);
        });
    };
}

}  // namespace ad_reports
