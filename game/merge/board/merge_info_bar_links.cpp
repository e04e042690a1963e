// Where the item info bar hears the board's selection, and the bubble video is paid.
#include "game/app/app_hooks.h"
#include "game/merge/board/merge_board_links.h"
#include "game/merge/board/merge_board_panel.h"
#include "game/merge/board/merge_info_bar.h"

namespace game {
namespace {

bool linkInfoBar() {
    mergeBoardLinks().selectionChanged = [](MergeItemData item, int column, int row) {
        MergeItemInfoBar* bar = MergeItemInfoBar::current();
        MergeBoardPanel* board = MergeBoardPanel::instance();
        if (!bar) return;
        bar->selectInfoBarItem(item.kind != 0 && board ? board->itemAt(column, row) : nullptr, column, row);
    };
    return true;
}

const bool kMergeInfoBarLinks = (linkInfoBar(),
                                 registerVideoReward(kMergeBubbleVideo, "merge bubble", [](HomeScene&) { payBubbleVideo(); }),
                                 true);

}  // namespace
}  // namespace game
