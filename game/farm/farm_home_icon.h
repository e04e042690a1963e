// The farm's home-scene icon: opens the building panel.
#pragma once
#include "engine/nodes/node.h"

namespace game {

class FarmHomeIcon : public engine::Node {
public:
    static constexpr const char* kSceneFile = "single/inor_farm_icon.csb";
    static engine::RefPtr<FarmHomeIcon> create();  // null when its file does not load
    // First-entry set-up of the farm, the icon and its text, the 1-s refresh.
    bool initFarmHomeIcon();
    void refreshFarmHomeIcon();
    const char* typeName() const override { return "FarmHomeIcon"; }

private:
    void onTap();
    engine::RefPtr<engine::Node> root_;
};

}  // namespace game
