// Records of forms of their own stored with hostile texts: the home's screens open by taps over them.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/nodes/scene.h"
#include "engine/platform/settings.h"
#include "game/app/app_startup.h"
#include "game/app/game_clock.h"
#include "game/app/home_scene.h"
#include "game/app/packed_record.h"
#include "game/events/tower/shell_tower_state.h"
#include "game/farm/farm_map_state.h"
#include "game/merge/event/merge_event_screen.h"
#include "game/merge/orders/merge_orders.h"
#include "game/merge/stores/merge_storage.h"
#include "game/progress/mail/mail_inbox_state.h"
#include "game/progress/quests/monthly_quest_state.h"
#include "game/progress/rotation/event_rotation.h"
#include "support/game_test.h"
#include "support/ui_helpers.h"

namespace {

std::string joined(std::size_t n, const std::string& field) {
    std::string out;
    out.reserve(n * (field.size() + 1));
    for (std::size_t i = 0; i < n; ++i) out += (i ? "*" : "") + field;
    return out;
}

// The node at path from the running scene; a nameless node goes by its type, as the runner names it.
engine::Node* reach(std::string_view path) {
    engine::Node* cur = engine::Director::instance().getRunningScene();
    while (cur && !path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view seg = path.substr(0, slash);
        engine::Node* next = nullptr;
        for (const auto& c : cur->getChildren())
            if (c->getName() == seg || (c->getName().empty() && seg == c->typeName())) next = c.get();
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return cur;
}

bool tap(std::string_view path) {
    engine::Node* node = reach(path);
    if (!node) ADD_FAILURE() << "no node at " << path;
    return node && testsupport::tapNode(node);
}

struct Hostile {
    const char* name;
    std::string text;
};

// The hostile texts for a record of n fields.
std::vector<Hostile> hostileTexts(std::size_t n) {
    return {
        {"huge", joined(n, "2147483647")},
        {"lowest", joined(n, "-2147483648")},
        {"minus one", joined(n, "-1")},
        {"beyond 32 bits", joined(n, "99999999999999999999")},
        {"garbage", joined(n, "x%7 ")},
        {"empty fields", joined(n, "")},
        {"too many", joined(3 * n + 5, "0")},
        {"too few", "1*2*3"},
        {"very long", std::string(1 << 20, '9') + "*" + std::string(1 << 20, 'x')},
    };
}

// Every record of a form of its own the game registers; a new one joins this list (the first test says when).
const std::vector<std::string> kStoredFieldKeys = {
    "farm_layer_config", "inbox_mails", "merge_bubbles", "merge_item_claim", "merge_item_unlock", "merge_order_datas", "merge_plate", "merge_plate2", "merge_plate_birth",
    "merge_storage", "merge_storage_birth", "monthly_collected", "monthly_collected_vip", "shell_rewards",
    "tournament_end_stars",
};

class HostileStoredFieldsTest : public testsupport::GameTest, public ::testing::WithParamInterface<std::string> {
protected:
    // A home with nothing queued over it: guides seen, offers shown, every activity ended, the merge
    // event running.
    void storeQuietHome() {
        auto& store = engine::Settings::instance();
        const std::int64_t now = game::gameClockSeconds();
        store.setInt("card_level", 80);
        store.setInt("WelcomePack", 2);
        store.setInt64("last_shell_showtime", now);
        store.setInt64("sales_endtime", now + 1000);
        store.setInt("sales_canshow", 1);
        store.setInt("treasure_wheel_canshow", 1);
        store.setInt("merge_guide", 3);
        store.setInt("medusa_guide", 2);
        store.setString("farm_layer_config", "0*0*12*0*0*0*0*0*0*0*0*0*0*0*0*0*0*0");
        store.setInt("merge_storage_guide", 2);
        store.setInt("level_quest", 1);
        store.setInt("monthly_guide", 9);
        store.setInt64("piggy_endtime", now + 400000);
        store.setInt("piggy_buy", 1);
        store.setInt("piggy_show", 4);
        store.setInt("daily_time_day", game::clockDayOfYear());
        store.setInt("quest_type", 0);
        store.setInt64("quest_end_time", now + 80000);
        store.setInt("quest_finish_count", 999);
        store.setDouble("merge_endtime", static_cast<double>(now + 5'000'000));
        std::vector<std::int32_t> v(game::kActivityRecordLength, 0);
        for (int k = 0; k < game::kActivityCount; ++k)
            v[static_cast<std::size_t>(game::kActivityEndSlot + k)] = static_cast<std::int32_t>(now - 10);
        store.setString("activities_config", game::PackedRecord::format(v));
    }

    // The merge screen, the monthly quest and the mail inbox, each opened from the home and closed.
    void openByTaps() {
        // A damaged farm record starts the farm's guide again: its steps are passed as a player would. A
        // step with nothing on the screen to point at passes on a tap anywhere; a step on the build
        // button passes the tap on to it, which opens the stars popup, closed here.
        auto shown = [](engine::Node* n) {
            for (; n; n = n->getParent())
                if (!n->isVisible()) return false;
            return true;
        };
        for (int step = 0; step < 5; ++step) {
            engine::Node* cover = reach("TutorialGuideLayer/TutorialGuide/Panel_Bg");
            if (!cover || !shown(cover)) break;
            if (engine::Node* button = reach("TutorialGuideLayer/TutorialGuide/Button_Main"); shown(button)) {
                ASSERT_TRUE(tap("TutorialGuideLayer/TutorialGuide/Button_Main"));
            } else {
                testsupport::tapAt(testsupport::worldCentre(cover));
            }
            advance(1.0);
            if (reach("FarmLayerNotEnoughStars")) {
                ASSERT_TRUE(tap("FarmLayerNotEnoughStars/FarmStarsRoot/Panel_Main/Panel_Content/Button_Close"));
            }
            advance(1.0);
        }
        ASSERT_TRUE(tap("EventIcons/MergeEventIcon/MergeEventIcon/Button_Main"));
        advance(2.0);
        ASSERT_TRUE(tap("SceneMerge/SceneMerge/Node_Top/Button_Close"));
        advance(1.0);
        ASSERT_TRUE(tap("BottomIcons/MonthlyQuestIcon/MonthlyQuestIcon/Button_Main"));
        advance(1.0);
        ASSERT_TRUE(tap("LayerMonthlyQuest/MonthlyQuestPanel/Panel_Main/Panel_Content/Button_Close"));
        advance(1.0);
        ASSERT_TRUE(tap("HomeLayout/Panel_Top/root/Button_Setting"));
        advance(1.0);
        ASSERT_TRUE(tap("LayerSetting/SettingRoot/Panel_Main/Button_Inbox"));
        advance(1.0);
        ASSERT_TRUE(tap("LayerInbox/MailInboxPopup/Panel_Main/Panel_Content/Button_Close"));
        advance(1.0);
    }

    // What the taps do not reach: the shell tower's finds, the orders and the storage, read and used.
    static void readTheRest() {
        game::loadShellRewards();
        game::collectShellRewards();
        game::loadMergeOrders();
        game::countMergeOrderItems();
        game::loadStorage();
        game::hasFreeStorageSlot();
        game::mailCount();
        game::monthlyQuestClaimableCount();
        game::loadFarmMapConfig();
        game::prepareFarmMap();
        game::getNextFarmBuildCost();
        game::getFarmChapterTotalCost();
    }
};

TEST(StoredFieldTables, EveryRecordOfItsOwnFormIsRegistered) {
    std::vector<std::string> keys;
    for (const auto& key : game::recordSlotKeys())
        if (!key.starts_with("test_") && !game::recordSlotTable(key)->packed) keys.push_back(key);
    EXPECT_EQ(keys, kStoredFieldKeys);
}

TEST_P(HostileStoredFieldsTest, HomeScreensOpenByTapsAndReadEachFieldInRange) {
    const std::string& key = GetParam();
    const game::RecordSlotTable* table = game::recordSlotTable(key);
    ASSERT_NE(table, nullptr);
    useStoreFile();
    for (const Hostile& h : hostileTexts(table->slots.size())) {
        SCOPED_TRACE(h.name);
        auto& store = engine::Settings::instance();
        store.clearAll();
        storeQuietHome();
        store.setString(key, h.text);
        store.commit();
        clearLog();
        relaunch();
        ASSERT_TRUE(game::AppStartup::instance().applicationDidFinishLaunching());
        advance(2.0);
        openByTaps();
        if (HasFatalFailure()) return;
        readTheRest();
        advance(1.0);
        EXPECT_LE(countLogged("stored record " + key + ":"), 1u) << "one line for a damaged record";
        // What the game wrote back, if anything, reads whole.
        const std::string after = store.getString(key);
        if (after != h.text) {
            game::StoredFields again(key, after);
            EXPECT_FALSE(again.damaged()) << after.substr(0, 200);
        }
        engine::Director::instance().getRunningScene()->removeAllChildren();
        advance(0.1);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRecord, HostileStoredFieldsTest, ::testing::ValuesIn(kStoredFieldKeys),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
