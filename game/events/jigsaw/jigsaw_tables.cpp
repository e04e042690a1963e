// Jigsaw tables read through accessors that keep a page, a milestone and a face to their ranges.
#include <algorithm>

#include "game/events/jigsaw/jigsaw_state.h"

namespace game {

namespace {

// Turns a page, milestone, face or pack number into its table entry, reading JigsawTables for
// rewards and the two arrays here for pictures and packs. Numbers out of range are clamped to the
// nearest valid entry, except a milestone outside 0 to 2, which yields an empty list.
constexpr std::array<const char*, kJigsawFaces> kFacePictures{
    "device/in_place/mutex/plus_multiply.png", "device/in_place/mutex/plus_slowly.png",
    "device/in_place/mutex/plus_description.png", "device/in_place/mutex/plus_wait.png",
    "device/in_place/mutex/plus_aa.png", "device/in_place/mutex/plus_cli.png"};

const std::array<JigsawPack, kJigsawPacks> kPacks{{
    {20000, {{1, 2}}, 3},
    {40000, {{0, 5}}, 6},
    {80000, {{0, 5}, {2, 10}}, 10},
}};

}  // namespace

std::vector<JigsawGoods> jigsawMilestoneRewards(int page, int milestone) {
    std::vector<JigsawGoods> out;
    if (milestone < 0 || milestone > 2) return out;
    const auto p = static_cast<std::size_t>(std::clamp(page, 0, kJigsawPages - 1));
    int first = 0;
    // The page's items lie in one flat row cut up by the split: with 2, 3, 3, milestone 1 starts
    // at index 2 and takes items 2 to 4.
    for (int m = 0; m < milestone; ++m) first += JigsawTables::progressRewardSplit[p][static_cast<std::size_t>(m)];
    const int n = JigsawTables::progressRewardSplit[p][static_cast<std::size_t>(milestone)];
    for (int i = first; i < first + n && i < 8; ++i) {
        const int item = JigsawTables::progressRewardItems[p][static_cast<std::size_t>(i)];
        // A negative item is an empty place and is skipped, so the list can be shorter than the
        // split says.
        if (item >= 0) out.push_back({item, JigsawTables::progressRewardItemsCount[p][static_cast<std::size_t>(i)]});
    }
    return out;
}

JigsawGoods jigsawFaceReward(int face) {
    const int item = JigsawTables::rewardItems[static_cast<std::size_t>(std::clamp(face, 0, kJigsawFaces - 1))];
    // Only coins come in a quantity; another item is given once.
    return {item, item == kJigsawCoinsItem ? kJigsawFaceCoins : 1};
}

const char* jigsawFacePicture(int face) {
    return kFacePictures[static_cast<std::size_t>(std::clamp(face, 0, kJigsawFaces - 1))];
}

const JigsawPack& jigsawPack(int p) { return kPacks[static_cast<std::size_t>(std::clamp(p, 0, kJigsawPacks - 1))]; }

}  // namespace game
