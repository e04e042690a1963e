// The farm's not-enough-stars popup: stars are short for the next part; offers a level to earn them.
#pragma once
#include <array>

#include "game/app/popup.h"

namespace game {

class FarmNotEnoughStarsPopup : public Popup {
public:
    static constexpr const char* kSceneFile = "single/inor_hardware.csb";
    static constexpr std::array<const char*, 6> kThemeFiles{
        "transitive/flus_fetch.csb", "yip/trav_pane.csb",         "neighbour/trav_yoyo.csb",
        "everyone/ole_namespace.csb", "finalization/ole_east.csb", "boss/nest_independent.csb"};
    static constexpr const char* kNodeName = "FarmLayerNotEnoughStars";

    static engine::RefPtr<FarmNotEnoughStarsPopup> create() { return Popup::create<FarmNotEnoughStarsPopup>(); }
    bool init();
    const char* typeName() const override { return "FarmNotEnoughStarsPopup"; }
};

}  // namespace game
