// Level-end popups: the win screen and its event column, lose, out-of-cards video, quit, give up.
#include "game/level/level_end_popups.h"

#include <algorithm>
#include <vector>

#include "engine/scenefiles/scene_loader.h"
#include "engine/ui/text.h"
#include "game/app/formats.h"
#include "game/app/java_bridge.h"
#include "game/app/screen_metrics.h"
#include "game/level/level_flow.h"
#include "game/level/level_scene.h"
#include "game/app/game_config_store.h"

namespace game {

namespace {

// Keeps two ordered registries, one of event panels and one of win credits, and builds the popups
// that end a level. The registries have to be filled before the win screen opens, because its init
// walks them once: it runs the credits first, then lays out the panels whose event still has time.
// Each popup's init loads its layout, fills in its texts and wires its button tags, and returns
// false when it cannot open. The tag handlers then close the popup or hand control back to the
// LevelScene.
struct PanelReg {
    int order;
    WinStreakPanel::EventPanel panel;
};
struct CreditReg {
    int order;
    std::string name;
    std::function<void()> credit;
};
// A function-local static is built on first use, so another source file can register a panel
// during its own static initialization without depending on the order in which files are
// initialized.
std::vector<PanelReg>& panels() {
    static std::vector<PanelReg> p;
    return p;
}
std::vector<CreditReg>& credits() {
    static std::vector<CreditReg> c;
    return c;
}

// A path that leads to no Text node is skipped silently, so a layout may leave the label out.
void setText(engine::Node* root, const std::string& path, const std::string& text) {
    if (auto* t = engine::findChildAs<engine::ui::Text>(root, path)) t->setString(text);
}

}  // namespace

bool WinStreakPanel::registerEventPanel(int order, EventPanel panel) {
    auto& p = panels();
    p.push_back({order, std::move(panel)});
    // The list is sorted again after each insert, and the stable sort keeps equal orders in
    // registration order: orders 20, 10, 10 end up as second, third, first.
    std::stable_sort(p.begin(), p.end(), [](const PanelReg& a, const PanelReg& b) { return a.order < b.order; });
    return true;
}

bool WinStreakPanel::registerWinCredit(int order, std::string name, std::function<void()> credit) {
    auto& c = credits();
    c.push_back({order, std::move(name), std::move(credit)});
    std::stable_sort(c.begin(), c.end(), [](const CreditReg& a, const CreditReg& b) { return a.order < b.order; });
    return true;
}

std::vector<std::string> WinStreakPanel::eventPanelNames() {
    std::vector<std::string> out;
    for (const auto& p : panels()) out.push_back(p.panel.name);
    return out;
}

std::vector<std::string> WinStreakPanel::winCreditNames() {
    std::vector<std::string> out;
    for (const auto& c : credits()) out.push_back(c.name);
    return out;
}

namespace {
std::vector<PanelReg> gPanelsAside;
std::vector<CreditReg> gCreditsAside;
}  // namespace

// Must alternate with restoreRegistrations: a second call in a row would overwrite the kept lists
// with the emptied ones.
void WinStreakPanel::setRegistrationsAside() {
    gPanelsAside = std::move(panels());
    gCreditsAside = std::move(credits());
    panels().clear();
    credits().clear();
}

void WinStreakPanel::restoreRegistrations() {
    panels() = std::move(gPanelsAside);
    credits() = std::move(gCreditsAside);
    gPanelsAside.clear();
    gCreditsAside.clear();
}

engine::Vec2 WinStreakPanel::slotPosition(int slot) {
    return {static_cast<float>(layoutShiftX() + 652), 655.0f - 110.0f * static_cast<float>(slot)};
}

bool WinStreakPanel::init(LevelScene* scene, int coins) {
    if (!Popup::init("level/win_streak.csb")) return false;
    setText(root(), "Panel_Main/Text_Coins", "+" + formatThousands(coins));
    setText(root(), "Panel_Main/Text_Streak", std::to_string(getGameConfig(kGameConfigWinStreak)));
    // Credits run before any panel is asked for its time or created, so a panel can show what a
    // credit has just booked. The streak text above is read earlier and does not follow a change
    // made by a credit.
    for (const auto& c : credits())
        if (c.credit) c.credit();
    for (const auto& reg : panels()) {
        const auto& p = reg.panel;
        if (!p.timeLeft || p.timeLeft() <= 0 || !p.create) continue;
        // The old child goes before create() runs, so it is gone even when create() returns null
        // and nothing takes its place.
        removeChildByName(p.name);
        engine::RefPtr<engine::Node> node = p.create();
        if (!node) continue;
        if (p.fixed) {
            node->setPosition(static_cast<float>(layoutShiftX()) + p.x, p.y);
        } else {
            node->setPosition(slotPosition(panels_));
            // Only panels placed in the column count, so expired, null and fixed ones leave no
            // gap: if the second of three has run out, the third lands in slot 1, at y 545.
            ++panels_;
        }
        addChild(node.get(), 10, p.name);
    }
    LevelScene* keep = scene;  // the popup is a child of the scene, which outlives it
    // After a win every way out leads home: the table behind the panel is empty.
    onTags({0, 1}, [this, keep](int) {
        if (takeFirstTap(1)) keep->goHome();
    });
    return true;
}

bool LevelLosePopup::init(LevelScene* scene) {
    if (!Popup::init("level/level_lose.csb")) return false;
    // Booked only once the layout has loaded, so a popup that fails to open costs nothing. The
    // cast drops any fraction of a second.
    loseLevel(scene->levelNumber(), static_cast<int>(scene->secondsPlayed()));
    setText(root(), "Panel_Main/Text_Title", std::to_string(scene->levelNumber()));
    LevelScene* keep = scene;  // the popup is a child of the scene, which outlives it
    onTags({0, 1, 2}, [this, keep](int tag) {
        if (!takeFirstTap(0)) return;  // one way out
        if (tag == 1) {
            close();
            keep->showRetry();
        } else {
            keep->goHome();
        }
    });
    return true;
}

// Rests on cards_, which init sets before the buttons are wired.
int ExtraCardsVideoPopup::videoKind() const { return cards_ == 3 ? kVideoPlus3Cards : kVideoPlus5Cards; }

bool ExtraCardsVideoPopup::init(LevelScene* scene) {
    const bool plus3 = canShowPlus3CardsOffer();
    if (!plus3 && !canShowPlus5CardsOffer()) return false;
    if (!Popup::init("level/extra_cards_video.csb")) return false;
    cards_ = plus3 ? 3 : 5;
    // Marked after the layout has loaded, so a failed load does not use up the level's +3 offer.
    if (plus3) markPlus3CardsOfferShown();
    setText(root(), "Panel_Main/Text_Cards", "+" + std::to_string(cards_));
    LevelScene* keep = scene;  // the popup is a child of the scene, which outlives it
    // The level screen pays on "msg_video_watched" (and only then uses up today's +5).
    onTags({0, 1}, [this, keep](int tag) {
        if (tag == 1) {
            // The popup stays open while the video is requested; only tag 0 closes it here.
            requestRewardedVideo(videoKind());
            return;
        }
        close();
        // The level is lost only if the draw pile is still empty and no card can be played, so
        // cards that arrived in the meantime keep it going.
        if (keep->table().isOutOfMoves()) keep->showLose();
    });
    return true;
}

bool QuitConfirmPopup::init(LevelScene* scene) {
    if (!Popup::init("level/quit_confirm.csb")) return false;
    LevelScene* keep = scene;  // the popup is a child of the scene, which outlives it
    // Every tag closes the popup, but only tag 1 goes on to the lose screen; 0 and 2 return to the
    // level.
    onTags({0, 1, 2}, [this, keep](int tag) {
        close();
        if (tag == 1) keep->showLose();
    });
    return true;
}

bool GiveUpLevelPopup::init(LevelScene* scene) {
    if (!Popup::init("level/give_up.csb")) return false;
    LevelScene* keep = scene;  // the popup is a child of the scene, which outlives it
    onTags({0, 1, 2}, [this, keep](int tag) {
        close();
        if (tag == 1) keep->showLose();
    });
    return true;
}

}  // namespace game
