// Stored bananas of the monkey run ("banana_count"), the revive currency.
#pragma once

namespace game {

constexpr const char* kBananaCountChanged = "banana_count_change";

int storedBananas();
// Stores max(0, count + delta) and posts "banana_count_change".
void addStoredBananas(int delta);

}  // namespace game
