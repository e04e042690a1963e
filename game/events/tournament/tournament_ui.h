// Star tournament screens' shared names: pool entries of the layouts and the names they are added under.
#pragma once

namespace game {

enum TournamentEntry : int {
    kTournamentRewardNode = 13,
    kTournamentCountdown = 21,
    kTournamentPlate = 27,
    kTournamentPlayButton = 44,
    kTournamentStarsText = 194,
    kTournamentTip = 377,
    kTournamentList = 426,
    kTournamentNameText = 589,
    kTournamentHighlight = 2415,
    kTournamentNoPlaceText = 4522,
    kTournamentPlayerRow = 4523,
    kTournamentRowScene = 4526,
    kTournamentRankText = 4544,
    kTournamentIconScene = 4549,
    kTournamentPanelName = 5261,
};

inline constexpr const char* kTournamentCountdownScene = "device/attack/thre_bearborn.csb";
inline constexpr const char* kTournamentStartName = "LayerStarTournamentStart";
inline constexpr const char* kTournamentIconName = "StarTournamentIcon";
constexpr float kTournamentInnerHeight = 2265.0f;

}  // namespace game
