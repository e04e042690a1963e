// VillaScene: a pet room behind the home scene where pieces are bought for stars; the pet idles and drags.
#pragma once
#include <functional>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/nodes/layer.h"
#include "game/home/villa/villa_state.h"

namespace engine {
class Sprite;
class SkeletonNode;
class Timeline;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

// The home widgets that the star flight reaches (the star counter and the villa progress bar).
struct VillaHomeWidgets {
    std::function<void()> refreshStars;
    std::function<void(engine::Vec2 world)> collectToBar;
};
void setVillaHomeWidgets(VillaHomeWidgets widgets);

class VillaScene : public engine::Layer {
public:
    static engine::RefPtr<VillaScene> create();
    ~VillaScene() override;
    const char* typeName() const override { return "VillaScene"; }
    // The villa of the running home scene, or null.
    static VillaScene* current();

    void showVillaScene();
    bool onTouchBegan(engine::Vec2 point);
    void onTouchMoved(engine::Vec2 point);
    void onTouchEnded(engine::Vec2 point);

    // What the intro guide drives.
    void hideDescription();
    void showDescription();
    void setDescriptionText(int textId);
    bool buyFromGuide();  // true when the piece was bought

    int room() const { return room_; }
    int pieces() const { return pieces_; }
    engine::Node* roomNode() const { return roomNode_.get(); }
    engine::Node* pointer() const { return pointer_.get(); }
    engine::ui::Button* pieceButton(int k) const;
    engine::Node* pet() const;
    engine::Node* hint() const { return hint_.get(); }
    engine::ui::Text* bubbleText() const { return bubbleText_.get(); }
    bool bubbleBusy() const { return bubbleBusy_; }
    engine::Node* floorGlow() const;
    bool descriptionShown() const { return descShown_; }
    bool isDragging() const { return dragging_; }
    bool isReacting() const { return reacting_; }

private:
    VillaScene() = default;
    bool init();
    void bindButton(engine::ui::Button* b);
    void onPress(int tag, engine::ui::Button* b);
    void onRelease(int tag);
    void tryBuy(int needStars);
    void runStarFlight(const VillaBuyResult& result);
    void showPlacedPiece(int k);
    void moveVillaGuidePointer(int mode);
    void refreshPointer();
    void restartIdle(float period);
    void tick(float dt);
    void react();
    void speak();
    void setGrey(bool on);
    engine::Vec2 petWorld() const;

    int room_ = 0;
    int pieces_ = 0;
    engine::RefPtr<engine::Node> file_, roomNode_, pointer_, desc_, hint_, bubble_;
    engine::RefPtr<engine::ui::Button> petButton_;
    engine::RefPtr<engine::SkeletonNode> petSkeleton_, glow_;
    engine::RefPtr<engine::ui::Text> costText_, descText_, hintText_, bubbleText_;
    std::vector<engine::RefPtr<engine::ui::Button>> pieceButtons_;
    std::vector<engine::RefPtr<engine::Node>> guides_, olds_;
    std::vector<engine::RefPtr<engine::Sprite>> stars_;
    bool reacting_ = false, dragging_ = false, descShown_ = false, bubbleBusy_ = false;
    bool petPlaced_ = false;
    float idleTimer_ = 0, idlePeriod_ = 16.83f;
    engine::Vec2 lastTouch_;
};

// The home scene's touch handlers; each returns at once while the villa is off.
bool onVillaTouchBegan(engine::Vec2 point);
void onVillaTouchMoved(engine::Vec2 point);
void onVillaTouchEnded(engine::Vec2 point);

}  // namespace game
