#pragma once
#include <string_view>

namespace Velmora::Core {

/// Opens a link as engine::Application::OpenURL does. When nothing opens (no browser or mail
/// program here, a refused address, a failed launch: OpenURL has logged why), a short toast over
/// the current scene says so, so a tap on "Privacy policy" is never met with nothing.
/// Returns OpenURL's answer.
bool OpenLink(std::string_view url);

/// The toast: one line in a dark rounded pill above the banner, over every game canvas, gone
/// after kLinkToastSeconds of unscaled time or with its scene. A second one replaces the first.
void ShowLinkToast();

/// Seconds the toast stays (unscaled).
inline constexpr float kLinkToastSeconds = 2.5f;
/// Name of the toast's root object.
inline constexpr const char* kLinkToastName = "LinkToast";

}  // namespace Velmora::Core
