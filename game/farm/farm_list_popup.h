// The farm's chapter list popup, and the coin bonus info popup of the level's coin bonus icon.
#pragma once
#include <array>

#include "game/app/popup.h"

namespace game {

class FarmListPopup : public Popup {
public:
    static constexpr int kScenePoolEntry = 576;
    static constexpr const char* kNodeName = "FarmLayerView";
    static constexpr int kEntries = 6;
    // Set by the map when a chapter was just opened: the highlight jumps to it.
    static bool openedNewChapter;
    bool init();
    const char* typeName() const override { return "FarmListPopup"; }
    // The list's inner x for a shown chapter.
    static float scrollXFor(int shownChapter);
    // Whether entry t (1..6) is locked with the chapter unlocked so far.
    static bool isLocked(int tag);

private:
    void onEntry(int tag);
    bool busy_ = false;
};

// Opens the list on the home scene at z 0 under "FarmLayerView" (once).
FarmListPopup* openFarmListPopup();

class CoinBonusInfoPopup : public Popup {
public:
    static constexpr const char* kSceneFile = "glassIsLan_empl_witness.csb";
    static constexpr std::array<const char*, 6> kThemeFiles{
        "glassIsLan_empl_witness_1.csb", "glassIsLan_empl_witness_2.csb", "glassIsLan_empl_witness_3.csb",
        "glassIsLan_empl_witness_4.csb", "glassIsLan_empl_witness_5.csb", "glassIsLan_empl_witness_6.csb"};
    static constexpr const char* kNodeName = "CoinBonusInfoPopup";
    bool init();
    const char* typeName() const override { return "CoinBonusInfoPopup"; }
};

}  // namespace game
