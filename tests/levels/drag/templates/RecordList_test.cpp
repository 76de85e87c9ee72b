// The authoring list filler of every slot-drag copy rebuilds, from the records under the level
// object, the list its level data holds: hierarchy order, inactive items included, numbered from 0.
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "levels/drag/FindCriminal/ItemDragManager.h"
#include "levels/drag/LunchBoxSort/LunchBoxDragManager.h"
#include "levels/drag/NailPaint/NailsDragManager.h"
#include "levels/drag/NeedlesArrange/PuzzleDragManager.h"
#include "levels/drag/PunchMonkey/PuzzleDragManager.h"
#include "levels/drag/SheepsMeat/SheepMeatManager.h"
#include "levels/drag/SpiderShoes/ShoesDragManager.h"
#include "levels/drag/Squirrel/AcornDragManager.h"
#include "tests/levels/common/GameplayLevelTest.h"

namespace {

namespace T = Velmora::Trickset;

/// Each item of a list: its object and the index its record carries.
struct Entry {
    engine::GameObject* item;
    int index;
    // EXPECT_EQ on two lists needs this; it compares object identity and index, so a right set of
    // items in the wrong order still fails.
    bool operator==(const Entry&) const = default;
};
using Entries = std::vector<Entry>;

// A null record becomes {nullptr, -1}, which keeps its place in the list and can't pass for a
// numbered entry, as numbering starts at 0.
template <typename Record>
Entries Read(const std::vector<engine::Ref<Record>>& list, int Record::*index) {
    Entries out;
    for (const engine::Ref<Record>& r : list) out.push_back({r ? r->gameObject() : nullptr, r ? r.get()->*index : -1});
    return out;
}
/// Scrambles the list (reversed, indices wrong), runs the filler, reads the result.
template <typename Manager, typename Record>
Entries Refill(engine::GameObject* level, std::vector<engine::Ref<Record>> Manager::*list, int Record::*index,
               void (Manager::*fill)()) {
    Manager* m = level->GetComponent<Manager>();
    if (!m) return {};
    // A reference to the manager's own member, so the scramble reaches the filler and the final
    // read sees what the filler left there.
    auto& l = m->*list;
    // A list of A, B, C becomes C, B, A, each with index 99 after the loop below; a filler that
    // did nothing would return {C, 99}, {B, 99}, {A, 99} and not match. With a single record only
    // the 99 shows the difference.
    std::reverse(l.begin(), l.end());
    for (auto& r : l)
        if (r) r.get()->*index = 99;
    (m->*fill)();
    return Read(l, index);
}
// Reads without changing anything, so it has to run before Refill, which overwrites the indices in
// the records themselves.
template <typename Manager, typename Record>
Entries Held(engine::GameObject* level, std::vector<engine::Ref<Record>> Manager::*list, int Record::*index) {
    Manager* m = level->GetComponent<Manager>();
    return m ? Read(m->*list, index) : Entries{};
}

// The manager and record types differ from level to level; the std::function members hide them so
// that one array can hold every copy.
struct Copy {
    int level;
    std::function<Entries(engine::GameObject*)> held, refill;
};

// Only the list argument deduces Manager and Record. The other two are kept out of deduction, so a
// pointer to an inherited member, whose type names the base class, converts instead of
// conflicting.
template <typename Manager, typename Record>
Copy Make(int level, std::vector<engine::Ref<Record>> Manager::*list, std::type_identity_t<int Record::*> index,
          std::type_identity_t<void (Manager::*)()> fill) {
    // Captured by value, because the lambdas are called after Make has returned.
    return {level, [=](engine::GameObject* l) { return Held(l, list, index); },
            [=](engine::GameObject* l) { return Refill(l, list, index, fill); }};
}

class RecordListTest : public level_test::GameplayLevelTest {};

TEST_F(RecordListTest, TheFillerOfEveryCopyRebuildsTheListOfItsLevelData) {
    const Copy copies[] = {
        Make(1, &T::SpiderShoes::ShoesDragManager::nailInfos, &T::SpiderShoes::ShoeInfo::nailID,
             &T::SpiderShoes::ShoesDragManager::getInfo),
        Make(2, &T::FindCriminal::ItemDragManager::nailInfos, &T::FindCriminal::ItemInfo::itemID,
             &T::FindCriminal::ItemDragManager::GetInfo),
        Make(3, &T::Squirrel::AcornDragManager::nailInfos, &T::Squirrel::AcornInfo::itemID,
             &T::Squirrel::AcornDragManager::GetInfo),
        Make(4, &T::PunchMonkey::PuzzleDragManager::nailInfos, &T::PunchMonkey::PuzzleInfo::itemID,
             &T::PunchMonkey::PuzzleDragManager::GetInfo),
        Make(5, &T::NeedlesArrange::PuzzleDragManager::nailInfos, &T::NeedlesArrange::PuzzleInfo::itemID,
             &T::NeedlesArrange::PuzzleDragManager::GetInfo),
        Make(6, &T::LunchBoxSort::LunchBoxDragManager::lunchBoxInfos, &T::LunchBoxSort::LunchBoxInfo::nailID,
             &T::LunchBoxSort::LunchBoxDragManager::getInfo),
        Make(7, &T::SheepsMeat::SheepMeatManager::nailInfos, &T::SheepsMeat::MeatInfo::itemID,
             &T::SheepsMeat::SheepMeatManager::GetInfo),
        Make(8, &T::NailPaint::NailsDragManager::nailInfos, &T::NailPaint::NailInfo::nailID,
             &T::NailPaint::NailsDragManager::getInfo),
    };
    for (const Copy& c : copies) {
        SCOPED_TRACE("Level" + std::to_string(c.level));
        ASSERT_TRUE(h->PlayLevel(c.level));
        engine::GameObject* level = h->levelObject();
        const Entries expected = c.held(level);
        // Also catches a level without the expected manager, since Held then returns an empty
        // list, and protects the back() call below.
        ASSERT_FALSE(expected.empty());
        for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(expected[i].index, static_cast<int>(i));
        // The snapshot holds pointers and indices, not active state, so it stays valid; a filler
        // that skipped the item would come back one entry short.
        expected.back().item->SetActive(false);  // an inactive item is still listed
        EXPECT_EQ(c.refill(level), expected);
    }
}

}  // namespace
