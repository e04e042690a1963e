// Villa rules over the settings store: progress at home build, buying pieces, completion, bounds, cards.
#include "game/home/villa/villa_state.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "engine/base/process_state.h"
#include "engine/platform/log.h"
#include "game/app/settings_access.h"

namespace game {

// Holds the villa's rules, with progress kept in the settings store and three flags kept in memory
// for the session. The home build first calls initVillaProgressData, which chooses the room, and
// enterVillaRoom then hands that room to the scene. Purchases go through buyVillaPiece, which
// writes the new count and stars and opens the next room when one is completed. The remaining
// functions are lookups and geometry for the room, the pet and the overview cards, and most of
// them clamp the room index first.
extern const std::array<VillaRoomInfo, kVillaRoomCount> kVillaRoomTable;

namespace {
bool gShown = false;
int gRoom = 0;
bool gGift = false;
// The comma expression registers the hook during static initialisation and yields true for the
// constant. The hook puts the in-memory flags back to their starting values; stored progress isn't
// touched.
const bool kReset = (engine::addResetHook("villa", [] {
    gShown = false;
    gRoom = 0;
    gGift = false;
}), true);

std::string roomKey(const char* key, int room) { return key + std::to_string(room); }
}  // namespace

int clampVillaRoom(int room) { return std::clamp(room, 0, kVillaRoomCount - 1); }
// Clamping makes every int a valid table index: -1 gives the first room and a number past the end
// gives the last.
const VillaRoomInfo& villaRoom(int room) { return kVillaRoomTable[static_cast<std::size_t>(clampVillaRoom(room))]; }
// Stars per piece: 1 in room 0, 2 in room 1 and 3 from room 2 on.
int villaFurnitureCost(int room) { return room < 2 ? room + 1 : 3; }

int villaStarCount() { return getStoredInt("top_star_num", 0); }
void setVillaStarCount(int n) { storeInt("top_star_num", n); }
int villaMaxRoom() { return getStoredIntInRange("maxPetIndex", 0, kVillaRoomCount - 1, 0); }
int villaPlacedCount(int room) {
    const auto& r = villaRoom(room);
    // A stored count outside the room is pulled back on reading, so 40 in a room of 30 pieces
    // reads as 30. Callers rely on the result as an index bound.
    return std::clamp(getStoredInt(roomKey("furnitureIndex_", clampVillaRoom(room)), 0), 0, r.pieces);
}
void storeVillaPlacedCount(int room, int n) { storeInt(roomKey("furnitureIndex_", clampVillaRoom(room)), n); }
bool villaRoomUnlocked(int room) { return getStoredBool(roomKey("unlock_pet_", clampVillaRoom(room)), false); }
bool villaRoomComplete(int room) { return getStoredBool(roomKey("complete_pet_", clampVillaRoom(room)), false); }
bool villaRedDot() { return getStoredBool("show_villa_red_dot", false); }
void setVillaRedDot(bool on) { storeBool("show_villa_red_dot", on); }
bool villaIntroShown() { return getStoredBool("firstClearHouse", false); }
void setVillaIntroShown() { storeBool("firstClearHouse", true); }
void setVillaEntryRoom(int room) { storeInt("villa2InIndex", room); }

engine::Vec2 villaPetPosition(int room) {
    const int r = clampVillaRoom(room);
    return {static_cast<float>(getStoredInt(roomKey("villa_game_cat_pos_x_", r), 0)),
            static_cast<float>(getStoredInt(roomKey("villa_game_cat_pos_y_", r), 0))};
}
void storeVillaPetPosition(int room, engine::Vec2 p) {
    const int r = clampVillaRoom(room);
    // Coordinates are stored as whole numbers and the cast drops the fraction: 812.7 comes back as
    // 812. A room with nothing stored reads as 0, 0.
    storeInt(roomKey("villa_game_cat_pos_x_", r), static_cast<int>(p.x));
    storeInt(roomKey("villa_game_cat_pos_y_", r), static_cast<int>(p.y));
}

bool villaShown() { return gShown; }
void setVillaShown(bool on) { gShown = on; }
int currentVillaRoom() { return gRoom; }
bool villaGiftPending() { return gGift; }
void setVillaGiftPending(bool on) { gGift = on; }

void initVillaProgressData() {
    storeInt("test_villa", 3);
    const int sw = getStoredInt("test_villa", 1);
    storeBool(roomKey("unlock_pet_", 0), true);
    setVillaRedDot(false);
    gShown = true;
    if (villaRoomComplete(4)) gShown = false;
    // A one-time request for a room, where -1 means none and the highest open room is used. It is
    // set back to -1 once read, so the next home build doesn't repeat it.
    const int entry = getStoredInt("villa2InIndex", -1);
    if (entry == -1) {
        gRoom = villaMaxRoom();
    } else {
        // A stored room outside the table enters the nearest one.
        gRoom = clampVillaRoom(entry);
        setVillaEntryRoom(-1);
        gShown = true;
    }
    if (sw != 2) gShown = false;
}

int enterVillaRoom() {
    // Stores the room chosen by initVillaProgressData and reads it back through a range check.
    // Called before that step, it would record gRoom's starting value, 0.
    storeInt("petIndex", gRoom);
    return getStoredIntInRange("petIndex", 0, kVillaRoomCount - 1, 0);
}

bool shouldShowVillaGuide() { return gShown && villaStarCount() > 2 && !villaIntroShown(); }

// Checks and records one purchase. A full room returns early with the count and cost filled in and
// nothing written, and too few stars also write nothing.
VillaBuyResult buyVillaPiece(int room, int needStars) {
    room = clampVillaRoom(room);
    VillaBuyResult res;
    res.cost = villaFurnitureCost(room);
    res.placed = villaPlacedCount(room);
    const int pieces = villaRoom(room).pieces;
    if (res.placed >= pieces) return res;
    const int stars = villaStarCount();
    // The larger of the two figures is the bar, but only the cost is deducted. In room 1, with
    // cost 2 and needStars 6, 5 stars are refused while 7 buy the piece and leave 5.
    if (stars < std::max(needStars, res.cost)) {
        res.outcome = VillaBuy::NotEnoughStars;
        return res;
    }
    res.outcome = VillaBuy::Bought;
    ++res.placed;
    storeVillaPlacedCount(room, res.placed);
    setVillaStarCount(stars - res.cost);
    // Only finishing the highest open room advances progress. Finishing room 1 while it is the
    // highest marks it complete, raises the maximum to 2 and unlocks room 2. In the last room next
    // stays the same room and the red dot isn't raised.
    if (res.placed >= pieces && room == villaMaxRoom()) {
        storeBool(roomKey("complete_pet_", room), true);
        const int next = std::min(room + 1, kVillaRoomCount - 1);
        if (room != kVillaRoomCount - 1) setVillaRedDot(true);
        storeInt("maxPetIndex", next);
        storeBool(roomKey("unlock_pet_", next), true);
        res.completed = true;
        res.showOverview = room <= 3;
    }
    return res;
}

int villaDescriptionTextId(int room, int placed) {
    const auto& list = villaRoom(room).descriptions;
    // Covers a finished room as well, since its placed count lies one past the last piece. Callers
    // must handle -1.
    if (placed < 0 || static_cast<std::size_t>(placed) >= list.size()) {
        ENGINE_LOG_WARN("villa: no description for room %d at piece %d", room, placed);
        return -1;
    }
    // Table entries count from 1 and text ids from 0, so an entry of 31 gives id 30.
    return list[static_cast<std::size_t>(placed)] - 1;
}

int villaSpeechTextId(int line) { return 213 + std::clamp(line, 0, kVillaSpeechLines - 1); }
bool villaSpeechInLines(int line) {
    const int n = std::clamp(line, 0, kVillaSpeechLines - 1) + 1;  // the lines count from 1
    return (n >= 1 && n <= 7) || n == 12 || n == 14 || n == 15 || n == 17 || n == 18 || n == 20;
}

// Keeps the pet inside a fixed box in the room's own coordinates. Rooms 1 and 4 have their own
// boxes and any other index uses the common one.
engine::Vec2 clampVillaPet(int room, engine::Vec2 p) {
    struct Box { float x0, x1, y0, y1; };
    const Box b = room == 1 ? Box{-450, 1940, 150, 1450} : room == 4 ? Box{-290, 1700, 130, 1420} : Box{-290, 1700, 100, 1370};
    return {std::clamp(p.x, b.x0, b.x1), std::clamp(p.y, b.y0, b.y1)};
}

engine::Vec2 clampVillaRoomPan(int room, engine::Vec2 p, float s, float screenWidth) {
    const float w = room == 1 ? 2400.0f : 2000.0f, h = 1300.0f;
    // At scale 1 on a 1280 wide screen, a 2000 wide room may sit at x from 1280 to 2000 and y from
    // 720 to 1300. The check on return is needed because std::clamp is undefined when the low
    // bound exceeds the high one.
    const float x0 = screenWidth - w + w * s, x1 = w * s;
    const float y0 = 720.0f - h + h * s, y1 = h * s;
    // A screen wider than the room leaves no range: keep the low edge.
    return {x0 > x1 ? x0 : std::clamp(p.x, x0, x1), y0 > y1 ? y0 : std::clamp(p.y, y0, y1)};
}

engine::Vec2 villaPetDefaultSpot(int room, float screenWidth) {
    static constexpr engine::Vec2 kSpots[kVillaRoomCount] = {{820, 300}, {900, 320}, {760, 280}, {800, 300}, {780, 260}};
    const auto s = kSpots[clampVillaRoom(room)];
    // The spots are laid out for a width of 1280 and shift by the extra width: on a 1560 wide
    // screen room 0's x becomes 820 + 280 = 1100.
    return {s.x + screenWidth - 1280.0f, s.y};
}

bool villaPetHit(engine::Vec2 pet, engine::Vec2 t) {
    // A box 130 wide and 200 high centred on the given point, edges included. Both points must be
    // in the same space, and the size doesn't follow the room's scale.
    return t.x >= pet.x - 65 && t.x <= pet.x + 65 && t.y >= pet.y - 100 && t.y <= pet.y + 100;
}

// Describes the card of room i, where m is the highest open room. A locked room keeps the view's
// default lock and tint. The card being unlocked still shows its lock and a darker tint of 180,
// while other open rooms show neither.
VillaCardView villaCardView(int i, int m, bool unlocking) {
    VillaCardView v;
    i = clampVillaRoom(i);
    m = clampVillaRoom(m);
    if (villaRoomUnlocked(i)) {
        const bool anim = unlocking && i == m;
        v.lockShown = anim;
        v.pictureTint = anim ? 180 : 255;
    }
    v.completeShown = villaRoomComplete(i);
    if (villaRoomUnlocked(i) && !v.completeShown) {
        // The count is the highest room's: the only unlocked room not yet complete.
        const int placed = villaPlacedCount(m), total = kVillaRoomTotals[i];
        v.progressShown = true;
        char buf[32];
        std::snprintf(buf, sizeof buf, "%d/%d", placed, total);
        v.progressText = buf;
        // Multiplied as float, so the division keeps its fraction: 12 of 30 gives 40 and 1 of 30
        // about 3.33.
        v.percent = static_cast<float>(placed) * 100.0f / static_cast<float>(total);
    }
    return v;
}

// Cards are 333 units apart, so room 2 puts the dot at y = 925 + 666 = 1591.
engine::Vec2 villaRedDotPosition(int m) { return {199.15f, 925.0f + 333.0f * static_cast<float>(clampVillaRoom(m))}; }

VillaScroll villaOverviewScroll(int m, bool unlocking) {
    m = clampVillaRoom(m);
    // Rooms 0 and 1 give 0 over 1 second, room 2 gives 50 and later rooms 100, both over 2
    // seconds. While a room is being unlocked the time is 0, so there is no scroll to wait for.
    VillaScroll s{m <= 1 ? 0.0f : m == 2 ? 50.0f : 100.0f, m <= 1 ? 1.0f : 2.0f};
    if (unlocking) s.seconds = 0;
    return s;
}

}  // namespace game
