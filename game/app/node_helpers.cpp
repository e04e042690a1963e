// Node and geometry helpers.
#include "game/app/node_helpers.h"

#include <cmath>

#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/nodes/node.h"
#include "engine/nodes/sprite.h"
#include "engine/nodes/sprite_frame.h"
#include "engine/nodes/progress_timer.h"
#include "engine/platform/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "game/app/string_pool.h"

namespace game {

engine::Node* poolChildOf(const engine::Node* parent, int entry) { return namedChildOf(parent, poolString(entry)); }

// A null parent gives null without a log line, so in a chain of lookups only the first miss is
// reported. poolChildOf comes through here with the pooled name.
engine::Node* namedChildOf(const engine::Node* parent, const std::string& name) {
    if (!parent) return nullptr;
    engine::Node* n = parent->getChildByName(name);
    if (!n) ENGINE_LOG_WARN("missing child %s under %s", name.c_str(), parent->getName().c_str());
    return n;
}

void setShown(engine::Node* node, bool on) {
    if (node) node->setVisible(on);
}

engine::Node* poolDescendant(const engine::Node* root, int entry) {
    // A null root returns before the log line, which needs the root's name.
    if (!root) return nullptr;
    const std::string name = poolString(entry);
    if (engine::Node* n = root->findDescendantByName(name)) return n;
    ENGINE_LOG_WARN("missing child %s in %s", name.c_str(), root->getName().c_str());
    return nullptr;
}

void setLabelText(engine::Node* node, const std::string& text) {
    // dynamic_cast of a null pointer gives null, so a missing node falls through every branch and
    // nothing happens.
    if (auto* t = dynamic_cast<engine::ui::Text*>(node)) t->setString(text);
    else if (auto* b = dynamic_cast<engine::ui::TextBMFont*>(node)) b->setString(text);
    else if (auto* button = dynamic_cast<engine::ui::Button*>(node)) button->setTitleText(text);
}

void setBarPercent(engine::Node* node, float percent) {
    if (auto* bar = dynamic_cast<engine::ui::LoadingBar*>(node)) bar->setPercent(percent);
    else if (auto* timer = dynamic_cast<engine::ProgressTimer*>(node)) timer->setPercentage(percent);
}

engine::Node* runAfterDelay(engine::Node* node, std::function<void()> call, float seconds) {
    if (!node) return nullptr;
    auto timer = engine::Node::create();
    timer->setName("DelayTimer");
    node->addChild(timer);
    // The sequence runs on the timer node, so RemoveSelf takes away only the timer and leaves node
    // in place. The call comes before the removal, and a negative delay counts as 0.
    timer->runAction(engine::Sequence::create(engine::DelayTime::create(seconds < 0 ? 0 : seconds),
                                              engine::CallFunc::create(std::move(call)),
                                              engine::RemoveSelf::create()));
    // The pointer does not own the timer: once the call has run and the timer has removed itself,
    // it must not be used.
    return timer.get();
}

// From (0,0) to (10,0) with k = 0.5 and t = 0.5, b is -90°, so the point is (5,0) + (0,-1) * 5 =
// (5,-5). When both ends are equal, len is 0 and the result is from itself.
engine::Vec2 fixedCurveControlPoint(engine::Vec2 from, engine::Vec2 to, float k, float t) {
    engine::Vec2 d = to - from;
    float len = d.length();
    float b = std::atan2(d.y, d.x) - static_cast<float>(M_PI) / 2.0f;
    return from + d * t + engine::Vec2{std::cos(b), std::sin(b)} * (k * len);
}

float pointDistance(engine::Vec2 a, engine::Vec2 b) { return a.distance(b); }
float pointDistance(float x1, float y1, float x2, float y2) { return pointDistance({x1, y1}, {x2, y2}); }

// With centre.x 100, spacing 50 and count 3, the items stand at 50, 100 and 150; with count 4 the
// first stands at 25. A count below 1 is taken as 1, which puts index 0 on the centre.
engine::Vec2 rowItemPosition(engine::Vec2 centre, int index, int count, float spacing) {
    if (count < 1) count = 1;
    return {centre.x + (static_cast<float>(index) - static_cast<float>(count - 1) / 2.0f) * spacing, centre.y};
}

void setNodePicture(engine::Node* node, const std::string& name) {
    // Looked up once, since the answer picks the call for a Sprite and the resource type for an
    // ImageView.
    const bool inSheet = engine::SpriteFrameCache::instance().getSpriteFrameByName(name) != nullptr;
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) {
        if (inSheet) sprite->setSpriteFrame(name);
        else sprite->setTexture(name);
    } else if (auto* image = dynamic_cast<engine::ui::ImageView*>(node)) {
        image->loadTexture(name, inSheet ? engine::ui::TextureResType::Plist : engine::ui::TextureResType::Local);
    }
}

}  // namespace game
