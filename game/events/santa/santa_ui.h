// Santa screens' shared names: pool entries of the layouts, screens and nodes they look up.
#pragma once

namespace game {

// Gathers the numbers and names by which Santa's code finds its layouts, screens and art. Most
// enumerators used by the level code become strings through poolString, while the ticket pool gets
// its two entries as they are. The values are indexes into that pool, so they have to change
// together with it.
enum SantaEntry : int {
    kSantaPanelName = 87,
    kSantaPanelScene = 2698,
    kSantaGoTimeline = 2737,
    kSantaHintTimeline = 2741,
    kSantaGiftRowTimeline = 2745,
    kSantaPackTimeline = 2719,
    kSantaBarTimeline = 2713,
    kSantaLockTimeline = 2752,
    kSantaGiftBubbleScene = 2759,
    kSantaInfoBubbleScene = 2765,
    kSantaStageCongratsName = 2755,
    kSantaStageCongratsScene = 2819,
    kSantaFinalCongratsName = 2836,
    kSantaFinalCongratsScene = 2859,
    kSantaHelpName = 2756,
    kSantaHelpScene = 2807,
    kSantaNotEnoughName = 2758,
    kSantaNotEnoughScene = 2848,
    kSantaStartName = 2757,
    kSantaStartScene = 2838,
    kSantaShopCompleteScene = 2791,
    kSantaIconScene = 2785,
    kSantaWinPanelScene = 2772,
    kSantaWinPanelName = 4328,
    kSantaPoolName = 2485,
    kSantaPoolTimeline = 2805,
    kSantaTicketScene = 2804,
};
// Already a string, unlike the other screen names, so it must not go through poolString.
constexpr const char* kSantaShopCompleteName = "LayerJollySantaShopComplete";
// The level-win panel takes entry 0 of this catalog as its text.
constexpr const char* kSantaCatalog = "fat_jolly_santa.csv";
constexpr const char* kSantaSkeleton = "wit_plwomen/wit_if/jolly_santa_panda.skel";
constexpr const char* kSantaAtlas = "wit_plwomen/wit_if/jolly_santa_panda.atlas";
constexpr const char* kSantaStageFrame = "device/interpreter/delicious/kd_t_thin.png";
constexpr const char* kSantaStageSheet = "device/interpreter/delicious/santa_stage.plist";

}  // namespace game
