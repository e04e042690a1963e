// Video coin offer: the offer popup from the home queue and the done popup that pays 6,000 coins.
#pragma once
#include "game/app/popup.h"
#include "game/app/popup_routing.h"
#include "game/progress/videos/video_coin_offer_state.h"

namespace game {

constexpr int kVideoCoinOfferEntry = 5256;  // the node name the offer is added under
constexpr const char* kVideoRewardDoneName = "LayerWatchVideoX2Complete";

class VideoCoinOfferPopup : public Popup {
public:
    enum Tag { kClose = 0, kWatch = 1 };
    static engine::RefPtr<VideoCoinOfferPopup> create() { return Popup::create<VideoCoinOfferPopup>(); }
    bool init();
    // Stops the popup's actions, plays the closing and asks the home queue for the next popup.
    void close() override;
    const char* typeName() const override { return "VideoCoinOfferPopup"; }

private:
    friend class Popup;
    VideoCoinOfferPopup() = default;
};

// Either button pays the fixed 6,000 coins once, flying to the coin counter, and closes.
class VideoRewardDonePopup : public Popup {
public:
    static engine::RefPtr<VideoRewardDonePopup> create() { return Popup::create<VideoRewardDonePopup>(); }
    bool init();
    void close() override;
    const char* typeName() const override { return "VideoRewardDonePopup"; }

private:
    friend class Popup;
    VideoRewardDonePopup() = default;
};

std::string videoRewardDoneSceneFile();
// The home queue's candidate: counts the ask and opens the offer when it may show, the home scene
// was entered with a non-zero entry kind and no offer is open.
bool openVideoCoinOfferFromQueue(const PopupQueueContext& ctx);

}  // namespace game
