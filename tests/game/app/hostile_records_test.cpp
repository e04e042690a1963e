// Every registered record stored with hostile values: the game launches and opens every screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/nodes/scene.h"
#include "engine/platform/settings.h"
#include "game/app/app_startup.h"
#include "game/app/event_icon_base.h"
#include "game/app/game_clock.h"
#include "game/app/home_scene.h"
#include "game/app/java_bridge.h"
#include "game/app/packed_record.h"
#include "game/app/popup_routing.h"
#include "game/farm/farm_factory_panel.h"
#include "game/farm/farm_map_layer.h"
#include "game/level/level_flow.h"
#include "game/merge/event/merge_event_screen.h"
#include "game/progress/rotation/event_rotation.h"
#include "support/game_test.h"

namespace {

// Every packed record the game registers; a new record joins this list (the first test says when).
const std::vector<std::string> kRecordKeys = {
    "activities_config", "adventure_pass_config", "asiajourney_config", "car_real_config", "decorate_home_config",
    "dice_dash_pack_show", "egg_smash_config", "farm_config", "flower_sale_config", "game_config", "jigsaw_config",
    "jolly_santa_config", "magical_sale_config", "maigic_pair_config", "merge_config", "open_box_config",
    "panda_bingo_config", "panda_home_config", "panda_maze_config", "snowman_rider_config",
    "snowman_rider_purchase", "super_roulette_config", "treasure_express_config", "wonderdeals_config",
};

// Covers the tables themselves, without launching the game. HostileRecordTest relies on what it
// proves: a record missing from kRecordKeys would never get a damaged launch.
TEST(RecordSlotTables, EveryRecordHasATableWhoseRangesHoldTheirDefaults) {
    std::vector<std::string> keys = game::recordSlotKeys();
    // Tables that tests register for themselves are not the game's; records of forms of their own
    // have their own test.
    std::erase_if(keys, [](const std::string& k) {
        // The prefix is tested first, so a table that a test registered is dropped without looking
        // at its form. The lookup is used without a null check because k comes from the registry's
        // own key list.
        return k.starts_with("test_") || !game::recordSlotTable(k)->packed;
    });
    // The comparison covers order as well as content, so a new key goes into kRecordKeys at the
    // place where recordSlotKeys() returns it, not simply at the end.
    EXPECT_EQ(keys, kRecordKeys);
    for (const auto& key : keys) {
        SCOPED_TRACE(key);
        const game::RecordSlotTable* table = game::recordSlotTable(key);
        // Must be an ASSERT: the lines below go through the pointer.
        ASSERT_NE(table, nullptr);
        EXPECT_FALSE(table->slots.empty());
        for (std::size_t i = 0; i < table->slots.size(); ++i) {
            const game::RecordSlot& s = table->slot(i);
            SCOPED_TRACE(i);
            EXPECT_LE(s.min, s.max);
            EXPECT_TRUE(s.fallback >= s.min && s.fallback <= s.max) << "the default lies in the range";
            EXPECT_TRUE(0 >= s.min && 0 <= s.max) << "a short record is padded with 0: it must read as stored";
            EXPECT_NE(s.name, nullptr);
        }
    }
}

// The parameter is the key of the record to damage. The same fixture also serves a plain TEST_F
// below, which has no parameter, so the helpers here must not call GetParam().
class HostileRecordTest : public testsupport::GameTest, public ::testing::WithParamInterface<std::string> {
protected:
    // Every activity's window open for ten more minutes, so each event's icon and screen are up.
    static std::string openWindows() {
        // Slots other than the end times stay 0, which the table test shows to be inside the range
        // of every slot.
        std::vector<std::int32_t> v(game::kActivityRecordLength, 0);
        const auto end = static_cast<std::int32_t>(game::gameClockSeconds() + 600);
        for (int k = 0; k < game::kActivityCount; ++k) v[static_cast<std::size_t>(game::kActivityEndSlot + k)] = end;
        return game::PackedRecord::format(v);
    }

    // Walks the tree depth first and goes on below an icon too. The RefPtr keeps each icon alive
    // even if a screen opened later takes it off the tree.
    static void collectIcons(engine::Node* node, std::vector<engine::RefPtr<game::EventIconBase>>& out) {
        if (auto* icon = dynamic_cast<game::EventIconBase*>(node)) out.emplace_back(icon);
        for (const auto& child : node->getChildren()) collectIcons(child.get(), out);
    }

