// Scene-file JSON parser: checks every field's type and the limits, builds the immutable description.
#include "engine/scenefiles/scene_desc.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/base/json.h"
#include "engine/platform/log.h"

namespace engine {
namespace {

// Turns scene-file JSON into a node tree with its timeline, or into null with the first fault
// found. Parser::parse either builds the file's own root through node, or copies the root and
// timeline of an included file and applies overrides to the copy; then it reads the file's own
// timeline and counts the nodes. Other files are reached through the resolver, and their results
// are shared without being changed. The field readers report a fault through fail and return
// false, which their callers pass straight up.
constexpr std::array<const char*, 14> kTypeNames{"Node",       "Layer",      "Sprite",     "ImageView",
                                                 "Button",     "Text",       "TextBMFont", "LoadingBar",
                                                 "ScrollView", "ProgressTimer", "Particle", "Skeleton",
                                                 "ProjectNode", "Panel"};

using json::Value;

bool isNumber(const Value* v) { return v && v->isNumber(); }
bool isString(const Value* v) { return v && v->isString(); }
bool isBool(const Value* v) { return v && v->isBool(); }
bool isArray(const Value* v) { return v && v->isArray(); }
bool isObject(const Value* v) { return v && v->isObject(); }
bool isNull(const Value* v) { return v && v->isNull(); }

// Holds the state for parsing one file; parseSceneDesc makes a new one per call, so the node count
// and the error start fresh.
class Parser {
public:
    Parser(const std::string& file, const SceneResolver& resolve, int includeDepth)
        : file_(file), resolve_(resolve), includeDepth_(includeDepth) {}

    std::shared_ptr<const SceneDesc> parse(std::string_view json);
    const std::string& error() const { return error_; }

private:
    bool fail(const std::string& what) {
        // The first message wins, so the innermost cause survives when outer levels give up too.
        // Returning false lets a caller report and leave in one statement.
        if (error_.empty()) error_ = what;
        return false;
    }
    bool number(const Value* item, const char* key, double& out, const std::string& where);
    bool toFloat(const Value* item, const char* key, float& out, const std::string& where);
    bool toInt(const Value* item, const char* key, int& out, const std::string& where, double lo, double hi);
    bool pair(const Value* item, const char* key, float& a, float& b, const std::string& where);
    bool string(const Value* item, const char* key, std::string& out, const std::string& where);
    bool boolean(const Value* item, const char* key, bool& out, const std::string& where);
    bool color(const Value* item, const char* key, Color3B& out, const std::string& where);

    bool nodeFields(const Value* obj, NodeDesc& node, const std::string& where);
    bool node(const Value* obj, NodeDesc& node, const std::string& where, int depth);
    bool timeline(const Value* obj, TimelineDesc& tl);
    bool track(const Value* obj, TimelineDesc& tl, const std::string& where);
    bool keys(const Value* arr, TrackProperty prop, TrackDesc& track, const std::string& where);
    bool overrides(const Value* obj, NodeDesc& root);
    std::shared_ptr<const SceneDesc> resolve(const std::string& name, const std::string& where);

