// Every slot the built features fill in the shared registries, seen after a real launch.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/base/process_state.h"
#include "engine/platform/settings.h"
#include "game/app/app_hooks.h"
#include "game/app/app_startup.h"
#include "game/app/home_scene.h"
#include "game/app/popup_routing.h"
#include "game/level/level_end_popups.h"
#include "game/level/level_scene.h"
#include "game/level/ticket_cards.h"
#include "game/progress/rotation/event_rotation.h"
#include "game/progress/guide/guide_overlay.h"
#include "game/progress/guide/guide_steps_state.h"
#include "game/progress/counters/home_counters.h"
#include "game/progress/items/item_inventory.h"
#include "support/game_test.h"

namespace {

// Compares what the features registered with what each one is expected to register. Every registry
// is flattened into one set of "registry: name" strings, and a table lists the strings each
// feature needs, so a check is a plain lookup. The first test launches the app before taking the
// set; the others look at the calls behind activities and guide families, and at how a process
// reset drops entries made by a test. Labels must match exactly, numbers included, so renaming or
// renumbering an entry means changing the table too.
std::set<std::string> filledSlots() {
    // A set loses registration order and merges equal labels, so two entries under one name look
    // like one. These tests can tell that a slot is filled, not how often or in what order.
    std::set<std::string> out;
    // Puts the registry name in front, which keeps equal names apart: "event icon: bingo" and
    // "ticket event: bingo" are different slots. The prefix is part of what the feature table must
    // spell out.
    auto add = [&](const char* registry, const std::vector<std::string>& names) {
        for (const auto& n : names) out.insert(std::string(registry) + ": " + n);
    };
    // Takes the hook list as auto because the lists hold different hook types; all it needs is
    // ordered() and a name on each entry.
    auto hooks = [](const auto& list) {
        std::vector<std::string> names;
        for (const auto& h : list.ordered()) names.push_back(h.name);
        return names;
    };
    // The owner, activity and guide family labels come with their number already in front, as in
    // "63 bingo tickets", so the expected strings carry it as well.
    add("item owner", game::itemOwnerSlots());
    add("activity", game::activitySlots());
    add("guide family", game::guideFamilySlots());
    std::vector<std::string> tags;
    // Tap actions have no name, just a tag, so the number itself becomes the label: tag 12 gives
    // "guide tap action: 12".
    for (int tag : game::guidePanelActionTags()) tags.push_back(std::to_string(tag));
    add("guide tap action", tags);
    add("icon guide", game::iconGuideSlots());
    add("follow-up layer", game::followUpLayerNames());
    // The star balance is a single yes or no, not a list, so a fixed label stands for it. The word
    // villa is written here and does not come from the registry, so it would stay the same if
    // another feature filled the slot.
    if (game::starBalanceRegistered()) out.insert("star balance: villa");
    // From here to the item hooks the lists belong to the home scene and app hooks. Their labels
    // are the names given at registration, with no number in front.
    add("home build step", hooks(game::detail::homeBuildSteps()));
    add("event icon", hooks(game::detail::eventIcons()));
    add("right icon", hooks(game::detail::rightIcons()));
    add("bottom icon", hooks(game::detail::bottomIcons()));
    add("language refresh", hooks(game::detail::languageRefreshes()));
    add("video reward", hooks(game::detail::videoRewards()));
    add("item bought", hooks(game::detail::itemBoughtHooks()));
    std::vector<std::string> layers;
    // Routes are found by asking for each id in turn, and only ids 0 to 99 are asked for. A
    // feature whose popup layer is numbered 100 or higher needs this bound raised, or its label
    // will be reported as not filled.
    for (int id = 0; id < 100; ++id)
        if (game::popupLayerRoute(id)) layers.push_back(std::to_string(id));
    add("popup layer", layers);
    add("popup candidate", game::popupCandidateNames());
    add("purchase group", game::purchaseGroupNames());
    std::vector<std::string> tickets;
    // Ticket events are records with more than a name, so the names are copied out first. They are
    // used as registered, which is why "panda_home" keeps its underscore in the table.
    for (const auto& e : game::ticketEvents()) tickets.push_back(e.name);
    add("ticket event", tickets);
    // Win panels are listed by the name they were registered with, often a layer or node name such
    // as "Node_BingoWin", so the expected label can look unlike the feature's own name.
    add("win panel", game::WinStreakPanel::eventPanelNames());
    add("win credit", game::WinStreakPanel::winCreditNames());
    add("hud binding", game::GameHud::bindingNames());
    return out;
}

// Each built feature and the slots it must fill; a feature that forgets a registration is named here.
struct FeatureSlots {
    // Used only in the failure message, so it need not match any registered name.
    const char* feature;
    // Complete labels in the form filledSlots() builds. One wrong space, letter or number makes
    // the lookup fail although the feature is registered.
    std::vector<const char*> slots;
};

// The check runs one way: each label listed here must be filled, but a filled slot that no row
// mentions passes unnoticed. A new feature therefore needs its own row before this test protects
// it.
const std::vector<FeatureSlots>& builtFeatures() {
    // A row may name slots from several registries, in any order, since each label is looked up
    // alone. Item owners covering a range of items need one label per item, as the merge board row
    // shows with 35 to 51.
    static const std::vector<FeatureSlots> kFeatures = {
        {"star tournament",
         {"activity: 0 star tournament", "win credit: star tournament", "popup layer: 4", "popup candidate: star tournament",
          "event icon: star tournament"}},
        {"run mini game",
         {"activity: 1 run mini game", "ticket event: run mini game", "hud binding: run mini game pool",
          "win panel: RunMiniGameWinTicketPanel", "popup candidate: run restart", "popup candidate: run mini game",
          "purchase group: run mini game ticket packs"}},
        {"magic pair",
         {"activity: 2 magic pair", "guide family: 17 magic pair turn", "popup candidate: magic pair",
          "purchase group: magic pair ticket packs", "ticket event: magic pair", "hud binding: magic pair tickets",
          "win panel: LayerMagicPairProgress", "event icon: magic pair"}},
        {"shell tower",
         {"activity: 3 shell tower", "event icon: shell tower", "popup candidate: shell tower",
          "win panel: Node_ShellTowerWin"}},
        {"monopoly",
         {"activity: 4 monopoly", "item owner: 14 monopoly dice", "popup candidate: monopoly",
          "purchase group: monopoly packs", "event icon: monopoly", "win panel: LayerMonopolyWinTicket"}},
        {"jackpot drop",
         {"activity: 5 jackpot drop", "item owner: 20 jackpot free drops", "popup candidate: jackpot",
          "win panel: Layer_JackpotWinPanel", "event icon: jackpot drop"}},
        {"dice dash",
         {"activity: 6 dice dash", "item owner: 18 dice dash dice", "popup candidate: dice_dash", "popup layer: 1",
          "popup layer: 2", "purchase group: dice dash packs", "event icon: dice dash", "win panel: LayerDiceDashStatus"}},
        {"treasure wheel",
         {"activity: 7 treasure wheel", "popup layer: 12", "popup candidate: treasure wheel",
          "purchase group: treasure wheel spin", "event icon: treasure wheel"}},
        {"wish wheel",
         {"activity: 8 wish wheel", "ticket event: wish wheel", "hud binding: wish wheel pool",
          "win panel: Node_WishWheelWin", "event icon: wish wheel", "purchase group: wish wheel pack"}},
        {"treasure express",
         {"activity: 9 treasure express", "guide family: 15 treasure express", "ticket event: treasure express",
          "hud binding: treasure express pool", "win panel: Node_TreasureExpressWin", "event icon: treasure express",
          "icon guide: treasure express", "purchase group: treasure express train"}},
        {"magical sale",
         {"activity: 10 magical sale", "win credit: magical sale star", "popup layer: 13", "popup candidate: magical sale",
          "purchase group: magical sale pack", "event icon: magical sale"}},
        {"flower sale",
         {"activity: 11 flower sale", "popup layer: 14", "popup candidate: flower sale", "purchase group: flower sale packs",
          "event icon: flower sale"}},
        {"piggy bank",
         {"popup layer: 6", "popup candidate: piggy bank", "purchase group: piggy bank", "event icon: piggy bank"}},
        {"jigsaw",
         {"activity: 12 jigsaw", "guide family: 10 jigsaw", "popup layer: 15", "purchase group: jigsaw dice packs",
          "event icon: jigsaw", "icon guide: jigsaw", "win panel: LayerJigsawWin"}},
        {"dice journey",
         {"activity: 13 dice journey", "item owner: 32 journey dice", "guide family: 2 dice journey",
          "guide family: 3 journey task", "guide family: 4 journey balloon", "popup candidate: dice journey",
          "event icon: dice journey", "purchase group: dice journey packs", "win panel: LayerAsiaJourneyWinPanel"}},
        {"deals chain",
         {"activity: 14 deals chain", "popup candidate: deals chain", "event icon: deals chain",
          "purchase group: deals chain deal"}},
        {"car race",
         {"activity: 15 car race", "win credit: car race", "popup layer: 18", "popup layer: 19",
          "popup candidate: car race start", "popup candidate: car race", "event icon: car race",
          "home build step: car race gain"}},
        {"super roulette",
         {"activity: 16 super roulette", "guide family: 11 super roulette", "purchase group: super roulette 10x",
          "popup layer: 20", "popup candidate: super roulette", "ticket event: super roulette",
          "hud binding: super roulette pool", "win panel: Node_SuperRouletteWin", "event icon: super roulette"}},
        {"snowman rider",
         {"activity: 17 snowman rider", "guide family: 6 snowman rider", "ticket event: snowman rider",
          "hud binding: snowman rider pool", "win panel: SnowmanRiderWinTicketPanel", "event icon: snowman rider",
          "icon guide: snowman rider", "purchase group: snowman rider rewards"}},
        {"panda home",
         {"activity: 18 panda home", "item owner: 52 panda home tickets", "guide family: 14 panda home",
          "guide tap action: 12", "icon guide: panda home", "event icon: panda home", "hud binding: panda home pool",
          "ticket event: panda_home", "win panel: Layer_PandaHomeWinTickets", "purchase group: panda home pack"}},
        {"egg smash",
         {"activity: 19 egg smash", "item owner: 53 egg smash tickets", "guide family: 7 egg smash",
          "ticket event: egg smash", "hud binding: egg smash counter", "win panel: Node_EggSmashWin",
          "event icon: egg smash", "icon guide: egg smash", "popup candidate: egg smash",
          "purchase group: egg smash shop offers"}},
        {"panda maze",
         {"activity: 20 panda maze", "item owner: 56 panda maze tickets", "item owner: 57 panda maze lives",
          "item owner: 58 panda maze pumpkins", "item owner: 60 panda maze candies", "guide family: 0 panda maze",
          "ticket event: panda maze", "hud binding: panda maze pool", "win panel: PandaMazeWinTicketPanel",
          "event icon: panda maze", "icon guide: panda maze", "guide tap action: 15", "guide tap action: 16",
          "popup candidate: panda maze", "purchase group: panda maze packs"}},
        {"santa",
         {"activity: 21 santa", "item owner: 61 santa tickets", "guide family: 9 santa", "ticket event: santa",
          "hud binding: santa pool", "win panel: Node_SantaWin", "event icon: santa", "icon guide: santa",
          "guide tap action: 17", "purchase group: santa pack"}},
        {"home decoration",
         {"activity: 22 home event", "item owner: 62 home tickets", "guide family: 12 home first",
          "guide family: 13 home second", "guide tap action: 18", "guide tap action: 19", "guide tap action: 20",
          "guide tap action: 21", "icon guide: home event", "event icon: home decoration", "hud binding: home tickets",
          "ticket event: home", "win panel: Layer_DecorateHomeProgress", "purchase group: home shop pack",
          "purchase group: home moments packs"}},
        {"bingo",
         {"activity: 23 bingo", "item owner: 63 bingo tickets", "guide family: 5 bingo", "guide tap action: 22",
          "icon guide: bingo", "event icon: bingo", "hud binding: bingo pool", "ticket event: bingo",
          "win panel: Node_BingoWin", "guide tap action: 23", "purchase group: bingo shop packs",
          "purchase group: bingo gift card"}},
        {"open box",
         {"activity: 24 open box", "item owner: 64 open box tickets", "item owner: 65 open box keys",
          "guide family: 1 open box", "ticket event: open box", "hud binding: open box pool",
          "win panel: Node_OpenBoxWin", "purchase group: open box sale", "event icon: open box",
          "icon guide: open box", "guide tap action: 24", "guide tap action: 25"}},
        {"adventure pass",
         {"activity: 25 adventure pass", "guide family: 8 adventure pass", "follow-up layer: adventure pass",
          "popup layer: 22", "event icon: adventure pass", "icon guide: adventure pass", "guide tap action: 26"}},
        {"farm",
         {"item owner: 67 farm exp", "item owner: 68 farm cash", "guide family: 18 farm", "guide tap action: 27",
          "guide tap action: 28", "guide tap action: 29", "home build step: farm map", "bottom icon: farm",
          "bottom icon: farm timer", "bottom icon: farm station", "bottom icon: farm chapters", "ticket event: farm",
          "hud binding: farm tickets", "win credit: farm tickets"}},
        {"merge board",
         {"item owner: 35 merge board item", "item owner: 36 merge board item", "item owner: 37 merge board item",
          "purchase group: merge stores", "item owner: 38 merge board item", "item owner: 39 merge board item", "item owner: 40 merge board item",
          "item owner: 41 merge board item", "item owner: 42 merge board item", "item owner: 43 merge board item",
          "item owner: 44 merge board item", "item owner: 45 merge chest 0", "item owner: 46 merge chest 1",
          "item owner: 47 merge chest 2", "item owner: 48 merge rubies", "item owner: 49 merge board item",
          "item owner: 50 merge board item", "item owner: 51 merge board item", "guide family: 16 merge intro"}},
        {"villa", {"star balance: villa", "home build step: villa", "popup candidate: villa guide"}},
        {"level play", {"home build step: level entry", "popup layer: 5", "hud binding: booster buttons"}},
        {"coins and store",
         {"home build step: coin counter", "hud binding: coin counter", "purchase group: coin packs",
          "purchase group: bundles", "right icon: free coins", "video reward: free coins"}},
        {"lives", {"home build step: lives counter"}},
        {"chests", {"home build step: progress chests", "language refresh: progress chests"}},
        {"quests",
         {"home build step: quest widget", "bottom icon: monthly quest", "language refresh: monthly quest icon",
          "popup layer: 3"}},
        {"guide", {"home build step: guide overlay", "popup candidate: guide steps", "guide tap action: 4"}},
        {"level pass",
         {"right icon: level pass", "language refresh: level pass icon", "popup layer: 0",
          "popup candidate: level pass season over"}},
        {"sales",
         {"right icon: sales", "popup candidate: sales", "purchase group: sales", "popup layer: 7", "popup layer: 8",
          "popup layer: 10", "popup layer: 11", "popup layer: 21", "popup layer: 25"}},
        {"welcome pack", {"popup candidate: welcome pack", "purchase group: welcome pack", "popup layer: 26"}},
        {"exclusive offer", {"popup layer: 9"}},
        {"daily harvest", {"popup candidate: daily harvest"}},
        {"video coin offer", {"popup candidate: video coin offer", "video reward: video coin offer"}},
        {"home counters",
         {"home build step: settings button", "home build step: coin bonus icon", "home build step: star counter"}},
        {"level hud", {"hud binding: card run bar", "hud binding: star progress"}},
        {"event rotation", {"home build step: event rotation"}},
    };
    // The list is a function static, built on the first call and alive until the program ends, so
    // returning a reference is enough.
    return kFeatures;
}

// Adds nothing to the shared game fixture; the name only groups the tests.
class RegistrySlotsTest : public testsupport::GameTest {};

TEST_F(RegistrySlotsTest, EveryBuiltFeatureFillsItsSlotsInTheLaunchedGame) {
    // Stored before the launch, so whatever reads the level during startup already sees 40.
    engine::Settings::instance().setInt("card_level", 40);
    ASSERT_TRUE(game::AppStartup::instance().applicationDidFinishLaunching());
    // Gives the launch time to bring up its first scene, which the next check needs.
    advance(1.0);
    // Stops the test if no home scene came up. Going on would blame every feature whose slots
    // depend on it and hide the real cause.
    ASSERT_NE(game::HomeScene::current(), nullptr);
    // Taken once, after the launch, so all features are judged against the same state.
    const std::set<std::string> filled = filledSlots();
    // The checks in this loop do not stop at the first failure, so one run names every gap, for
    // example: bingo does not fill "activity: 23 bingo".
    for (const auto& f : builtFeatures())
        for (const char* slot : f.slots) EXPECT_TRUE(filled.count(slot)) << f.feature << " does not fill \"" << slot << "\"";
}

// The rotation opens a window for every row; a row with no calls would run an event nobody shows.
TEST_F(RegistrySlotsTest, EveryActivityRowAndGuideFamilyHasItsCalls) {
    for (int kind = 0; kind < game::kActivityCount; ++kind) {
        const game::ActivitySpec* spec = game::activitySpec(kind);
        // Must be an ASSERT, because the lines below read through the pointer.
        ASSERT_NE(spec, nullptr);
        // Every activity has to be able to say how much time is left. The casts and checks here
        // ask only whether a function is set; none of them is called.
        EXPECT_TRUE(spec->timeLeft) << "activity " << kind;
        // Compared for equality, so it holds both ways: an activity other than the jackpot fails
        // without a reset, and the jackpot fails if it gains one.
        EXPECT_EQ(static_cast<bool>(spec->reset), kind != game::kActivityJackpot) << "activity " << kind;
        // Only the tournament has a start call. Giving another activity one means changing this
        // line as well.
        EXPECT_EQ(static_cast<bool>(spec->start), kind == game::kActivityTournament) << "activity " << kind;
    }
    for (int f = 0; f <= static_cast<int>(game::GuideFamily::PairTurn); ++f) {
        // The lookup returns a reference, not a pointer, so the two functions are what shows
        // whether the family was filled in.
        const auto& family = game::guideFamily(static_cast<game::GuideFamily>(f));
        // Progress must be both readable and writable; having one of the two is not enough.
        EXPECT_TRUE(family.progress && family.setProgress) << "guide family " << f;
    }
}

// What a test registers over a feature's slot is gone at the next process reset; the feature's own is back.
TEST_F(RegistrySlotsTest, TestRegistrationsGoAtResetAndTheProgramsStay) {
    // The same number as in the label "item owner: 63 bingo tickets" checked below, so the fake
    // lands on the slot the bingo feature already fills.
    constexpr int kBingoTickets = 63;
    // The fake owner adds to this local through a reference, so it must not be called after the
    // test ends. The reset further down removes it while the local is still alive.
    int faked = 0;
    // Registers over an owner that is already there: the newer entry takes the calls, which the
    // count of 2 below proves.
    game::registerItemOwner(kBingoTickets, {"fake", [&](int n) { faked += n; }});
    // The fake activity has a fixed time left and no reset or start; the name is what the later
    // lookup cares about. While it is in place the slot would not be listed as "23 bingo".
    game::registerActivity({game::kActivityBingo, "fake", [] { return 5; }});
    game::registerGuideFamily(game::GuideFamily::Bingo, {"fake", [] { return 0; }, [](int) {}});
    // Goes through the public call, not the fake itself, so it shows that item counts are really
    // routed to the registered owner.
    game::addItemCount(kBingoTickets, 2);
    EXPECT_EQ(faked, 2);
    // Everything before this line runs with the fakes and everything after with the features' own
    // entries, with no unregister call in between.
    engine::resetProcessState();
    // Read again after the reset, since a set taken earlier would still show the fake names.
    const std::set<std::string> filled = filledSlots();
    // One label for each of the three registries changed above. Finding the original name shows
    // that the old entry came back and the slot was not just emptied.
    for (const char* slot : {"item owner: 63 bingo tickets", "activity: 23 bingo", "guide family: 5 bingo"})
        EXPECT_TRUE(filled.count(slot)) << slot;
    // Names alone could be right while calls still went to the fake. Adding 3 must leave the local
    // at 2; a fake still in place would make it 5.
    game::addItemCount(kBingoTickets, 3);
    EXPECT_EQ(faked, 2);
}

}  // namespace
