#include "analytics/AdEvents.h"

namespace Velmora::Core {

const char* ToString(AdEvents event) {
    switch (event) {
        case AdEvents::Launch_first_time: return "Launch_first_time";
        case AdEvents::Privacy_link_tapped: return "Privacy_link_tapped";
        case AdEvents::Privacy_popup_shown: return "Privacy_popup_shown";
        case AdEvents::Privacy_popup_closed: return "Privacy_popup_closed";
    }
    return "";
}

}  // namespace Velmora::Core
