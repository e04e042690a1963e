// The wish wheel's pack popup (shows the pack the delivery granted) and the keep-spinning notice.
#pragma once
#include <array>

#include "game/app/popup.h"
#include "game/events/wishwheel/wish_wheel_state.h"

namespace game {

class WishWheelRewardPopup : public Popup {
public:
    const char* typeName() const override { return "WishWheelRewardPopup"; }
    // granted: the counts the delivery stored, entry by entry.
    bool init(const std::array<int, kWishWheelPackEntries>& granted);
    void close() override;  // then the notice

private:
    friend class Popup;
    WishWheelRewardPopup() = default;
};

class WishWheelKeepSpinningPopup : public Popup {
public:
    const char* typeName() const override { return "WishWheelKeepSpinningPopup"; }
    bool init();

private:
    friend class Popup;
    WishWheelKeepSpinningPopup() = default;
};

// Item 31 on scene: the pack granted at the bonus and the event reset with the counter; the popup
// shows it and an open panel refreshes.
void payWishWheelPack(engine::Node* scene);

}  // namespace game
