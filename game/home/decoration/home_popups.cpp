// The popups that the home board opens and that later features build: a factory per kind.
#include "game/home/decoration/home_popups.h"

#include <array>

#include "engine/nodes/node.h"
#include "engine/platform/log.h"

namespace game {
namespace {

constexpr const char* kNames[] = {"help", "sign board", "shop", "moments offer", "chapter congratulation"};

std::array<HomePopupFactory, 5>& factories() {
    static std::array<HomePopupFactory, 5> f;
    return f;
}

}  // namespace

bool registerHomePopup(HomePopupKind kind, HomePopupFactory factory) {
    factories()[static_cast<std::size_t>(kind)] = std::move(factory);
    return true;
}

engine::RefPtr<engine::Node> createHomePopup(HomePopupKind kind) {
    const auto i = static_cast<std::size_t>(kind);
    if (!factories()[i]) {
        ENGINE_LOG_INFO("home decoration: the %s popup is not built yet; nothing opens", kNames[i]);
        return nullptr;
    }
    return factories()[i]();
}

}  // namespace game
