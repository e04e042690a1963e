// Registry of resets for process-wide state.
#include "engine/base/process_state.h"

#include <vector>

namespace engine {
namespace {
// Collects reset callbacks and runs them in the order they were added.
struct Hook {
    std::string name;
    std::function<void()> reset;
};
std::vector<Hook>& hooks() {
    // Built on the first call, so static initialisers in other source files can register in
    // whatever order they run.
    static std::vector<Hook> h;
    return h;
}
}  // namespace

void addResetHook(std::string name, std::function<void()> reset) {
    hooks().push_back({std::move(name), std::move(reset)});
}

void resetProcessState() {
    for (auto& h : hooks()) h.reset();
}

}  // namespace engine
