// The magical sale panel (stages, star bar, badge, buy), its home icon and its purchase-complete popup.
#pragma once
#include <array>

#include "game/app/event_icon_base.h"
#include "game/app/popup.h"

namespace engine {
// Declares the sale's panel, home icon and purchase popup, with the pool entries they are loaded
// by. The panel keeps plain pointers to nodes of its own layout, found once in init, and later
// draws and animates through them. Its getters hand out these same pointers, which can be null.
class Timeline;
namespace ui {
class Button;
}
}  // namespace engine

namespace game {

class EventCountdownLabel;

// The values are string pool entries passed to poolString, not a running count, so they have to
// change together with the pool.
enum MagicalSaleEntry : int {
    kMagicalPanelName = 5207,
    kMagicalPanelScene = 1166,
    kMagicalCompleteScene = 1208,
    kMagicalIconScene = 1215,
    kMagicalCelebrationScene = 1206,
};
constexpr const char* kMagicalCompleteName = "LayerMagicalSaleComplete";
constexpr const char* kSalesCatalog = "fat_sales.csv";

class MagicalSalePanel : public Popup {
public:
    const char* typeName() const override { return "MagicalSalePanel"; }
    bool init();
    // Draws the record as it stands, without a show.
    void refreshMagicalSale();
    void playStageProgress();
    void tickMagicalSaleCountdown(float);

    engine::Node* bar() const { return bar_; }
    engine::Node* barText() const { return barText_; }
    engine::Node* badge() const { return badge_; }
    engine::Node* badgeText() const { return badgeText_; }
    engine::ui::Button* buyButton() const { return buy_; }
    engine::Node* completionLabel() const { return done_; }
    // An index outside 0 to 3 is brought to the nearest stage: -1 gives the first, 9 the last.
    engine::Timeline* stageTimeline(int i) const { return stages_[static_cast<std::size_t>(i < 0 ? 0 : i > 3 ? 3 : i)].timeline; }
    engine::Node* marker(int k) const { return markers_[static_cast<std::size_t>(k < 0 ? 0 : k > 4 ? 4 : k)]; }
    bool isPlaying() const { return playing_; }

private:
    // Lets Popup::create reach the private constructor.
    friend class Popup;
    MagicalSalePanel() = default;
    void onButton(int tag);
    // Takes its values as arguments because a show draws a state the record has already left.
    void drawMagicalSale(int stages, int bar);

    struct Stage {
        engine::Node* node = nullptr;
        engine::Timeline* timeline = nullptr;
        engine::Node* particle = nullptr;
    };
    std::array<Stage, 4> stages_{};
    // One more than the stages, since zero completed stages has a marker too.
    std::array<engine::Node*, 5> markers_{};
    engine::ui::Button* buy_ = nullptr;
    engine::Node* done_ = nullptr;
    engine::Node* barGroup_ = nullptr;
    engine::Node* bar_ = nullptr;
    engine::Node* barText_ = nullptr;
    engine::Node* badge_ = nullptr;
    engine::Node* badgeText_ = nullptr;
    engine::Node* particle2_ = nullptr;
    EventCountdownLabel* countdown_ = nullptr;
    // True from the start of a show to its last step; closing in between drops the stored show.
    bool playing_ = false;
};

class MagicalSaleEventIcon : public EventIconBase {
public:
    static engine::RefPtr<MagicalSaleEventIcon> create();
    const char* typeName() const override { return "MagicalSaleEventIcon"; }
    void refreshMagicalSaleIcon() { refreshIcon(); }

private:
    MagicalSaleEventIcon() = default;
};

class MagicalSaleCompletePopup : public Popup {
public:
    const char* typeName() const override { return "MagicalSaleCompletePopup"; }
    bool init();

private:
    friend class Popup;
    MagicalSaleCompletePopup() = default;
};

}  // namespace game
