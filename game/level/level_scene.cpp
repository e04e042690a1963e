// The level screen: deal, card nodes, HUD, and the way to the level's end.
#include "game/level/level_scene.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/director.h"
#include "engine/nodes/sprite.h"
#include "engine/platform/log.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/app/app_hooks.h"
#include "game/app/home_scene.h"
#include "game/app/java_bridge.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/level/level_end_popups.h"
#include "game/level/level_file.h"
#include "game/level/level_links.h"
#include "game/level/level_retry_popup.h"
#include "game/level/ticket_cards.h"

namespace game {

namespace {

// Runs one level screen from the deal to its end. LevelScene::init builds the HUD, deals the table
// and makes the card nodes; after that, taps go to the CardTable, whose events return through
// onTableEvent to refresh nodes and piles, run hooks or open the end popups. Features plug in
// through static lists of HUD bindings and hooks, which must be filled before a screen is built to
// take part in its construction. The ended_ flag and the table's isForbid close play once the
// level is won or lost.
LevelScene* gCurrent = nullptr;
// Read by the next screen's init and then cleared, even when the deal failed, so a choice never
// reaches a second level.
BoosterSelection gNextBoosters{};

struct BindingReg {
    int order;
    std::string name;
    GameHud::Binding bind;
};
// A function-local static is built on first use, so a registration made while another file's
// statics are initialised still finds a constructed list.
std::vector<BindingReg>& bindings() {
    static std::vector<BindingReg> b;
    return b;
}
struct DealtReg {
    int order;
    std::string name;
    LevelScene::DealtHook hook;
};
std::vector<DealtReg>& dealtHooks() {
    static std::vector<DealtReg> h;
    return h;
}
std::vector<DealtReg>& tableChangedHooks() {
    static std::vector<DealtReg> h;
    return h;
}
LevelScene::DealtHook& missedTapHook() {
    static LevelScene::DealtHook hook;
    return hook;
}
std::vector<DealtReg>& tableAside() {
    static std::vector<DealtReg> h;
    return h;
}
LevelScene::DealtHook& missedAside() {
    static LevelScene::DealtHook hook;
    return hook;
}

LevelScene::OverlayFactory& overlayFactory() {
    static LevelScene::OverlayFactory f;
    return f;
}
constexpr int kGuideDepth = 5;

// The same depth as the HUD: a popup's place above it rests on being added later.
constexpr int kPopupZ = 0;
constexpr int kWinPanelZ = 10;
constexpr int kReturnHomeEntryKind = 1;

// The constant exists for its initialiser, which hands over the scene factory during static
// initialisation.
const bool kFactory = [] {
    setLevelSceneFactory([]() -> engine::RefPtr<engine::Scene> { return LevelScene::create(); });
    return true;
}();

}  // namespace

// ---- GameHud ----

bool GameHud::registerBinding(int order, std::string name, Binding bind) {
    auto& b = bindings();
    b.push_back({order, std::move(name), std::move(bind)});
    // The stable sort keeps bindings of equal order in the order they were registered.
    std::stable_sort(b.begin(), b.end(), [](const BindingReg& x, const BindingReg& y) { return x.order < y.order; });
    return true;
}

std::vector<std::string> GameHud::bindingNames() {
    std::vector<std::string> out;
    for (const auto& b : bindings()) out.push_back(b.name);
    return out;
}

namespace {
// Room for one saved set: setting aside twice without a restore between replaces the saved entries
// with those registered since.
std::vector<BindingReg> gBindingsAside;
std::vector<DealtReg> gDealtAside;
LevelScene::OverlayFactory gOverlayAside;
}  // namespace

void GameHud::setBindingsAside() {
    gBindingsAside = std::move(bindings());
    // A moved-from vector has no promised content, so clear() is what makes the list surely empty.
    bindings().clear();
}

void GameHud::restoreBindings() {
    // Replaces the list, so bindings added since setBindingsAside are dropped.
    bindings() = std::move(gBindingsAside);
    gBindingsAside.clear();
}

void GameHud::fitTable(const std::vector<CardNode*>& cards) {
    if (!table_) return;
    // Back to full size and home first: the pivot below is measured from this state, and a table
    // that fits must lose the shrink of the one before.
    table_->setScale(1);
    table_->setPosition(tableHome_);
    float bottom = std::numeric_limits<float>::max(), top = std::numeric_limits<float>::lowest();
    for (const CardNode* c : cards) {
        // fabs keeps the half height positive for a card flipped by a negative scale. The sum
        // takes the node's position as the card's centre.
        const float half = c->getContentSize().height * std::fabs(c->getScaleY()) / 2;
        bottom = std::min(bottom, c->getPositionY() - half);
        top = std::max(top, c->getPositionY() + half);
    }
    const float limit = table_->getContentSize().height;
    // With no cards the bounds are still the float extremes; a limit at or under the lowest edge
    // would give a zero or negative scale.
    if (cards.empty() || top <= limit || top <= bottom || limit <= bottom) return;
    // With bottom 100, top 1300 and limit 1000 the scale is 900 / 1200 = 0.75, and the top edge
    // lands at 100 + 1200 x 0.75 = 1000.
    const float scale = (limit - bottom) / (top - bottom);
    const engine::Vec2 pivot(table_->getContentSize().width / 2, bottom);
    // Where the pivot falls in the parent is taken before and after scaling, and the table is
    // moved by the difference. The lowest edge thus stays put whatever the table's anchor point
    // is.
    const engine::Vec2 before = table_->getNodeToParentTransform().apply(pivot);
    table_->setScale(scale);
    const engine::Vec2 after = table_->getNodeToParentTransform().apply(pivot);
    table_->setPosition(tableHome_ + (before - after));
}

engine::RefPtr<GameHud> GameHud::create(LevelScene* scene) {
    engine::RefPtr<GameHud> hud(new GameHud());
    if (!hud->init(scene)) return nullptr;
    return hud;
}

bool GameHud::init(LevelScene* scene) {
    ensureCardSheet();
    engine::LoadedScene loaded = engine::loadSceneWithTimeline("level/game_hud.csb");
    if (!loaded) return false;
    layout_ = loaded.root;
    setContentSize(layout_->getContentSize());
    addChild(layout_.get());
    table_ = engine::findChild(layout_.get(), "Node_Table");
    if (table_) tableHome_ = table_->getPosition();
    stock_ = engine::findChildAs<engine::ui::Button>(layout_.get(), "Button_Stock");
    open_ = engine::findChild(layout_.get(), "Node_Open");
    if (stock_) {
        stockText_ = stock_->getTitleRenderer();
        // The scene is captured as a bare pointer because it owns this HUD; a counted reference
        // would form a cycle and keep both alive.
        stock_->addClickEventListener([scene](engine::Ref*) {
            if (scene->table().drawFromStock()) playSoundEffect("card_draw");
        });
    }
    if (auto* quit = engine::findChildAs<engine::ui::Button>(layout_.get(), "Button_Quit"))
        quit->addClickEventListener([scene](engine::Ref*) { scene->onQuitPressed(); });
    if (auto* level = engine::findChildAs<engine::ui::Text>(layout_.get(), "Text_Level"))
        level->setString(std::to_string(scene->levelNumber()));
    // Bindings run once the layout pointers are set, but before the scene has stored this HUD and
    // dealt its table: they must use the GameHud they are given, as scene.hud() is still null.
    for (const auto& b : bindings())
        if (b.bind) b.bind(*this, *scene);
    resetForRestart();
    return true;
}

engine::Node* GameHud::holder(const std::string& name) const { return engine::findChild(layout_.get(), name); }

void GameHud::refreshPiles(const CardTable& table) {
    if (stock_) stock_->setVisible(!table.stock().empty());
    if (stockText_) stockText_->setString(std::to_string(table.stock().size()));
    // A missing node, or one that is not a Sprite, gives null and leaves the open card undrawn.
    auto* top = open_ ? dynamic_cast<engine::Sprite*>(open_->getChildByName("Sprite_Open")) : nullptr;
    if (!top) return;
    top->setVisible(!table.openPile().empty());
    if (table.openPile().empty()) return;
    const PileCard& p = table.openPile().back();
    // Suit 2 with rank 11 gives "level/card_2_11.png"; a wild card ignores both numbers.
    top->setSpriteFrame(p.wild ? std::string("level/card_wild.png")
                               : "level/card_" + std::to_string(p.suit) + "_" + std::to_string(p.rank) + ".png");
}

void GameHud::resetForRestart() { resetPendingTickets(); }

// ---- LevelScene ----

BoosterSelection& LevelScene::nextBoosters() { return gNextBoosters; }

void LevelScene::setGuideOverlayFactory(OverlayFactory f) { overlayFactory() = std::move(f); }

bool LevelScene::registerTableChangedHook(int order, std::string name, DealtHook hook) {
    auto& h = tableChangedHooks();
    h.push_back({order, std::move(name), std::move(hook)});
    std::stable_sort(h.begin(), h.end(), [](const DealtReg& a, const DealtReg& b) { return a.order < b.order; });
    return true;
}

void LevelScene::setMissedTapHook(DealtHook hook) { missedTapHook() = std::move(hook); }

bool LevelScene::registerDealtHook(int order, std::string name, DealtHook hook) {
    auto& h = dealtHooks();
    h.push_back({order, std::move(name), std::move(hook)});
    std::stable_sort(h.begin(), h.end(), [](const DealtReg& a, const DealtReg& b) { return a.order < b.order; });
    return true;
}

void LevelScene::setHooksAside() {
    gDealtAside = std::move(dealtHooks());
    dealtHooks().clear();
    tableAside() = std::move(tableChangedHooks());
    tableChangedHooks().clear();
    missedAside() = std::move(missedTapHook());
    // A moved-from std::function may still hold a target, so it is emptied explicitly for the null
    // checks made before a call.
    missedTapHook() = nullptr;
    gOverlayAside = std::move(overlayFactory());
    overlayFactory() = nullptr;
}

void LevelScene::restoreHooks() {
    dealtHooks() = std::move(gDealtAside);
    gDealtAside.clear();
    tableChangedHooks() = std::move(tableAside());
    tableAside().clear();
    missedTapHook() = std::move(missedAside());
    missedAside() = nullptr;
    overlayFactory() = std::move(gOverlayAside);
    gOverlayAside = nullptr;
}

void LevelScene::runDealtHooks() {
    // A hook must not register another dealt hook from here: the push and the sort would
    // invalidate this loop.
    for (const auto& h : dealtHooks())
        if (h.hook) h.hook(*this);
}
LevelScene* LevelScene::current() { return gCurrent; }

engine::RefPtr<LevelScene> LevelScene::create() {
    engine::RefPtr<LevelScene> s(new LevelScene());
    if (!s->init()) return nullptr;
    return s;
}

LevelScene::~LevelScene() {
    // A newer screen may have become current before this one is destroyed; its pointer must stay.
    if (gCurrent == this) gCurrent = nullptr;
}

bool LevelScene::init() {
    if (!BaseGameScene::init()) return false;
    // Set before the HUD is built, so that bindings can already reach the screen through
    // current().
    gCurrent = this;
    setName("LevelScene");
    // The HUD writes the level number while it is built, so the level must be known first.
    level_ = playerLevel();
    hud_ = GameHud::create(this);
    if (!hud_) return false;
    addChild(hud_.get(), 0, "GameHud");
    // Both callbacks are in place before startLevel, so nothing the deal reports through them is
    // lost.
    table_.onEvent = [this](const TableEvent& e) { onTableEvent(e); };
    table_.toWorld = [this](const CardData& c) {
        // Card coordinates lie in the table node's space; converting through the node takes in the
        // shrink and shift of fitTable.
        engine::Node* t = hud_->tableNode();
        return t ? t->convertToWorldSpace({c.x, c.y}) : engine::Vec2(c.x, c.y);
    };
    // A level whose file does not load is not dealt from the tables of another level.
    if (loadLevel(level_) && startLevel(table_, currentLevel(), level_, gNextBoosters)) {
        dealt_ = true;
        buildCards();
        hud_->refreshPiles(table_);
    }
    gNextBoosters = {};
    if (overlayFactory())
        if ((guide_ = overlayFactory()(*this))) addChild(guide_.get(), kGuideDepth, "TutorialGuideLayer");
    // Last of the building steps, so hooks find the card nodes and the guide overlay in place.
    if (dealt_) runDealtHooks();
    observe("msg_video_watched", [this](engine::Ref*) { onVideoWatched(); });
    schedule([this](float dt) { played_ += dt; }, "level_time");
    return true;
}

void LevelScene::onEnter() {
    BaseGameScene::onEnter();
    // init succeeds even without a deal. The way home goes through the scheduler so that the scene
    // is not replaced from inside its own onEnter.
    if (!dealt_) {
        ENGINE_LOG_ERROR("level %d: no table to deal; back home", level_);
        scheduleOnce([this](float) { goHome(); }, 0, "back_home");
    }
}

CardNode* LevelScene::cardNode(int index) const {
    return index >= 0 && index < static_cast<int>(cards_.size()) ? cards_[index] : nullptr;
}

void LevelScene::buildCards() {
    engine::Node* holder = hud_->tableNode();
    if (!holder) return;
    // cards_ holds bare pointers and the table node owns the cards, so the old ones are detached
    // and forgotten together.
    for (CardNode* n : cards_) n->removeFromParent();
    cards_.clear();
    const auto& cards = table_.cards();
    for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
        engine::RefPtr<CardNode> node = createCardNode(cards[i]);
        if (!node) continue;
        node->setTableIndex(i);
        node->onTapped = [this](CardNode* n) {
            if (table_.onTableCardTapped(n->tableIndex())) {
                playSoundEffect("card_tap");
            } else if (!table_.isForbid && table_.canUndo() && missedTapHook()) {
                missedTapHook()(*this);
            }
        };
        holder->addChild(node.get(), cards[i].layer, "Card" + std::to_string(i));
        node->showCardNode(cards[i].shownFaceUp ? 1 : 0);
        cards_.push_back(node.get());
    }
    // After the loop, since fitTable measures the positions and heights of the finished nodes.
    hud_->fitTable(cards_);
}

