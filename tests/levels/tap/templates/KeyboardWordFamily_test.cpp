// The keyboard-word levels, each with its own word and colour: the right word lights every
// letter and completes 2 s of real time later; a wrong key greys the letters, shakes the keyboard
// and restarts the word without counting as its first letter; keys compare in upper case; the
// gates stop the keys but not their pressed look.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/HtmlColor.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/events/GameBase.h"
#include "framework/gameplay/GameManager.h"
#include "levels/tap/templates/keyboardword/KeyboardWord.h"
#include "tests/levels/common/GameplayLevelTest.h"
#include "tests/levels/tap/templates/KeySize.h"
#include "tools/harness/Manifest.h"

namespace {

using Velmora::Trickset::GameBase;
using Velmora::Trickset::KeyboardKeyBase;
using Velmora::Trickset::KeyboardWord;

struct KeyboardCase {
    const char* level;
    const char* word;
    const char* colour;
    /// Logged at the win; empty for none.
    const char* successLine;
};

void PrintTo(const KeyboardCase& c, std::ostream* os) { *os << c.level; }

const KeyboardCase kCases[] = {
    {"keyHello", "HELLO", "#47AAF7", ""},
    {"keyStar", "STAR", "#56F141", ""},
    {"keyGood", "GOOD", "#F1D93B", "Correct! You pressed GOOD."},
};

/// The rows of the levels the manifest lists, in its order.
std::vector<KeyboardCase> ListedCases() {
    std::vector<KeyboardCase> out;
    for (const std::string& level : harness::ProjectFamily("keyboardword"))
        for (const KeyboardCase& c : kCases)
            if (level == c.level) out.push_back(c);
    return out;
}

engine::Color Parse(const char* html) {
    engine::Color c;
    EXPECT_TRUE(engine::TryParseHtmlString(html, c)) << html;
    return c;
}

class KeyboardWordFamilyTest : public level_test::GameplayLevelTest,
                               public ::testing::WithParamInterface<KeyboardCase> {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        Play(GetParam().level);
        word = h->levelObject()->GetComponent<KeyboardWord>();
        ASSERT_NE(word, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
        keys = h->levelObject()->GetComponentsInChildren<KeyboardKeyBase>();
    }
    void TearDown() override {
        GameBase::isInputDisabled = false;
        GameBase::isInternetPanel = false;
        engine::Time::SetTimeScale(1.0f);
        GameplayLevelTest::TearDown();
    }
    KeyboardKeyBase* Key(char letter) const {
        for (KeyboardKeyBase* k : keys)
            if (std::toupper(static_cast<unsigned char>(k->ch)) == letter) return k;
        return nullptr;
    }
    bool Type(char letter) {
        KeyboardKeyBase* k = Key(letter);
        EXPECT_NE(k, nullptr) << letter;
        return k && h->tap(k->gameObject());
    }
    /// A letter of the alphabet that is not in the word.
    char NotInWord() const {
        for (char c = 'A'; c <= 'Z'; ++c)
            if (std::string(GetParam().word).find(c) == std::string::npos) return c;
        return '?';
    }
    engine::Color LetterColour(size_t i) const { return word->charTexts[i]->color; }
    bool Logged(const std::string& text) const {
        return std::any_of(h->logs().begin(), h->logs().end(), [&](const auto& l) { return l.text == text; });
    }

    KeyboardWord* word = nullptr;
    std::vector<KeyboardKeyBase*> keys;
};

TEST_P(KeyboardWordFamilyTest, TheWordAndColourAreTheLevelsOwn) {
    EXPECT_EQ(word->targetWord, GetParam().word);
    EXPECT_EQ(word->correctHexColor, GetParam().colour);
    EXPECT_EQ(word->wrongHexColor, "#CFCFCF");
    ASSERT_EQ(word->charTexts.size(), word->targetWord.size());
    EXPECT_EQ(keys.size(), 26u);
    auto* gm = Velmora::Trickset::GameManager::instance.get();
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(word->stepCanvas->worldCamera.get(), gm->mainCamera.get());
}

// Every letter lights as it is typed (a doubled letter once per place), and the completion comes
// 2 s later by the real clock, with the game's time at half speed.
TEST_P(KeyboardWordFamilyTest, TheRightWordLightsEachLetterAndCompletesTwoRealSecondsLater) {
    const std::string target = GetParam().word;
    const engine::Color lit = Parse(GetParam().colour);
    engine::Time::SetTimeScale(0.5f);
    for (size_t i = 0; i < target.size(); ++i) {
        ASSERT_TRUE(Type(target[i]));
        EXPECT_EQ(LetterColour(i), lit) << i;
        if (i + 1 < target.size()) {
            EXPECT_EQ(word->currentIndex, static_cast<int>(i) + 1);
            EXPECT_NE(LetterColour(i + 1), lit);
        }
    }
    const float typed = Now();
    EXPECT_TRUE(word->WordDone());
    EXPECT_EQ(word->currentIndex, 0);
    EXPECT_TRUE(GameBase::isInputDisabled);
    EXPECT_EQ(Logged(GetParam().successLine), *GetParam().successLine != '\0');
    EXPECT_EQ(h->soundsPlayed("keyClick"), static_cast<int>(target.size()));
    EXPECT_EQ(h->soundsPlayed("keywrong"), 0);
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 3.0f));
    EXPECT_NEAR(completedAt - typed, 2.0f, 0.05f);
    EXPECT_EQ(word->stepCanvas->renderMode, engine::RenderMode::WorldSpace);

    // Input is off: a further key clicks nothing.
    ASSERT_TRUE(Type(target[0]));
    EXPECT_EQ(h->soundsPlayed("keyClick"), static_cast<int>(target.size()));
    h->Advance(2.5f);
    EXPECT_EQ(completions, 1);
}

