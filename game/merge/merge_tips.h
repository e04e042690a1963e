// The merge tips bar's content: any screen shows a short tip through it.
#pragma once
#include <string>

namespace game {

// Stores the text as the tips content and posts "show_tips" for the bar to show it.
void showMergeTip(const std::string& text);
// The content the bar shows (the last tip).
const std::string& mergeTipText();

}  // namespace game