void LevelScene::onTableEvent(const TableEvent& e) {
    switch (e.kind) {
    case TableEventKind::TableDealt:
        // During init cards_ is still empty, and init builds the nodes and runs the hooks itself.
        // Without this check the hooks would run twice for a first deal that is reported here.
        if (!cards_.empty()) {  // the next table of the level
            buildCards();
            runDealtHooks();
        }
        break;
    // Returns at once because onWon redraws the piles itself, and a won table runs no
    // table-changed hooks.
    case TableEventKind::Won: onWon(); return;
    case TableEventKind::OutOfCards: onOutOfCards(); break;
    default: break;
    }
    const auto& cards = table_.cards();
    // Bounded by both lists, as there may be no nodes yet while the table already has cards.
    for (int i = 0; i < static_cast<int>(cards_.size()) && i < static_cast<int>(cards.size()); ++i)
        cards_[i]->refresh(cards[i]);
    hud_->refreshPiles(table_);
    // onOutOfCards may just have lost the level. If it opened an offer instead, ended_ is still
    // false and the hooks run.
    if (ended_) return;
    for (const auto& h : tableChangedHooks())
        if (h.hook) h.hook(*this);
}

void LevelScene::onWon() {
    if (ended_) return;
    // Set before winLevel, so a repeated Won event cannot run it twice.
    ended_ = true;
    table_.isForbid = true;
    for (CardNode* n : cards_) n->setVisible(false);
    hud_->refreshPiles(table_);
    win_ = winLevel(table_, level_);
    const auto& piggy = levelLinks().checkPiggyBankAfterWin;
    // A true result leaves the win panel unopened here; it then appears only when showLevelResult
    // is called later.
    if (piggy && piggy()) return;
    showLevelResult();
}