// Three right letters, then the first letter again where the fourth is due: the word restarts,
// every letter greys, the keyboard shakes, and that key is not the new first letter.
TEST_P(KeyboardWordFamilyTest, AWrongKeyRestartsTheWordAndIsNotItsFirstLetter) {
    const std::string target = GetParam().word;
    ASSERT_NE(target[3], target[0]);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Type(target[i]));
    ASSERT_EQ(word->currentIndex, 3);
    ASSERT_TRUE(Type(target[0]));
    EXPECT_EQ(word->currentIndex, 0);
    EXPECT_TRUE(Logged("Wrong character pressed."));
    EXPECT_EQ(h->soundsPlayed("keywrong"), 1);
    EXPECT_EQ(h->soundsPlayed("keyClick"), 4) << "the click plays for the wrong key too";
    const engine::Color grey = Parse("#CFCFCF");
    for (size_t i = 0; i < target.size(); ++i) EXPECT_EQ(LetterColour(i), grey) << i;
    EXPECT_TRUE(h->engine().GetSystem<engine::TweenSystem>().IsTweening(word->keyHolder->transform()));

    ASSERT_TRUE(Type(NotInWord()));
    EXPECT_EQ(word->currentIndex, 0);
    ASSERT_TRUE(Type(target[0]));
    EXPECT_EQ(word->currentIndex, 1);
    h->Advance(3.0f);
    EXPECT_EQ(completions, 0);
}

TEST_P(KeyboardWordFamilyTest, AKeyWithALowerCaseLetterCountsLikeItsCapital) {
    KeyboardKeyBase* first = Key(GetParam().word[0]);
    ASSERT_NE(first, nullptr);
    first->ch = static_cast<char>(std::tolower(static_cast<unsigned char>(first->ch)));
    ASSERT_TRUE(h->tap(first->gameObject()));
    EXPECT_EQ(word->currentIndex, 1);
}

// The gates stop the keys (no click, no letter), but a key still shows its pressed look.
TEST_P(KeyboardWordFamilyTest, TheGatesStopTheKeysButNotTheirLook) {
    KeyboardKeyBase* first = Key(GetParam().word[0]);
    ASSERT_NE(first, nullptr);
    for (bool* gate : {&GameBase::isInputDisabled, &GameBase::isInternetPanel}) {
        *gate = true;
        ASSERT_TRUE(h->press(first->gameObject()));
        EXPECT_EQ(first->img->sprite.get(), first->sp.get());
        ASSERT_TRUE(h->release());
        EXPECT_EQ(first->img->sprite.get(), first->initSprite.get());
        *gate = false;
        EXPECT_EQ(word->currentIndex, 0);
    }
    EXPECT_EQ(h->soundsPlayed("keyClick"), 0);
}

// A colour that does not parse lights nothing and says so; the letter still counts.
TEST_P(KeyboardWordFamilyTest, ABadColourIsOneErrorAndChangesNoLetter) {
    word->correctHexColor = "#zz0000";
    const engine::Color before = LetterColour(0);
    ASSERT_TRUE(Type(GetParam().word[0]));
    EXPECT_EQ(LetterColour(0), before);
    EXPECT_EQ(word->currentIndex, 1);
    ASSERT_EQ(h->errors().size(), 1u);
    EXPECT_NE(h->errors()[0].find("Invalid hex color code: #zz0000"), std::string::npos);
}

// Each key is at least 7 mm across on the 6-inch phone the harness plays on.
TEST_P(KeyboardWordFamilyTest, EveryKeyIsThumbSized) {
    const engine::Camera* camera = word->stepCanvas->worldCamera.get();
    ASSERT_NE(camera, nullptr);
    for (const KeyboardKeyBase* key : keys) {
        const engine::Vector2 mm =
            tap_test::KeyMillimetres(*camera, *key->GetComponent<engine::RectTransform>(), h->config().dpi);
        EXPECT_GE(mm.x, tap_test::kThumbMm) << key->gameObject()->name;
        EXPECT_GE(mm.y, tap_test::kThumbMm) << key->gameObject()->name;
    }
}

INSTANTIATE_TEST_SUITE_P(KeyboardWord, KeyboardWordFamilyTest, ::testing::ValuesIn(ListedCases()),
                         [](const auto& info) { return std::string(info.param.level); });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(KeyboardWordFamilyTest);

TEST(KeyboardWordFamily, EveryLevelOfTheFamilyIsInTheTable) {
    for (const std::string& level : harness::ProjectFamily("keyboardword"))
        EXPECT_TRUE(std::any_of(std::begin(kCases), std::end(kCases), [&](const auto& c) { return level == c.level; }))
            << level;
}

}  // namespace
