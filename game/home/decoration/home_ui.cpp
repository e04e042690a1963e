// Small screen helpers of the home decoration screens: child lookup by pool entry, texts, buttons.
#include "game/home/decoration/home_ui.h"

#include "engine/platform/log.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "game/app/string_pool.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"

namespace game {

// Finds nodes in loaded scenes and changes their text, state, skin or timeline without making
// callers check types. Lookups return null for a missing node and log it when there was a root to
// search; the setters ignore null and unsuitable nodes. A lookup can therefore go straight into a
// setter, and a scene without some part loses only that part.
engine::Node* homeChildNamed(const engine::Node* root, const std::string& name) {
    if (!root) return nullptr;
    if (engine::Node* n = root->findDescendantByName(name)) return n;
    ENGINE_LOG_WARN("missing child %s in %s", name.c_str(), root->getName().c_str());
    return nullptr;
}

// A negative k means no suffix; with k = 3 the name is the entry's text followed by 3.
engine::Node* homeChild(const engine::Node* root, int entry, int k) {
    return homeChildNamed(root, k >= 0 ? poolStringWith(entry, k) : poolString(entry));
}

// Stops at the first missing step. Searching direct children only keeps a deeper node with the
// same name from matching. An empty path returns root itself.
engine::Node* homeChildPath(const engine::Node* root, std::initializer_list<int> entries) {
    const engine::Node* at = root;
    for (int e : entries) {
        if (!at) return nullptr;
        engine::Node* next = at->getChildByName(poolString(e));
        if (!next) {
            ENGINE_LOG_WARN("missing child %s in %s", poolString(e).c_str(), at->getName().c_str());
            return nullptr;
        }
        at = next;
    }
    return const_cast<engine::Node*>(at);
}

// Tries the three kinds in turn, and any other node keeps its look.
void homeSetText(engine::Node* node, const std::string& text) {
    if (auto* t = dynamic_cast<engine::ui::Text*>(node)) {
        t->setString(text);
    } else if (auto* b = dynamic_cast<engine::ui::TextBMFont*>(node)) {
        b->setString(text);
    } else if (auto* button = dynamic_cast<engine::ui::Button*>(node)) {
        button->setTitleText(text);
    }
}

void homeSetPercent(engine::Node* node, float percent) {
    if (auto* bar = dynamic_cast<engine::ui::LoadingBar*>(node)) bar->setPercent(percent);
}

// Works on any Widget, so buttons are not the only nodes it can switch.
void homeSetEnabled(engine::Node* node, bool enabled) {
    if (auto* w = dynamic_cast<engine::ui::Widget*>(node)) w->setEnabled(enabled);
}

void homeStyleCloseButton(engine::Node* node) {
    if (auto* b = dynamic_cast<engine::ui::Button*>(node)) styleCloseButton(b);
}

void homeStyleButton85(engine::Node* node) {
    if (auto* b = dynamic_cast<engine::ui::Button*>(node)) styleButton85(b);
}

// When both nodes exist, exactly one is visible. Callers may fill in the text either way, since a
// hidden text does no harm.
void homeShowTitle(engine::Node* picture, engine::Node* text) {
    const bool pictures = storedLanguageIndex() == 0;
    if (picture) picture->setVisible(pictures);
    if (text) text->setVisible(!pictures);
}

// Starts at frame from at once, replacing what the timeline was playing.
void homePlayFrames(engine::Node* root, int from, int to, bool loop) {
    if (engine::Timeline* t = engine::timelineOf(root)) t->gotoFrameAndPlay(from, to, loop);
}

}  // namespace game