void LevelScene::showLevelResult() {
    if (getChildByName(kWinStreakPanelName)) return;
    if (auto panel = Popup::create<WinStreakPanel>(this, win_.coins)) addChild(panel.get(), kWinPanelZ, kWinStreakPanelName);
}

void LevelScene::onOutOfCards() {
    if (ended_) return;
    // An offer leaves ended_ false, so cards from a watched video can still be dealt. If the popup
    // cannot be created, the level is lost as without an offer.
    if (canShowPlus3CardsOffer() || canShowPlus5CardsOffer()) {
        const std::string name = poolString(kExtraCardsPoolEntry);
        if (getChildByName(name)) return;
        if (auto offer = Popup::create<ExtraCardsVideoPopup>(this)) {
            addChild(offer.get(), kPopupZ, name);
            return;
        }
    }
    showLose();
}

void LevelScene::onVideoWatched() {
    const int kind = videoRequestKind();
    // The message is not specific to this screen's offers, so other request kinds are ignored.
    if (kind != kVideoPlus3Cards && kind != kVideoPlus5Cards) return;
    if (ended_) return;
    if (auto* offer = dynamic_cast<Popup*>(getChildByName(poolString(kExtraCardsPoolEntry)))) offer->close();
    if (kind == kVideoPlus5Cards) markPlus5CardsOfferUsed();
    // Kind 12 adds 3 cards and kind 13 adds 5; only the latter is marked as used here.
    table_.dealStockCards(kind == kVideoPlus3Cards ? 3 : 5, 0);
}

