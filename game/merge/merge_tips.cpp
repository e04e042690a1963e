// The merge tips bar's content string and its post.
#include "game/merge/merge_tips.h"

#include "engine/base/process_state.h"
#include "engine/core/notifications.h"

namespace game {
namespace {

std::string& content() {
    static std::string text;
    return text;
}

const bool kReset = [] {
    engine::addResetHook("merge tip", [] { content().clear(); });
    return true;
}();

}  // namespace

void showMergeTip(const std::string& text) {
    (void)kReset;
    content() = text;
    engine::Notifications::instance().post("show_tips");
}

const std::string& mergeTipText() { return content(); }

}  // namespace game
