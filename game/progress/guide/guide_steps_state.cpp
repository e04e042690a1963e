// Tutorial guide steps: the rows of every family, their progress accessors and the step rules.
#include "game/progress/guide/guide_steps_state.h"

#include <array>
#include <cstdio>
#include <map>

#include "engine/base/process_state.h"
#include "game/app/settings_access.h"
#include "game/app/static_registry.h"
#include "game/app/text_tables.h"

namespace game {

namespace {

using R = GuideStepRow;
// Builds a row from positional arguments, so a row that needs mask 0 must also spell out the
// scales and the tag: row(3, 3, 1, 560, 0, 0, 180, 20, 20, 8, 0) passes the default tag 8 only to
// reach the mask. The fields without a parameter here keep their struct defaults and are set by
// the wrappers below.
constexpr R row(int v, int text, int lines, float y, float angle, float dx, float dy, float sx = 1, float sy = 1,
                int tag = 8, int mask = 170) {
    R r;
    r.value = v, r.text = text, r.lines = lines, r.bubbleY = y;
    r.fingerAngle = angle, r.fingerDx = dx, r.fingerDy = dy;
    r.catcherSx = sx, r.catcherSy = sy, r.tag = tag, r.mask = mask;
    return r;
}
// Like the wrappers after it, takes the row by value and returns the changed copy, so wrappers
// nest in any order and still work in a constant expression. An x of 0 can't be requested, because
// 0 means unchanged.
constexpr R bubbleAt(R r, float x) { return r.bubbleX = x, r; }
constexpr R hidden(R r) { return r.bubbleHidden = true, r; }
constexpr R scaled(R r, float s) { return r.bubbleScale = s, r; }
constexpr R panelOff(R r) { return r.panelDisabled = true, r; }
// Turns bubbleY from a screen height into an offset: the first OpenBox row, with 150, puts the
// bubble 150 over the target's y.
constexpr R aboveTarget(R r) { return r.bubbleAboveTarget = true, r; }
constexpr R anchorY(R r, float y) { return r.catcherAnchorY = y, r; }

// Rows are found by their first number, not by position, and the text id is separate from it:
// value 6 shows text 10, and values 8 and 9 both carry text 12, with the bubble hidden at 8.
constexpr std::array kMaze{
    row(0, 0, 3, 360, 90, 110, 0),
    row(1, 1, 2, 380, 180, 0, -100, 6, 1),
    row(2, 2, 1, 380, 0, 0, 110, 3, 1),
    row(3, 3, 1, 560, 0, 0, 180, 20, 20, 8, 0),
    row(4, 4, 3, 300, 180, 250, 320, 20, 20, 8, 0),
    bubbleAt(row(5, 5, 2, 250, -90, 610, 310, 20, 20, 15, 0), 575),
    bubbleAt(row(6, 10, 2, 460, 0, 0, 115), 675),
    bubbleAt(row(7, 11, 2, 380, 180, 0, -100, 6, 1), 675),
    hidden(bubbleAt(row(8, 12, 2, 150, 0, 35, 155, 1, 1, 16), 675)),
    row(9, 12, 2, 340, 180, 0, -180, 3, 3, 8, 0),
};
constexpr std::array kOpenBox{
    aboveTarget(row(0, 1, 3, 150, 90, 110, 0)),
    row(1, 2, 2, 360, 90, 115, 64, 1.4f, 2, 25),
    row(2, 3, 1, 580, -90, -135, 0, 1.6f, 1),
    row(3, 4, 1, 420, 0, 0, 145, 5, 1.5f, 24),
    row(4, 5, 1, 200, 180, 0, -150, 5, 1.5f),
    row(5, 6, 2, 200, 180, 0, -150, 3, 1.2f),
};
constexpr std::array kJourney{
    row(0, 54, 2, 360, 0, 0, 1000, 100, 100, 8, 0),
    row(1, 55, 2, 260, 180, 0, -110, 100, 100),
    row(2, 56, 2, 360, 0, 0, 110),
    row(3, 58, 2, 300, 0, 0, 110, 2, 2),
    row(4, 59, 2, 500, 0, 0, 110, 100, 100),
    row(5, 60, 2, 350, 0, 0, 110, 1, 1),
};
// Shares the journey catalog but is a family of its own, so its value 0 is checked against a
// separate progress and doesn't interfere with the main journey ladder.
constexpr std::array kJourneyTask{row(0, 57, 2, 550, 0, 0, 1000, 100, 100)};
constexpr std::array kJourneyBalloon{row(0, 61, 2, 600, 0, 0, 1000, 100, 100)};
constexpr std::array kBingo{
    row(0, 0, 2, 360, 90, 110, 0),
    scaled(row(1, 1, 1, 100, 90, 230, 0, 100, 100, 22, 0), 0.9f),
    row(2, 2, 1, 460, 0, 0, 110, 3, 1),
    row(3, 3, 2, 100, 90, 280, 20, 100, 100, 23, 0),
    row(4, 4, 1, 460, 0, 0, 110),
};
// The text ids are large because this family has an empty catalog name, which makes guideStepText
// look them up in the main table.
constexpr std::array kRider{
    row(0, 618, 2, 480, 90, 110, 0),
    row(1, 619, 1, 400, 0, 0, 110, 3, 1),
    panelOff(row(2, 620, 1, 120, 180, -120, 110, 100, 100, 8, 0)),
    panelOff(row(3, 621, 1, 120, 0, -120, -80, 100, 100, 8, 0)),
    panelOff(row(4, 622, 3, 120, 0, -120, 480, 100, 100, 8, 0)),
};
constexpr std::array kEggSmash{
    row(0, 669, 3, 360, 90, 110, 0),
    row(1, 670, 3, 160, 90, 190, 0, 6, 2.2f, 13),
    row(2, 671, 1, 500, 0, 0, 110, 3.5f, 0.8f),
    anchorY(row(3, 672, 1, 500, 90, 120, 70, 1.5f, 1.5f, 14), 0.2f),
    row(4, 673, 2, 180, 90, 340, -75, 6, 2.5f),
};
constexpr std::array kAdventurePass{
    row(0, 0, 2, 360, 90, 110, 0),
    row(1, 1, 2, 520, 90, 190, 0, 3, 2.4f, 26),
    row(2, 2, 1, 200, 0, 0, 80, 3, 0.5f, 26),
    row(3, 3, 1, 220, 180, 0, -90, 100, 100, 26),
    row(4, 4, 2, 500, 90, 130, 0, 100, 100, 26),
};
constexpr std::array kSanta{
    row(0, 1, 2, 360, 90, 110, 0),
    row(1, 2, 2, 360, 90, 210, 0, 3, 1),
    row(2, 3, 3, 130, 90, 180, 0, 6, 4, 17, 0),
};
constexpr std::array kJigsaw{
    row(0, 7, 2, 480, 90, 110, 0),
    row(1, 8, 2, 480, -90, -150, 60),
    row(2, 12, 1, 480, -90, -150, -20),
};
constexpr std::array kRoulette{row(0, 5, 1, 500, 0, 0, 120, 100, 100)};
constexpr std::array kHomeFirst{row(0, 1, 3, 360, 90, 110, 0)};
// Restarts at value 0 although its texts continue from 2, since it counts on a different progress
// from kHomeFirst.
constexpr std::array kHomeSecond{
    row(0, 2, 1, 150, -90, -220, 0, 3.2f, 2, 18, 0),
    row(1, 3, 2, 150, -90, -220, 0, 3.4f, 2.2f, 19, 0),
    row(2, 4, 2, 600, 90, 140, 250, 30, 30, 20),
    row(3, 5, 2, 360, -90, -160, 0, 3, 3, 9),
    row(4, 6, 3, 120, 90, 220, 90, 3, 3, 21, 0),
};

constexpr std::array kPandaHome{
    row(0, 654, 2, 480, 90, 110, 0),
    row(1, 655, 1, 505, 0, 0, 160, 3, 2),
    row(2, 656, 1, 505, -90, -190, 200, 3.5f, 2.5f, 12),
    row(3, 657, 2, 580, 90, 170, 230, 3.2f, 3.2f),
};

// Steps 5 and 6 act on the factory panel (27), step 10 on the orders board (28), step 1 on the map (29).
constexpr std::array kFarm{
    row(0, 66, 1, 170, 0, 0, 110, 2, 1),
    row(1, 67, 1, 300, 180, 0, -85, 1, 1, 29),
    row(2, 112, 1, 360, 0, 0, 120, 1, 1),
    row(3, 68, 1, 200, 0, 0, 110, 2, 1),
    row(4, 101, 2, 260, 90, 100, 0, 2, 1),
    row(5, 69, 2, 450, 0, 0, 130, 6, 1, 27),
    row(6, 71, 2, 120, 0, 0, 130, 100, 100, 27, 0),
    hidden(row(7, 71, 2, 560, 0, 0, 100, 2, 1, 8, 170)),
    hidden(row(8, 71, 2, 560, -90, -100, 0, 2, 1)),
    row(9, 72, 2, 400, 0, 0, 120, 1, 1),
    row(10, 73, 1, 500, -90, -120, 0, 1, 2, 28),
    row(11, 74, 1, 500, 0, 0, 130, 3, 1),
};

// Relies on Farm being the last enumerator. A family added after it would fall outside the array,
// and registerGuideFamily would refuse it.
constexpr std::size_t kFamilyCount = static_cast<std::size_t>(GuideFamily::Farm) + 1;

// Fills only the fixed part of a family. The progress functions stay empty until
// registerGuideFamily sets them, and takeLadderStep returns false until then.
GuideFamilyInfo family(const char* catalog, std::span<const GuideStepRow> rows, bool gateEveryStep = false) {
    GuideFamilyInfo f;
    f.catalog = catalog;
    f.rows = rows;
    f.gateEveryStep = gateEveryStep;
    return f;
}

struct Registered {
    std::array<GuideFamilyInfo, kFamilyCount> families;
    std::map<std::size_t, std::string> names;
};

// In enum order.
StaticRegistry<Registered>& registry() {
    // A function-local static is built on first use, so a registration running during static
    // initialization in another source file finds the table already filled.
    static StaticRegistry<Registered> r = [] {
        StaticRegistry<Registered> out;
        // The position in this list is the family's index, so an entry inserted or moved without
        // the same change in GuideFamily would give families each other's texts and rows.
        out.items.families = {
            family("fat_panda_maze.csv", kMaze),
            family("fat_open_box.csv", kOpenBox),
            family("fat_asia_journey.csv", kJourney),
            family("fat_asia_journey.csv", kJourneyTask),
            family("fat_asia_journey.csv", kJourneyBalloon),
            family("fat_bingo.csv", kBingo),
            family("", kRider),
            family("", kEggSmash),
            family("fat_adventure_pass.csv", kAdventurePass),
            family("fat_jolly_santa.csv", kSanta),
            family("fat_flower_sale.csv", kJigsaw),
            family("fat_super_roulette.csv", kRoulette),
            family("fat_decorate_home.csv", kHomeFirst),
            family("fat_decorate_home.csv", kHomeSecond),
            family("", kPandaHome),
            family("fat_treasure_express.csv", {}, true),
            family("fat_merge.csv", {}),
            family("", {}),
            family("fat_farm.csv", kFarm),
        };
        return out;
    }();
    return r;
}
std::array<GuideFamilyInfo, kFamilyCount>& families() { return registry().items.families; }
std::map<std::size_t, std::string>& familyNames() { return registry().items.names; }
const bool kRegistryReset = (engine::addResetHook("guide families", [] { registry().resetToStatic(); }), true);

// Must stay in the order of CardGuide, because cardGuideRow and takeCardGuide index it by the enum
// value and don't compare the id field.
constexpr CardGuideRow kCardGuides[] = {
    {CardGuide::Kind2, 1, 49, 2, 529, true, 0},   {CardGuide::Kind8, 2, 50, 2, 360, false, 1},
    {CardGuide::Kind3, 23, 56, 2, 550, false, 0}, {CardGuide::Kind6, 41, 57, 3, 550, false, 0},
    {CardGuide::Kind4, 61, 58, 2, 200, false, 0}, {CardGuide::Kind1, 81, 60, 2, 550, true, 0},
    {CardGuide::Kind7, 81, 59, 2, 550, true, 0},  {CardGuide::Kind5, 601, 55, 2, 520, false, 0},
    {CardGuide::MedusaTurn, 501, 63, 2, 550, true, 0},
};
std::array<bool, std::size(kCardGuides)> gCardShown{};
const bool kCardReset = (engine::addResetHook("card guide flags", [] { gCardShown = {}; }), true);

}  // namespace

// Replaces the hooks and the name but leaves catalog, rows and gateEveryStep alone. Registering
// the same family again overwrites the earlier hooks; an index out of range changes nothing and
// returns false.
bool registerGuideFamily(GuideFamily family, GuideFamilyHooks hooks) {
    const auto i = static_cast<std::size_t>(family);
    if (i >= kFamilyCount) return false;
    GuideFamilyInfo& f = families()[i];
    f.progress = std::move(hooks.progress);
    f.setProgress = std::move(hooks.setProgress);
    f.timeLeft = std::move(hooks.timeLeft);
    familyNames()[i] = std::move(hooks.name);
    return true;
}

std::vector<std::string> guideFamilySlots() {
    std::vector<std::string> out;
    // The map is keyed by family index, which gives the enum order without sorting; a Bingo
    // registration named "bingo" would come out as "5 bingo".
    for (const auto& [i, name] : familyNames()) out.push_back(std::to_string(i) + " " + name);
    return out;
}

const GuideFamilyInfo& guideFamily(GuideFamily family) {
    auto i = static_cast<std::size_t>(family);
    // An out-of-range value falls back to index 0, the Maze family, so the returned reference is
    // valid for any input.
    return families()[i < kFamilyCount ? i : 0];
}

const GuideStepRow* guideStepRow(GuideFamily family, int value) {
    // The result points into the constant tables above, so it stays valid for the whole run.
    // Families with no rows, such as TreasureExpress, give null for every value.
    for (const auto& r : guideFamily(family).rows)
        if (r.value == value) return &r;
    return nullptr;
}

std::string guideStepText(GuideFamily family, const GuideStepRow& row) {
    const char* catalog = guideFamily(family).catalog;
    return *catalog ? localizedFromCatalog(catalog, row.text) : localizedString(row.text);
}

bool takeLadderStep(GuideFamily family, int value) {
    const auto& f = guideFamily(family);
    // The hooks are tested before they are called, and progress must match exactly. With progress
    // 3, a call for value 3 stores 4 and returns true; repeating it returns false.
    if (!f.progress || !f.setProgress || f.progress() != value) return false;
    // A time left of 0 or less refuses the step and 1 is enough to pass. Later values skip this
    // test unless gateEveryStep is set, so a ladder already begun can continue after the time runs
    // out.
    if ((value == 0 || f.gateEveryStep) && f.timeLeft && f.timeLeft() < 1) return false;
    // Progress advances before the caller has drawn anything, so a true result should be followed
    // by showing the step; it won't be granted again at this value.
    f.setProgress(value + 1);
    return true;
}

bool takeKeyedStep(std::string_view key, int from, bool gate) {
    // A closed gate returns before the setting is read, leaving the step available for a later
    // call.
    if (!gate || getStoredInt(key, 0) != from) return false;
    storeInt(key, from + 1);
    return true;
}

std::string boosterGuideKey(int kind) {
    char buf[32];
    // The prefix takes 13 characters and a 32-bit int at most 11, so the text and its terminator
    // fit in 32 bytes.
    std::snprintf(buf, sizeof buf, "booster_guide%d", kind);
    return buf;
}

// A target at exactly 360 counts as low and gets 520.
float mergeBuyItemBubbleY(float targetY) { return targetY > 360 ? 200.f : 520.f; }

std::span<const CardGuideRow> cardGuideRows() { return kCardGuides; }

const CardGuideRow& cardGuideRow(CardGuide id) {
    auto i = static_cast<std::size_t>(id);
    return kCardGuides[i < std::size(kCardGuides) ? i : 0];
}

bool takeCardGuide(CardGuide id, int playerLevel) {
    auto i = static_cast<std::size_t>(id);
    if (i >= std::size(kCardGuides)) return false;
    const auto& r = kCardGuides[i];
    // The level must be equal, not merely reached: a player at level 24 no longer gets the Kind3
    // guide of level 23.
    if (playerLevel != r.level) return false;
    // Tested before the shown flag is set, so an attempt made too early doesn't use up the guide
    // for this run.
    if (id == CardGuide::MedusaTurn && getStoredInt("medusa_guide", 0) != 1) return false;
    if (id == CardGuide::Kind2) return true;  // shows on every visit of level 1
    if (gCardShown[i]) return false;
    gCardShown[i] = true;
    return true;
}

// Only data type 2 moves the bubble down to 110; every other type gets 529, the same height as the
// Kind2 row.
float cardGuide2BubbleY(int levelDataType) { return levelDataType == 2 ? 110.f : 529.f; }

}  // namespace game
