// Home counters and buttons: the settings button with its mail badge, the level-coin bonus timer,
// the villa button and the villa progress bars.
#pragma once
#include <array>
#include <functional>

#include "engine/nodes/node.h"
#include "engine/scenefiles/timeline.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace game {

// ---- rules ----
constexpr int kVillaBarRooms = 5;
// Furniture goal of villa room i after t collections; -1 when nothing more is to be collected
// (also for a room out of range).
int villaGoal(int room, int collected);
// The bar's percent for v of g, kept within 0..100; 0 for a goal not above 0.
float villaPercent(int placed, int goal);

// What the home widgets share: the bound root, its timeline, the button with its press feedback.
class HomeCounterWidget : public engine::Node {
public:
    engine::Node* root() const { return root_.get(); }
    engine::ui::Button* button() const { return button_; }
    engine::Timeline* timeline() const { return timeline_.get(); }

protected:
    bool bindRoot(engine::Node* root, engine::Node* holder, const std::string& timelineFile, int buttonEntry,
                  bool scaleOnPress);
    virtual void onRelease() = 0;

    engine::RefPtr<engine::Node> root_;
    engine::RefPtr<engine::Timeline> timeline_;
    engine::ui::Button* button_ = nullptr;
    engine::Node* holder_ = nullptr;
};

class SettingsButton : public HomeCounterWidget {
public:
    const char* typeName() const override { return "SettingsButton"; }
    bool attach(engine::Node* root, engine::Node* holder);
    void refreshSettingsButton();
    bool badgePlaying() const { return badge_; }

protected:
    void onRelease() override;

private:
    bool badge_ = false;
};

class CoinBonusIcon : public HomeCounterWidget {
public:
    static constexpr int kItemKind = 15;
    const char* typeName() const override { return "CoinBonusIcon"; }
    bool attach(engine::Node* root, engine::Node* holder);
    void refreshCoinBonusIcon();
    engine::ui::Text* timeText() const { return text_; }

    // The info popup's owner (the farm) opens it over the home scene.
    using InfoOpener = std::function<void(engine::Node* home)>;
    static void setInfoOpener(InfoOpener f);

protected:
    void onRelease() override;

private:
    engine::ui::Text* text_ = nullptr;
};

// The star balance the star counter shows and raises (the villa keeps it; static registration).
struct StarBalance {
    std::function<int()> get{};
    std::function<void(int)> set{};
};
bool registerStarBalance(StarBalance balance);
bool starBalanceRegistered();

class StarCounter : public HomeCounterWidget {
public:
    static constexpr int kTapStars = 9;
    const char* typeName() const override { return "StarCounter"; }
    bool attach(engine::Node* root, engine::Node* holder);
    void refreshStarCounter();
    engine::ui::Text* text() const { return text_; }

protected:
    void onRelease() override;

private:
    engine::ui::Text* text_ = nullptr;
};

class VillaButton : public HomeCounterWidget {
public:
    const char* typeName() const override { return "VillaButton"; }
    bool attach(engine::Node* root, engine::Node* holder);

protected:
    void onRelease() override;
};

class VillaProgressBar : public HomeCounterWidget {
public:
    static constexpr float kBarMove = 0.3f;
    static constexpr float kCollectDelay = 1.3f;
    const char* typeName() const override { return "VillaProgressBar"; }
    bool attach(engine::Node* root, int room, engine::Node* holder);
    void refreshVillaProgressBar(bool animate);
    void collectToVillaBar(engine::Vec2 position);
    int room() const { return room_; }
    engine::ui::Text* text() const { return text_; }
    engine::Node* bar() const { return bar_; }

protected:
    void onRelease() override;

    struct ChestReward {
        int kind = 0;
        int amount = 0;
    };
    using ChestRewards = std::array<ChestReward, 3>;
    // Coins 5000 + 1000 x (rand() % 4); a wild card or extra cards, 1 or 2; 30 minutes of one
    // unlimited booster.
    static ChestRewards drawChestRewards();

private:
    void openRewardChest(const ChestRewards& rewards);

    int room_ = 0;
    engine::ui::Text* text_ = nullptr;
    engine::Node* bar_ = nullptr;
};

engine::RefPtr<SettingsButton> attachSettingsButton(engine::Node* root, engine::Node* holder);
engine::RefPtr<CoinBonusIcon> attachCoinBonusIcon(engine::Node* root, engine::Node* holder);
engine::RefPtr<StarCounter> attachStarCounter(engine::Node* root, engine::Node* holder);
engine::RefPtr<VillaButton> attachVillaButton(engine::Node* root, engine::Node* holder);
engine::RefPtr<VillaProgressBar> attachVillaProgressBar(engine::Node* root, int room, engine::Node* holder);

}  // namespace game
