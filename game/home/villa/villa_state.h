// Villa record and rules: star balance, rooms, pieces, completion, pet bounds and overview cards; no nodes.
#pragma once
#include <span>
#include <string>

#include "engine/base/math.h"

namespace game {

constexpr int kVillaRoomCount = 5;
constexpr int kVillaSpeechLines = 22;

struct VillaRoomInfo {
    const char* sceneFile;
    engine::Vec2 offset;
    int pieces;
    std::span<const int> oldVersions;   // pieces whose "furniture_old_"k stands until k is placed
    std::span<const int> greyed;        // pieces tinted while pressed
    std::span<const int> descriptions;  // pool-style entries by placed count (pieces + 1 of them)
};

// The room's row; a room out of 0..4 reads as the nearest one.
const VillaRoomInfo& villaRoom(int room);
int clampVillaRoom(int room);
int villaFurnitureCost(int room);

// ---- stored record ----
int villaStarCount();
void setVillaStarCount(int n);
int villaMaxRoom();                 // "maxPetIndex", kept to 0..4
int villaPlacedCount(int room);     // "furnitureIndex_"room, kept to 0..pieces
void storeVillaPlacedCount(int room, int n);
bool villaRoomUnlocked(int room);
bool villaRoomComplete(int room);
bool villaRedDot();
void setVillaRedDot(bool on);
bool villaIntroShown();             // "firstClearHouse"
void setVillaIntroShown();
// "villa2InIndex": the room the next home build enters (-1 none).
void setVillaEntryRoom(int room);
engine::Vec2 villaPetPosition(int room);  // stored as integers
void storeVillaPetPosition(int room, engine::Vec2 p);

// ---- run-time statics ----
bool villaShown();
// The home build decides the switch; the host and tests may open it.
void setVillaShown(bool on);
int currentVillaRoom();
bool villaGiftPending();
void setVillaGiftPending(bool on);

// Run by the home scene while it builds; decides villaShown and currentVillaRoom.
void initVillaProgressData();
bool shouldShowVillaGuide();
// Stores "petIndex" = currentVillaRoom and reads it back as the room to build.
int enterVillaRoom();

// ---- buying a piece ----
enum class VillaBuy { Bought, NotEnoughStars, RoomFull };
struct VillaBuyResult {
    VillaBuy outcome = VillaBuy::RoomFull;
    int cost = 0;
    int placed = 0;               // placed count after the buy
    bool completed = false;       // this buy completed the highest unlocked room
    bool showOverview = false;    // rooms 0..3: the overview opens with its unlock animation
};
// Pays the cost, places the next piece and runs the completion check, all in one step so that
// nothing is lost when the scene goes before its flight ends. needStars: the least balance that
// lets the buy go ahead (the room's cost when below it).
VillaBuyResult buyVillaPiece(int room, int needStars = 0);

// ---- texts ----
int villaDescriptionTextId(int room, int placed);
int villaSpeechTextId(int line);    // line 0..21
bool villaSpeechInLines(int line);  // laid out over 2 lines in a 330 by 75 box

// ---- pet and room bounds ----
engine::Vec2 clampVillaPet(int room, engine::Vec2 p);
engine::Vec2 clampVillaRoomPan(int room, engine::Vec2 p, float scale, float screenWidth);
engine::Vec2 villaPetDefaultSpot(int room, float screenWidth);
bool villaPetHit(engine::Vec2 pet, engine::Vec2 touch);  // inside 130 by 200 centred on the pet

// ---- overview panel ----
extern const int kVillaRoomTotals[kVillaRoomCount];
struct VillaCardView {
    bool lockShown = true;
    int pictureTint = 180;
    bool completeShown = false;
    bool progressShown = false;
    std::string progressText;
    float percent = 0;
};
// Card i with m the highest unlocked room; unlocking: the unlock animation runs for room m.
VillaCardView villaCardView(int i, int m, bool unlocking);
engine::Vec2 villaRedDotPosition(int m);
struct VillaScroll {
    float percent;   // 0 left end, 100 right end
    float seconds;   // 0: at once
};
VillaScroll villaOverviewScroll(int m, bool unlocking);

}  // namespace game
