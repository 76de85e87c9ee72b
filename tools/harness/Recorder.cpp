/*
 * Turns two engine signals, a sound starting and a scene event being raised, into records appended
 * to two lists, which the query methods later count by clip, field or owner. The constructor
 * subscribes with the recorder's address as key and the destructor unsubscribes with that same
 * key, so the engine must still exist then. A raise arrives as a bare event, so its field and
 * owner are searched for at that moment, before the record is stored.
 */
#include "tools/harness/Recorder.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/data/SceneEvent.h"
#include "engine/data/SceneEventObserver.h"
#include "engine/data/TypeSchema.h"

namespace harness {

namespace {

/// Finds the component field that holds `event` among the loaded scenes' components.
void Identify(const engine::SceneEvent& event, EventRaise& out) {
    engine::ForEachGameObject(
        [&](engine::GameObject* go) {
            for (engine::Component* c : go->components()) {
                // The event is recognised by its address, not its name: the walk goes from the
                // component's own type up through its bases, so a field declared in a base class
                // is found too. With no match `out` keeps its empty field and null owner.
                for (const engine::TypeSchema* s = engine::detail::SchemaOf(c->type()); s; s = s->base()) {
                    const void* object = s->FromComponent(c);
                    if (!object) continue;
                    for (const auto& f : s->fields()) {
                        if (f->sceneEvent(object) != &event) continue;
                        out.field = f->name();
                        out.owner = c;
                        out.ownerType = c->type().name;
                        return false;
                    }
                }
            }
            return true;
        },
        true);
}

}  // namespace

Recorder::Recorder(engine::Engine& engine) : engine_(engine) {
    engine_.GetSystem<engine::AudioSystem>().soundStarted.Add(
        this, [this](const engine::AudioSource& s, const engine::AudioClip& c, bool oneShot) { OnSound(s, c, oneShot); });
    engine_.GetSystem<engine::SceneEventObserver>().raised.Add(
        this, [this](const engine::SceneEvent& e) { OnRaise(e); });
}

Recorder::~Recorder() {
    // The lookup can give null here, and then there is no subscription left to remove.
    if (auto* audio = engine_.FindSystem<engine::AudioSystem>()) audio->soundStarted.Remove(this);
    if (auto* observer = engine_.FindSystem<engine::SceneEventObserver>()) observer->raised.Remove(this);
}

void Recorder::OnSound(const engine::AudioSource& source, const engine::AudioClip& clip, bool oneShot) {
    engine::GameObject* go = source.gameObject();
    // Both names are copied now, so the record stays readable after the object is destroyed.
    sounds_.push_back({clip.name, go, go ? go->name : std::string(), oneShot, engine::Time::frameCount()});
}

void Recorder::OnRaise(const engine::SceneEvent& event) {
    EventRaise r;
    r.frame = engine::Time::frameCount();
    Identify(event, r);
    raises_.push_back(std::move(r));
}

int Recorder::soundsPlayed(std::string_view clip) const {
    return static_cast<int>(std::count_if(sounds_.begin(), sounds_.end(), [&](const SoundPlay& s) { return s.clip == clip; }));
}

std::vector<std::string> Recorder::Lines(engine::LogLevel level) const {
    std::vector<std::string> out;
    for (const auto& line : log_.lines())
        if (line.level == level) out.push_back(line.text);
    return out;
}

int Recorder::Raised(std::string_view field) const {
    return static_cast<int>(
        std::count_if(raises_.begin(), raises_.end(), [&](const EventRaise& r) { return r.field == field; }));
}

int Recorder::RaisedBy(const engine::Component* owner, std::string_view field) const {
    // An unidentified or destroyed owner reads as null in its record, so a null argument would
    // otherwise match all those raises.
    if (!owner) return 0;
    return static_cast<int>(std::count_if(raises_.begin(), raises_.end(), [&](const EventRaise& r) {
        return r.owner.get() == owner && (field.empty() || r.field == field);
    }));
}

}  // namespace harness
