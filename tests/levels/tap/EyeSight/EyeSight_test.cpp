// The eye chart: 21 letters in six rows, shrinking and greying downwards, each pointing as it is
// turned; a right answer fills the letter's ring and moves the highlight, a wrong one flashes it
// red with its cross and a camera shake, keeps it highlighted and resets the streak; presses while
// an answer shows or under the no-network notice count nothing; five right in a row complete it,
// once; no letter comes back before every letter has had its turn; bad data is named.
#include <cmath>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "framework/events/GameBase.h"
#include "levels/tap/EyeSight/DirectionalButtonController.h"
#include "levels/tap/EyeSight/EyeSightItem.h"
#include "levels/tap/EyeSight/EyeSightManager.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

using Velmora::Trickset::GameBase;
using namespace Velmora::Trickset::EyeSight;

// The last two rows cover angles outside 0 to 359, which have to wrap: -90 + 360 = 270 gives Up,
// and 450 - 360 = 90 gives Down.
TEST(EyeSightDirections, ATurnedLetterPointsAsTheChartSays) {
    const struct {
        int degrees;
        EyeSightDirection points;
    } rows[] = {{0, EyeSightDirection::Left},
                {90, EyeSightDirection::Down},
                {180, EyeSightDirection::Right},
                {270, EyeSightDirection::Up},
                {-90, EyeSightDirection::Up},
                {450, EyeSightDirection::Down}};
    for (const auto& r : rows) EXPECT_EQ(DirectionOfRotation(r.degrees), r.points) << r.degrees;
}

// The tests play through the real direction buttons and read the manager's state to learn which
// letter is lit and whether an answer is still showing. Since the lit letter depends on a shuffle,
// they look it up each time and never assume a particular one.
class EyeSightTest : public level_test::GameplayLevelTest {
protected:
    void SetUp() override {
        GameplayLevelTest::SetUp();
        // Has to come before Play, so that the random choices made while the chart is built are
        // the same on every run.
        engine::Random::InitState(5);
        Play("EyeSight");
        chart = h->levelObject()->GetComponent<EyeSightManager>();
        ASSERT_NE(chart, nullptr);
        ASSERT_TRUE(h->WaitForLevelReady());
    }
    // Null when no letter is highlighted, as after the level is completed, so callers check it
    // before use.
    EyeSightItem* Lit() const { return chart->highlightedW ? chart->highlightedW->GetComponent<EyeSightItem>() : nullptr; }
    engine::GameObject* Button(EyeSightDirection d) const {
        for (const auto& b : chart->directionalButtons)
            if (b->direction == d) return b->gameObject();
        return nullptr;
    }
    // Up is answered with Down and everything else with Up, so the result can never equal the
    // right direction.
    EyeSightDirection Wrong(EyeSightDirection d) const {
        return d == EyeSightDirection::Up ? EyeSightDirection::Down : EyeSightDirection::Up;
    }
    /// Presses an answer to the lit letter and lets it show out.
    void Answer(bool right) {
        // Waits out the previous answer first, which lets tests call this back to back. It returns
        // while the new answer is still showing, so callers can measure times from the press.
        ASSERT_TRUE(h->AdvanceUntil([&] { return Lit() && !chart->_isResolvingSelection; }, 3.0f));
        // Read before the tap, since a right answer later moves the highlight to another letter.
        const EyeSightDirection d = Lit()->direction;
        ASSERT_TRUE(h->tap(Button(right ? d : Wrong(d))));
        ASSERT_TRUE(chart->_isResolvingSelection);
    }
    EyeSightManager* chart = nullptr;
};

TEST_F(EyeSightTest, TheChartIsAPyramidOf21LettersShrinkingAndGreyingDownwards) {
    const auto& letters = chart->spawnParent->children();
    ASSERT_EQ(letters.size(), 21u);
    const float top = letters.front()->localScale().x;
    // The sixth row is five steps below the first, each 0.8 of the one above: 0.8 to the fifth is
    // about 0.328 of the top size.
    EXPECT_NEAR(letters.back()->localScale().x, top * std::pow(0.8f, 5.0f), 1e-4f);
    std::set<float> rowHeights;
    // Rounded to hundredths, so tiny float differences within a row do not count as separate rows.
    for (engine::Transform* t : letters) rowHeights.insert(std::round(t->position().y * 100.0f));
    EXPECT_EQ(rowHeights.size(), 6u);
    int topRow = 0, bottomRow = 0;
    for (engine::Transform* t : letters) {
        // Rows of 1, 2, 3, 4, 5 and 6 letters add up to the 21 above; the two ends are counted
        // here by matching heights.
        topRow += std::abs(t->position().y - letters.front()->position().y) < 1e-3f ? 1 : 0;
        bottomRow += std::abs(t->position().y - letters.back()->position().y) < 1e-3f ? 1 : 0;
        auto* item = t->gameObject()->GetComponent<EyeSightItem>();
        // Rounded instead of cut off, because an angle read back as 89.9999 would otherwise become
        // 89 and match no quarter turn.
        EXPECT_EQ(item->direction, DirectionOfRotation(static_cast<int>(std::lround(t->localEulerAngles().z))));
        // The lit letter is left out because it wears the green highlight instead of its own grey.
        if (t->gameObject() != chart->highlightedW.get())
            EXPECT_EQ(item->eyeSightRenderer->color, item->originalColor);
    }
    EXPECT_EQ(topRow, 1);
    EXPECT_EQ(bottomRow, 6);
    const auto* first = letters.front()->gameObject()->GetComponent<EyeSightItem>();
    const auto* last = letters.back()->gameObject()->GetComponent<EyeSightItem>();
    EXPECT_NEAR(first->originalColor.r, 0.0f, 1e-4f);
    EXPECT_NEAR(last->originalColor.r, 0.5f, 1e-4f);
    ASSERT_NE(Lit(), nullptr);
    EXPECT_EQ(Lit()->eyeSightRenderer->color, (engine::Color{0, 1, 0, 1}));
}

