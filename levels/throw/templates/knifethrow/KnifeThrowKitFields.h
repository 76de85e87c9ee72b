/*
 * Registers the members of the four kit classes with a schema under string names, on behalf of the
 * level class that derives from each. The templates need those classes already defined, which is
 * why KnifeThrowKit.h includes this header at its very end. Every list first registers the
 * engine's Behaviour base, then the kit's own members.
 */
#pragma once
// The knife-throw kit's field lists, shared by the copies' Describe (see KnifeThrowKit.h).
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"

namespace Velmora::Trickset {

// `options` and `reload_` are left out: the first is const and fixed by the copy's constructor,
// the second is a private running handle. A new public member stays unknown to the schema until it
// gets a line here.
template <typename Copy>
void ThrowProcess::DescribeFields(engine::Schema<Copy>& s) {
    // The word `template` is required because the type of `s` depends on Copy; without it the `<`
    // would parse as less-than.
    s.template Base<engine::Behaviour>();
    s.Field("_canvas", &ThrowProcess::_canvas);
    s.Field("knife", &ThrowProcess::knife);
    s.Field("spawnpoint", &ThrowProcess::spawnpoint);
    s.Field("target", &ThrowProcess::target);
    s.Field("throwtrueknife", &ThrowProcess::throwtrueknife);
    s.Field("icon", &ThrowProcess::icon);
    s.Field("iconpanel", &ThrowProcess::iconpanel);
    s.Field("gameoverpanel", &ThrowProcess::gameoverpanel);
    s.Field("ingamepanel", &ThrowProcess::ingamepanel);
    s.Field("icons", &ThrowProcess::icons);
    s.Field("qq", &ThrowProcess::qq);
    s.Field("isGameOver", &ThrowProcess::isGameOver);
    s.Field("changeIconSprite", &ThrowProcess::changeIconSprite);
}

template <typename Copy>
void ThrowProjectile::DescribeFields(engine::Schema<Copy>& s) {
    s.template Base<engine::Behaviour>();
    s.Field("speed", &ThrowProjectile::speed);
    s.Field("rb", &ThrowProjectile::rb);
    s.Field("ready", &ThrowProjectile::ready);
    s.Field("_reach", &ThrowProjectile::_reach);
    s.Field("col", &ThrowProjectile::col);
    s.Field("_source", &ThrowProjectile::_source);
    s.Field("woodsound", &ThrowProjectile::woodsound);
    s.Field("componentsLayer", &ThrowProjectile::componentsLayer);
}

template <typename Copy>
void ThrowTip::DescribeFields(engine::Schema<Copy>& s, const char* projectileField) {
    s.template Base<engine::Behaviour>();
    s.Field("_rb", &ThrowTip::_rb);
    // The name comes from the copy while the member stays the same, so both spellings fill
    // `projectile`.
    s.Field(projectileField, &ThrowTip::projectile);
    s.Field("_source", &ThrowTip::_source);
    s.Field("sound", &ThrowTip::sound);
}

template <typename Copy>
void ThrowTrunk::DescribeFields(engine::Schema<Copy>& s, const char* processField) {
    s.template Base<engine::Behaviour>();
    s.Field("speeds", &ThrowTrunk::speeds);
    s.Field("times", &ThrowTrunk::times);
    s.Field("_blockWheel", &ThrowTrunk::_blockWheel);
    s.Field("_turnBlock", &ThrowTrunk::_turnBlock);
    s.Field(processField, &ThrowTrunk::process);
    s.Field("index", &ThrowTrunk::index);
}

}  // namespace Velmora::Trickset
