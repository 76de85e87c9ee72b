#include "tools/levelcheck/Meaning.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "levels/drag/templates/controller/ControllerCopy.h"
#include "levels/drag/templates/faceswap/FaceSwapController.h"
#include "levels/drag/templates/slotdrag/SlotDragManager.h"
#include "levels/drag/templates/toolpick/ToolPickPiece.h"
#include "levels/drag/templates/triggersort/TriggerSortManager.h"
#include "levels/tap/templates/keyboardword/KeyboardWord.h"
#include "levels/tap/templates/sweeppop/SweepPopCounter.h"
#include "tools/harness/PlayerView.h"
#include "tools/levelcheck/ThumbSize.h"

namespace levelcheck {

using engine::GameObject;

namespace {

constexpr float kShownAlpha = 0.05f;   // a renderer fainter than this shows nothing
constexpr float kSizeStep = 1.15f;     // sizes this far apart (a ratio) tell two things apart
constexpr float kWhiteLevel = 0.98f;   // a tint with every channel at least this is no colour
constexpr float kHueStep = 10.0f;      // degrees: hues this near are one colour (a bulb lit or not)
constexpr float kGreySaturation = 0.3f;  // a colour paler than this has no hue to match

/// A piece and the place the level's logic sends it to.
struct Pair {
    const GameObject* piece = nullptr;
    const GameObject* place = nullptr;
};

/// What a place can show of its piece.
enum class Mark { Picture, Colour };

std::string PathOf(const GameObject& object) { return harness::PlayerView::PathOf(object); }

bool IsUnder(const GameObject& object, const GameObject& ancestor) {
    return &object == &ancestor || object.transform()->IsChildOf(ancestor.transform());
}

/// The picture a sprite names, whatever size it is drawn at ("emoji:🥄@310" and "emoji:🥄@120"
/// are one picture); other art ids and resource paths as written.
std::string PictureKey(std::string_view id) {
    if (!id.starts_with("emoji:")) return std::string(id);
    const size_t at = id.find('@');
    if (at == std::string_view::npos) return std::string(id);
    const size_t end = id.find(';', at);
    return std::string(id.substr(0, at)) + (end == std::string_view::npos ? "" : std::string(id.substr(end)));
}

std::string Hex(const engine::Color& c) {
    const auto byte = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return fmt::format("#{:02x}{:02x}{:02x}", byte(c.r), byte(c.g), byte(c.b));
}

/// The hue of a "#rrggbb" colour in degrees; nothing for a grey (too pale or too dark to name).
std::optional<float> HueOf(const std::string& hex) {
    unsigned r = 0, g = 0, b = 0;
    if (std::sscanf(hex.c_str(), "#%02x%02x%02x", &r, &g, &b) != 3) return std::nullopt;
    const float red = static_cast<float>(r) / 255.0f, green = static_cast<float>(g) / 255.0f,
                blue = static_cast<float>(b) / 255.0f;
    const float hi = std::max({red, green, blue}), lo = std::min({red, green, blue});
    if (hi < 0.15f || hi - lo < kGreySaturation * hi) return std::nullopt;
    const float d = hi - lo;
    float hue = hi == red ? std::fmod((green - blue) / d, 6.0f) : hi == green ? (blue - red) / d + 2.0f : (red - green) / d + 4.0f;
    hue *= 60.0f;
    return hue < 0.0f ? hue + 360.0f : hue;
}

/// The colour most of a picture file's saturated pixels share (within one hue step), when one
/// does: a red nail, a photo in a red frame.
std::optional<std::string> MainColour(const engine::Sprite& sprite) {
    if (!sprite.HasPixels()) return std::nullopt;
    constexpr int kGrid = 24;
    constexpr int kBuckets = static_cast<int>(360.0f / kHueStep);
    std::vector<int> counts(kBuckets, 0);
    std::vector<std::string> sample(kBuckets);
    int coloured = 0;
    const engine::gl::RectInt rect = sprite.rect();
    for (int y = 0; y < kGrid; ++y)
        for (int x = 0; x < kGrid; ++x) {
            const engine::Color c = sprite.GetPixel((2 * x + 1) * rect.width / (2 * kGrid), (2 * y + 1) * rect.height / (2 * kGrid));
            if (c.a < 0.5f) continue;
            const std::string hex = Hex(c);
            const auto hue = HueOf(hex);
            if (!hue) continue;
            const int bucket = std::min(kBuckets - 1, static_cast<int>(*hue / kHueStep));
            ++coloured;
            if (counts[static_cast<size_t>(bucket)]++ == 0) sample[static_cast<size_t>(bucket)] = hex;
        }
    const auto most = std::max_element(counts.begin(), counts.end());
    if (coloured == 0 || 2 * *most < coloured) return std::nullopt;
    return sample[static_cast<size_t>(most - counts.begin())];
}

/// The colours a renderer shows: its tint (unless white), the fill and outline of a shape it
/// draws, the main colour of a picture file.
void ColoursOf(const engine::SpriteRenderer& r, std::set<std::string>& out) {
    const engine::Color& c = r.color;
    if (c.r < kWhiteLevel || c.g < kWhiteLevel || c.b < kWhiteLevel) out.insert(Hex(c));
    const std::string& id = r.sprite.path();
    if (!engine::Sprite::IsArtId(id))
        if (const auto main = MainColour(*r.sprite)) out.insert(*main);
    for (const std::string_view key : {std::string_view(";fill=#"), std::string_view(";gradient=#"), std::string_view(";outline=#")}) {
        const size_t at = id.find(key);
        if (at == std::string::npos || at + key.size() + 6 > id.size()) continue;
        std::string hex = "#" + id.substr(at + key.size(), 6);
        std::transform(hex.begin(), hex.end(), hex.begin(), [](unsigned char ch) { return std::tolower(ch); });
        out.insert(hex);
    }
}

/// Two marks that show the same: equal pictures; colours of one hue.
bool SameMark(Mark kind, const std::string& a, const std::string& b) {
    if (kind == Mark::Picture || a == b) return a == b;
    const auto ha = HueOf(a), hb = HueOf(b);
    if (!ha || !hb) return false;
    const float d = std::fabs(*ha - *hb);
    return std::min(d, 360.0f - d) <= kHueStep;
}

/// The marks of one kind shown by `root` and what lies below it (active, enabled, not faint),
/// leaving out what lies under `skipped`.
std::set<std::string> Marks(const GameObject& root, Mark kind, const std::vector<const GameObject*>& skipped = {}) {
    std::set<std::string> marks;
    for (const engine::SpriteRenderer* r : root.GetComponentsInChildren<engine::SpriteRenderer>()) {
        if (!r->enabled() || !r->sprite || r->color.a < kShownAlpha) continue;
        const GameObject& at = *r->gameObject();
        if (std::any_of(skipped.begin(), skipped.end(), [&](const GameObject* s) { return s != &root && IsUnder(at, *s); }))
            continue;
        if (kind == Mark::Picture) marks.insert(PictureKey(r->sprite.path()));
        else ColoursOf(*r, marks);
    }
    return marks;
}

/// What stands for a place: the place itself when it shows something besides the pieces, else its
/// nearest ancestor below the level root that does and holds no other pair's place (a slot anchor
/// inside its frame).
const GameObject* Shown(const Pair& pair, const std::vector<Pair>& pairs, const std::vector<const GameObject*>& pieces,
                        const GameObject& level) {
    const GameObject* place = pair.place;
    const auto shows = [&](const GameObject& o) {
        return !Marks(o, Mark::Picture, pieces).empty() || !Marks(o, Mark::Colour, pieces).empty();
    };
    while (!shows(*place)) {
        const engine::Transform* up = place->transform()->parent();
        if (!up || up->gameObject() == &level) break;
        const GameObject* parent = up->gameObject();
        const bool holdsAnother = std::any_of(pairs.begin(), pairs.end(), [&](const Pair& p) {
            return p.place != pair.place && IsUnder(*p.place, *parent);
        });
        if (holdsAnother) break;
        place = parent;
    }
    return place;
}

/// The pairs the level's kit names.
std::vector<Pair> PairsOf(const GameObject& level) {
    std::vector<Pair> pairs;
    if (const auto* m = level.GetComponent<Velmora::Trickset::SlotDragManager>())
        for (const auto& p : m->LoosePieces()) pairs.push_back({p.item, p.slot});
    if (const auto* m = level.GetComponent<Velmora::Trickset::TriggerSortManager>())
        for (const auto& p : m->LoosePieces()) pairs.push_back({p.grip, p.home});
    if (const auto* swap = level.GetComponent<Velmora::Trickset::FaceSwapController>()) {
        // Every slot and the face it wants, wherever that face sits now.
        const auto trimmed = [](const std::string& s) {
            std::string t;
            for (const unsigned char ch : s)
                if (!std::isspace(ch)) t += static_cast<char>(std::tolower(ch));
            return t;
        };
        for (int i = 0; i < swap->SlotCount(); ++i) {
            const Velmora::Trickset::FaceSwapSlot* slot = swap->SlotAt(i);
            if (!slot->transform) continue;
            for (int j = 0; j < swap->SlotCount(); ++j) {
                const engine::Transform* face = swap->SlotAt(j)->face.get();
                const std::string* id = face ? swap->FaceId(*face) : nullptr;
                // The slot is shown by its frame, the anchor's parent (a screen, a figure).
                const engine::Transform* frame = slot->transform->parent();
                if (id && !trimmed(*id).empty() && trimmed(*id) == trimmed(slot->correctId))
                    pairs.push_back({face->gameObject(), (frame ? frame : slot->transform.get())->gameObject()});
            }
        }
    } else if (const auto* copy = level.GetComponent<Velmora::Trickset::ControllerCopy>()) {
        for (const auto& move : copy->RemainingMoves())
            if (move.piece && move.place) pairs.push_back({move.piece.get(), move.place.get()});
    }
    for (const auto* piece : level.GetComponentsInChildren<Velmora::Trickset::SpawnedPiece>())
        if (piece->finalPosition && piece->options.goal == Velmora::Trickset::ToolPickGoal::Transform)
            pairs.push_back({piece->gameObject(), piece->finalPosition->gameObject()});
    // A piece the kit lists twice towards one place is one pair.
    std::vector<Pair> unique;
    for (const Pair& p : pairs)
        if (p.piece && p.place && p.piece != p.place &&
            std::none_of(unique.begin(), unique.end(),
                         [&](const Pair& u) { return u.piece == p.piece && u.place == p.place; }))
            unique.push_back(p);
    return unique;
}

/// The picture a piece is known by: its own sprite's, else the first shown below it.
std::string OwnPicture(const GameObject& piece) {
    if (const auto* own = piece.GetComponent<engine::SpriteRenderer>(); own && own->sprite)
        return PictureKey(own->sprite.path());
    const std::set<std::string> marks = Marks(piece, Mark::Picture);
    return marks.empty() ? std::string() : *marks.begin();
}

/// A place shows its piece's picture (or colour): a pair that does not, where most pairs do or
/// where its place shows another pair's piece instead.
void MarkFaults(const std::vector<Pair>& pairs, const std::vector<const GameObject*>& shown, Mark kind,
                std::vector<std::string>& faults) {
    std::vector<std::set<std::string>> pieceMarks, placeMarks;
    std::vector<const GameObject*> pieces;
    for (const Pair& p : pairs) pieces.push_back(p.piece);
    for (size_t i = 0; i < pairs.size(); ++i) {
        pieceMarks.push_back(Marks(*pairs[i].piece, kind));
        placeMarks.push_back(Marks(*shown[i], kind, pieces));
    }
    // The mark of `a` that `b` shows too, if any.
    const auto shared = [kind](const std::set<std::string>& a, const std::set<std::string>& b) -> const std::string* {
        for (const std::string& m : a)
            if (std::any_of(b.begin(), b.end(), [&](const std::string& n) { return SameMark(kind, m, n); })) return &m;
        return nullptr;
    };
    const auto meets = [&](const std::set<std::string>& a, const std::set<std::string>& b) { return shared(a, b) != nullptr; };
    int counted = 0, agreeing = 0;
    for (size_t i = 0; i < pairs.size(); ++i) {
        if (pieceMarks[i].empty() || placeMarks[i].empty()) continue;
        ++counted;
        agreeing += meets(pieceMarks[i], placeMarks[i]) ? 1 : 0;
    }
    const char* what = kind == Mark::Picture ? "picture" : "colour";
    // A piece named with its mark (spawned copies share one name): the one given, else its own
    // picture or its first colour with a hue.
    const auto named = [&](size_t i, const std::string* mark = nullptr) {
        std::string own = mark ? *mark : kind == Mark::Picture ? OwnPicture(*pairs[i].piece) : std::string();
        for (const std::string& m : pieceMarks[i])
            if (own.empty() && HueOf(m)) own = m;
        return fmt::format("'{}' ({})", PathOf(*pairs[i].piece), own.empty() ? *pieceMarks[i].begin() : own);
    };
    for (size_t i = 0; i < pairs.size(); ++i) {
        if (pieceMarks[i].empty() || placeMarks[i].empty() || meets(pieceMarks[i], placeMarks[i])) continue;
        std::optional<size_t> other;
        for (size_t j = 0; j < pairs.size() && !other; ++j)
            if (shown[j] != shown[i] && pairs[j].piece != pairs[i].piece && meets(pieceMarks[j], placeMarks[i]))
                other = j;
        if (other)
            faults.push_back(fmt::format("place '{}' shows the {} of {} but takes {}", PathOf(*shown[i]), what,
                                         named(*other, shared(pieceMarks[*other], placeMarks[i])), named(i)));
        else if (2 * agreeing > counted)
            faults.push_back(fmt::format("place '{}' does not show the {} of {} it takes ({} of {} places show their piece's)",
                                         PathOf(*shown[i]), what, named(i), agreeing, counted));
    }
}

/// Pieces that look alike but for their size: the bigger goes to the bigger place.
void SizeFaults(const std::vector<Pair>& pairs, const std::vector<const GameObject*>& shown,
                std::vector<std::string>& faults) {
    std::vector<std::string> pictures;
    std::vector<float> pieceSize, placeSize;
    for (size_t i = 0; i < pairs.size(); ++i) {
        pictures.push_back(OwnPicture(*pairs[i].piece));
        pieceSize.push_back(PictureLength(*pairs[i].piece));
        placeSize.push_back(PictureLength(*shown[i]));
    }
    const auto apart = [](float a, float b) { return std::min(a, b) > 0.0f && std::max(a, b) >= kSizeStep * std::min(a, b); };
    for (size_t i = 0; i < pairs.size(); ++i)
        for (size_t j = 0; j < pairs.size(); ++j) {
            if (pictures[i].empty() || pictures[i] != pictures[j]) continue;
            if (!apart(pieceSize[i], pieceSize[j]) || !apart(placeSize[i], placeSize[j])) continue;
            if (pieceSize[i] > pieceSize[j] && placeSize[i] < placeSize[j])
                faults.push_back(fmt::format("place '{}' is smaller than '{}' but takes the bigger '{}'",
                                             PathOf(*shown[i]), PathOf(*shown[j]), PathOf(*pairs[i].piece)));
        }
}

std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char ch) { return std::toupper(ch); });
    return s;
}

