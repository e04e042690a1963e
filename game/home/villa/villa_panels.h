// The villa's overview panel of the five rooms and its first-visit intro guide.
#pragma once
#include <array>

#include "engine/base/ref.h"
#include "engine/nodes/layer.h"
#include "game/app/popup.h"
#include "game/home/villa/villa_state.h"

namespace engine {
// Declares the villa's room overview and its intro guide, and exposes their nodes for reading. The
// overview holds one Card per room, filled by init and redrawn by showVillaOverview; the guide is
// set to a step by showVillaIntroGuide and taken away by closeVillaIntroGuide. Constructors are
// private, so create is the way to get either screen, and it hands out a counted reference.
class Node;
class SkeletonNode;
namespace ui {
class Button;
class ScrollView;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class VillaOverviewPanel : public Popup {
public:
    static engine::RefPtr<VillaOverviewPanel> create() { return Popup::create<VillaOverviewPanel>(); }
    const char* typeName() const override { return "VillaOverviewPanel"; }
    bool init();
    void showVillaOverview();

    // Bare pointers into the scene tree under the list, which the tree owns. After a successful
    // init button is set, while the others may be null.
    struct Card {
        engine::ui::Button* button = nullptr;
        engine::Node* lock = nullptr;
        engine::SkeletonNode* lockAnim = nullptr;
        engine::Node* complete = nullptr;
        engine::Node* picture = nullptr;
        engine::Node* progress = nullptr;
        engine::ui::Text* progressText = nullptr;
        engine::Node* bar = nullptr;
    };
    const Card& card(int i) const { return cards_[static_cast<std::size_t>(clampVillaRoom(i))]; }
    engine::ui::ScrollView* list() const { return list_; }
    engine::Node* redDot() const { return redDot_; }
    engine::Node* lockedHint() const { return hint_.get(); }

private:
    friend class Popup;
    VillaOverviewPanel() = default;
    void onButton(int tag);
    void runUnlock(int m);
    void enterRoom(int i);

    std::array<Card, kVillaRoomCount> cards_{};
    engine::ui::ScrollView* list_ = nullptr;
    engine::Node* redDot_ = nullptr;
    engine::RefPtr<engine::Node> hint_;
};

class VillaIntroGuide : public engine::Layer {
public:
    static engine::RefPtr<VillaIntroGuide> create();
    const char* typeName() const override { return "VillaIntroGuide"; }
    void showVillaIntroGuide(int step);
    void closeVillaIntroGuide();
    engine::Node* guide() const { return guide_; }
    engine::Node* glow() const;
    engine::ui::Text* text() const { return text_; }
    bool isClosing() const { return closing_; }

private:
    VillaIntroGuide() = default;
    bool init();
    void onButton(int tag);

    engine::RefPtr<engine::Node> root_;
    // Lies inside root_'s tree; init fails without it, so later calls use it unchecked.
    engine::Node* guide_ = nullptr;
    engine::ui::Text* text_ = nullptr;
    engine::RefPtr<engine::SkeletonNode> pet_, glow_;
    // Goes true once and is not reset; the guide then ignores its buttons until it removes itself.
    bool closing_ = false;
};

}  // namespace game