void LevelScene::onQuitPressed() {
    // A level won or given up has nothing left to play: Quit leads home.
    if (ended_) {
        goHome();
        return;
    }
    // A table locked while the level is still on ignores Quit; the ended case has to be tested
    // first because ending also sets isForbid.
    if (table_.isForbid) return;
    if (canShowPlus3CardsOffer() || canShowPlus5CardsOffer()) {
        const std::string name = poolString(kExtraCardsPoolEntry);
        if (!getChildByName(name))
            if (auto offer = Popup::create<ExtraCardsVideoPopup>(this)) addChild(offer.get(), kPopupZ, name);
        // Returns even when the offer was already up, so a second press does not stack the next
        // popup over it.
        return;
    }
    if (needsQuitConfirm()) {
        if (!getChildByName(kQuitConfirmName))
            if (auto p = Popup::create<QuitConfirmPopup>(this)) addChild(p.get(), kPopupZ, kQuitConfirmName);
        return;
    }
    playSoundEffect("glassIsLan_bro_wine");
    if (!getChildByName(kGiveUpName))
        if (auto p = Popup::create<GiveUpLevelPopup>(this)) addChild(p.get(), kPopupZ, kGiveUpName);
}

void LevelScene::showLose() {
    if (ended_) return;
    // From here on wins, further out-of-cards events and watched videos are ignored, and Quit
    // leads straight home.
    ended_ = true;
    table_.isForbid = true;
    if (auto p = Popup::create<LevelLosePopup>(this)) addChild(p.get(), kPopupZ, kLevelLoseName);
}

void LevelScene::showRetry() {
    if (getChildByName("LayerLevelStart")) return;
    if (auto p = Popup::create<LevelRetryPopup>()) addChild(p.get(), 5, "LayerLevelStart");
}

void LevelScene::goHome() { enterLevelScene(kReturnHomeEntryKind); }

}  // namespace game
