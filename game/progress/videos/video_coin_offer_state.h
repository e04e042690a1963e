// Video coin offer: the ask counter that lets every 13th ask from level 20 on show the offer.
#pragma once

namespace game {

constexpr int kVideoCoinOfferKind = 6;  // rewarded-video request kind
constexpr int kVideoCoinOfferCoins = 6000;

// Below level 20 false and uncounted; otherwise counts the ask in "watchx2" and is true on every 13th.
bool videoCoinOfferCanShow();

}  // namespace game
