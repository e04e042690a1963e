// The merge event's own 60-day window, its offer from the home queue and the ordered reset of every merge store.
#include "game/merge/event/merge_event_state.h"

#include <algorithm>

#include "engine/platform/log.h"
#include "engine/platform/settings.h"
#include "game/app/game_clock.h"
#include "game/level/level_flow.h"
#include "game/merge/board/merge_chests.h"

namespace game {
namespace {

// Keeps the event's end time in the settings and works out from it the time left, the home offer
// and the ticket progress. Asking for the time left is not a plain read: it can store a new window
// and run all registered resets.
struct Reset {
    int order;
    std::string name;
    std::function<void()> fn;
};
std::vector<Reset>& resets() {
    // A local static exists from its first use, so static initialisers in other files can register
    // whatever order they run in.
    static std::vector<Reset> list;
    return list;
}

void storeEnd(std::int64_t end) { engine::Settings::instance().setDouble("merge_endtime", static_cast<double>(end)); }

}  // namespace

int mergeEventSecondsLeft() {
    if (playerLevel() < kMergeEventLevel) return -1;
    const double stored = engine::Settings::instance().getDouble("merge_endtime", 0);
    // Clamped first, because casting a double beyond the integer range is undefined.
    const std::int64_t end = static_cast<std::int64_t>(std::clamp(stored, -1e15, 1e15));
    const std::int64_t now = gameClockSeconds();
    // The event rests for a day after its end: with the end at 1000000, a clock of 1050000 gives
    // -1 and 1086400 starts a new window.
    if (end != 0 && now - end < 86400) {
        if (now >= end) return -1;
        if (end - now <= kMergeEventSeconds) return static_cast<int>(end - now);
        // The clock went back: only a new window wipes progress.
        ENGINE_LOG_INFO("merge event: end %lld lies past the window, moved in", static_cast<long long>(end));
        storeEnd(now + kMergeEventSeconds);
        return kMergeEventSeconds;
    }
    // The end is stored before the resets run, so a reset that asks for the time left finds the
    // new window and does not start another.
    storeEnd(now + kMergeEventSeconds);
    resetMergeEvent();
    return kMergeEventSeconds;
}

bool shouldOfferMergeEvent() {
    if (mergeEventSecondsLeft() < 1) return false;
    // At 15 tickets a chest, 3 chests and 30 tickets make 5 and pass, while 29 tickets make only
    // 4.
    if (mergeChestCount(0) + mergeTicketCount() / kMergeTicketsPerChest < 5) return false;
    const int last = engine::Settings::instance().getInt("merge_showtime", 0);
    return last == 0 || gameClockSeconds() - last >= 541;
}

void markMergeEventShown() {
    engine::Settings::instance().setInt("merge_showtime", static_cast<int>(gameClockSeconds()));
}

bool registerMergeEventReset(int order, std::string name, std::function<void()> reset) {
    auto& list = resets();
    list.push_back({order, std::move(name), std::move(reset)});
    // Resets with equal order keep the sequence in which they were registered.
    std::stable_sort(list.begin(), list.end(), [](const Reset& a, const Reset& b) { return a.order < b.order; });
    return true;
}

std::vector<std::string> mergeEventResetNames() {
    std::vector<std::string> names;
    for (const auto& r : resets()) names.push_back(r.name);
    return names;
}

void resetMergeEvent() {
    for (const auto& r : resets())
        if (r.fn) r.fn();
}

MergeTicketProgress mergeTicketProgress() {
    const int t = mergeTicketCount();
    MergeTicketProgress p;
    p.chests = mergeChestCount(0) + t / kMergeTicketsPerChest;
    p.progress = t % kMergeTicketsPerChest;
    // For 37 tickets the remainder is 7, so the bar stands at about 46.7 percent.
    p.percent = static_cast<float>(p.progress) / kMergeTicketsPerChest * 100.0f;
    return p;
}

}  // namespace game
