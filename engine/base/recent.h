// Keeps a recorder's list to its most recent entries, so a long run's memory stays flat.
#pragma once
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

// The newest entries a stand-in recorder keeps for tests and the runner.
constexpr std::size_t kRecentEntries = 512;

// Appends and, once the list holds twice `keep`, drops the older half in one step (amortised O(1)).
template <typename T, typename U>
void pushRecent(std::vector<T>& list, U&& item, std::size_t keep = kRecentEntries) {
    if (list.size() >= 2 * keep) list.erase(list.begin(), list.end() - static_cast<std::ptrdiff_t>(keep - 1));
    list.push_back(std::forward<U>(item));
}

}  // namespace engine
