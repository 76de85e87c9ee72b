/*
 * Turns each fixed event into the text used as its name, through one switch that returns a string
 * literal per enumerator, so the returned pointer stays valid for the whole run.
 */
#include "analytics/AdEvents.h"

namespace Velmora::Core {

const char* ToString(AdEvents event) {
    switch (event) {
        case AdEvents::Ads_MREC_shown: return "Ads_MREC_shown";
        case AdEvents::Ads_banner_shown: return "Ads_banner_shown";
        case AdEvents::Ads_interstitial_shown: return "Ads_interstitial_shown";
        case AdEvents::Ads_rewarded_shown: return "Ads_rewarded_shown";
        case AdEvents::Ads_AppOpen_shown: return "Ads_AppOpen_shown";
        case AdEvents::Privacy_popup_shown: return "Privacy_popup_shown";
        case AdEvents::Privacy_popup_closed: return "Privacy_popup_closed";
        case AdEvents::Privacy_link_tapped: return "Privacy_link_tapped";
        case AdEvents::Launch_first_time: return "Launch_first_time";
        case AdEvents::Session_start: return "Session_start";
        case AdEvents::Session_end: return "Session_end";
    }
    // Reached only by a value that matches no enumerator, such as a cast integer; the name is then
    // empty, not null.
    return "";
}

}  // namespace Velmora::Core
