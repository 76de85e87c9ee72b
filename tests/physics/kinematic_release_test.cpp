// A kinematic body struck by a collider that has no body (moved by its transform, switched on
// while it already overlaps) is told of the contact by our own pass, and can leave the pass as a
// dynamic body thrown by an impulse from inside that callback.
#include "PhysicsFixture.h"

namespace physics_test {
namespace {

/// On its first solid contact: switches its collider off, turns dynamic and is thrown upward.
class Releaser : public Behaviour, public IPhysicsCallbacks {
public:
    int contacts = 0;
    Vector2 impulse{0, 6};
    void OnCollisionEnter2D(const Collision2D&) override {
        if (contacts++ > 0) return;
        GetComponent<Collider2D>()->SetEnabled(false);
        auto* rb = GetComponent<Rigidbody2D>();
        rb->SetBodyType(RigidbodyType2D::Dynamic);
        rb->SetConstraints(RigidbodyConstraints2D::None);
        rb->AddForce(impulse, ForceMode2D::Impulse);
    }
};

using KinematicReleaseTest = PhysicsTest;

Releaser* Button(KinematicReleaseTest&, CircleCollider2D* c) {
    auto* rb = c->gameObject()->AddComponent<Rigidbody2D>();
    rb->SetBodyType(RigidbodyType2D::Kinematic);
    rb->SetConstraints(RigidbodyConstraints2D::FreezeAll);
    return c->gameObject()->AddComponent<Releaser>();
}

TEST_F(KinematicReleaseTest, AStruckButtonFliesUpOnceAndFallsBack) {
    BoxCollider2D* blade = Box("Blade", {-2, 0, 0}, {0.6f, 0.6f});
    Releaser* button = Button(*this, Circle("Button", {0, 0, 0}, 0.5f));
    const Transform* t = button->transform();
    Step(3);
    ASSERT_EQ(button->contacts, 0) << "apart, nothing touches";
    blade->transform()->SetPosition({-0.3f, 0, 0});
    Step();
    ASSERT_EQ(button->contacts, 1);
    EXPECT_EQ(button->GetComponent<Rigidbody2D>()->bodyType(), RigidbodyType2D::Dynamic);
    Step(10);
    EXPECT_GT(t->position().y, 0.5f) << "thrown up by the impulse";
    blade->transform()->SetPosition(t->position());
    Step(60);
    EXPECT_EQ(button->contacts, 1) << "its collider is off: it touches nothing more";
    EXPECT_LT(t->position().y, 0.0f) << "gravity takes it down again";
}

TEST_F(KinematicReleaseTest, ACutterSwitchedOnOverButtonsStrikesEachOnce) {
    BoxCollider2D* blade = Box("Blade", {0, 0, 0}, {3, 0.6f});
    blade->SetEnabled(false);
    Releaser* left = Button(*this, Circle("Left", {-1, 0, 0}, 0.4f));
    Releaser* right = Button(*this, Circle("Right", {1, 0, 0}, 0.4f));
    Releaser* far = Button(*this, Circle("Far", {0, 4, 0}, 0.4f));
    Step(3);
    EXPECT_EQ(left->contacts + right->contacts, 0) << "a switched-off cutter touches nothing";
    blade->SetEnabled(true);
    Step(5);
    EXPECT_EQ(left->contacts, 1);
    EXPECT_EQ(right->contacts, 1);
    EXPECT_EQ(far->contacts, 0);
}

}  // namespace
}  // namespace physics_test
