// The home-scene icons of the wheels: countdown, badge, and the screen they open.
#pragma once
#include "game/app/event_icon_base.h"

namespace game {

class SuperRouletteEventIcon : public EventIconBase {
public:
    static engine::RefPtr<SuperRouletteEventIcon> create();
    const char* typeName() const override { return "SuperRouletteEventIcon"; }
    void refreshSuperRouletteEventIcon() { refreshIcon(); }

protected:
    void onRefresh(std::int64_t left) override;

private:
    SuperRouletteEventIcon() = default;
};

class WishWheelIcon : public EventIconBase {
public:
    static engine::RefPtr<WishWheelIcon> create();
    const char* typeName() const override { return "WishWheelIcon"; }
    void refreshWishWheelIcon() { refreshIcon(); }
    engine::Node* textLabel() const { return textLabel_; }
    engine::Node* pictureLabel() const { return pictureLabel_; }

protected:
    void onRefresh(std::int64_t left) override;

private:
    WishWheelIcon() = default;
    engine::Node* textLabel_ = nullptr;
    engine::Node* pictureLabel_ = nullptr;
};

// The treasure wheel offer's icon: its countdown; a tap opens the wheel popup once.
class TreasureWheelIcon : public EventIconBase {
public:
    static engine::RefPtr<TreasureWheelIcon> create();
    const char* typeName() const override { return "TreasureWheelIcon"; }
    void refreshTreasureWheelIcon() { refreshIcon(); }

protected:
    void onRefresh(std::int64_t left) override;

private:
    TreasureWheelIcon() = default;
};

}  // namespace game
