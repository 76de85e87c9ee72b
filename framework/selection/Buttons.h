#pragma once

namespace Velmora::Trickset {

/// What a settings-area button opens. Only privacy, termsofuse, settingsPanel and rateus open
/// something; every value stops the automatic level entry and plays the click.
enum class Buttons {
    feedback = 0,
    contactus = 1,
    privacy = 2,
    childrenprivacy = 3,
    termsofuse = 4,
    youtube = 5,
    facebook = 6,
    instagram = 7,
    acceptPrivacy = 10,
    settingsPanel = 11,
    rateus = 12,
    watchVideoPanel = 13,
    crossPromotion = 16,
};

}  // namespace Velmora::Trickset
