// Binds the booster buttons, card-run bar, star progress, coin counter and table counter to the
// level's HUD, and fills level play's card-run and star slots.
#include "engine/scenefiles/scene_loader.h"
#include "game/app/string_pool.h"
#include "game/level/level_links.h"
#include "game/level/level_scene.h"
#include "game/progress/hud/card_run_bar.h"
#include "game/progress/items/coin_counter.h"
#include "game/app/game_config_store.h"
#include "game/progress/guide/guide_overlay.h"
#include "game/progress/hud/level_buttons.h"
#include "game/progress/hud/level_counters.h"
#include "game/progress/hud/star_progress.h"

namespace game {
namespace {
constexpr int kWildSceneEntry = 203;
constexpr int kUndoSceneEntry = 73;
constexpr int kAddCardsSceneEntry = 212;
constexpr int kGoalSceneEntry = 308;
constexpr int kQuitSceneEntry = 218;
constexpr const char* kCoinsScene = "level/hud_coins.csb";
constexpr int kBindingOrder = 10;

// Places of the widgets in the HUD's 1280 x 720 layout, right of the open pile.
constexpr engine::Vec2 kWildPos{880, 100};
constexpr engine::Vec2 kUndoPos{1010, 100};
constexpr engine::Vec2 kAddCardsPos{1140, 100};
constexpr engine::Vec2 kGoalPos{1180, 560};
constexpr engine::Vec2 kQuitPos{70, 660};

// Null comes back for a missing holder or a scene that does not load, so each caller's if simply
// leaves that widget out. The pointer returned does not own the node: the local reference ends
// here and the node lives on as the holder's child.
engine::Node* placeScene(const std::string& file, engine::Node* holder, engine::Vec2 pos, const char* name) {
    if (!holder) return nullptr;
    engine::RefPtr<engine::Node> root = engine::loadSceneFile(file);
    if (!root) return nullptr;
    root->setPosition(pos);
    holder->addChild(root, 0, name);
    return root.get();
}

void bindButtons(GameHud& hud, LevelScene& scene) {
    engine::Node* holder = hud.holder("Node_Buttons");
    if (!holder) return;
    // The quit widget takes the place of the display's plain quit button.
    QuitLevelButton* quit = nullptr;
    engine::Node* plainQuit = engine::findChild(hud.layout(), "Button_Quit");
    // The plain button's place in the layout wins; kQuitPos serves only when the layout has no
    // such button.
    const engine::Vec2 quitPos = plainQuit ? plainQuit->getPosition() : kQuitPos;
    if (auto* root = placeScene(poolString(kQuitSceneEntry), holder, quitPos, "QuitLevelRoot"))
        if (auto q = attachQuitLevelButton(root, holder)) {
            // The hooks registered below find the widgets by these names among the direct children
            // of Node_Buttons, so a name changed here must be changed there too.
            q->setName("QuitLevelButton");
            q->setTable(&scene.table());
            // The scene is captured as a bare pointer, so it has to outlive every release of this
            // button.
            q->setOnQuit([s = &scene] { s->onQuitPressed(); });
            // Attaching leaves the button at frame 0 and marked as not shown; this call plays it
            // in.
            q->showQuitLevelButton();
            quit = q.get();
            // Hidden only once the replacement is attached, so a scene that fails to load leaves
            // the plain button on screen.
            if (plainQuit) plainQuit->setVisible(false);
        }
    if (auto* root = placeScene(poolString(kWildSceneEntry), holder, kWildPos, "WildCardRoot"))
        if (auto wild = attachWildCardButton(root, holder)) {
            wild->setName("WildCardButton");
            wild->setTable(&scene.table());
        }
    if (auto* root = placeScene(poolString(kUndoSceneEntry), holder, kUndoPos, "UndoRoot"))
        if (auto undo = attachUndoButton(root, holder)) {
            undo->setName("UndoButton");
            undo->setTable(&scene.table());
            undo->showUndoButton();
        }
    if (auto* root = placeScene(poolString(kAddCardsSceneEntry), holder, kAddCardsPos, "AddCardsRoot"))
        if (auto add = attachAddCardsButton(root, holder)) {
            add->setName("AddCardsButton");
            add->setTable(&scene.table());
            // This is why the quit button is bound first. The pointer may be null when that widget
            // was not made, and AddCardsButton tests it before use.
            add->setQuitButton(quit);
            add->showAddCardsButton();
        }
    if (auto* root = placeScene(poolString(kGoalSceneEntry), holder, kGoalPos, "LevelGoalRoot"))
        if (auto goal = attachLevelGoalCounter(root, holder)) {
            goal->setName("LevelGoalCounter");
            goal->highlightLevelGoal(false);
        }
}

void bindCardRun(GameHud& hud, LevelScene& scene) {
    engine::Node* holder = hud.holder("Node_CardRun");
    if (!holder) return;
    // The theme is read when the HUD is bound, so a later theme change does not swap the scene of
    // a bar already in place.
    if (auto* root = placeScene(cardRunSceneFile(GameConfigStore::ui_theme), holder, {0, 0}, "CardRunRoot"))
        if (auto bar = attachCardRunBar(root, &hud)) {
            bar->setName("CardRunBar");
            // The card-run links below reach the bar through currentCardRunBar(), not by its name.
            bar->makeCurrent();
            bar->setTable(&scene.table());
        }
}

void bindStars(GameHud& hud, LevelScene&) {
    engine::Node* holder = hud.holder("Node_Stars");
    // The holder needs no test of its own here, because placeScene returns null for a null holder.
    if (auto* root = placeScene(starProgressSceneFile(GameConfigStore::ui_theme), holder, {0, 0}, "StarRoot"))
        if (auto stars = attachLevelStarProgress(root, holder)) stars->setName("LevelStarProgress");
}

void bindCoins(GameHud& hud, LevelScene&) {
    engine::Node* holder = hud.holder("Node_Coins");
    if (auto* root = placeScene(kCoinsScene, holder, {0, 0}, "CoinRoot")) attachCoinCounter(root, holder, false);
}

// Initialising this constant runs the registrations as part of static initialisation, with no call
// from elsewhere. The registries and levelLinks() must therefore be usable that early. The value
// itself is just what the lambda needs to initialise something.
const bool kRegistered = [] {
    GameHud::registerBinding(kBindingOrder, "coin counter", bindCoins);
    GameHud::registerBinding(kBindingOrder, "booster buttons", bindButtons);
    GameHud::registerBinding(kBindingOrder, "card run bar", bindCardRun);
    GameHud::registerBinding(kBindingOrder, "star progress", bindStars);
    // The widgets are bound before the level file loads: prices, star markers and the table
    // counter follow each deal.
    LevelScene::registerDealtHook(kBindingOrder, "hud widgets", [](LevelScene& scene) {
        GameHud* hud = scene.hud();
        if (!hud) return;
        // Each widget is looked up afresh on every deal, and a missing name or another type gives
        // null, so a HUD that lacks some of them still refreshes the rest.
        if (engine::Node* buttons = hud->holder("Node_Buttons")) {
            if (auto* w = dynamic_cast<WildCardButton*>(buttons->getChildByName("WildCardButton"))) w->refreshWildCardButton();
            if (auto* u = dynamic_cast<UndoButton*>(buttons->getChildByName("UndoButton"))) u->refreshUndoButton();
            if (auto* a = dynamic_cast<AddCardsButton*>(buttons->getChildByName("AddCardsButton")))
                a->refreshAddCardsButton();
            // With 3 tables the counter shows 3 while currentTable() is 0 and 1 while it is 2.
            if (auto* g = dynamic_cast<LevelGoalCounter*>(buttons->getChildByName("LevelGoalCounter"))) {
                g->refreshLevelGoalCounter();
                // The tables still to clear, this one included.
                g->setLevelGoalCount(scene.table().tableCount() - scene.table().currentTable());
            }
        }
        if (LevelStarProgress* stars = getLevelStarProgress()) stars->placeStarMarkers();
    });
    // The draw pile empty again after a paid draw: the extra cards and the quit button come back.
    LevelScene::registerTableChangedHook(kBindingOrder, "extra cards back", [](LevelScene& scene) {
        // The hook acts only when the stock is empty. It may run many times in that state, as both
        // show methods return at once when their button is already shown.
        if (!scene.table().stock().empty()) return;
        GameHud* hud = scene.hud();
        engine::Node* buttons = hud ? hud->holder("Node_Buttons") : nullptr;
        if (!buttons) return;
        // These two calls reverse what AddCardsButton::onRelease hid after a draw.
        if (auto* q = dynamic_cast<QuitLevelButton*>(buttons->getChildByName("QuitLevelButton"))) q->showQuitLevelButton();
        if (auto* a = dynamic_cast<AddCardsButton*>(buttons->getChildByName("AddCardsButton"))) a->showAddCardsButton();
    });
    // Each card-run link asks for the current bar when it is called and keeps no pointer, so the
    // links stay good when another bar becomes current, and do nothing when there is none.
    LevelLinks& links = levelLinks();
    links.advanceCardRun = [](int suitKind) {
        CardRunBar* bar = currentCardRunBar();
        if (!bar) return;
        // The step comes first, so the length read below already counts this card.
        bar->advanceCardRun(suitKind);
        // The second card of a run: the bar is filling, the moment its guide explains it.
        if (bar->run().length != 2) return;
        // Only a length of exactly 2 gets this far, so the third card does not ask for the guide;
        // undoing the second card and playing another asks again.
        auto* scene = LevelScene::current();
        auto* guide = scene ? dynamic_cast<TutorialGuideLayer*>(scene->guideOverlay()) : nullptr;
        // A guide already on screen is left alone, and the streak guide needs the bar's root to
        // work with.
        if (guide && !guide->isVisible() && bar->root()) guide->showStreakGuide(bar->root());
    };
    links.undoCardRunStep = [] {
        if (CardRunBar* bar = currentCardRunBar()) bar->undoCardRunStep();
    };
    links.breakCardRun = [] {
        if (CardRunBar* bar = currentCardRunBar()) bar->breakCardRun();
    };
    links.resetCardRun = [] {
        if (CardRunBar* bar = currentCardRunBar()) bar->resetCardRun();
    };
    // Level play reads the star flag through this slot, which takes the function directly and
    // needs no bar.
    links.levelStars = getLevelStarProgressFlag;
    return true;
}();
}  // namespace
}  // namespace game
