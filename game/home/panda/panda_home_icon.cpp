// The panda home's event icon on the home screen: countdown, plays badge, opens the panel.
#include "game/home/panda/panda_home_icon.h"

#include <array>
#include <string>

#include "engine/core/director.h"
#include "engine/nodes/scene.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"
#include "game/app/formats.h"
#include "game/app/string_pool.h"
#include "game/app/theme_styler.h"
#include "game/home/decoration/home_ui.h"
#include "game/home/panda/panda_home_panel.h"
#include "game/home/panda/panda_home_state.h"
#include "game/home/panda/panda_home_ui.h"

namespace game {
namespace {
// Shows the panda home event on the home screen as a button with a countdown and a plays badge.
// create builds the node through init, which loads the scene, looks up the button, board and
// badge, and starts a one-second timer. Both init and that timer go through refresh, which rereads
// the time left and the plays, so the icon keeps no copy of the event state. A touch that ends on
// the button opens the panel on the running scene.
constexpr std::array<const char*, 6> kThemedBoards{
    "note/lose/argu_mechanic.png",        "note/coffee/most_those.png", "note/event/most_pennypence.png",
    "note/exception_safe/cd_chance.png", "note/postcard/cd_allocate.png", "note/way/cd_mobile.png"};
}  // namespace

engine::RefPtr<PandaHomeEventIcon> PandaHomeEventIcon::create() {
    engine::RefPtr<PandaHomeEventIcon> icon(new PandaHomeEventIcon());
    // Null comes back when the scene does not load or holds no button.
    return icon->init() ? icon : nullptr;
}

bool PandaHomeEventIcon::init() {
    auto loaded = engine::loadSceneWithTimeline(poolString(kPandaIconScene));
    if (!loaded) return false;
    root_ = loaded.root;
    addChild(root_.get());
    std::int64_t left = pandaHomeTimeLeft();
    root_->setVisible(left > 0 && left <= kPandaWindowSeconds);
    loaded.timeline->gotoFrameAndPlay(0, 110, true);
    auto* button = dynamic_cast<engine::ui::Button*>(homeChild(root_.get(), 50));
    if (!button) return false;
    button_ = button;
    engine::Node* board = homeChild(button, 51);
    countdown_ = board ? engine::findChild(board, "Text") : nullptr;
    badge_ = homeChild(button, 238);
    const int theme = currentUiTheme();
    // Themes count from 1 and the array from 0, so theme 3 takes entry 2. A theme outside 1 to 6
    // keeps the board picture and text colour of the scene file.
    if (theme >= 1 && theme <= 6) {
        if (auto* picture = dynamic_cast<engine::ui::ImageView*>(board))
            picture->loadTexture(kThemedBoards[static_cast<std::size_t>(theme - 1)]);
        if (auto* text = dynamic_cast<engine::ui::Text*>(countdown_)) text->setTextColor({255, 255, 255, 255});
    }
    button->setTouchEnabled(true);
    button->setPressedActionEnabled(true);
    button->setPressedScale(0.95f);
    button->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type == engine::ui::Widget::TouchEventType::Ended) openPanel();
    });
    // Run once here because the timer's first call comes a second later, and the countdown and
    // badge would hold the scene file's text until then.
    refresh();
    schedule([this](float) { refresh(); }, 1.0f, "panda_icon");
    return true;
}

void PandaHomeEventIcon::refresh() {
    std::int64_t left = pandaHomeTimeLeft();
    // A time left of exactly 0 is not hidden here: the icon stays, with a countdown of zero, until
    // the value turns negative.
    if (left < 0) {
        root_->setVisible(false);
        return;
    }
    root_->setVisible(true);
    homeSetText(countdown_, formatDuration(left));
    if (!badge_) return;
    bool show = pandaHomeHasTicketsForStep();
    badge_->setVisible(show);
    if (show) homeSetText(engine::findChild(badge_, "Text"), std::to_string(pandaHomePlays().plays));
}

void PandaHomeEventIcon::openPanel() {
    engine::Node* home = engine::Director::instance().getRunningScene();
    if (home) openPandaHomePanel(home);
}

}  // namespace game
