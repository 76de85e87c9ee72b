/*
 * Switches a cleaning tool between its resting and held looks, and turns its contacts with blobs
 * into cleaning. FanCleaning owns the drag state: contacts count while its isDragging is set, and
 * each one raises its bolbCounter. The touched blob then changes its own look through FoamBlob.
 */
#include "levels/rub/CleaningGame/ToolHandler.h"

#include "engine/core/GameObject.h"
#include "engine/data/Schema.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/rub/CleaningGame/FanCleaning.h"
#include "levels/rub/CleaningGame/FoamBlob.h"

namespace Velmora::Trickset::CleaningGame {

void ToolHandler::Describe(engine::Schema<ToolHandler>& s) {
    s.Base<engine::Behaviour>();
    s.Field("itemCleaning", &ToolHandler::itemCleaning);
    s.Field("shadow", &ToolHandler::shadow);
    s.Field("showerParticles", &ToolHandler::showerParticles);
    s.Field("clickedSprite", &ToolHandler::clickedSprite);
    s.Field("zValue", &ToolHandler::zValue);
    s.Field("initSprite", &ToolHandler::initSprite);
}

void ToolHandler::Start() {
    // Must run before the first DisableShadow(false), which puts this picture back.
    if (auto* r = gameObject()->GetComponent<engine::SpriteRenderer>()) initSprite = r->sprite;
}

void ToolHandler::DisableShadow(bool isDisabled) {
    if (shadow) shadow->SetActive(!isDisabled);
    // A tool without a held picture keeps its sprite in both states.
    if (clickedSprite)
        if (auto* r = gameObject()->GetComponent<engine::SpriteRenderer>()) r->sprite = isDisabled ? clickedSprite : initSprite;
    if (showerParticles) showerParticles->SetActive(isDisabled);
}

void ToolHandler::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!itemCleaning || !itemCleaning->isDragging || !other || other->gameObject()->tag != "CollisionObject") return;
    auto* blob = other->gameObject()->GetComponent<FoamBlob>();
    // Counted before the blob test, so a tagged object without a FoamBlob still adds one.
    ++itemCleaning->bolbCounter;
    if (blob) blob->EnableCleaningPatch();
    other->SetEnabled(false);  // each blob counts once per tool
}

}  // namespace Velmora::Trickset::CleaningGame
