#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/data/Json.h"

namespace engine {

class GameObject;
class Object;

/// State of one file being read: where we are (file, object path, field path) for error messages,
/// and the object references waiting for the whole tree to exist.
class ReadContext {
public:
    /// Fills one reference slot once its target is known. `target` is the named component (or the
    /// object when no component was named); returns false with a short reason when it does not fit.
    using AssignFn = bool (*)(void* slot, Object* target, GameObject* object, bool componentNamed,
                              std::string& reason);

    /// `file` names the source in messages; `hasTree` is false for data assets, whose records
    /// cannot hold object references.
    explicit ReadContext(std::string file, bool hasTree = true);

    /// The source named in messages.
    const std::string& file() const { return file_; }
    /// Errors reported so far.
    int errorCount() const { return errors_; }

    /// Logs "<file>: <object>: <field>: message" (empty parts left out) and counts it.
    void Error(std::string_view message);
    /// Same shape as Error, at warning level (not counted).
    void Warning(std::string_view message);
    /// The "<file>: <object>: <field>" prefix of the current position.
    std::string Where() const;

    /// Extends the field path for the scope's lifetime (".name", "[3]", or a type name).
    class FieldScope {
    public:
        FieldScope(ReadContext& ctx, std::string_view part);
        FieldScope(ReadContext& ctx, size_t index);
        ~FieldScope();
        FieldScope(const FieldScope&) = delete;
        FieldScope& operator=(const FieldScope&) = delete;

    private:
        ReadContext& ctx_;
        size_t mark_;
    };

    /// Sets the object path (and clears the field path) for the scope's lifetime.
    class ObjectScope {
    public:
        ObjectScope(ReadContext& ctx, std::string path);
        ~ObjectScope();
        ObjectScope(const ObjectScope&) = delete;
        ObjectScope& operator=(const ObjectScope&) = delete;

    private:
        ReadContext& ctx_;
        std::string savedObject_, savedField_;
        int savedObjectIndex_;
    };

    /// Queues `slot` to be filled from a reference value ({"ref": path[, "component": type]} or
    /// null) once the tree exists. Malformed values are reported at once.
    void DeferReference(void* slot, AssignFn assign, const Json& value);
    /// Same, from an already split reference: a path and an optional component type name.
    void DeferReference(void* slot, AssignFn assign, std::string path, std::string component);
    /// Gives the built tree: one root (a prefab; paths are below it, "" or "." is the root) or the
    /// roots of a scene (paths start with a root's name).
    void SetTree(std::vector<GameObject*> roots, bool scene);
    /// Fills every queued reference; each that cannot be resolved gets one error and stays null.
    void ResolveReferences();
    /// The object at a reference path, or null.
    GameObject* FindObject(std::string_view path) const;

private:
    struct Pending {
        void* slot;
        AssignFn assign;
        std::string path;
        std::string component;
        int object;         // index into objects_, for the message
        std::string field;
    };
    // "<file>: <object>: <field>" from parts.
    std::string Join(const std::string& object, const std::string& field) const;
    std::string file_;
    std::string object_;
    std::string field_;
    bool hasTree_;
    bool scene_ = false;
    int errors_ = 0;
    std::vector<GameObject*> roots_;
    std::unordered_map<std::string_view, GameObject*> rootsByName_;  // scenes: first root of each name
    std::vector<Pending> pending_;
    std::vector<std::string> objects_;  // object paths that have pending references
    int objectIndex_ = -1;              // the current object's entry in objects_, once it has one
};

}  // namespace engine
