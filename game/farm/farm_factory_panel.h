// The factory panel: one factory's products, queue with countdown, storage slots and queue locks.
#pragma once
#include <array>

#include "engine/base/ref.h"
#include "engine/input/touch_listener.h"
#include "engine/nodes/sprite.h"
#include "game/app/popup.h"
#include "game/farm/farm_state.h"

namespace game {

class FarmFactoryPanel : public Popup {
public:
    // Pool entries: the node name the panel is added under, and its scene file.
    static constexpr int kNamePoolEntry = 97;
    static constexpr int kScenePoolEntry = 7290;
    static constexpr std::array<const char*, 6> kThemeFiles{
        "single/inor_factory_1.csb", "single/inor_factory_2.csb", "single/inor_factory_3.csb",
        "single/inor_factory_4.csb", "single/inor_factory_5.csb", "single/inor_factory_6.csb"};
    enum Tag { kClose = 0, kFinishNow = 1, kOrders = 2, kBarn = 3, kFirstLock = 10, kFirstStorage = 20 };
    // The drop zone of a dragged product, in layout x (exclusive).
    static constexpr float kDropMinX = 250, kDropMaxX = 580;

    // The factory the next panel shows; set before creating it.
    static FarmFactoryType factory;
    // One panel at a time: set while a panel is open, cleared when it closes.
    static bool shown;

    ~FarmFactoryPanel() override;
    bool init() { return initFarmFactoryPanel(); }
    bool initFarmFactoryPanel();
    // The factory's picture and its three product pictures (also the guide's tap action).
    void showFarmFactoryImage();
    // Queue, storage, locks and countdown from the record.
    void refreshFarmFactoryPanel();
    // The farm guide step this panel explains that is due now (make, wait, finish, collect, orders).
    // opening: the panel has just come in front, so a step whose moment passed is skipped.
    void showFarmFactoryGuide(bool opening = false);
    void close() override;
    bool isFinishing() const { return finishing_; }
    const char* typeName() const override { return "FarmFactoryPanel"; }

private:
    void onButton(int tag);
    void tick();
    void countdown();
    void showFinish(int product, int storage);
    void finishNow();
    void buyLock(int lock);
    void collect(int slot);
    void drop(FarmProductType product);
    void openNotEnoughCash();
    bool beginDrag(int index, engine::Vec2 world);
    void moveDrag(engine::Vec2 world);
    void endDrag(engine::Vec2 world);
    void cancelDrag();

    FarmFactoryType factory_ = 0;
    bool finishing_ = false;
    int dragged_ = -1;  // product index 0..2 while a finger carries it
    engine::RefPtr<engine::Sprite> dragSprite_;
    std::array<engine::RefPtr<engine::TouchListener>, 3> dragListeners_;
};

// Sets the static factory, builds the panel and adds it to parent under pool entry 97's name
// (once); null when not added.
FarmFactoryPanel* openFarmFactoryPanel(engine::Node* parent, FarmFactoryType factory);

}  // namespace game
