// Paths that tap back, the detailed tree and a side-effect-free forecast of what a tap reaches.
#include "screen.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/director.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/nodes/layer.h"
#include "engine/nodes/node.h"
#include "engine/nodes/progress_timer.h"
#include "engine/nodes/scene.h"
#include "engine/nodes/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/app/popup.h"
#include "game/level/card_node.h"

namespace host {
namespace {

// Turns the node tree into text and paths, and predicts taps from positions, visibility and
// listeners without sending a touch. Paths work in both directions because they share one rule:
// baseSegment gives a node's name or type, pathSegment numbers equal siblings, and findByPath
// counts them the same way. forecastTap asks the listeners from front to back at one press point,
// and tappableNodes runs it for each candidate in the scene. The node pointers handed out are not
// owned, so a caller may use them only as long as those nodes live.
std::string baseSegment(const engine::Node* n) { return n->getName().empty() ? std::string(n->typeName()) : n->getName(); }

// "name#3" -> ("name", 3); anything else is (seg, 1).
std::pair<std::string, int> splitIndex(const std::string& seg) {
    // The suffix counts when the '#' is neither first nor last and at most four characters follow.
    // The size minus hash includes the '#' itself: "a#1234" gives 5 and passes, "a#12345" gives 6
    // and stays a plain name. Four digits also keep k far from overflow.
    const std::size_t hash = seg.rfind('#');
    if (hash == std::string::npos || hash == 0 || hash + 1 >= seg.size() || seg.size() - hash > 5) return {seg, 1};
    int k = 0;
    for (std::size_t i = hash + 1; i < seg.size(); ++i) {
        // One character that is no digit makes the whole segment a name, so "row#2b" is looked up
        // as it stands.
        if (seg[i] < '0' || seg[i] > '9') return {seg, 1};
        k = k * 10 + (seg[i] - '0');
    }
    // Counting starts at 1, so "row#0" is a name too.
    if (k < 1) return {seg, 1};
    return {seg.substr(0, hash), k};
}

std::string number(float v) {
    char buf[32];
    // %g drops trailing zeros: 50 prints as "50" and 12.5 as "12.5".
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        // A raw line break would split the node's entry in the tree, which keeps to one line a
        // node.
        if (c == '\n') out += "\\n";
        else if (c == '"') out += "\\\"";
        else out += c;
    }
    return out + "\"";
}

// Indexed by curRank from 0, so 0 is "A", 10 is "J" and 12 is "K". nodeDetails tests the rank
// against kRankCount before it indexes, so the table must have an entry for each rank below that.
const char* kRanks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

void treeLines(const engine::Node* node, int depth, bool all, std::string& out) {
    // Leaving here drops the whole subtree, including children whose own flag says visible.
    if (!all && !node->isVisible()) return;
    char buf[160];
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    out += node->typeName();
    if (!node->getName().empty()) out += " '" + node->getName() + "'";
    // The segment is added when it holds a '#', because the bare name or type would then find an
    // earlier sibling. The second of two unnamed Sprites reads "as Sprite#2" if that is its type
    // name.
    const std::string seg = pathSegment(node);
    if (seg.find('#') != std::string::npos && node->getParent()) out += " as " + seg;
    // Just numbers and fixed words go through the buffer; names and details of any length are
    // appended to the string directly. The position is the node's own, not a world point.
    std::snprintf(buf, sizeof buf, " tag=%d pos=(%.1f,%.1f)%s", node->getTag(), node->getPosition().x,
                  node->getPosition().y, node->isVisible() ? "" : " hidden");
    out += buf;
    const std::string details = nodeDetails(node);
    if (!details.empty()) out += " " + details;
    out += "\n";
    for (const auto& c : node->getChildren()) treeLines(c.get(), depth + 1, all, out);
}

// The world rect's corners of a node's content box.
void worldBox(const engine::Node* n, float& x0, float& y0, float& x1, float& y1) {
    const engine::Size& s = n->getContentSize();
    // All four corners are needed, because under rotation any of them may be the leftmost or
    // lowest. A 100 by 20 box turned by 90 degrees gives a world box 20 wide and 100 high.
    const engine::Vec2 c[] = {n->convertToWorldSpace({0, 0}), n->convertToWorldSpace({s.width, 0}),
                              n->convertToWorldSpace({0, s.height}), n->convertToWorldSpace({s.width, s.height})};
    // Starting from a real corner instead of zero keeps the world's origin out of a box that does
    // not touch it.
    x0 = x1 = c[0].x;
    y0 = y1 = c[0].y;
    for (const auto& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
}

// The point a tap on the node presses: its centre, or the centre of its visible part when the
// screen's edge cuts the centre off (as the shared node tap does).
engine::Vec2 pressPoint(const engine::Node* target) {
    const engine::Size& size = target->getContentSize();
    engine::Vec2 at = target->convertToWorldSpace({size.width / 2, size.height / 2});
    engine::Director& d = engine::Director::instance();
    // Without a view there is no visible area to cut the box against, so the centre stands.
    if (!d.getView()) return at;
    const engine::Vec2 o = d.getVisibleOrigin();
    const engine::Size s = d.getVisibleSize();
    float x0, y0, x1, y1;
    worldBox(target, x0, y0, x1, y1);
    x0 = std::max(x0, o.x), y0 = std::max(y0, o.y);
    x1 = std::min(x1, o.x + s.width), y1 = std::min(y1, o.y + s.height);
    const bool centreShows = at.x >= o.x && at.y >= o.y && at.x <= o.x + s.width && at.y <= o.y + s.height;
    // With a screen from 0 to 1280, a box from 1200 to 1400 has its centre at 1300, outside; the
    // visible part is 1200 to 1280, so the press goes to 1240. When nothing of the box shows, the
    // cut leaves x0 >= x1 or y0 >= y1 and the outside centre is kept, which forecastTap's screen
    // test then catches.
    if (!centreShows && x0 < x1 && y0 < y1) at = {(x0 + x1) / 2, (y0 + y1) / 2};
    return at;
}

// Whether the listener would claim a touch at the point. A widget's own listener asks the widget's
// hit test; the game's own listeners are guessed: anywhere when their node has no size (modal
// blockers), else inside the node.
bool wouldClaim(engine::Node* node, engine::TouchListener* l, engine::Vec2 at, bool& certain) {
    // A claim is made in onTouchBegan, so a listener without that callback can take nothing.
    if (!l->isEnabled() || !l->onTouchBegan) return false;
    if (node->isWidget()) {
        auto* w = static_cast<engine::ui::Widget*>(node);
        // Just the listener the widget registered for itself is answered by the widget's hit test.
        // Another listener on the same widget falls through to the guess below.
        if (w->getTouchListener() == l) {
            certain = true;
            return w->canBeTouchedAt(at);
        }
    }
    certain = false;
    const engine::Size& s = node->getContentSize();
    return (s.width <= 0 && s.height <= 0) || node->hitTest(at);
}

void collectPopups(engine::Node* node, bool underScene, std::vector<engine::Node*>& out) {
    for (const auto& c : node->getChildren()) {
        // rfind with position 0 tests the prefix alone. The name counts for direct children of the
        // scene, since the recursion passes false, while the popup class counts at any depth.
        if (dynamic_cast<const game::Popup*>(c.get()) || (underScene && c->getName().rfind("Layer", 0) == 0))
            out.push_back(c.get());
        // The search goes on inside a match, so a popup within a popup is listed after its parent.
        collectPopups(c.get(), false, out);
    }
}

bool coversScreen(const engine::Node* n) {
    engine::Director& d = engine::Director::instance();
    if (!d.getView()) return false;
    const engine::Vec2 o = d.getVisibleOrigin();
    const engine::Size s = d.getVisibleSize();
    float x0, y0, x1, y1;
    worldBox(n, x0, y0, x1, y1);
    // Most of the screen: the home's layout spans the design width of a wider screen.
    const float w = std::min(x1, o.x + s.width) - std::max(x0, o.x);
    const float h = std::min(y1, o.y + s.height) - std::max(y0, o.y);
    // Both overlaps are tested for sign first, because two negative ones would multiply to a
    // positive area. On a 1280 by 720 screen the limit is 691200, which an overlap of 960 by 720
    // just meets.
    return w > 0 && h > 0 && w * h >= 0.75f * s.width * s.height;
}

}  // namespace

std::vector<engine::Node*> openPopups(engine::Scene* scene) {
    std::vector<engine::Node*> out;
    if (scene) collectPopups(scene, true, out);
    return out;
}

engine::Node* topPopup(engine::Scene* scene) {
    const std::vector<engine::Node*> popups = openPopups(scene);
    // openPopups answers a null scene with an empty list, so this return also keeps the null scene
    // from being used below.
    if (popups.empty()) return nullptr;
    std::vector<engine::Node*> order;
    scene->collectDrawOrder(order, true);
    // What is drawn last lies in front, hence the backward walk. A popup missing from the draw
    // order is passed over, and null is the answer if that leaves none.
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (std::find(popups.begin(), popups.end(), *it) != popups.end()) return *it;
    return nullptr;
}

std::string pathSegment(const engine::Node* node) {
    const std::string base = baseSegment(node);
    const engine::Node* parent = node->getParent();
    if (!parent) return base;
    int k = 0;
    // Counts equal segments up to and including the node itself. Of three children called "Row"
    // the first stays "Row" and the second becomes "Row#2". An unnamed node shares its count with
    // a sibling whose name equals its type. Adding or removing an earlier sibling changes the
    // number, so a path describes the tree as it is now.
    for (const auto& c : parent->getChildren()) {
        if (baseSegment(c.get()) == base) ++k;
        if (c.get() == node) break;
    }
    return k > 1 ? base + "#" + std::to_string(k) : base;
}

std::string screenPath(const engine::Node* node) {
    if (!node) return "nothing";
    std::string path;
    // Climbs from the node and puts each segment in front. The loop stops at the node without a
    // parent, so the scene is not part of the path, which suits findByPath starting from the
    // scene's children.
    for (const engine::Node* n = node; n && n->getParent(); n = n->getParent())
        path = path.empty() ? pathSegment(n) : pathSegment(n) + "/" + path;
    if (path.empty()) path = node->typeName();  // the scene itself
    return path;
}

engine::Node* findByPath(engine::Node* root, const std::string& path) {
    engine::Node* cur = root;
    std::size_t from = 0;
    // The bound includes path.size(), so a trailing slash gives one last empty segment instead of
    // a substr beyond the end.
    while (cur && from <= path.size()) {
        const std::size_t slash = path.find('/', from);
        const std::string seg = path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
        // Empty segments are skipped, so "/a//b/" finds the same node as "a/b".
        if (!seg.empty()) {
            const auto [base, k] = splitIndex(seg);
            engine::Node* next = nullptr;
            // Counts matches as pathSegment does, so "Row#2" stops at the second one. The
            // qualified call in the loop bypasses any override of getChildren in a derived class.
            int seen = 0;
            // The node's own children (a scroll view's is its inner container).
            for (const auto& c : cur->engine::Node::getChildren())
                if (baseSegment(c.get()) == base && ++seen == k) {
                    next = c.get();
                    break;
                }
            // A scroll view's content may also be named without its inner container.
            if (!next && k == 1) next = cur->getChildByName(base);
            // A segment that finds nothing makes cur null, which ends the loop and becomes the
            // result.
            cur = next;
        }
        if (slash == std::string::npos) break;
        from = slash + 1;
    }
    // A path without a real segment never leaves the root; it counts as not found, so callers
    // cannot get the root itself.
    return cur == root ? nullptr : cur;
}

std::string nodeDetails(const engine::Node* node) {
    // The tests are independent, not a chain, so one node may add several parts. A button can give
    // its picture, its title and "enabled" together.
    std::vector<std::string> parts;
    if (auto* t = dynamic_cast<const engine::ui::Text*>(node)) parts.push_back("text=" + quoted(t->getString()));
    if (auto* t = dynamic_cast<const engine::ui::TextBMFont*>(node)) parts.push_back("text=" + quoted(t->getString()));
    if (auto* s = dynamic_cast<const engine::Sprite*>(node)) {
        // The frame name wins over the texture name, which is given when there is no frame.
        if (!s->getSpriteFrameName().empty()) parts.push_back("frame=" + s->getSpriteFrameName());
        else if (!s->getTextureName().empty()) parts.push_back("picture=" + s->getTextureName());
    }
    if (auto* i = dynamic_cast<const engine::ui::ImageView*>(node); i && !i->getTextureFile().empty())
        parts.push_back("picture=" + i->getTextureFile());
    if (auto* b = dynamic_cast<const engine::ui::Button*>(node)) {
        if (!b->getShownFile().empty()) parts.push_back("picture=" + b->getShownFile());
        const std::string title = b->getTitleText();
        if (!title.empty()) parts.push_back("title=" + quoted(title));
    }
    if (auto* c = dynamic_cast<const game::CardNode*>(node)) {
        const game::CardData& d = c->data();
        // The snapshot's card label cuts this prefix off by its length of five, so both must
        // change together.
        std::string card = "card=";
        // Wild is tested first, so a wild card's rank is not looked at. A rank outside the table
        // becomes "?".
        if (d.isWild()) card += "wild";
        else if (d.curRank >= 0 && d.curRank < game::kRankCount)
            card += std::string(kRanks[d.curRank]) + "/" + std::to_string(d.curSuit);
        else card += "?";
        // Removed outranks the face. A king of suit 2, face up with three locks left and otherwise
        // plain, reads "card=K/2 up lock=3".
        card += d.removed ? " removed" : d.shownFaceUp ? " up" : " down";
        if (d.kind != game::CardKind::Normal && !d.isWild()) card += " kind=" + std::to_string(static_cast<int>(d.kind));
        if (d.lockLeft > 0) card += " lock=" + std::to_string(d.lockLeft);
        if (d.blockersLeft > 0) card += " under=" + std::to_string(d.blockersLeft);
        parts.push_back(card);
    }
    if (auto* l = dynamic_cast<const engine::ui::LoadingBar*>(node)) parts.push_back("percent=" + number(l->getPercent()));
    if (auto* p = dynamic_cast<const engine::ProgressTimer*>(node)) parts.push_back("percent=" + number(p->getPercentage()));
    if (node->isWidget()) {
        auto* w = static_cast<const engine::ui::Widget*>(node);
        // A widget with touch switched off adds neither word. "enabled" needs the widget and its
        // ancestors enabled, so a button in a disabled panel reads "disabled".
        if (w->isTouchEnabled()) parts.push_back(w->isEnabled() && w->isAncestorsEnabled() ? "enabled" : "disabled");
    }
    std::string out;
    for (const auto& p : parts) out += (out.empty() ? "" : " ") + p;
    return out;
}

std::string screenTree(const engine::Node* node, bool all) {
    std::string out;
    if (node) treeLines(node, 0, all, out);
    return out;
}

std::string TapForecast::problem() const {
    // The texts are written to follow a node's path in a sentence. Covered and Clipped use `by`,
    // so whoever sets those results must fill it as well. A new result needs a case here, or it
    // falls through to the empty text that means the tap reaches.
    switch (result) {
    case Result::Reaches: return {};
    case Result::Covered: return "is covered by " + by;
    case Result::Hidden: return "is hidden";
    case Result::OffScreen: return "is outside the screen";
    case Result::Clipped: return "is scrolled out of view of " + by;
    case Result::NotInScene: return "is not in the running scene";
    case Result::Untaken: return "takes no touch (disabled, or outside its own area)";
    case Result::TouchesOff: return "takes no touch (touches are off, or a scene fade is running)";
    }
    return {};
}

TapForecast forecastTap(engine::Node* target) {
    TapForecast f;
    engine::Director& d = engine::Director::instance();
    engine::Scene* scene = d.getRunningScene();
    // The first test that fails names the result, so their order decides the answer: a hidden node
    // beneath a cover is reported as hidden. At this point `at` has not been worked out and keeps
    // its default.
    if (!target || !scene || target->getScene() != scene) {
        f.result = TapForecast::Result::NotInScene;
        return f;
    }
    f.at = pressPoint(target);
    if (!target->isVisibleInTree()) {
        f.result = TapForecast::Result::Hidden;
        return f;
    }
    if (d.getView()) {
        const engine::Vec2 o = d.getVisibleOrigin();
        const engine::Size s = d.getVisibleSize();
        // Points exactly on the edge count as inside, matching the centre test in pressPoint.
        if (f.at.x < o.x || f.at.y < o.y || f.at.x > o.x + s.width || f.at.y > o.y + s.height) {
            f.result = TapForecast::Result::OffScreen;
            return f;
        }
    }
    // Starts at the parent, since a node's own clipping does not cut the node itself. The nearest
    // clipping ancestor that misses the point is the one named.
    for (const engine::Node* p = target->getParent(); p; p = p->getParent()) {
        if (!p->isWidget()) continue;
        auto* w = static_cast<const engine::ui::Widget*>(p);
        if (w->isClippingEnabled() && !w->hitTest(f.at)) {
            f.result = TapForecast::Result::Clipped;
            f.by = screenPath(p);
            return f;
        }
    }
    auto& touch = engine::TouchDispatcher::instance();
    if (!touch.isEnabled() || d.isInTransition()) {
        f.result = TapForecast::Result::TouchesOff;
        return f;
    }
    // Decides below whether an ancestor may answer for the target.
    const bool listens = !touch.listenersFor(target).empty();
    std::vector<engine::Node*> order;
    scene->collectDrawOrder(order, false);
    // Front-most first, as the dispatcher asks them; a paused node's listeners wait.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        engine::Node* node = *it;
        if (node->isPaused()) continue;
        for (engine::TouchListener* l : touch.listenersFor(node)) {
            bool certain = true;
            if (!wouldClaim(node, l, f.at, certain)) continue;
            // A claim counts as the target's when it comes from the target, from a node inside it,
            // or from an ancestor if the target has no listener. A tap on a plain text inside a
            // button therefore reaches the button, while a target with its own listener is not
            // satisfied by its parent's.
            const bool mine = node == target || target->isAncestorOf(node) || (!listens && node->isAncestorOf(target));
            if (mine) {
                f.result = TapForecast::Result::Reaches;
                return f;
            }
            // A listener that does not swallow lets the touch travel on, so it neither covers the
            // target nor ends the search.
            if (!l->isSwallowTouches()) continue;
            // An ancestor gets here just when the target has listeners of its own and none has
            // claimed the point so far. The parent takes the touch, but it is no cover in front,
            // so the result is Untaken and `by` stays empty.
            if (node->isAncestorOf(target)) {
                f.result = TapForecast::Result::Untaken;
                f.certain = certain;
                return f;
            }
            f.result = TapForecast::Result::Covered;
            f.by = screenPath(node);
            f.certain = certain;
            return f;
        }
    }
    f.result = TapForecast::Result::Untaken;
    return f;
}

