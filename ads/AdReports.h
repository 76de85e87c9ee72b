#pragma once
#include <string>

#include "analytics/AppmetricaAnalytics.h"
#include "analytics/HGMeticaAnalytics.h"
#include "sdk/ads/AdNetwork.h"

/// Shared pieces of the ad controllers' revenue reports.
namespace ad_reports {

/// The revenue records' format for a network format.
AppmetricaAnalytics::AdFormat RevenueFormat(sdk::ads::AdFormat format);

/// The live-operations impression payload: "level", "adUnitName", "adCurrency" "USD",
/// "levelName", "sequenceId" (level and sequence from the analytics host; 0 without one).
Harbourgate::MeticaAnalytics::HGMeticaAnalytics::Payload ImpressionPayload(const std::string& adUnitId);

}  // namespace ad_reports
