// The egg smash screen: prize chart, go and arming, the egg pick, the smash, and its two popups.
#pragma once
#include <array>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/fx/render_texture.h"
#include "game/app/popup.h"
#include "game/sidegames/eggsmash/egg_smash_state.h"

namespace engine {
class Sprite;
class TouchListener;
namespace ui {
class Button;
}
}  // namespace engine

namespace game {

// The pixel of an egg's image under a touch: x from the left, y from the top of the egg's own box
// (origin and size in world units). A touch outside the box has no pixel.
struct EggPixel {
    bool inside = false;
    int x = 0, y = 0;
};
EggPixel eggPixelUnderTouch(engine::Vec2 touch, engine::Vec2 boxOrigin, engine::Size boxSize);
// The 1.125x pick rectangle around an egg node's world position.
bool inEggPickRect(engine::Vec2 touch, engine::Vec2 eggWorld, engine::Size eggSize);

class EggSmashLayer : public Popup {
public:
    const char* typeName() const override { return "EggSmashLayer"; }
    bool init();
    void close() override;
    void refreshEggSmashScreen();
    void showNewEggBoard();
    void afterEggReward();
    // The prize chart's step of the guide, once the ladder reaches it.
    void showPrizeChartGuide();
    // The egg under a world point that may be smashed now, or -1 (the touch-began rule).
    int pickEgg(engine::Vec2 world);

    bool isBusy() const { return busy_; }
    int pickedEgg() const { return picked_; }
    int lastPrize() const { return prize_; }
    engine::Node* egg(int i) const { return eggs_[static_cast<std::size_t>(i < 0 ? 0 : i > 9 ? 9 : i)].node; }
    engine::Node* eggPicture(int i) const { return eggs_[static_cast<std::size_t>(i < 0 ? 0 : i > 9 ? 9 : i)].whole; }
    engine::ui::Button* goButton() const { return go_; }
    engine::Node* ticketText() const { return tickets_; }
    const std::vector<EggReward>& lastGranted() const { return granted_; }

private:
    friend class Popup;
    EggSmashLayer() = default;
    void onButton(int tag);
    void buildChart();
    void smash(int egg);
    void wobble(bool on);
    struct Egg {
        engine::Node* node = nullptr;
        engine::Node* holder = nullptr;  ///< child "egg"
        engine::Node* whole = nullptr;
        engine::Node* shell = nullptr;
        engine::Node* slot = nullptr;    ///< the prize chart's slot
        engine::RefPtr<engine::RenderTexture> target;
    };
    std::array<Egg, 10> eggs_{};
    bool busy_ = true;
    int picked_ = -1;
    int prize_ = -1;
    int shownSet_ = -1;
    std::vector<EggReward> granted_;
    engine::ui::Button* go_ = nullptr;
    engine::ui::Button* close_ = nullptr;
    engine::Node* tickets_ = nullptr;
    engine::Node* countdown_ = nullptr;
    engine::Node* hammer_ = nullptr;
    engine::Node* boardText_ = nullptr;
    engine::Node* bigText_ = nullptr;
    engine::RefPtr<engine::TouchListener> listener_;
};

// The prize of a smash; an egg box shows its contents (stored with the smash) as it opens.
class EggSmashBoxPopup : public Popup {
public:
    static int prizeSlot;
    static std::vector<EggReward> contents;
    const char* typeName() const override { return "EggSmashBoxPopup"; }
    bool init();
    engine::ui::Button* collectButton() const { return collect_; }

private:
    friend class Popup;
    EggSmashBoxPopup() = default;
    void collect();
    void finish(float after);
    engine::ui::Button* collect_ = nullptr;
    engine::Node* icon_ = nullptr;
};

class EggSmashMoreEggsPopup : public Popup {
public:
    const char* typeName() const override { return "EggSmashMoreEggsPopup"; }
    bool init();

private:
    friend class Popup;
    EggSmashMoreEggsPopup() = default;
    void done();
};

engine::RefPtr<EggSmashLayer> createEggSmashLayer();
EggSmashLayer* findEggSmashLayer(engine::Node* parent);

}  // namespace game