TEST_F(EyeSightTest, ARightAnswerFillsTheRingAndMovesTheHighlight) {
    EyeSightItem* first = Lit();
    Answer(true);
    EXPECT_EQ(chart->correctAnswers, 1);
    EXPECT_EQ(h->soundsPlayed("AlphabetRight"), 1);
    // The ring is full by 0.55 s, but the highlight stays until the answer has shown for 1 s. The
    // further 0.5 s below brings the total to 1.05 s, just past the move.
    h->Advance(0.55f);
    EXPECT_NEAR(first->greenCircle->fillAmount, 1.0f, 1e-3f);
    EXPECT_EQ(chart->highlightedW.get(), first->gameObject()) << "the answer shows for 1 s";
    h->Advance(0.5f);
    EXPECT_NE(Lit(), first);
    EXPECT_EQ(first->eyeSightRenderer->color, first->originalColor);
    EXPECT_NEAR(first->greenCircle->fillAmount, 0.0f, 1e-3f);
}

TEST_F(EyeSightTest, AWrongAnswerFlashesRedShakesAndKeepsTheSameLetter) {
    // Builds a streak of 1 first, so that the fall to 0 below proves a reset and not just a
    // counter that never moved.
    Answer(true);
    EyeSightItem* lit = nullptr;
    // The assignment inside the condition keeps the letter found on the frame the wait ends, when
    // the highlight has moved on and the chart takes answers again.
    ASSERT_TRUE(h->AdvanceUntil([&] { return (lit = Lit()) && !chart->_isResolvingSelection; }, 2.0f));
    engine::Transform* camera = engine::Camera::main()->transform();
    // Taken before the wrong answer, while the camera is still; both the shake and the return are
    // measured against it.
    const engine::Vector3 rest = camera->position();
    Answer(false);
    EXPECT_EQ(chart->correctAnswers, 0);
    EXPECT_EQ(h->soundsPlayed("AlphabetWrong"), 1);
    h->Advance(0.1f);
    EXPECT_EQ(lit->eyeSightRenderer->color, (engine::Color{1, 0, 0, 1}));
    EXPECT_TRUE(lit->redCross->gameObject()->activeSelf());
    EXPECT_GT(glm::length(camera->position() - rest), 1e-4f) << "the camera shakes";
    h->Advance(1.0f);
    EXPECT_FALSE(lit->redCross->gameObject()->activeSelf());
    EXPECT_EQ(lit->eyeSightRenderer->color, (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(Lit(), lit);
    EXPECT_NEAR(glm::length(camera->position() - rest), 0.0f, 1e-4f) << "the camera is back at rest";
    // The buttons must accept presses again once the wrong answer has shown, or the same letter
    // could not be retried.
    for (const auto& b : chart->directionalButtons) EXPECT_TRUE(b->isClickable);
}

TEST_F(EyeSightTest, PressesWhileAnAnswerShowsOrUnderTheNoticeCountNothing) {
    GameBase::isInternetPanel = true;
    // This is the right answer to the lit letter, so the notice is the one reason it does not
    // count.
    ASSERT_TRUE(h->tap(Button(Lit()->direction)));
    GameBase::isInternetPanel = false;
    EXPECT_FALSE(chart->_isResolvingSelection);
    EXPECT_EQ(h->soundsPlayed("AlphabetRight"), 0);
    Answer(true);
    EyeSightItem* first = Lit();
    // Well inside the 1 s for which the answer shows.
    h->Advance(0.3f);
    // Trying all four directions is sure to include both the right answer and wrong ones, so
    // neither kind may slip through.
    for (EyeSightDirection d : {EyeSightDirection::Up, EyeSightDirection::Right, EyeSightDirection::Down,
                                EyeSightDirection::Left}) {
        ASSERT_TRUE(h->tap(Button(d)));
        // Goes round the button, so the manager has to refuse the answer by its own check as well.
        chart->HandleDirection(d);  // straight to the manager too
    }
    EXPECT_EQ(chart->correctAnswers, 1);
    EXPECT_EQ(h->soundsPlayed("AlphabetRight"), 1);
    EXPECT_EQ(h->soundsPlayed("AlphabetWrong"), 0);
    EXPECT_EQ(Lit(), first);
}

// The wrong answer throws away the first four, so after nine answers the streak is 4 and the tenth
// makes it 5. A count of right answers in total would already have reached 5 at the sixth answer.
TEST_F(EyeSightTest, FourRightOneWrongAndFiveRightCompleteAfterTheTenthAnswerOnly) {
    for (int i = 0; i < 4; ++i) Answer(true);
    Answer(false);
    for (int i = 0; i < 4; ++i) Answer(true);
    h->Advance(1.5f);
    EXPECT_EQ(completions, 0) << "nine answers, four in a row";
    Answer(true);
    const float pressed = Now();
    EXPECT_EQ(chart->correctAnswers, 5);
    ASSERT_TRUE(h->AdvanceUntil([&] { return completions > 0; }, 3.0f));
    // The last answer shows for 1 s, when the UI is hidden, and completion follows 0.7 s after
    // that.
    EXPECT_NEAR(completedAt - pressed, 1.7f, 0.05f);
    EXPECT_NEAR(uiHiddenAt - pressed, 1.0f, 0.05f);
    EXPECT_TRUE(GameBase::isInputDisabled);
    // No new letter is lit after the fifth answer.
    EXPECT_EQ(chart->highlightedW.get(), nullptr);
    h->Advance(0.5f);
    EXPECT_EQ(completions, 1);
}

TEST_F(EyeSightTest, EveryLetterHasItsTurnBeforeOneComesBack) {
    // The letter lit at the start has had its turn, so 20 more calls cover all 21.
    std::set<engine::GameObject*> seen{chart->highlightedW.get()};
    for (int i = 1; i < 21; ++i) {
        chart->HighlightNext();
        // insert() reports false for a letter already in the set, which makes a repeat fail on the
        // very turn it happens.
        EXPECT_TRUE(seen.insert(chart->highlightedW.get()).second) << "turn " << i;
    }
    EXPECT_EQ(seen.size(), 21u);
    chart->HighlightNext();  // a new round from a reshuffle
    // The new round starts from 0, and lighting its first letter moves the index to 1.
    EXPECT_EQ(chart->_highlightPoolIndex, 1);
    EXPECT_TRUE(seen.count(chart->highlightedW.get()));
}

// The data is taken away piece by piece on one chart, so the order matters: each stage works on
// what the one before it left behind, and a single capture collects all the messages.
TEST_F(EyeSightTest, MissingDataIsNamedAndNothingAnswers) {
    engine::LogCapture capture;
    auto* button = chart->directionalButtons[0].get();
    button->eyeSightManager = nullptr;
    ASSERT_TRUE(h->tap(button->gameObject()));
    EXPECT_TRUE(capture.Contains("EyeSightManager reference is missing!", engine::LogLevel::Error));
    EXPECT_FALSE(chart->_isResolvingSelection);
    // With the pool emptied, HighlightNext has to look for letters again, and the loop below makes
    // sure there are none to find.
    chart->_highlightPool.clear();
    // A copy, because SetParent changes the parent's list of children and would upset a loop
    // running over it directly.
    const std::vector<engine::Transform*> letters(chart->spawnParent->children().begin(),
                                                  chart->spawnParent->children().end());
    for (engine::Transform* t : letters) t->SetParent(nullptr);
    chart->HighlightNext();
    EXPECT_TRUE(capture.Contains("No W objects found!", engine::LogLevel::Error));
    chart->PossibleRotations.clear();
    chart->BuildPyramid();
    EXPECT_TRUE(capture.Contains("EyeSightManager.PossibleRotations is empty", engine::LogLevel::Error));
    EXPECT_EQ(chart->spawnParent->children().size(), 21u) << "the letters stay unturned";
    for (engine::Transform* t : chart->spawnParent->children())
        EXPECT_EQ(t->gameObject()->GetComponent<EyeSightItem>()->direction, EyeSightDirection::Left);
    chart->letterTemplate = nullptr;
    chart->BuildPyramid();
    EXPECT_TRUE(capture.Contains("EyeSightManager has no letterTemplate or spawnParent", engine::LogLevel::Error));
    // The same 21 as before: a build without a template gives up before it adds or removes any
    // letter.
    EXPECT_EQ(chart->spawnParent->children().size(), 21u);
}

}  // namespace
