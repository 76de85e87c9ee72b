// The iron-cloth level: only the iron drags and scratches; a wrinkle texel under the iron fades
// in about half a second; a smoothed wrinkle pulses and asks for completion once, then goes;
// the completion waits for the release; nothing of the iron outlives the level.
#include <gtest/gtest.h>

#include "engine/render/gl/Texture.h"
#include "framework/gameplay/GameManager.h"
#include "levels/rub/IronCloth/IronDraManager.h"
#include "levels/rub/IronCloth/WrinkleCollisionHandler.h"
#include "tests/levels/rub/RubFixture.h"

namespace {

using Velmora::Trickset::IronCloth::IronDraManager;
using Velmora::Trickset::IronCloth::WrinkleCollisionHandler;

class IronClothTest : public rub_test::RubLevelTest {
protected:
    void SetUp() override {
        RubLevelTest::SetUp();
        Play("IronCloth");
        manager = h->levelObject()->GetComponent<IronDraManager>();
        card = Get<ScratchCard>("ClothCard");
        ASSERT_NE(manager, nullptr);
        ASSERT_NE(card, nullptr);
        ASSERT_NE(card->mask(), nullptr);
    }
    engine::Vector3 Pos(const std::string& name) const { return Obj(name)->transform()->position(); }
    /// Picks the iron up and carries it to `to` (held).
    void CarryIronTo(engine::Vector3 to) {
        // The start is read once, before the press: the iron moves with the pointer, so reading it
        // inside the loop would bend the path. The twentieth step lands exactly on the target; a
        // target 2 units away gives moves of 0.1 each.
        const engine::Vector3 from = Pos("Iron");
        Down(from);
        for (int k = 1; k <= 20; ++k) MoveTo(from + (to - from) * (static_cast<float>(k) / 20.0f));
    }
    IronDraManager* manager = nullptr;
    ScratchCard* card = nullptr;
};

TEST_F(IronClothTest, APressThatMissesTheIronDragsAndScratchesNothing) {
    const engine::Vector3 iron = Pos("Iron");
    Down({-2.0f, 0.5f, 0.0f});
    MoveTo({-1.0f, 1.0f, 0.0f}, 10);
    EXPECT_FALSE(IronDraManager::IronDragging);
    Up();
    EXPECT_NEAR(glm::distance(Pos("Iron"), iron), 0.0f, 1e-4f);
    EXPECT_EQ(card->mask()->countedSum(), 0);
}

TEST_F(IronClothTest, AWrinkleTexelUnderTheIronLosesItsOpacityInAboutHalfASecond) {
    auto* wrinkle = Get<WrinkleCollisionHandler>("Wrinkle3");
    ASSERT_NE(wrinkle, nullptr);
    const auto& texture = wrinkle->wrinkleTexture();
    ASSERT_NE(texture, nullptr);
    const int cx = texture->width() / 2, cy = texture->height() / 2;
    CarryIronTo(Pos("Wrinkle3"));
    // Frames are counted only from arrival, so opacity lost while the iron slides onto the wrinkle
    // shortens the result slightly. The 0.1 s tolerance below has to cover that.
    const int pressedAt = h->frame();
    // A texel takes four bytes with opacity last, so column cx is at cx * 4 + 3: column 32 gives
    // byte 131. A wrinkle that never clears fails at the 2 s limit instead of looping on.
    ASSERT_TRUE(h->AdvanceUntil([&] { return texture->pixels()->row(cy)[cx * 4 + 3] == 0; }, 2.0f));
    Up();
    const float seconds = static_cast<float>(h->frame() - pressedAt) * h->config().frameSeconds;
    EXPECT_NEAR(seconds, 0.5f, 0.1f);
}

TEST_F(IronClothTest, TheIronSetDownOnAWrinkleKeepsPressingIt) {
    auto* wrinkle = Get<WrinkleCollisionHandler>("Wrinkle3");
    ASSERT_NE(wrinkle, nullptr);
    const auto& texture = wrinkle->wrinkleTexture();
    ASSERT_NE(texture, nullptr);
    const int cx = texture->width() / 2, cy = texture->height() / 2;
    CarryIronTo(Pos("Wrinkle3"));
    Up();
    ASSERT_FALSE(IronDraManager::IronDragging);
    // This is read after the release, so any later loss comes from the resting iron alone. It must
    // still be above zero, or there would be nothing left to lose.
    const int before = texture->pixels()->row(cy)[cx * 4 + 3];
    ASSERT_GT(before, 0);
    h->Advance(0.2f);
    EXPECT_LT(texture->pixels()->row(cy)[cx * 4 + 3], before) << "the resting iron's collider stays in the trigger";
    // A wrinkle away from the iron is left alone.
    const auto& far = Get<WrinkleCollisionHandler>("Wrinkle1")->wrinkleTexture();
    EXPECT_EQ(far->pixels()->row(far->height() / 2)[far->width() / 2 * 4 + 3], 255);
}

TEST_F(IronClothTest, ASmoothedWrinklePulsesOnceAndIsGoneWithinHalfASecondWhileTheIronStaysOnIt) {
    CarryIronTo(Pos("Wrinkle3"));
    auto* wrinkle = Get<WrinkleCollisionHandler>("Wrinkle3");
    ASSERT_TRUE(h->AdvanceUntil([&] { return wrinkle->previousTransparency <= 0.125f; }, 3.0f));
    // The count is taken once the threshold has been passed, so it already includes the pulse. Any
    // further pulse during the next 0.6 s would make the sizes differ.
    const size_t pulses = h->haptics().size();
    h->Advance(0.6f);  // the iron keeps pressing
    EXPECT_EQ(h->haptics().size(), pulses) << "the pulse came once, at 12.5 %";
    // The wrinkle's object is destroyed by now, so the pointer fetched above must not be used
    // after the wait.
    EXPECT_EQ(Obj("Wrinkle3"), nullptr);
    EXPECT_EQ(completions, 0);
    Up();
}

TEST_F(IronClothTest, EightyPercentWhileTheIronIsHeldCompletesOnlyOnRelease) {
    CarryIronTo({0.0f, 0.7f, 0.0f});
    // The flag and the call stand in for rubbing off 80 % of the cloth, which leaves the held iron
    // as the one thing that can delay the ending.
    manager->YesClearLevel = true;  // as the card's 80 % report sets it
    manager->Complete();
    h->Advance(0.5f);
    EXPECT_EQ(uiHidden, 0);
    Up();
    EXPECT_EQ(uiHidden, 1);
    EXPECT_FALSE(h->gameManager()->scratchWithSwipe);
    // The fade and the wait add up to 0.45 s, so 0.6 s is enough for one completion, and a count
    // of exactly one also rules out a repeat.
    h->Advance(0.6f);  // 0.25 s fade, then 0.2 s
    EXPECT_EQ(completions, 1);
}

TEST_F(IronClothTest, LeavingWhileIroningClearsTheIronsFlagsAndTheSwipeSource) {
    CarryIronTo({0.0f, 0.7f, 0.0f});
    // These flags are static and would outlive the level object. They must be seen set first, or
    // the checks after the destruction would prove nothing.
    ASSERT_TRUE(IronDraManager::IronDragging);
    engine::Destroy(h->levelObject());
    h->Step();
    EXPECT_FALSE(IronDraManager::IronDragging);
    EXPECT_FALSE(IronDraManager::isParticlePlay);
    EXPECT_FALSE(h->gameManager()->scratchWithSwipe);
}

}  // namespace
