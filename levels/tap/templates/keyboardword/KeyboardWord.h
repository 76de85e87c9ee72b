#pragma once
// The keyboard-word family: an on-screen keyboard of interface buttons and a row of letter texts.
// Each right key lights its letter in the level's colour with a bounce; a wrong key shakes the
// keyboard, greys every letter and restarts the word; the last right letter pulses part of the
// keyboard, stops input and completes the level 2 s of real time later.
//
// A copy is two one-line classes in the level's namespace over this kit, with its word, colour
// and success line in the manager's constructor:
//
//   class KeyBoardManager : public KeyboardWord {
//   public:
//       KeyBoardManager() : KeyboardWord("STAR", "#56F141") {}
//       static void Describe(engine::Schema<KeyBoardManager>& s) { Declare(s); }
//   };
//   class KeyPress : public KeyboardKey<KeyBoardManager> {
//   public:
//       static void Describe(engine::Schema<KeyPress>& s) { Declare(s); }
//   };
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/data/AssetRef.h"
#include "engine/data/FieldList.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Velmora::Trickset {

class KeyboardWord : public engine::Behaviour {
public:
    /// `successLine`: logged when the word is complete (blank: nothing).
    KeyboardWord(std::string word, std::string correctColor, std::string successLine = {})
        : targetWord(std::move(word)), correctHexColor(std::move(correctColor)), successLine_(std::move(successLine)) {}

    /// The word to type, upper case.
    std::string targetWord;
    /// Index of the next letter expected.
    int currentIndex = 0;
    /// One text per letter of the word, in order.
    std::vector<engine::Ref<engine::Text>> charTexts;
    /// Colour of a letter typed right (an HTML colour string).
    std::string correctHexColor;
    /// Colour every letter returns to after a wrong key.
    std::string wrongHexColor = "#CFCFCF";
    /// The level's canvas.
    engine::Ref<engine::Canvas> stepCanvas;
    /// The keyboard group; its child 1 pulses at the win.
    engine::Ref<engine::GameObject> keyHolder;

    /// A key was clicked: compares its letter (in upper case) with the next letter of the word.
    void KeyPressed(char pressedChar);
    /// Lights the current letter in `hexColor` with a bounce; a colour that does not parse is
    /// one logged error and changes nothing.
    void ChangeTextColor(const std::string& hexColor);
    /// Every letter back to wrongHexColor (a colour that does not parse is skipped).
    void ResetTextColor();

    /// True once the whole word was typed (input then stays off).
    bool WordDone() const { return wordDone_; }

    /// Declares the family's fields in their order.
    template <typename Copy>
    static void Declare(engine::Schema<Copy>& s) {
        engine::FieldTable<Copy> t;
        t.template Base<engine::Behaviour>();
        t.Field("targetWord", &Copy::targetWord)
            .Field("currentIndex", &Copy::currentIndex)
            .Field("charTexts", &Copy::charTexts)
            .Field("correctHexColor", &Copy::correctHexColor)
            .Field("wrongHexColor", &Copy::wrongHexColor)
            .Field("stepCanvas", &Copy::stepCanvas)
            .Field("keyHolder", &Copy::keyHolder);
        t.Declare(s, "targetWord currentIndex charTexts correctHexColor wrongHexColor stepCanvas keyHolder");
    }

protected:
    void Start() override;

private:
    void WordComplete();
    /// The keyboard's pulsing part (child 1 of keyHolder), or null.
    engine::Transform* PulsingPart() const;

    std::string successLine_;
    bool wordDone_ = false;
};

/// One key of the keyboard: its letter, its pressed look, and its click sent to the manager.
class KeyboardKeyBase : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    engine::Ref<engine::Button> button;
    /// The key's letter.
    char ch = 'G';
    /// The key's label (its child 0).
    engine::Ref<engine::Transform> textTr;
    /// The key's pressed look.
    engine::AssetRef<engine::Sprite> sp;
    /// The key's normal look, taken at start.
    engine::AssetRef<engine::Sprite> initSprite;
    engine::Ref<engine::Image> img;

    /// The key's click: the manager's KeyPressed with its letter, when a manager is set.
    virtual void KeyPressed() = 0;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Start() override;
};

template <typename Manager>
class KeyboardKey : public KeyboardKeyBase {
public:
    engine::Ref<Manager> keyManager;

    void KeyPressed() override {
        if (Manager* m = keyManager.get()) m->KeyPressed(ch);
    }

    template <typename Copy>
    static void Declare(engine::Schema<Copy>& s) {
        engine::FieldTable<Copy> t;
        t.template Base<engine::Behaviour>();
        t.Field("keyManager", &Copy::keyManager)
            .Field("button", &Copy::button)
            .Field("ch", &Copy::ch)
            .Field("textTr", &Copy::textTr)
            .Field("sp", &Copy::sp)
            .Field("initSprite", &Copy::initSprite)
            .Field("img", &Copy::img)
            .Method("KeyPressed", &Copy::KeyPressed);
        t.Declare(s, "keyManager button ch textTr sp initSprite img KeyPressed()");
    }
};

}  // namespace Velmora::Trickset
