// House ads of our other apps: the table filled last at start-up and its picker.
#pragma once
#include <string>
#include <vector>

namespace game {

struct HouseAd {
    std::string package;  // the store id of the app
    std::string picture;  // its banner in the asset pack
};

void fillHouseAdTable();
const std::vector<HouseAd>& houseAdTable();
// Entry `id`; an id outside the table logs "Ad package ID out of range: %d (max: %d), using index 0"
// and gives the first entry (null only while the table is empty).
const HouseAd* pickHouseAd(int id);

// The ad to show next: "house_ad_index" (kept to the table), moved on by one each show.
int nextHouseAdIndex();
constexpr int kRequestOpenHouseAd = 4;  // the Java request that opens the shown app's store page

}  // namespace game
