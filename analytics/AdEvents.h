#pragma once

namespace Velmora::Core {

/// Fixed event names sent through Analytics::LogFirebase; the member name is the event.
enum class AdEvents {
    Ads_MREC_shown,
    Ads_banner_shown,
    Ads_interstitial_shown,
    Ads_rewarded_shown,
    Ads_AppOpen_shown,
    Privacy_popup_shown,
    Privacy_popup_closed,
    Privacy_link_tapped,
    Launch_first_time,
    Session_start,
    Session_end,
};

/// The member name of an event.
const char* ToString(AdEvents event);

}  // namespace Velmora::Core
