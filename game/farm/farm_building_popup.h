// The farm's production overview: eight factories, collect-all, and the doors to panel, orders and barn.
#pragma once
#include <array>

#include "game/app/popup.h"
#include "game/farm/farm_state.h"

namespace game {

class FarmBuildingPopup : public Popup {
public:
    static constexpr const char* kSceneFile = "single/inor_yellow.csb";
    static constexpr std::array<const char*, 6> kThemeFiles{
        "single/inor_yellow_1.csb", "single/inor_yellow_2.csb", "single/inor_yellow_3.csb",
        "single/inor_yellow_4.csb", "single/inor_yellow_5.csb", "single/inor_yellow_6.csb"};
    static constexpr const char* kNodeName = "FarmLayerFactories";
    enum Tag { kClose = 0, kFirstFactory = 1, kCollect = 10, kBarn = 11, kOrders = 12 };

    // Filled storage slots of each factory, as last counted by advanceFarmProduction.
    static std::array<int, kFarmFactoryCount> storedCountByFactory;
    // Finishes every due head (not while the factory panel is open); whether any storage holds a product.
    static bool advanceFarmProduction();

    bool init();
    void refreshFarmBuildingPopup();
    bool isCollecting() const { return collecting_ > 0; }
    const char* typeName() const override { return "FarmBuildingPopup"; }

private:
    void onButton(int tag);
    void tapFactory(int f);
    void collectAll();
    engine::Node* slot(int f) const;

    int collecting_ = 0;  // products of the last collect tap still flying
};

}  // namespace game
