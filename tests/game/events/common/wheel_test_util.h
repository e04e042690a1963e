// Shared ground of the wheel screens' tests: a quiet home scene at level 35 and taps that must reach their node.
#pragma once
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "../../progress/progress_test_util.h"
#include "engine/core/director.h"
#include "engine/core/notifications.h"
#include "engine/input/node_tap.h"
#include "engine/nodes/node.h"
#include "game/app/home_scene.h"
#include "game/progress/harvest/daily_harvest_state.h"
#include "game/progress/rotation/event_rotation.h"
#include "support/ui_helpers.h"

namespace wheel_test {

// A tap that must reach the node (itself or a child takes it): a covered or disabled button fails.
inline ::testing::AssertionResult tap(const engine::Node* node) {
    if (!node) return ::testing::AssertionFailure() << "no node";
    const std::string name = engine::nodePath(node);
    const engine::NodeTouch tapped = engine::tapNodeCentre(const_cast<engine::Node*>(node));
    if (tapped.reached()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << name << " " << tapped.problem();
}
inline ::testing::AssertionResult tap(std::string_view path, engine::Node* root) {
    engine::Node* n = testsupport::nodeAt(path, root);
    if (!n) return ::testing::AssertionFailure() << "no node at " << path;
    return tap(n);
}

class WheelScreenTest : public progress_test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        store().setInt("card_level", 35);
        store().setInt("merge_guide", 3);
        store().setInt("gold_count", 0);
        // Home's other first-visit popups are taken as seen.
        game::markDailyHarvestShown();
        store().setInt("WelcomePack", 1);
        store().setInt("level_quest", 1);
        store().setInt("monthly_guide", 9);
        store().setInt("sales_endtime", static_cast<int>(now() + 1000));
        store().setInt("sales_canshow", 1);
        // The piggy bank bought out in a running period: no fill after wins, no icon.
        store().setInt("piggy_endtime", static_cast<int>(now() + 400000));
        store().setInt("piggy_buy", 1);
        store().setInt("piggy_show", 4);
        // Every run just over: no other event opens over home or starts again; a test opens its own.
        for (int kind = 0; kind < 26; ++kind) game::setActivityEndTime(kind, now() - 10);
    }
    void TearDown() override {
        engine::Notifications::instance().setPostHook({});
        engine::Director::instance().end();
        StateTest::TearDown();
    }
    game::HomeScene* enterHome(int entryKind = 0) {
        game::HomeScene::setEntryKind(entryKind);
        auto home = game::createHomeScene();
        engine::Director::instance().replaceSceneNow(home);
        home_ = home.get();
        return home_;
    }
    game::HomeScene* home_ = nullptr;
};

}  // namespace wheel_test