std::string Trimmed(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\n\r");
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(" \t\n\r") - a + 1);
}

/// A key's label is the letter it types, where most keys' labels are.
void KeyFaults(const GameObject& level, std::vector<std::string>& faults) {
    struct Key {
        const GameObject* object;
        std::string label, typed;
    };
    std::vector<Key> keys;
    for (const auto* key : level.GetComponentsInChildren<Velmora::Trickset::KeyboardKeyBase>(true)) {
        // The label is the key's child 0 until the key's start names it.
        const engine::Transform* label = key->textTr.get();
        if (!label && key->transform()->childCount() > 0) label = key->transform()->GetChild(0);
        const auto* text = label ? label->gameObject()->GetComponent<engine::Text>() : nullptr;
        if (text) keys.push_back({key->gameObject(), Upper(Trimmed(text->text)), Upper(std::string(1, key->ch))});
    }
    const auto agreeing = std::count_if(keys.begin(), keys.end(), [](const Key& k) { return k.label == k.typed; });
    if (2 * agreeing <= static_cast<long>(keys.size())) return;
    for (const Key& k : keys)
        if (k.label != k.typed)
            faults.push_back(fmt::format("key '{}' shows '{}' but types '{}'", PathOf(*k.object), k.label, k.typed));
}

/// A popped bubble is drawn otherwise than an unpopped one, where most are.
void PopFaults(const GameObject& level, std::vector<std::string>& faults) {
    const auto* counter = level.GetComponent<Velmora::Trickset::SweepPopCounter>();
    if (!counter) return;
    std::vector<const GameObject*> alike;
    int looked = 0;
    for (const GameObject* target : counter->Countable()) {
        const auto* popped = target->transform()->GetChild(0)->gameObject()->GetComponent<engine::SpriteRenderer>();
        const auto* unpopped = target->transform()->GetChild(1)->gameObject()->GetComponent<engine::SpriteRenderer>();
        if (!popped || !unpopped) continue;
        ++looked;
        if (popped->sprite.path() == unpopped->sprite.path() && popped->color == unpopped->color &&
            popped->flipX == unpopped->flipX && popped->flipY == unpopped->flipY)
            alike.push_back(target);
    }
    if (2 * alike.size() >= static_cast<size_t>(looked)) return;
    for (const GameObject* target : alike)
        faults.push_back(fmt::format("'{}' is drawn the same popped as unpopped", PathOf(*target)));
}

}  // namespace

std::vector<std::string> MeaningFaults(const GameObject& level) {
    std::vector<std::string> faults;
    const std::vector<Pair> pairs = PairsOf(level);
    std::vector<const GameObject*> pieces, shown;
    for (const Pair& p : pairs) pieces.push_back(p.piece);
    for (const Pair& p : pairs) shown.push_back(Shown(p, pairs, pieces, level));
    MarkFaults(pairs, shown, Mark::Picture, faults);
    MarkFaults(pairs, shown, Mark::Colour, faults);
    SizeFaults(pairs, shown, faults);
    KeyFaults(level, faults);
    PopFaults(level, faults);
    return faults;
}

}  // namespace levelcheck