std::vector<Tappable> tappableNodes(engine::Scene* scene) {
    std::vector<Tappable> out;
    if (!scene) return out;
    std::vector<engine::Node*> order;
    scene->collectDrawOrder(order, true);
    auto& touch = engine::TouchDispatcher::instance();
    for (engine::Node* n : order) {
        bool any = false, widget = false;
        for (engine::TouchListener* l : touch.listenersFor(n)) {
            // `any` asks for an enabled listener, while `widget` is true even if the widget's own
            // listener is disabled.
            any = any || l->isEnabled();
            widget = widget || (n->isWidget() && static_cast<engine::ui::Widget*>(n)->getTouchListener() == l);
        }
        // A surface as large as the screen with the game's own listener is dragged (the home, a map),
        // not tapped.
        if (any && !widget && coversScreen(n)) continue;
        // A node of no size has no centre a finger could aim at (modal blockers).
        // A popup's own listener is its modal catcher, no control.
        if (!any || n == scene || (n->getContentSize().width <= 0 && n->getContentSize().height <= 0) ||
            dynamic_cast<const game::Popup*>(n))
            continue;
        // Each forecast collects the draw order anew, so the cost grows with candidates times
        // nodes; the cheap tests above keep the number of forecasts down.
        const TapForecast f = forecastTap(n);
        if (f.reaches()) out.push_back({n, f.at, screenPath(n)});
    }
    // World y grows upwards, so the larger y comes first, and equal heights go from left to right.
    // The comparison is exact: y 300.5 comes before y 300 whatever their x. Nodes at the same
    // point keep their draw order.
    std::stable_sort(out.begin(), out.end(), [](const Tappable& a, const Tappable& b) {
        if (a.at.y != b.at.y) return a.at.y > b.at.y;
        return a.at.x < b.at.x;
    });
    return out;
}

}  // namespace host
