#pragma once

namespace Velmora::Core {

/// Event names the framework sends through Analytics::LogFirebase; the member name is the event.
enum class AdEvents { Launch_first_time, Privacy_link_tapped, Privacy_popup_shown, Privacy_popup_closed };

/// The member name of an event.
const char* ToString(AdEvents event);

}  // namespace Velmora::Core
