// The keyboard-word family's solver: taps the key of each letter of the word in turn, checks
// that each advances the word by exactly one letter, and that the completion comes 2 s of real
// time after the last key.
#include <cctype>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "levels/tap/templates/keyboardword/KeyboardWord.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::families {

// Plays the level through taps, reads the manager's progress after each one, and returns false at
// the first step that fails.
bool KeyboardWord(harness::Harness& h) {
    using Velmora::Trickset::KeyboardKeyBase;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* word = root ? root->GetComponent<Velmora::Trickset::KeyboardWord>() : nullptr;
    if (!word) {
        engine::LogError("keyboard solver: no keyboard-word manager on the level");
        return false;
    }
    const std::vector<KeyboardKeyBase*> keys = root->GetComponentsInChildren<KeyboardKeyBase>();
    harness::CompletionWatch watch(h);
    int lastKeyFrame = -1;
    for (size_t i = 0; i < word->targetWord.size(); ++i) {
        const char letter = word->targetWord[i];
        KeyboardKeyBase* key = nullptr;
        // With two keys of the same letter, the later one in the list is tapped. The key's letter
        // is upper-cased and the word's is not, the same comparison KeyPressed makes.
        for (KeyboardKeyBase* k : keys)
            if (std::toupper(static_cast<unsigned char>(k->ch)) == static_cast<unsigned char>(letter)) key = k;
        if (!key) {
            engine::LogError("keyboard solver: no key for the letter '{}' of \"{}\"", letter, word->targetWord);
            return false;
        }
        if (!h.tap(key->gameObject())) return false;
        lastKeyFrame = h.frame();
        const bool last = i + 1 == word->targetWord.size();
        // WordComplete puts currentIndex back to 0, so the last letter is judged by WordDone().
        // For "STAR" the index reads 1, 2, 3 after the first three keys and 0 after R.
        if (last ? !word->WordDone() : word->currentIndex != static_cast<int>(i) + 1) {
            engine::LogError("keyboard solver: the key '{}' did not advance the word to letter {}", letter, i + 1);
            return false;
        }
        h.Step();
    }
    // Waits longer than the expected 2 s, so a slightly late completion is measured below instead
    // of being reported as missing.
    if (!watch.Await(3.0f)) {
        engine::LogError("keyboard solver: no completion after the word was typed");
        return false;
    }
    const float seconds = static_cast<float>(watch.frame() - lastKeyFrame) * h.config().frameSeconds;
    // The margin is 2.5 frames: at 60 frames a second, 118 to 122 frames after the last key pass,
    // while 117 or 123 fail.
    if (std::abs(seconds - 2.0f) > 2.5f * h.config().frameSeconds) {
        engine::LogError("keyboard solver: the completion came {:.3f} s after the last key, not 2 s", seconds);
        return false;
    }
    return true;
}

}  // namespace levels::families
