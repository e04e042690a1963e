// The farm orders board: three customers' orders, delivered from the barn or replaced for coins.
#pragma once
#include <array>
#include <vector>

#include "engine/base/math.h"
#include "game/app/popup.h"
#include "game/farm/farm_level_popup.h"

namespace game {

class FarmOrdersPopup : public Popup, public FarmOrderDeliveryTarget {
public:
    static constexpr int kScenePoolEntry = 621;
    static constexpr int kNamePoolEntry = 98;  // "FarmLayerOrders": the level-up popup finds it by it
    static constexpr float kBusySeconds = 0.5f;
    static constexpr int kRefreshPrice = 2000;

    bool init();
    void refreshFarmOrdersPopup();
    // A new customer and order for o, redrawn.
    void replaceFarmOrder(int o);
    // The row's replace animation, then the redraw; the record is already replaced when called
    // from the refresh popup, so a board closed in between loses nothing.
    void replaceFarmOrderAnimated(int o);
    // Ends a delivery held back by the level-up popup; nothing when none is held.
    void finishFarmOrderDelivery() override;
    static bool canDeliverAnyFarmOrder();
    void showFarmOrdersGuide();

    int selectedOrder() const { return selected_; }
    bool isDelivering() const { return selected_ >= 0; }
    const char* typeName() const override { return "FarmOrdersPopup"; }

protected:
    void onExit() override;

private:
    struct Row {
        engine::Node* node = nullptr;      // entry 628 + o
        engine::Node* animated = nullptr;  // entry 629, with its own timeline
        engine::Node* customer = nullptr;
        std::array<engine::Node*, 3> products{};
        std::array<engine::Node*, 3> rewards{};
        engine::Node* caption = nullptr;
        engine::Node* notReady = nullptr;
        engine::Node* deliver = nullptr;
    };
    void onButton(int tag);
    void drawRow(int o);
    void deliver(int o);
    void arrive(std::size_t index, int slot, bool last);
    void endDelivery();
    void playRow(int o, int from, int to);

    std::array<Row, 3> rows_{};
    std::array<engine::Vec2, 3> productPositions_{};
    std::array<engine::Vec2, 3> rewardPositions_{};
    bool busy_ = false;
    int selected_ = -1;       // the order being delivered; -1 when none
    int rewardCount_ = 0;     // of the selected order
    bool held_ = false;       // the level-up popup holds the delivery's end
};

// The order refresh popup: confirms the coin price of replacing one order (its tag).
class FarmOrderRefreshPopup : public Popup {
public:
    static constexpr const char* kSceneFile = "single/inor_subscript.csb";
    static constexpr std::array<const char*, 6> kThemeFiles{
        "single/inor_subscript_1.csb", "single/inor_subscript_2.csb", "single/inor_subscript_3.csb",
        "single/inor_subscript_4.csb", "single/inor_subscript_5.csb", "single/inor_subscript_6.csb"};
    static constexpr const char* kNodeName = "FarmLayerRefreshTips";

    bool init(FarmOrdersPopup* board, int order);
    const char* typeName() const override { return "FarmOrderRefreshPopup"; }

private:
    void confirm();
    engine::RefPtr<FarmOrdersPopup> board_;
};

// Adds the board to parent as "FarmLayerOrders" (pool entry 98), unless one is open there.
FarmOrdersPopup* openFarmOrdersPopup(engine::Node* parent);

}  // namespace game
