/*
 * Supplies the ad controllers with the revenue format mapping and the payload that describes one
 * ad impression. The payload takes its level and sequence number from the installed analytics host
 * at the moment of the call, so it should be built when the impression is reported.
 */
#include "ads/AdReports.h"

#include "analytics/AnalyticsHost.h"
#include "analytics/MeticaAnalytics.h"
#include "engine/core/Log.h"

namespace ad_reports {

AppmetricaAnalytics::AdFormat RevenueFormat(sdk::ads::AdFormat f) {
    switch (f) {
        case sdk::ads::AdFormat::Banner: return AppmetricaAnalytics::AdFormat::Banner;
        case sdk::ads::AdFormat::MRec: return AppmetricaAnalytics::AdFormat::MREC;
        case sdk::ads::AdFormat::Interstitial: return AppmetricaAnalytics::AdFormat::Interstitial;
        case sdk::ads::AdFormat::Rewarded: return AppmetricaAnalytics::AdFormat::Rewarded;
        case sdk::ads::AdFormat::AppOpen: return AppmetricaAnalytics::AdFormat::AppOpen;
    }
    // A value outside the listed formats is recorded as a banner.
    return AppmetricaAnalytics::AdFormat::Banner;
}

Harbourgate::MeticaAnalytics::HGMeticaAnalytics::Payload ImpressionPayload(const std::string& adUnitId) {
    int level = 0, sequence = 0;
    if (const AnalyticsHost* host = AnalyticsHost::installed()) {
        level = host->CurrentLevel();
        sequence = host->SequenceId();
    } else {
        // A missing host is logged but does not stop the report: the payload is still built, with
        // level and sequence left at 0.
        engine::Log::Error("Impression report without level: no game host installed.");
    }
    Harbourgate::MeticaAnalytics::HGMeticaAnalytics::Payload p = Harbourgate::MeticaAnalytics::HGMeticaAnalytics::Payload::object();
    p["level"] = level;
    p["adUnitName"] = adUnitId;
    p["adCurrency"] = "USD";
    // The art name is looked up only for levels above 0, so the 0 used without a host never
    // reaches GetLevelArtName.
    p["levelName"] = level > 0 ? MeticaAnalytics::GetLevelArtName(level) : std::string();
    p["sequenceId"] = sequence;
    return p;
}

}  // namespace ad_reports
