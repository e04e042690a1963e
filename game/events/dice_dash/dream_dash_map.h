// The dream dash level map (home layer 2): the five levels of the current board and the all-boards payout.
#pragma once
#include <array>

#include "engine/base/ref.h"
#include "game/app/popup.h"

namespace engine {
// Declares the map layer, which holds its loaded scene, the five level markers and the two popups
// of the all-boards payout. create hands out a new map that is already shown, while shared hands
// out the retained one, whose caller has to call show.
class Timeline;
class SkeletonNode;
namespace ui {
class Button;
class Widget;
class TextBMFont;
}  // namespace ui
}  // namespace engine

namespace game {

class DreamDashMapPanel : public engine::Layer {
public:
    // Starts at 6 because 1..5 are the marker tags. More markers would run into kClose, and
    // onTouch tells the two groups apart by the same limit.
    enum Tag { kClose = 6, kSale = 7, kHelp = 8, kCollect = 9, kClosingOk = 10, kPlay = 11 };
    static constexpr int kMarkers = 5;
    static constexpr int kAllBoardsCoins = 60000;
    // Frames of the marker timeline on which a marker rests. The finishing and opening animations
    // end on 110 and 195, so a played marker looks the same as one set directly.
    static constexpr int kLockedFrame = 0, kDoneFrame = 110, kOpenFrame = 195;

    static engine::RefPtr<DreamDashMapPanel> create();
    // The retained map of the process, created on first use.
    static DreamDashMapPanel* shared();
    const char* typeName() const override { return "DreamDashMapPanel"; }

    void show();
    void refreshMarkers();
    void refreshLanguage();
    void onTouch(engine::ui::Widget* widget, int tag, int type);
    // Tags 1..5 and 11: only play or the next level goes on. True when it did.
    bool levelCheck(int tag);
    void closeMap();
    void openCongratulation();
    void openClosingPopup();
    void removeCongratulation();
    void removeClosingPopup();

    engine::Node* root() const { return root_.get(); }
    // q is an index from 0 to 4 and is not checked. The timeline may be null when its scene did
    // not load.
    engine::Timeline* markerTimeline(int q) const { return markers_[static_cast<std::size_t>(q)].timeline.get(); }
    engine::ui::Button* markerPart(int q) const { return markers_[static_cast<std::size_t>(q)].part; }
    engine::ui::Button* markerButton(int q) const { return markers_[static_cast<std::size_t>(q)].button; }
    engine::Node* guide() const { return guide_; }
    engine::Node* closeHolder() const { return closeHolder_; }
    engine::Node* congratulation() const { return congrats_.get(); }
    engine::Node* closingPopup() const { return closing_.get(); }
    engine::ui::Button* collectButton() const { return collect_; }
    engine::ui::TextBMFont* counter() const { return counter_; }

private:
    DreamDashMapPanel() = default;
    bool init();
    void bind(engine::ui::Button* button, int tag);
    void countTick();
    void refreshCountdown();

    // The plain pointers belong to the tree held by root_; the timeline is held here.
    struct Marker {
        engine::Node* node = nullptr;
        engine::ui::Button* button = nullptr;
        engine::ui::Button* part = nullptr;   // "btn"
        engine::ui::Button* part2 = nullptr;  // "btn_2"
        engine::RefPtr<engine::Timeline> timeline;
    };
    engine::RefPtr<engine::Node> root_;
    engine::RefPtr<engine::Timeline> timeline_;
    engine::Node* panel_ = nullptr;
    std::array<Marker, kMarkers> markers_{};
    engine::Node* guide_ = nullptr;
    engine::Node* closeHolder_ = nullptr;
    engine::Node* bgHolder_ = nullptr;
    engine::RefPtr<engine::Node> boardBg_;
    engine::RefPtr<engine::SkeletonNode> character_;
    // Non-null while the popup is open, which is how the open methods refuse a second one.
    engine::RefPtr<engine::Node> congrats_, closing_;
    engine::RefPtr<engine::Timeline> congratsTimeline_, closingTimeline_;
    engine::ui::Button* collect_ = nullptr;
    engine::ui::TextBMFont* counter_ = nullptr;
    bool leaving_ = false;
};

}  // namespace game
