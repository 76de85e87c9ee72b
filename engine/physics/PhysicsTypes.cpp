/*
 * Ties the physics types to the names that scene data and assets use for them.
 * RegisterPhysicsTypes enters the enumerations first, then the material record and the components.
 * The field lists come from Describe functions: the material's is here, while a component such as
 * PolygonCollider2D has its own beside its code. The strings are independent of the C++
 * identifiers, so renaming a type or member leaves existing data readable, but changing a string
 * does not.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/data/EnumNames.h"
#include "engine/data/Schema.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsEnums.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/physics/WheelJoint2D.h"

namespace engine {

// The strings are the keys of the asset's JSON; the member pointers tell the schema which float
// each one fills.
void PhysicsMaterial2D::Describe(Schema<PhysicsMaterial2D>& s) {
    s.Field("friction", &PhysicsMaterial2D::friction);
    s.Field("bounciness", &PhysicsMaterial2D::bounciness);
}

void RegisterPhysicsTypes() {
    using C = RigidbodyConstraints2D;
    RegisterEnum<RigidbodyType2D>({{"Dynamic", RigidbodyType2D::Dynamic},
                                   {"Kinematic", RigidbodyType2D::Kinematic},
                                   {"Static", RigidbodyType2D::Static}});
    // The values are bits, and only these six have names. FreezePosition is 3, the same as
    // FreezePositionX | FreezePositionY, while a mix such as FreezePositionX | FreezeRotation is 5
    // and matches no entry here.
    RegisterEnum<C>({{"None", C::None},
                     {"FreezePositionX", C::FreezePositionX},
                     {"FreezePositionY", C::FreezePositionY},
                     {"FreezePosition", C::FreezePosition},
                     {"FreezeRotation", C::FreezeRotation},
                     {"FreezeAll", C::FreezeAll}});
    RegisterEnum<CollisionDetectionMode2D>(
        {{"Discrete", CollisionDetectionMode2D::Discrete}, {"Continuous", CollisionDetectionMode2D::Continuous}});
    RegisterEnum<RigidbodyInterpolation2D>({{"None", RigidbodyInterpolation2D::None},
                                            {"Interpolate", RigidbodyInterpolation2D::Interpolate},
                                            {"Extrapolate", RigidbodyInterpolation2D::Extrapolate}});
    RegisterEnum<CapsuleDirection2D>(
        {{"Vertical", CapsuleDirection2D::Vertical}, {"Horizontal", CapsuleDirection2D::Horizontal}});
    RegisterEnum<ForceMode2D>({{"Force", ForceMode2D::Force}, {"Impulse", ForceMode2D::Impulse}});

    // A record rather than a component: the material is a plain struct that colliders and bodies
    // share, not something attached to an object.
    RegisterRecord<PhysicsMaterial2D>("PhysicsMaterial2D");
    RegisterComponent<Rigidbody2D>("Rigidbody2D");
    RegisterComponent<Collider2D>("Collider2D");
    RegisterComponent<BoxCollider2D>("BoxCollider2D");
    RegisterComponent<CircleCollider2D>("CircleCollider2D");
    RegisterComponent<CapsuleCollider2D>("CapsuleCollider2D");
    RegisterComponent<PolygonCollider2D>("PolygonCollider2D");
    RegisterComponent<EdgeCollider2D>("EdgeCollider2D");
    RegisterComponent<WheelJoint2D>("WheelJoint2D");
    RegisterComponent<SpringJoint2D>("SpringJoint2D");
    // Distinct from "BoxCollider2D" above: this is the type Physics3DSystem raycasts against.
    RegisterComponent<BoxCollider>("BoxCollider");
    RegisterComponent<Rigidbody>("Rigidbody");
}

}  // namespace engine
