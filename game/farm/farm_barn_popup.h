// The barn popups: the stored products with the fill level, and the barn upgrade for farm cash.
#pragma once
#include <array>

#include "game/app/popup.h"

namespace game {

class FarmBarnPopup : public Popup {
public:
    static constexpr const char* kSceneFile = "single/inor_allocate.csb";
    static constexpr std::array<const char*, 6> kThemeFiles{
        "single/inor_allocate_1.csb", "single/inor_allocate_2.csb", "single/inor_allocate_3.csb",
        "single/inor_allocate_4.csb", "single/inor_allocate_5.csb", "single/inor_allocate_6.csb"};
    static constexpr int kNamePoolEntry = 700;  // the node name it is opened under
    static constexpr int kSlots = 24;
    static constexpr int kScrollFrom = 16;  // filled slots that make the list scroll

    bool init();
    // Slots from the barn counts, the scroll switch, the empty text and the fill text.
    void refreshFarmBarnPopup();
    int filledSlots() const { return filled_; }
    const char* typeName() const override { return "FarmBarnPopup"; }

private:
    int filled_ = 0;
};

class FarmBarnUpgradePopup : public Popup {
public:
    static constexpr const char* kSceneFile = "single/inor_checked.csb";
    static constexpr std::array<const char*, 6> kThemeFiles{
        "single/inor_checked_1.csb", "single/inor_checked_2.csb", "single/inor_checked_3.csb",
        "single/inor_checked_4.csb", "single/inor_checked_5.csb", "single/inor_checked_6.csb"};
    static constexpr const char* kNodeName = "FarmLayerUpgradeTips";

    // opener: the barn popup to redraw after an upgrade (may be null).
    bool init(FarmBarnPopup* opener);
    const char* typeName() const override { return "FarmBarnUpgradePopup"; }

private:
    void upgrade();
    engine::RefPtr<FarmBarnPopup> opener_;
};

// Opens the barn popup on parent under pool entry 700's name, unless one is open there.
FarmBarnPopup* openFarmBarnPopup(engine::Node* parent);
// The not-enough-farm-cash popup on parent as "FarmLayerNotEnoughCash" at depth 0 (once).
void openFarmNotEnoughCash(engine::Node* parent);

}  // namespace game
