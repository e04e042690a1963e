// The plane quest popup "LayerBuildPlaneQuest": the current tier and the three after it, and the claim.
#pragma once

#include "game/app/popup.h"

namespace game {

class MergePlaneQuestPopup : public Popup {
public:
    const char* typeName() const override { return "MergePlaneQuestPopup"; }
    bool init();
    void refreshPlaneQuest();
    engine::Node* row(int r) const;
    bool shifting() const { return shifting_; }

private:
    void claim();
    void shiftRows();
    bool shifting_ = false;
    engine::Vec2 rowPlaces_[4];
};

}  // namespace game
