#pragma once
#include "engine/data/NamedEnum.h"
#include "levels/tap/templates/keyboardword/KeyboardWord.h"

namespace Velmora::Trickset::keyHello {

/// Clip names of the level.
TRICKSET_ENUM(SFX, None = 0, keyClick = 1, keywrong = 2)

/// The keyboard that types "HELLO": each right letter lights up in #47AAF7, a wrong key starts the word
/// over; nothing is logged at the win.
class KeyBoardManager : public KeyboardWord {
public:
    KeyBoardManager() : KeyboardWord("HELLO", "#47AAF7") {}
    static void Describe(engine::Schema<KeyBoardManager>& s) { Declare(s); }
};

/// One key of the keyboard.
class KeyPress : public KeyboardKey<KeyBoardManager> {
public:
    static void Describe(engine::Schema<KeyPress>& s) { Declare(s); }
};

}  // namespace Velmora::Trickset::keyHello
