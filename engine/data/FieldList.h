#pragma once
// A type's Describe as one list of data names. A shared base (a template kit's manager or record)
// offers its members in a table; each copy that derives from it declares the ones it has, in its own
// order and spelling:
//
//   static void Describe(engine::Schema<NailsDragManager>& s) {
//       Fields<NailsDragManager>().Declare(s, "activeRenderer isDragging ... stepCamera nailInfos getInfo()");
//   }
//
// A name with "()" is a scene-callable method. A name with a leading underscore finds the member
// offered without it ("_counter" is counter), as several copies spell their private state; a table
// may also offer one member under two names ("stepCamera" for a member called stepCameraField).
// A name the table does not offer is one logged error naming the type, and is left out.
#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/Schema.h"

namespace engine {

template <typename T>
class FieldTable {
public:
    /// Declares base B (its fields and methods) before the list's names.
    template <typename B>
    FieldTable& Base() {
        base_ = [](Schema<T>& s) { s.template Base<B>(); };
        return *this;
    }
    /// Offers a data member under `name`.
    template <typename M, typename C>
    FieldTable& Field(std::string name, M C::*member) {
        entries_.push_back({std::move(name), false, [member](Schema<T>& s, const std::string& spelled) {
                                s.Field(spelled, member);
                            }});
        return *this;
    }
    /// Offers a scene-callable method under `name` (listed as "name()").
    template <typename F>
    FieldTable& Method(std::string name, F method) {
        entries_.push_back({std::move(name), true, [method](Schema<T>& s, const std::string& spelled) {
                                s.Method(spelled, method);
                            }});
        return *this;
    }
    /// Offers everything `other` offers too; entries of this table win over its same names.
    FieldTable& Include(const FieldTable& other) {
        entries_.insert(entries_.end(), other.entries_.begin(), other.entries_.end());
        if (!base_) base_ = other.base_;
        return *this;
    }

    /// Declares the base, then each of `names` (separated by spaces) in order.
    void Declare(Schema<T>& s, std::string_view names) const {
        if (base_) base_(s);
        size_t at = 0;
        while (at < names.size()) {
            const size_t end = std::min(names.find(' ', at), names.size());
            std::string_view word = names.substr(at, end - at);
            at = end + 1;
            if (word.empty()) continue;
            const bool method = word.ends_with("()");
            if (method) word.remove_suffix(2);
            const Entry* entry = Find(word, method);
            if (!entry && word.starts_with('_')) entry = Find(word.substr(1), method);
            if (!entry) {
                LogError("{}: no {} '{}' to declare", s.schema().name(), method ? "method" : "field", word);
                continue;
            }
            entry->declare(s, std::string(word));
        }
    }

private:
    struct Entry {
        std::string name;
        bool method;
        std::function<void(Schema<T>&, const std::string&)> declare;
    };
    const Entry* Find(std::string_view name, bool method) const {
        for (const Entry& e : entries_)
            if (e.method == method && e.name == name) return &e;
        return nullptr;
    }

    std::function<void(Schema<T>&)> base_;
    std::vector<Entry> entries_;
};

}  // namespace engine