    // This and resolve_ are references to the caller's arguments, so a Parser must not outlive the
    // call that made it.
    const std::string& file_;
    const SceneResolver& resolve_;
    int includeDepth_;
    // Running total for the node limit while the tree is built; it includes the nodes of
    // sub-scenes that ProjectNodes pull in.
    std::size_t nodes_ = 0;
    std::string error_;
};

std::string at(const std::string& where, const char* key) { return where + "." + key; }

bool Parser::number(const Value* item, const char* key, double& out, const std::string& where) {
    // A missing item arrives as a null pointer and fails here as well, because the type tests
    // check the pointer first.
    if (!isNumber(item)) return fail(at(where, key) + " is not a number");
    out = item->number;
    if (!std::isfinite(out)) return fail(at(where, key) + " is not finite");
    return true;
}

bool Parser::toFloat(const Value* item, const char* key, float& out, const std::string& where) {
    double v;
    if (!number(item, key, v, where)) return false;
    // The bound lies well below the largest float, about 3.4e38, so the narrowing below cannot
    // give infinity.
    if (std::fabs(v) > 1e30) return fail(at(where, key) + " is out of range");
    out = static_cast<float>(v);
    return true;
}

bool Parser::toInt(const Value* item, const char* key, int& out, const std::string& where, double lo, double hi) {
    double v;
    if (!number(item, key, v, where)) return false;
    // The range is checked on the double, before the cast, because converting a double that does
    // not fit an int is undefined. Fractions are cut off afterwards: with limits 0 and 255, 2.7
    // becomes 2, while 255.5 is refused.
    if (v < lo || v > hi) return fail(at(where, key) + " is out of range");
    out = static_cast<int>(v);
    return true;
}

bool Parser::pair(const Value* item, const char* key, float& a, float& b, const std::string& where) {
    if (!isArray(item) || item->size != 2)
        return fail(at(where, key) + " is not an array of two numbers");
    return toFloat(item->at(0), key, a, where) && toFloat(item->at(1), key, b, where);
}

bool Parser::string(const Value* item, const char* key, std::string& out, const std::string& where) {
    if (!isString(item)) return fail(at(where, key) + " is not a string");
    out.assign(item->text);
    return true;
}

bool Parser::boolean(const Value* item, const char* key, bool& out, const std::string& where) {
    if (!isBool(item)) return fail(at(where, key) + " is not true or false");
    out = item->isTrue();
    return true;
}

bool Parser::color(const Value* item, const char* key, Color3B& out, const std::string& where) {
    if (!isArray(item) || item->size != 3)
        return fail(at(where, key) + " is not an array of three numbers");
    // The parts are collected as ints first and narrowed only after all three have passed the 0 to
    // 255 check, so a bad part leaves out unchanged.
    int c[3];
    for (int i = 0; i < 3; ++i)
        if (!toInt(item->at(i), key, c[i], where, 0, 255)) return false;
    out = {static_cast<std::uint8_t>(c[0]), static_cast<std::uint8_t>(c[1]), static_cast<std::uint8_t>(c[2])};
    return true;
}

std::shared_ptr<const SceneDesc> Parser::resolve(const std::string& name, const std::string& where) {
    // A file at depth 7 may still name another one, but a file parsed at depth 8 may not. The
    // check comes before the resolver is called, so it also stops names that are already cached.
    if (includeDepth_ >= SceneLimits::kMaxIncludeDepth) {
        fail(where + " nests files too deeply (\"" + name + "\")");
        return nullptr;
    }
    // An empty resolver counts as a file that does not load, so a caller without one can still
    // parse files that name no others.
    auto sub = resolve_ ? resolve_(name) : nullptr;
    if (!sub) fail(where + " names \"" + name + "\", which does not load");
    return sub;
}

// Fields shared by a node and an override; type and children are the node's own business.
bool Parser::nodeFields(const Value* obj, NodeDesc& n, const std::string& where) {
    // Walks the members that are present and leaves other fields of n as they were. For a new node
    // those are the defaults; for an override they are the values copied from the included layout,
    // so an override needs to give only what changes.
    for (const Value* f = obj->child; f; f = f->next) {
        const std::string key(f->key);
        const char* k = key.c_str();
        bool ok = true;
        float a = 0, b = 0;
        if (key == "type" || key == "children") {
            // node reads these two itself, and overrides refuses them before it gets here.
            continue;
        } else if (key == "name") {
            ok = string(f, k, n.name, where);
        } else if (key == "tag") {
            ok = toInt(f, k, n.tag, where, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        } else if (key == "z") {
            ok = toInt(f, k, n.z, where, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        } else if (key == "pos") {
            ok = pair(f, k, n.pos.x, n.pos.y, where);
        } else if (key == "size") {
            // The numbers go into a and b first, so the optional size is set only when both are
            // valid and not negative. Zero is allowed.
            ok = pair(f, k, a, b, where) && (a >= 0 && b >= 0 ? true : fail(at(where, k) + " is negative"));
            if (ok) n.size = Size(a, b);
        } else if (key == "anchor") {
            ok = pair(f, k, a, b, where);
            if (ok) n.anchor = Vec2(a, b);
        } else if (key == "scale") {
            // One number serves both axes: 2 gives 2 and 2, while [2, 3] gives 2 across and 3
            // down.
            if (isNumber(f)) {
                ok = toFloat(f, k, n.scaleX, where);
                n.scaleY = n.scaleX;
            } else {
                ok = pair(f, k, n.scaleX, n.scaleY, where);
            }
        } else if (key == "rotation") {
            ok = toFloat(f, k, n.rotation, where);
        } else if (key == "visible") {
            ok = boolean(f, k, n.visible, where);
        } else if (key == "opacity") {
            // toInt needs an int to write to; its 0 to 255 range makes the narrowing to one byte
            // lossless.
            int v = 255;
            ok = toInt(f, k, v, where, 0, 255);
            n.opacity = static_cast<std::uint8_t>(v);
        } else if (key == "color") {
            ok = color(f, k, n.color, where);
        } else if (key == "flipX") {
            ok = boolean(f, k, n.flipX, where);
        } else if (key == "flipY") {
            ok = boolean(f, k, n.flipY, where);
        } else if (key == "enabled" || key == "touchEnabled") {
            // Assigning through the optional marks it as present, so an explicit false stays
            // distinct from a key that was left out.
            bool on = false;
            ok = boolean(f, k, on, where);
            (key == "enabled" ? n.enabled : n.touchEnabled) = on;
        } else if (key == "ComExtensionData" || key == "custom") {
            ok = string(f, k, n.custom, where);
        } else if (key == "picture") {
            ok = string(f, k, n.picture, where);
        } else if (key == "pressed") {
            ok = string(f, k, n.pressedPicture, where);
        } else if (key == "disabled") {
            ok = string(f, k, n.disabledPicture, where);
        } else if (key == "text") {
            ok = string(f, k, n.text, where);
        } else if (key == "font") {
            ok = string(f, k, n.font, where);
        } else if (key == "fontSize") {
            ok = toFloat(f, k, n.fontSize, where);
        } else if (key == "textColor") {
            Color3B c;
            ok = color(f, k, c, where);
            n.textColor = c;
        } else if (key == "percent") {
            ok = toFloat(f, k, n.percent, where);
            // Out-of-range percentages are pulled in instead of failing the file: 150 becomes 100
            // and -5 becomes 0.
            n.percent = std::clamp(n.percent, 0.0f, 100.0f);
        } else if (key == "direction") {
            ok = toInt(f, k, n.direction, where, 0, 3);
        } else if (key == "radial") {
            ok = boolean(f, k, n.radial, where);
        } else if (key == "inner") {
            ok = pair(f, k, a, b, where) && (a >= 0 && b >= 0 ? true : fail(at(where, k) + " is negative"));
            if (ok) n.innerSize = Size(a, b);
        } else if (key == "bounce") {
            ok = boolean(f, k, n.bounce, where);
        } else if (key == "file") {
            ok = string(f, k, n.file, where);
        } else if (key == "atlas") {
            ok = string(f, k, n.atlas, where);
        } else if (key == "animation") {
            ok = string(f, k, n.animation, where);
        } else if (key == "loop") {
            ok = boolean(f, k, n.loop, where);
        } else if (key == "timeScale") {
            ok = toFloat(f, k, n.timeScale, where);
        } else if (key == "play") {
            if (!isArray(f) || f->size < 2 || f->size > 3)
                return fail(at(where, k) + " is not [from, to] or [from, to, loop]");
            // Without a third element, r.loop keeps its default of false.
            PlayRange r;
            ok = toInt(f->at(0), k, r.from, where, 0, SceneLimits::kMaxFrame) &&
                 toInt(f->at(1), k, r.to, where, 0, SceneLimits::kMaxFrame) &&
                 (f->size < 3 || boolean(f->at(2), k, r.loop, where));
            n.play = r;
        }
        // Unknown keys are editor data we do not use; they are skipped on purpose.
        if (!ok) return false;
    }
    return true;
}

bool Parser::node(const Value* obj, NodeDesc& n, const std::string& where, int depth) {
    if (!isObject(obj)) return fail(where + " is not an object");
    // The root has depth 0, so a node at depth 64 passes and its child fails. Checking before the
    // children are visited bounds the recursion.
    if (depth > SceneLimits::kMaxDepth) return fail(where + " nests nodes deeper than " +
                                                    std::to_string(SceneLimits::kMaxDepth));
    // The count is raised before the test, so exactly kMaxNodes nodes are accepted, and a huge
    // file stops at the first node beyond them instead of being built in full.
    if (++nodes_ > SceneLimits::kMaxNodes) return fail("more than " + std::to_string(SceneLimits::kMaxNodes) + " nodes");
    const Value* type = obj->get("type");
    // A node without a type stays a plain Node, the default in NodeDesc.
    if (type) {
        std::string t;
        if (!string(type, "type", t, where)) return false;
        auto parsed = sceneNodeTypeFromName(t);
        if (!parsed) return fail(where + " has unknown node type \"" + t + "\"");
        n.type = *parsed;
    }
    // The fields must be read before the ProjectNode step, which depends on n.file being filled
    // in.
    if (!nodeFields(obj, n, where)) return false;
    if (n.type == SceneNodeType::ProjectNode) {
        if (n.file.empty()) return fail(where + " is a ProjectNode without a file");
        n.subScene = resolve(n.file, where);
        if (!n.subScene) return false;
        // The sub-scene stays a shared pointer and its nodes are not copied, but they still count
        // here. A file with 10 nodes so far that pulls in a sub-scene of 500 continues from 510.
        nodes_ += n.subScene->nodeCount;
        if (nodes_ > SceneLimits::kMaxNodes) return fail("more than " + std::to_string(SceneLimits::kMaxNodes) + " nodes");
    }
    const Value* kids = obj->get("children");
    if (kids && !isNull(kids)) {
        if (!isArray(kids)) return fail(at(where, "children") + " is not an array");
        // Reserving room for the children avoids moving finished subtrees as the vector grows.
        n.children.reserve(static_cast<std::size_t>(kids->size));
        for (const Value* c = kids->child; c; c = c->next) {
            n.children.emplace_back();
            const Value* cname = c->get("name");
            // The label grows into a path for error messages, such as "root/Panel/Title", with "?"
            // where a child has no string as its name.
            std::string label = where + "/" + (isString(cname) ? std::string(cname->text) : std::string("?"));
            if (!node(c, n.children.back(), label, depth + 1)) return false;
        }
    }
    return true;
}

bool Parser::keys(const Value* arr, TrackProperty prop, TrackDesc& tr, const std::string& where) {
    const char* k = "keys";
    if (!isArray(arr)) return fail(where + " keys are not an array");
    // Counts the elements of one key with the frame included: [frame, x, y] for position and
    // scale, [frame, value] for the rest.
    const int want = (prop == TrackProperty::Position || prop == TrackProperty::Scale) ? 3 : 2;
    for (const Value* key = arr->child; key; key = key->next) {
        const int n = isArray(key) ? key->size : 0;
        // A scale key may give one number for both axes.
        if (n != want && !(prop == TrackProperty::Scale && n == 2))
            return fail(where + " has a key that is not [frame, value...]");
        KeyFrame kf;
        if (!toInt(key->at(0), k, kf.frame, where, 0, SceneLimits::kMaxFrame)) return false;
        const Value* v = key->at(1);
        if (prop == TrackProperty::Visible) {
            bool on = false;
            if (!boolean(v, k, on, where)) return false;
            kf.a = on ? 1.0f : 0.0f;
        } else {
            if (!toFloat(v, k, kf.a, where)) return false;
            // Copying a into b first covers the short scale key: [10, 2] scales both axes by 2,
            // while [10, 2, 3] replaces b with 3 on the next line.
            kf.b = kf.a;
            if (n == 3 && !toFloat(key->at(2), k, kf.b, where)) return false;
            if (prop == TrackProperty::Opacity) kf.a = std::clamp(kf.a, 0.0f, 255.0f);
        }
        tr.keys.push_back(kf);
    }
    // Keys may stand in the file in any order. The stable sort keeps those with the same frame in
    // the order they were written.
    std::stable_sort(tr.keys.begin(), tr.keys.end(), [](const KeyFrame& x, const KeyFrame& y) { return x.frame < y.frame; });
    return true;
}

bool Parser::track(const Value* obj, TimelineDesc& tl, const std::string& where) {
    if (!isObject(obj)) return fail(where + " is not an object");
    std::string path;
    const Value* node = obj->get("node");
    // Without a "node" entry the path stays empty, which stands for the timeline's target itself.
    if (node && !string(node, "node", path, where)) return false;
    static constexpr std::pair<const char*, TrackProperty> kProps[] = {
        {"position", TrackProperty::Position}, {"scale", TrackProperty::Scale},
        {"rotation", TrackProperty::Rotation}, {"opacity", TrackProperty::Opacity},
        {"visible", TrackProperty::Visible}};
    // One track object may animate several properties; each list found becomes its own TrackDesc,
    // in the order of this table and not of the file.
    for (auto [name, prop] : kProps) {
        const Value* arr = obj->get(name);
        if (!arr) continue;
        TrackDesc tr;
        tr.node = path;
        tr.property = prop;
        if (!keys(arr, prop, tr, at(where, name))) return false;
        // Tracks without keys are dropped. timeline calls keys.back() on the stored ones, which
        // would be undefined on an empty list.
        if (!tr.keys.empty()) tl.tracks.push_back(std::move(tr));
    }
    return true;
}

bool Parser::timeline(const Value* obj, TimelineDesc& tl) {
    const std::string where = "timeline";
    if (!isObject(obj)) return fail("timeline is not an object");
    if (const Value* f = obj->get("frames"))
        if (!toInt(f, "frames", tl.frames, where, 0, SceneLimits::kMaxFrame)) return false;
    if (const Value* tracks = obj->get("tracks")) {
        if (!isArray(tracks)) return fail("timeline.tracks is not an array");
        int i = 0;
        for (const Value* t = tracks->child; t; t = t->next, ++i)
            if (!track(t, tl, "timeline.tracks[" + std::to_string(i) + "]")) return false;
    }
    if (const Value* events = obj->get("events")) {
        if (!isArray(events)) return fail("timeline.events is not an array");
        for (const Value* e = events->child; e; e = e->next) {
            if (!isArray(e) || e->size != 2) return fail("timeline.events has an entry that is not [frame, name]");
            FrameEventDesc ev;
            if (!toInt(e->at(0), "events", ev.frame, where, 0, SceneLimits::kMaxFrame) ||
                !string(e->at(1), "events", ev.name, where))
                return false;
            tl.events.push_back(std::move(ev));
        }
        std::stable_sort(tl.events.begin(), tl.events.end(),
                         [](const FrameEventDesc& a, const FrameEventDesc& b) { return a.frame < b.frame; });
    }
    // The length is stretched to reach the last key or event: frames 30 with a key at 45 gives 45.
    // The keys are sorted, so back() has a track's highest frame. A longer stated length is kept.
    for (const auto& tr : tl.tracks) tl.frames = std::max(tl.frames, tr.keys.back().frame);
    for (const auto& ev : tl.events) tl.frames = std::max(tl.frames, ev.frame);
    return true;
}

NodeDesc* findDesc(NodeDesc& root, std::string_view path) {
    // Steps down one name per "/" part, taking the first child with that name. "Panel/Title" looks
    // for Panel under the root and then Title under Panel, and an empty path gives the root. Only
    // children are searched, so a path cannot reach into a sub-scene.
    NodeDesc* at = &root;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        auto it = std::find_if(at->children.begin(), at->children.end(), [&](const NodeDesc& c) { return c.name == part; });
        if (it == at->children.end()) return nullptr;
        at = &*it;
    }
    return at;
}

// An including file may restyle nodes of the shared layout: { "overrides": { "Panel/Title": { "picture": ... } } }.
bool Parser::overrides(const Value* obj, NodeDesc& root) {
    if (!isObject(obj)) return fail("overrides is not an object");
    for (const Value* o = obj->child; o; o = o->next) {
        const std::string where = "overrides[\"" + std::string(o->key) + "\"]";
        if (!isObject(o)) return fail(where + " is not an object");
        // nodeFields would skip these two keys without a word, so they are refused here to make
        // the mistake visible.
        if (o->get("type") || o->get("children"))
            return fail(where + " may not change a node's type or children");
        NodeDesc* target = findDesc(root, o->key);
        if (!target) return fail(where + " names no node of the included layout");
        if (!nodeFields(o, *target, where)) return false;
        // A restyled sub-scene file is read in place of the included one.
        if (target->type == SceneNodeType::ProjectNode && o->get("file")) {
            // nodeFields has changed only the file name; the pointer copied from the included
            // layout still leads to the old sub-scene until this line replaces it.
            target->subScene = resolve(target->file, where);
            if (!target->subScene) return false;
        }
    }
    return true;
}

std::size_t countNodes(const NodeDesc& n) {
    // A ProjectNode counts as itself plus the stored total of its sub-scene, so the recursion
    // stays within this file's tree. A root with two plain children and a ProjectNode over a
    // 5-node sub-scene gives 1 + 2 + 6 = 9.
    std::size_t c = 1 + (n.subScene ? n.subScene->nodeCount : 0);
    for (const auto& k : n.children) c += countNodes(k);
    return c;
}

std::shared_ptr<const SceneDesc> Parser::parse(std::string_view json) {
    engine::json::Document doc;
    if (!doc.parse(json)) {
        fail("is not valid JSON");
        return nullptr;
    }
    const Value* top = doc.root();
    if (!isObject(top)) {
        fail("is not a JSON object");
        return nullptr;
    }
    if (doc.oddNumbers() > 0)
        ENGINE_LOG_WARN("scene file \"%s\": %d number(s) too small to mean anything read as 0", file_.c_str(),
                        doc.oddNumbers());
    auto scene = std::make_shared<SceneDesc>();
    scene->name = file_;
    const Value* include = top->get("include");
    const Value* root = top->get("root");
    const Value* tl = top->get("timeline");
    const Value* over = top->get("overrides");
    // A null include is treated like a missing one, so the file then needs a root of its own.
    if (include && !isNull(include)) {
        std::string other;
        if (!string(include, "include", other, "file")) return nullptr;
        if (root && !isNull(root)) {
            fail("gives both a root and an include");
            return nullptr;
        }
        auto base = resolve(other, "include");
        if (!base) return nullptr;
        // These are copies, because base is shared with other users of that file. The overrides
        // below change this scene's nodes and leave the included layout as it was; sub-scenes in
        // the copy are still shared pointers.
        scene->root = base->root;
        scene->timeline = base->timeline;
        if (over && !overrides(over, scene->root)) return nullptr;
    } else {
        if (!root) {
            fail("has no root");
            return nullptr;
        }
        if (over) {
            fail("gives overrides without an include");
            return nullptr;
        }
        if (!node(root, scene->root, "root", 0)) return nullptr;
    }
    if (tl && !isNull(tl)) {
        // The file's own timeline replaces the included one as a whole; tracks of the two are not
        // merged. With no timeline, or a null one, the included timeline stays.
        scene->timeline = {};
        if (!timeline(tl, scene->timeline)) return nullptr;
    }
    // Counted over the whole tree as built: an include's overrides may swap in bigger sub-scenes.
    scene->nodeCount = countNodes(scene->root);
    // The include branch never goes through node, so the running count did not cover it and this
    // is where its limit is enforced.
    if (scene->nodeCount > SceneLimits::kMaxNodes) {
        fail("more than " + std::to_string(SceneLimits::kMaxNodes) + " nodes");
        return nullptr;
    }
    return scene;
}

}  // namespace

const char* sceneNodeTypeName(SceneNodeType type) {
    auto i = static_cast<std::size_t>(type);
    // A value outside the enum gives "?" instead of reading past the table; a negative one turns
    // into a huge index and ends up there too.
    return i < kTypeNames.size() ? kTypeNames[i] : "?";
}

std::optional<SceneNodeType> sceneNodeTypeFromName(std::string_view name) {
    for (std::size_t i = 0; i < kTypeNames.size(); ++i)
        if (name == kTypeNames[i]) return static_cast<SceneNodeType>(i);
    return std::nullopt;
}

std::shared_ptr<const SceneDesc> parseSceneDesc(std::string_view json, const std::string& name,
                                                const SceneResolver& resolve, int includeDepth) {
    Parser p(name, resolve, includeDepth);
    auto scene = p.parse(json);
    // Faults are logged here, once per file, after parsing has stopped. When a nested file is
    // parsed through this function and fails, it logs its own line first, and then the file naming
    // it logs that it does not load.
    if (!scene) ENGINE_LOG_ERROR("scene file \"%s\" %s", name.c_str(), p.error().c_str());
    return scene;
}

}  // namespace engine
