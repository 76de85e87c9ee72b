/*
 * Runs the game loop and owns the scenes, the behaviour lists, the routines and the queues for
 * destruction and scene loads. Step drives a frame: starts, fixed steps, updates, routines,
 * rendering, then destruction and scene loads once the callbacks are over. Callbacks may enable,
 * disable, create or destroy things at nearly any point, so the lists are walked by index, emptied
 * slots are nulled and new work is queued for a later pass. The free functions at the end reach
 * the engine through Engine::current(), and copy objects by building the whole tree before copying
 * fields.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <exception>

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
using detail::Guarded;
constexpr double kTimeEpsilon = 1e-6;  // seconds; absorbs float steps summing to just under a target
}  // namespace

Engine::Engine() {
    if (current_) Log::Warning("A second engine was created; the newer one is now current");
    current_ = this;
    Time::Reset();
    auto untitled = std::make_unique<Scene>();
    untitled->name_ = "Untitled";
    untitled->loaded_ = true;
    // An active scene exists from the start, so objects can be made before any scene is loaded.
    // The first load replaces this one, while the kept and template scenes stay for the engine's
    // lifetime.
    active_ = untitled.get();
    scenes_.push_back(std::move(untitled));
    auto kept = std::make_unique<Scene>();
    kept->name_ = "DontDestroyOnLoad";
    kept->loaded_ = true;
    kept_ = kept.get();
    scenes_.push_back(std::move(kept));
    auto templates = std::make_unique<Scene>();
    templates->name_ = "Templates";
    templates->isTemplate_ = true;
    templates_ = templates.get();
    scenes_.push_back(std::move(templates));
}

Engine::~Engine() {
    // Runs while current_ still points here, because callbacks may call free functions such as
    // Destroy that look the engine up.
    DestroyAll();
    // Owned systems go last (objects' OnDestroy may still reach them), in reverse creation order.
    while (!ownedSystems_.empty()) {
        // Taken out of systems_ before it is freed, so that list never holds a pointer to a
        // deleted system.
        RemoveSystem(ownedSystems_.back().second.get());
        ownedSystems_.pop_back();
    }
    if (current_ == this) current_ = nullptr;
}

void Engine::DestroyAll() {
    // A counter rather than a flag, so teardowns can nest without an inner one ending the outer
    // one's state.
    ++teardowns_;
    // Each round takes the roots there at its start (each scene's last first); what the callbacks
    // make meanwhile goes in the next round, a bounded number of them, so callbacks that make
    // objects for ever cannot hang the shutdown.
    constexpr int kMaxRounds = 8;
    for (int round = 0;; ++round) {
        // Held as Refs because the callbacks of one root may destroy another in the same round;
        // its Ref then gives null and it is passed over.
        std::vector<Ref<GameObject>> roots;
        for (auto& s : scenes_) {
            const auto& inScene = s->GetRootGameObjects();
            for (auto it = inScene.rbegin(); it != inScene.rend(); ++it) roots.emplace_back(*it);
        }
        if (roots.empty()) break;
        // Rounds 0 to 7 destroy; if roots are still there at round 8, their number is logged and
        // the loop gives up.
        if (round == kMaxRounds) {
            LogError("Engine: callbacks kept making objects while everything was destroyed; {} left", roots.size());
            break;
        }
        for (const Ref<GameObject>& root : roots)
            if (GameObject* go = root.get()) DeleteTree(go);
    }
    --teardowns_;
    routines_.clear();
    behaviours_.clear();
    addedBehaviours_.clear();
    pendingStarts_.clear();
    destroyQueue_.clear();
    delayed_.clear();
}

std::vector<Scene*> Engine::loadedScenes() {
    std::vector<Scene*> out;
    for (auto& s : scenes_)
        if (s.get() != kept_ && s.get() != templates_ && s->loaded_) out.push_back(s.get());
    return out;
}

void Engine::AddSystem(EngineSystem* system) {
    // A system is listed once however often it is added, so it gets one call per phase. Systems
    // are called in the order they were added.
    if (std::find(systems_.begin(), systems_.end(), system) == systems_.end()) systems_.push_back(system);
}

void Engine::RemoveSystem(EngineSystem* system) {
    std::erase(systems_, system);
}

// ---- behaviour registry ----

void Engine::OnBehaviourEnabledStateChanged(Behaviour* b, bool enabled) {
    changes_.Mark();
    if (enabled) {
        // New entries wait in a separate list, so behaviours_ does not grow or reallocate while
        // ForEachBehaviour walks it. The index lets a disable before the next compaction find the
        // entry without a search.
        b->addedIndex_ = static_cast<int>(addedBehaviours_.size());
        addedBehaviours_.push_back(b);
        behavioursDirty_ = true;
        if (!b->started_ && !b->startQueued_) {
            b->startQueued_ = true;
            pendingStarts_.emplace_back(b);
        }
    } else {
        // The slot is checked to hold b before it is cleared, since a stored index may be out of
        // date. It is nulled, not erased: erasing would shift later entries under a running walk
        // and make it skip one.
        if (b->listIndex_ >= 0 && b->listIndex_ < static_cast<int>(behaviours_.size()) &&
            behaviours_[b->listIndex_] == b) {
            behaviours_[b->listIndex_] = nullptr;
        } else if (b->addedIndex_ >= 0 && b->addedIndex_ < static_cast<int>(addedBehaviours_.size()) &&
                   addedBehaviours_[b->addedIndex_] == b) {
            // Enabled since the list was last compacted; an earlier entry of it went when it was
            // last disabled, so its latest place is its only one.
            addedBehaviours_[b->addedIndex_] = nullptr;
        }
        b->listIndex_ = -1;
        behavioursDirty_ = true;
    }
}

void Engine::CompactBehaviours() {
    if (!behavioursDirty_) return;
    behavioursDirty_ = false;
    std::erase(behaviours_, nullptr);
    bool added = false;
    for (auto* b : addedBehaviours_) {
        // Skips entries disabled since they were added. The index test stops a behaviour from
        // being listed twice, as it is no longer negative once an entry has been taken.
        if (b && b->enabledState_ && b->listIndex_ < 0) {
            b->listIndex_ = 0;  // placeholder until re-indexed below
            behaviours_.push_back(b);
            added = true;
        }
    }
    addedBehaviours_.clear();
    // Removing entries keeps the rest in order, so a sort is needed only after additions. It is
    // stable: behaviours with the same execution order keep the order in which they joined the
    // list.
    if (added)
        std::stable_sort(behaviours_.begin(), behaviours_.end(), [](Behaviour* a, Behaviour* b) {
            return a->type().executionOrder < b->type().executionOrder;
        });
    for (size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->listIndex_ = static_cast<int>(i);
}

// Calls f on the started, enabled behaviours in execution order. The count is fixed at the start
// and new behaviours go to addedBehaviours_, so one enabled during a pass is first seen by a later
// pass. State is tested just before each call, so a behaviour disabled earlier in the pass is
// skipped.
template <typename F>
void Engine::ForEachBehaviour(F&& f) {
    CompactBehaviours();
    const size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (!b || !b->started_ || !b->enabledState_) continue;
        f(b);
    }
}

void Engine::RunStarts() {
    // Behaviours enabled by a Start form a new batch that runs in this same call. Order holds
    // within a batch only: if a Start at order 5 enables a behaviour of order -10, that one still
    // waits until the current batch is done.
    while (!pendingStarts_.empty()) {
        auto batch = std::move(pendingStarts_);
        pendingStarts_.clear();
        std::stable_sort(batch.begin(), batch.end(), [](const Ref<Behaviour>& a, const Ref<Behaviour>& b) {
            const int oa = a ? a->type().executionOrder : 0, ob = b ? b->type().executionOrder : 0;
            return oa < ob;
        });
        for (auto& ref : batch) {
            Behaviour* b = ref.get();
            if (!b) continue;
            b->startQueued_ = false;
            if (b->started_ || !b->enabledState_) continue;  // a later enable queues it again
            // Set before the call, so a behaviour that disables and re-enables itself inside Start
            // is not queued for a second one.
            b->started_ = true;
            Guarded("Start", b, [&] { b->Start(); });
        }
    }
}

// ---- routines ----

void Engine::RegisterRoutine(std::shared_ptr<RoutineState> s) {
    changes_.Mark();
    routines_.push_back(std::move(s));
}

// Resumes the routines whose wait is over. Step calls it twice a frame: first for the waits other
// than EndOfFrame, then after rendering for EndOfFrame alone.
void Engine::RunRoutines(bool endOfFrame) {
    const int frame = Time::frameCount();
    for (size_t i = 0; i < routines_.size(); ++i) {
        // The local shared_ptr keeps the state alive and reachable even if the resumed code
        // registers more routines and routines_ reallocates.
        std::shared_ptr<RoutineState> s = routines_[i];
        if (s->done) continue;
        if (!s->owner || !s->owner->object) {
            s->Stop();
            continue;
        }
        if ((s->wait == WaitKind::EndOfFrame) != endOfFrame) continue;
        bool ready = false;
        switch (s->wait) {
            case WaitKind::None: break;  // not suspended by one of our waits
            // Comparing frames means a routine that suspends during this frame cannot resume again
            // in it, even if its wait is already over. This keeps a loop that yields each time to
            // one turn a frame.
            case WaitKind::NextFrame: ready = s->frame < frame; break;
            case WaitKind::Seconds: ready = s->frame < frame && Time::timeAsDouble() + kTimeEpsilon >= s->until; break;
            case WaitKind::SecondsRealtime:
                ready = s->frame < frame && Time::unscaledTimeAsDouble() + kTimeEpsilon >= s->until;
                break;
            case WaitKind::Until:
                if (s->frame < frame) {
                    try {
                        ready = s->predicate && s->predicate();
                    } catch (...) {
                        Log::Error("Exception in a routine's wait condition; the routine stops");
                        s->Stop();
                    }
                }
                break;
            // A routine that began this wait earlier in the frame resumes in this frame's pass.
            // One that began it during the end-of-frame pass waits for the next frame, or it would
            // run again and again in the same one.
            case WaitKind::EndOfFrame: ready = s->frame < frame || !s->suspendedAtEndOfFrame; break;
        }
        // done is tested again because the predicate may have thrown or ended the routine itself.
        if (!ready || s->done) continue;
        s->wait = WaitKind::None;
        s->predicate = nullptr;
        auto h = s->current;
        // A coroutine may be destroyed only while suspended, so a stop requested during its own
        // step is noted in stopRequested and carried out after resume returns.
        s->running = true;
        h.resume();
        s->running = false;
        if (s->stopRequested && !s->done) s->Stop();
    }
    // A routine's steps change things through poses, fields and tweens, which count themselves,
    // as an Update's do; one that ends counts too (what it ran for is over).
    if (std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& s) { return s->done; }) > 0) changes_.Mark();
}

// ---- destruction ----

void Engine::MarkDestroy(Object* object, float delay) {
    if (!object) return;
    // Delayed requests leave the object unmarked, so an immediate Destroy can still overtake them.
    // FlushDestroyed sends them back through here with no delay once they are due.
    if (delay > 0) {
        delayed_.push_back({Ref<Object>(object), Time::timeAsDouble() + delay});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        // The mark keeps an object from being queued twice, however many times it is destroyed in
        // a frame.
        if (go->markedForDestroy_) return;
        go->markedForDestroy_ = true;
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c)) {
            LogError("Destroying the transform of '{}' is not allowed; destroy the object instead",
                     c->gameObject()->name);
            return;
        }
        if (c->markedForDestroy_) return;
        c->markedForDestroy_ = true;
    }
    destroyQueue_.emplace_back(object);
}

// Takes one component off a living object. Routines stop first, then the behaviour is disabled,
// then destroyed, and its entry leaves the owner's list last, so both callbacks run while it is
// still attached.
void Engine::DestroyComponentNow(Component* c) {
    changes_.Mark();
    GameObject* go = c->gameObject();
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        b->StopAllCoroutines();
        if (b->enabledState_) {
            // Cleared before OnDisable runs, so the callback sees the behaviour as disabled and
            // the engine's lists no longer hold it.
            b->enabledState_ = false;
            OnBehaviourEnabledStateChanged(b, false);
            Guarded("OnDisable", b, [&] { b->OnDisable(); });
        }
        // A behaviour that was never awoken gets no OnDestroy, so the callback can rely on Awake
        // having come first.
        if (b->awoken_) Guarded("OnDestroy", b, [&] { b->OnDestroy(); });
    }
    c->Kill();
    auto& list = go->components_;
    auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);
}

// Destroys an object and everything under it at once, in phases over the whole tree: mark,
// disable, OnDestroy, tell the systems, detach, kill, free. Callbacks can change the tree, so the
// nodes are collected again after them.
void Engine::DeleteTree(GameObject* root) {
    changes_.Mark();
    std::vector<Transform*> nodes;
    root->transform()->CollectSubtree(nodes);
    // Marked up front, so a Destroy from a callback on an object of this tree returns early
    // instead of queueing it again.
    for (auto* n : nodes) n->gameObject()->markedForDestroy_ = true;
    // Disable everything first, then destroy, so OnDestroy sees a quiet tree.
    for (auto* n : nodes) {
        for (auto& c : n->gameObject()->components_) {
            auto* b = dynamic_cast<Behaviour*>(c.get());
            if (!b) continue;
            b->StopAllCoroutines();
            if (b->enabledState_) {
                b->enabledState_ = false;
                OnBehaviourEnabledStateChanged(b, false);
                Guarded("OnDisable", b, [&] { b->OnDisable(); });
            }
        }
    }
    for (auto* n : nodes) {
        auto* go = n->gameObject();
        // Walked by index with the size read again each time, because OnDestroy may add components
        // to this object and so reallocate the list.
        for (size_t i = 0; i < go->components_.size(); ++i) {
            auto* b = dynamic_cast<Behaviour*>(go->components_[i].get());
            if (b && b->awoken_) {
                Guarded("OnDestroy", b, [&] { b->OnDestroy(); });
                b->StopAllCoroutines();  // a routine started in OnDestroy dies too
                if (b->enabledState_) {  // re-enabled by a callback: take it off the lists again
                    b->enabledState_ = false;
                    OnBehaviourEnabledStateChanged(b, false);
                }
            }
        }
    }
    // Children that callbacks moved out survive; objects they added underneath go with the tree.
    nodes.clear();
    root->transform()->CollectSubtree(nodes);
    for (auto* n : nodes)
        for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnObjectDestroyed(*n->gameObject());
    root->transform()->DetachFromParent();
    for (auto* n : nodes) {
        auto* go = n->gameObject();
        for (auto& c : go->components_) {
            // Catches behaviours enabled since the earlier passes, including those on objects
            // added by callbacks. Left enabled, they would stay in the engine's lists as pointers
            // to freed memory.
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->enabledState_) {
                b->enabledState_ = false;
                OnBehaviourEnabledStateChanged(b, false);
            }
            c->Kill();
        }
        go->Kill();
    }
    // Freed in the reverse of the collected order, and only after the whole tree has been killed.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        GameObject* go = (*it)->gameObject();
        // Components go before the object; the transform last.
        while (go->components_.size() > 1) go->components_.pop_back();
        delete go;
    }
}

void Engine::DestroyImmediate(GameObject* go) {
    if (go && go->alive()) DeleteTree(go);
}

void Engine::FlushDestroyed() {
    const double now = Time::timeAsDouble();
    for (auto& d : delayed_)
        if (d.target && d.at <= now + kTimeEpsilon) {
            // With no delay this adds to destroyQueue_ and not to delayed_, so the loop over
            // delayed_ stays valid. Two due requests for one object or component queue it once,
            // thanks to its mark.
            MarkDestroy(d.target.get(), 0);
            d.target.reset();
        }
    std::erase_if(delayed_, [](const DelayedDestroy& d) { return !d.target; });

    if (destroyQueue_.empty()) return;
    // Roots leave their scenes' lists together at the end, not one pass over the list each.
    for (auto& s : scenes_) s->DeferRemovals(true);
    // Objects destroyed by callbacks join the fresh queue and go in a following round of the same
    // call. After 64 rounds the rest waits for the next flush, so callbacks that keep destroying
    // new objects cannot hang the frame.
    for (int guard = 0; !destroyQueue_.empty() && guard < 64; ++guard) {
        auto batch = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& ref : batch) {
            Object* o = ref.get();
            // An object that went earlier, for example with its parent's tree, gives null here.
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o))
                DeleteTree(go);
            else if (auto* c = dynamic_cast<Component*>(o))
                DestroyComponentNow(c);
        }
    }
    for (auto& s : scenes_) s->DeferRemovals(false);
}

// ---- scenes ----

void Engine::QueueSceneLoad(int buildIndex, std::shared_ptr<AsyncOperation> op) {
    loads_.push_back({buildIndex, std::move(op), Time::frameCount()});
}

void Engine::UnloadScene(Scene& s) {
    ++teardowns_;
    while (!s.GetRootGameObjects().empty()) DeleteTree(s.GetRootGameObjects().back());
    --teardowns_;
    s.loaded_ = false;
    SceneManager::sceneUnloaded().Raise(s);
}

void Engine::ProcessSceneLoads() {
    while (!loads_.empty()) {
        PendingLoad& load = loads_.front();
        if (load.op) {
            // Asynchronous loads take at least one frame and wait for activation at 0.9.
            load.op->progress_ = 0.9f;
            // Returning leaves the load at the front of the queue, so loads behind it wait too and
            // scenes change in the order requested. A load without an operation skips this wait
            // and is processed as soon as it reaches the front.
            if (load.requestedFrame == Time::frameCount() || !load.op->allowSceneActivation) return;
        }
        // Moved out and removed from the queue first, because callbacks below may queue further
        // loads and reallocate loads_.
        PendingLoad job = std::move(load);
        loads_.erase(loads_.begin());
        const auto& list = SceneManager::buildList();
        if (job.buildIndex < 0 || job.buildIndex >= static_cast<int>(list.size())) continue;
        const SceneEntry& entry = list[job.buildIndex];

        // Single mode: every loaded scene goes, the kept one stays.
        for (auto* s : loadedScenes()) UnloadScene(*s);
        // UnloadScene only empties a scene and clears loaded_; the scene itself is freed here. The
        // kept and template scenes are excluded by pointer, whatever their loaded_ says.
        std::erase_if(scenes_, [&](const std::unique_ptr<Scene>& s) {
            return s.get() != kept_ && s.get() != templates_ && !s->loaded_;
        });
        auto scene = std::make_unique<Scene>();
        scene->name_ = entry.name;
        scene->buildIndex_ = job.buildIndex;
        scene->loaded_ = true;
        // Made active before it is built, so copies instantiated by the build code land in the new
        // scene.
        active_ = scene.get();
        scenes_.push_back(std::move(scene));
        if (entry.build) {
            try {
                entry.build(*active_);
            } catch (const std::exception& e) {
                // A failed build keeps the scene with whatever was made so far, and the load still
                // counts as finished: sceneLoaded is raised and the operation completes.
                LogError("Building scene '{}' failed: {}", entry.name, e.what());
            }
        } else {
            SceneManager::LoadInto(entry, *active_);
        }
        changes_.Mark();
        SceneManager::sceneLoaded().Raise(*active_);
        if (job.op) {
            job.op->progress_ = 1.0f;
            job.op->done_ = true;
            job.op->completed.Raise();
        }
        // Objects destroyed while the scene was built go now, before anything updates.
        FlushDestroyed();
    }
}

// ---- the frame ----

void Engine::Step(float dt) {
    // A nested call would advance time and run callbacks in the middle of another frame, so it is
    // refused.
    if (stepping_) {
        Log::Error("Engine::Step called from inside a frame; ignored");
        return;
    }
    stepping_ = true;
    if (frameHooks_.before) frameHooks_.before();
    if (dt < 0) dt = 0;
    // Advanced before any callback, so routines that suspended last frame now pass their frame
    // test.
    Time::frameCount_++;
    Time::unscaledDeltaTime_ = dt;
    // Game time follows the scale and unscaled time does not: with dt 0.1 and a scale of 0.5,
    // time_ moves by 0.05 and unscaledTime_ by 0.1.
    Time::deltaTime_ = dt * Time::timeScale_;
    Time::unscaledTime_ += dt;
    Time::time_ += Time::deltaTime_;

    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->EarlyUpdate();  // by index: callbacks may add systems
    RunStarts();

    // Capping the added time limits how many fixed steps one long frame can cause, so slow frames
    // do not pile up ever more work.
    fixedAccumulator_ += std::min(Time::deltaTime_, Time::maximumDeltaTime_);
    const double fixed = Time::fixedDeltaTime_;
    // Whole fixed steps are taken and the rest is carried over: with a step of 0.02, a frame of
    // 0.05 runs two and leaves 0.01. The epsilon lets a sum just short of a step count as one,
    // which can leave a tiny negative rest; it is reset to 0 after the loop.
    while (fixedAccumulator_ + kTimeEpsilon >= fixed) {
        fixedAccumulator_ -= fixed;
        Time::inFixed_ = true;
        ForEachBehaviour([](Behaviour* b) { Guarded("FixedUpdate", b, [&] { b->FixedUpdate(); }); });
        for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->FixedStep();
        Time::inFixed_ = false;
        RunStarts();
    }
    if (fixedAccumulator_ < 0) fixedAccumulator_ = 0;

    RunStarts();
    // A behaviour enabled from here on has not started, so it gets neither Update nor LateUpdate
    // this frame; its Start comes in the next Step.
    ForEachBehaviour([](Behaviour* b) { Guarded("Update", b, [&] { b->Update(); }); });
    ForEachBehaviour([](Behaviour* b) { Guarded("LateUpdate", b, [&] { b->LateUpdate(); }); });
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->PostLateUpdate();
    RunRoutines(false);
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Render();
    inEndOfFrame_ = true;
    RunRoutines(true);
    inEndOfFrame_ = false;
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->EndOfFrame();
    // Comes after the frame's callbacks, so an object passed to Destroy stays usable until the end
    // of the frame. Scene loads follow, when no behaviour or routine pass is running.
    FlushDestroyed();
    ProcessSceneLoads();
    if (frameHooks_.after) frameHooks_.after();
    stepping_ = false;
}

void Engine::Advance(float seconds, float dt) {
    if (dt <= 0) return;
    // Rounds up so the whole span is covered: 0.25 seconds at 0.1 takes 3 frames. The small
    // subtraction keeps a quotient such as 10.00001 from becoming 11.
    int frames = static_cast<int>(std::ceil(seconds / dt - 1e-4));
    for (int i = 0; i < frames; ++i) Step(dt);
}

void Engine::SendApplicationPause(bool paused) {
    ForEachBehaviour([&](Behaviour* b) { Guarded("OnApplicationPause", b, [&] { b->OnApplicationPause(paused); }); });
}

void Engine::SendApplicationFocus(bool focused) {
    ForEachBehaviour([&](Behaviour* b) { Guarded("OnApplicationFocus", b, [&] { b->OnApplicationFocus(focused); }); });
}

void Engine::SendApplicationQuit() {
    ForEachBehaviour([&](Behaviour* b) { Guarded("OnApplicationQuit", b, [&] { b->OnApplicationQuit(); }); });
}

// ---- free functions ----

void Destroy(Object* object, float delay) {
    if (Engine* e = Engine::current()) e->MarkDestroy(object, delay);
}

void DontDestroyOnLoad(GameObject* go) {
    Engine* e = Engine::current();
    if (!e || !go) return;
    if (go->transform()->parent()) {
        LogWarning("DontDestroyOnLoad only works for root objects; '{}' is moved with its root", go->name);
        go = go->transform()->root()->gameObject();
    }
    if (go->scene() == &e->keptScene()) return;
    go->MoveToScene(e->keptScene());
}

// Copies one object and, recursively, its children, and records each pair of original and copy in
// remap. Field values are not copied here; the component pairs are collected for CloneDetached to
// do that.
static void CloneNode(const GameObject* src, Transform* parent, RefRemap& remap,
                      std::vector<std::pair<Component*, const Component*>>& pairs, Engine& e) {
    GameObject* dst = GameObject::Create(src->name, parent);
    if (!parent) dst->MoveToScene(e.templateScene());
    dst->tag = src->tag;
    dst->SetLayer(src->layer());
    dst->SetActive(src->activeSelf());
    Transform* dt = dst->transform();
    const Transform* st = src->transform();
    dt->SetLocalPosition(st->localPosition());
    dt->SetLocalRotation(st->localRotation());
    dt->SetLocalScale(st->localScale());
    remap.Add(src, dst);
    remap.Add(st, dt);
    for (Component* c : src->components()) {
        // The new object already has a transform, whose pose was set above.
        if (c == st) continue;
        const ComponentType& type = c->type();
        if (!type.create) {
            LogError("Cannot copy component '{}' of '{}': the type cannot be created", type.name, src->name);
            continue;
        }
        auto copy = type.create();
        // Set before attaching, so the copy joins its object with the original's enabled state
        // rather than the default.
        if (auto* b = dynamic_cast<Behaviour*>(copy.get())) b->SetEnabled(static_cast<const Behaviour*>(c)->enabled());
        Component* raw = dst->AttachComponent(std::move(copy), type);
        remap.Add(c, raw);
        pairs.emplace_back(raw, c);
    }
    for (Transform* child : st->children()) CloneNode(child->gameObject(), dt, remap, pairs, e);
}

GameObject* CloneDetached(const GameObject* original) {
    Engine* e = Engine::current();
    if (!e || !original) return nullptr;
    RefRemap remap;
    std::vector<std::pair<Component*, const Component*>> pairs;
    CloneNode(original, nullptr, remap, pairs, *e);
    // Fields are copied once the whole tree is in remap, so a field on the root that points to a
    // grandchild's component finds that component's copy. References to things outside the tree
    // keep their target.
    for (auto& [dst, src] : pairs)
        if (src->type().copyFields) {
            try {
                src->type().copyFields(*dst, *src, remap);
            } catch (const std::exception& ex) {
                LogError("Copying '{}' failed: {}", src->type().name, ex.what());
            }
        }
    // CloneNode registered the root first, so this lookup gives its copy. The const_cast only fits
    // Map's parameter; the original is not changed.
    return static_cast<GameObject*>(remap.Map(const_cast<GameObject*>(original)));
}

GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    Engine* e = Engine::current();
    if (!e || !original) {
        Log::Error("Instantiate: the object to copy is null");
        return nullptr;
    }
    GameObject* copy = CloneDetached(original);
    if (!copy) return nullptr;
    Transform* t = copy->transform();
    if (parent) {
        if (worldPositionStays) {
            // The copy is still a root here, so its local pose is its world pose. Taking the
            // original's world pose now lets SetParent keep it. Without worldPositionStays, the
            // copy keeps the original's local pose and applies it under the new parent.
            t->SetLocalPosition(original->transform()->position());
            t->SetLocalRotation(original->transform()->rotation());
            t->SetLocalScale(original->transform()->lossyScale());
        }
        t->SetParent(parent, worldPositionStays);
    } else {
        t->SetLocalPosition(original->transform()->position());
        t->SetLocalRotation(original->transform()->rotation());
        t->SetLocalScale(original->transform()->lossyScale());
        copy->MoveToScene(e->activeScene());
    }
    return copy;
}

GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation, Transform* parent) {
    Engine* e = Engine::current();
    if (!e || !original) {
        Log::Error("Instantiate: the object to copy is null");
        return nullptr;
    }
    GameObject* copy = CloneDetached(original);
    if (!copy) return nullptr;
    copy->transform()->SetLocalPosition(position);
    copy->transform()->SetLocalRotation(rotation);
    if (parent) {
        // World position and rotation as given; the scale stays the original's local scale, as
        // for a copy placed under a parent without a pose.
        const Vector3 scale = original->transform()->localScale();
        copy->transform()->SetParent(parent, true);
        copy->transform()->SetLocalScale(scale);
    } else
        copy->MoveToScene(e->activeScene());
    return copy;
}

// Visits an object before its children. False means the visitor asked to stop, and is passed up to
// end the whole walk; an inactive subtree that is skipped returns true, so its siblings are still
// visited.
static bool VisitTree(GameObject* go, const std::function<bool(GameObject*)>& visit, bool includeInactive) {
    if (!includeInactive && !go->activeInHierarchy()) return true;
    if (!visit(go)) return false;
    auto kids = go->transform()->children();
    for (auto* k : kids)
        if (!VisitTree(k->gameObject(), visit, includeInactive)) return false;
    return true;
}

void ForEachGameObject(const std::function<bool(GameObject*)>& visit, bool includeInactive) {
    Engine* e = Engine::current();
    if (!e) return;
    auto scenes = e->loadedScenes();
    // loadedScenes leaves out both special scenes. The kept one is added back, while templates
    // stay hidden from searches.
    scenes.push_back(&e->keptScene());
    for (auto* s : scenes) {
        auto roots = s->GetRootGameObjects();
        for (auto* r : roots)
            if (!VisitTree(r, visit, includeInactive)) return;
    }
}

}  // namespace engine
