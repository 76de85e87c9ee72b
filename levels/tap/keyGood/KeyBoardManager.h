#pragma once
#include "engine/data/NamedEnum.h"
#include "levels/tap/templates/keyboardword/KeyboardWord.h"

namespace Velmora::Trickset::keyGood {

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, keyClick = 1, keywrong = 2)

/// The keyboard that types "GOOD": each right letter lights up in #F1D93B, a wrong key starts the word
/// over; the word typed logs "Correct! You pressed GOOD.".
class KeyBoardManager : public KeyboardWord {
public:
    KeyBoardManager() : KeyboardWord("GOOD", "#F1D93B", "Correct! You pressed GOOD.") {}
    static void Describe(engine::Schema<KeyBoardManager>& s) { Declare(s); }
};

/// One key of the keyboard.
class KeyPress : public KeyboardKey<KeyBoardManager> {
public:
    static void Describe(engine::Schema<KeyPress>& s) { Declare(s); }
};

}  // namespace Velmora::Trickset::keyGood
