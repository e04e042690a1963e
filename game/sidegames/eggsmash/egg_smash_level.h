// Egg smash outside its screen: the home icon, the level's ticket counter, the win panel and the help.
#pragma once
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "game/app/event_icon_base.h"
#include "game/app/popup.h"

namespace game {

class TicketPool;

// Tickets of the running level's cleared cards; banked by the win panel, lost otherwise.
struct EggTicketCounter {
    static int count;
    static TicketPool& pool();
};
void attachEggTicketCounter(engine::Node* root, engine::Node* parent);
// Shows the count (zeroing belongs to the attach, the HUD's reset and the win panel's banking).
void refreshEggTicketCounter();
void addEggTicketFly(engine::Vec2 from, int n);

class EggSmashIcon : public EventIconBase {
public:
    static engine::RefPtr<EggSmashIcon> create();
    const char* typeName() const override { return "EggSmashIcon"; }

private:
    EggSmashIcon() = default;
};
engine::RefPtr<EggSmashIcon> initEggSmashIcon();

// The level-win panel: banks the level's tickets once, when it is built, and fills the bar.
class EggSmashProgressPopup : public engine::Node {
public:
    static engine::RefPtr<EggSmashProgressPopup> create();
    const char* typeName() const override { return "EggSmashProgressPopup"; }
    float oldPercent() const { return p0_; }
    float newPercent() const { return p1_; }
    engine::Node* badge() const { return badge_; }
    engine::Node* badgeText() const { return badgeText_; }
    engine::Node* progressText() const { return progress_; }
    engine::Node* bar() const { return bar_; }

private:
    EggSmashProgressPopup() = default;
    bool init();
    void showTexts();
    engine::RefPtr<engine::Node> root_;
    engine::Node* progress_ = nullptr;
    engine::Node* bar_ = nullptr;
    engine::Node* badge_ = nullptr;
    engine::Node* badgeText_ = nullptr;
    engine::Node* marker_ = nullptr;
    float p0_ = 0, p1_ = 0;
};

class EggSmashHelpPopup : public Popup {
public:
    const char* typeName() const override { return "EggSmashHelpPopup"; }
    bool init();

private:
    friend class Popup;
    EggSmashHelpPopup() = default;
};
engine::RefPtr<EggSmashHelpPopup> createEggSmashHelpPopup();

}  // namespace game
