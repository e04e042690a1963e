// Villa room table, description and speech entries, bounds and overview positions.
#include <array>

#include "game/home/villa/villa_state.h"

namespace game {
namespace {
// Holds the fixed data of the five villa rooms. The number lists come first because the rows of
// kVillaRoomTable only point into them; a row ties a scene file, an offset and a piece count to
// its lists, and its position is the room number. Nothing here changes during play.
constexpr int kOld0[] = {0, 1, 2, 3, 5, 6, 7, 8, 9, 12, 14, 16};
constexpr int kOld1[] = {0, 1, 2, 11, 12};
constexpr int kOld2[] = {0, 1, 2, 7, 8, 10, 15, 18};
constexpr int kOld3[] = {0, 1, 2, 4};
constexpr int kOld4[] = {0, 1, 2};
constexpr int kGrey0[] = {3, 6, 16, 19, 22};
constexpr int kGrey1[] = {2, 3, 4};
constexpr int kGrey2[] = {2, 4, 5, 6, 7, 9, 15, 17};
constexpr int kGrey3[] = {2, 4, 5, 6, 7, 9, 15, 17};
constexpr int kGrey4[] = {3, 4, 19, 25};
constexpr int kDesc0[] = {152, 153, 154, 155, 156, 157, 158, 159, 160, 161, 162, 163, 164,
                          162, 165, 166, 167, 168, 169, 170, 171, 172, 172, 172, 172};
constexpr int kDesc1[] = {152, 153, 155, 173, 174, 161, 161, 175, 176, 156, 157, 164, 177, 178, 179,
                          161, 168, 179, 168, 180, 181, 182, 183, 184, 185, 186, 187, 188, 189};
constexpr int kDesc2[] = {152, 153, 155, 156, 190, 177, 157, 191, 164, 171, 159, 192, 193, 194,
                          163, 195, 163, 172, 168, 171, 172, 168, 196, 197, 198, 170, 199};
constexpr int kDesc3[] = {152, 153, 155, 157, 164, 177, 200, 156, 201, 202, 195, 203, 204,
                          163, 168, 179, 188, 205, 172, 206, 171, 166, 207, 167, 168, 198};
constexpr int kDesc4[] = {152, 153, 208, 155, 156, 208, 161, 174, 209, 200, 210, 210, 204,
                          157, 170, 200, 168, 211, 211, 163, 157, 212, 211, 172, 213};
}  // namespace

// A const at namespace scope is private to its source file by default; this declaration gives the
// table external linkage, so code elsewhere can name it.
extern const std::array<VillaRoomInfo, kVillaRoomCount> kVillaRoomTable;
// The spans in a row do not own their numbers; they stay valid because the lists have static
// storage.
const std::array<VillaRoomInfo, kVillaRoomCount> kVillaRoomTable{{
    {"ui_villa_1_1.csb", {40, 60}, 24, kOld0, kGrey0, kDesc0},
    {"ui_villa_1_2.csb", {0, 0}, 29, kOld1, kGrey1, kDesc1},
    {"ui_villa_1_3.csb", {40, 60}, 27, kOld2, kGrey2, kDesc2},
    {"ui_villa_1_4.csb", {40, 60}, 26, kOld3, kGrey3, kDesc3},
    {"ui_villa_1_5.csb", {40, 30}, 26, kOld4, kGrey4, kDesc4},
}};

// Repeats the piece counts of the table above, so a change to a room's count has to be made in
// both places.
const int kVillaRoomTotals[kVillaRoomCount] = {24, 29, 27, 26, 26};

}  // namespace game