    // An ASSERT in here leaves only this function, so a caller that must stop has to ask
    // HasFatalFailure() afterwards.
    void openEveryScreen() {
        game::HomeScene* home = game::HomeScene::current();
        ASSERT_NE(home, nullptr);
        std::vector<engine::RefPtr<game::EventIconBase>> icons;
        // The icons are gathered before the first one is opened, so no child list is being walked
        // while screens are added to the home.
        collectIcons(home, icons);
        for (const auto& icon : icons) {
            icon->refreshIcon();
            icon->openScreen();
            // Gives each screen some frames of its own before the next one opens over it.
            advance(0.5);
        }
        // Tries every id from 0 to 199 and opens those that have a route. They all open without a
        // frame between them, and the advance after the loop runs them together.
        for (int id = 0; id < 200; ++id)
            if (game::popupLayerRoute(id)) game::openPopupLayer(home, id);
        advance(0.5);
        game::openMergeEventScreen(home);
        for (int f = 0; f < 8; ++f) game::openFarmFactoryPanel(home, static_cast<game::FarmFactoryType>(f));
        // A map that cannot be created is skipped. Once added, it is held by the home, since the
        // local reference ends with this statement.
        if (auto map = game::FarmMapLayer::create()) home->addChild(map.get());
        game::dealDifficultyStep(game::gameClockSeconds());
        advance(2.0);
        // Every product delivered over the damaged record: the deliveries read it too.
        for (int item = game::kFirstProductItem; item <= game::kLastProductItem; ++item)
            game::java_reports::itemBought(item);
        advance(3.0);
    }
};

TEST_P(HostileRecordTest, GameOpensEveryScreenAndKeepsEachSlotInRange) {
    const std::string& key = GetParam();
    const game::RecordSlotTable* table = game::recordSlotTable(key);
    ASSERT_NE(table, nullptr);
    useStoreFile();
    // The two ends of the 32-bit range, and -1, the nearest value below zero. Each gets a launch
    // of its own with every field set to it.
    for (const std::int32_t hostile : {INT32_MAX, INT32_MIN, -1}) {
        SCOPED_TRACE(hostile);
        auto& store = engine::Settings::instance();
        // Drops what the previous round's game wrote, so each value starts from the same store.
        store.clearAll();
        store.setInt("card_level", 40);
        // When activities_config is itself the record under test, its key takes the damaged text
        // below instead of the open windows.
        if (key != "activities_config") store.setString("activities_config", openWindows());
        // At least 64 fields: a table of 20 slots gets 44 more than it knows, and a table of 100
        // slots gets exactly 100.
        const std::size_t length = std::max<std::size_t>(64, table->slots.size());
        const std::string damaged = game::PackedRecord::format(std::vector<std::int32_t>(length, hostile));
        store.setString(key, damaged);
        // The damaged text has to be committed before relaunch(), and the log emptied, so that the
        // lines counted below come from this launch alone.
        store.commit();
        clearLog();
        relaunch();
        ASSERT_TRUE(game::AppStartup::instance().applicationDidFinishLaunching());
        advance(2.0);
        openEveryScreen();
        // A failed ASSERT in openEveryScreen() returned only from that helper; without this the
        // loop would go on to the next value.
        if (HasFatalFailure()) return;

        std::vector<std::int32_t> read = game::PackedRecord::parse(damaged);
        // The expected count comes from the table, not from the value: -1 is damage to a slot
        // whose range starts at 0, but a table whose ranges all admit -1 must log nothing.
        const bool outOfRange = !game::boundRecordSlots(*table, read).empty();
        EXPECT_EQ(countLogged("packed record " + key + ":"), outOfRange ? 1u : 0u) << "one line for a damaged record";
        // What the screens wrote back, if anything, is in range too.
        std::vector<std::int32_t> stored = game::PackedRecord::parse(store.getString(key));
        // An unchanged text means the game never wrote the record, so it still holds the hostile
        // values and is not checked.
        if (store.getString(key) != damaged) {
            EXPECT_TRUE(game::boundRecordSlots(*table, stored).empty()) << store.getString(key);
        }
        // Takes this round's screens down and runs a frame or more before the store is cleared for
        // the next value.
        engine::Director::instance().getRunningScene()->removeAllChildren();
        advance(0.1);
    }
}

// Texts of several fields the game reads without a slot table: the opponents' names (text, kept to
// their count and length by their reader) and the queue of merge items (each item checked, no cap).
const std::set<std::string> kUnboundedRecords = {
    "merge_add_items", "tournament_names",
};

// Starts from a healthy store and looks at what the game itself writes, so a new record of several
// fields cannot go without a table unnoticed.
TEST_F(HostileRecordTest, EveryTextOfSeveralFieldsTheGameStoresHasASlotTable) {
    auto& store = engine::Settings::instance();
    store.setInt("card_level", 40);
    store.setString("activities_config", openWindows());
    ASSERT_TRUE(game::AppStartup::instance().applicationDidFinishLaunching());
    advance(2.0);
    openEveryScreen();
    for (const auto& [key, text] : store.entries()) {
        // The star separates fields, so a text without one is a single value and needs no table. A
        // table of either form, packed or not, is enough.
        if (text.find('*') == std::string::npos || game::recordSlotTable(key)) continue;
        if (!kUnboundedRecords.count(key)) ADD_FAILURE() << key << " = " << text.substr(0, 80) << ": no slot table";
    }
    engine::Director::instance().getRunningScene()->removeAllChildren();
    advance(0.1);
}

// The key becomes the test's name. GoogleTest accepts only letters, digits and underscores there,
// and each name must be unique.
INSTANTIATE_TEST_SUITE_P(EveryRecord, HostileRecordTest, ::testing::ValuesIn(kRecordKeys),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
