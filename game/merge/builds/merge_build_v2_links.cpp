// Where the island build map and the plane quest join the merge screen, its popups and the event reset.
#include "game/merge/builds/merge_build_v2.h"
#include "game/merge/event/merge_event_state.h"
#include "game/merge/collection/merge_plane_quest_popup.h"
#include "game/merge/board/merge_side_widgets.h"
#include "game/merge/popups/merge_small_popups.h"

namespace game {
namespace {

template <class T>
MergePopupCreator popupOf() {
    return []() -> engine::RefPtr<engine::Node> { return Popup::create<T>(); };
}

const bool kMergeBuildV2Links = (
    registerMergePopup("LayerBuildPlaneQuest", popupOf<MergePlaneQuestPopup>()),
    registerMergePopup("LayerMergeBuildV2Help", popupOf<MergeBuildHelpPopup>()),
    registerMergeEventReset(kMergeResetBuildV2, "build 2", resetBuildV2),
    true);

}  // namespace
}  // namespace game
