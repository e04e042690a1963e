// The popups that the home board opens and that later features build: a factory per kind.
#pragma once
#include <functional>

#include "engine/base/ref.h"

namespace engine {
class Node;
}

namespace game {

enum class HomePopupKind { Help, SignBoard, Shop, MomentsOffer, Congrats };

using HomePopupFactory = std::function<engine::RefPtr<engine::Node>()>;
// The feature that builds the popup registers it (static registration); a second one replaces it.
bool registerHomePopup(HomePopupKind kind, HomePopupFactory factory);
// A new popup of the kind, or null with a log line while no feature builds it.
engine::RefPtr<engine::Node> createHomePopup(HomePopupKind kind);

}  // namespace game
