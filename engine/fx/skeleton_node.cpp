// Skeleton node: description cache, track entries, queueing and listeners.
#include "engine/fx/skeleton_node.h"

#include <cjson/cJSON.h>

#include <cmath>

#include "engine/base/json.h"
#include "engine/base/process_state.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"

namespace engine {
namespace {

// Plays skeleton animations as timing alone: names and durations come from a cached JSON
// description, and no bones are posed. Each track holds at most one current entry plus a queue.
// Each update first reports the current entry's completions, then starts queued entries that are
// due. Listeners run in the middle of these steps and may change the same track, so a change of
// current entry bumps the track's generation, and code that has called a listener compares it
// before going on.
constexpr float kTimeSlack = 1e-4f;
// Bounds the callbacks per track and update for very short loops. The completion count is kept in
// the entry, so the rest can follow in later updates while it stays current.
constexpr int kMaxCompletionsPerStep = 1000;

// Nodes share ownership of their description, so clearing the cache leaves existing nodes intact.
std::unordered_map<std::string, std::shared_ptr<const SkeletonDesc>>& descCache() {
    static std::unordered_map<std::string, std::shared_ptr<const SkeletonDesc>> cache;
    static const bool kReg = (addResetHook("skeleton descriptions", [] { cache.clear(); }), true);
    (void)kReg;
    return cache;
}

// Also false for a null item, so callers can pass a failed lookup straight in.
bool finiteIn(const cJSON* item, double lo, double hi) {
    return cJSON_IsNumber(item) && std::isfinite(item->valuedouble) && item->valuedouble >= lo && item->valuedouble <= hi;
}

}  // namespace

std::shared_ptr<const SkeletonDesc> parseSkeletonDesc(std::string_view json, const std::string& file) {
    cJSON* root = cJSON_ParseWithLength(json.data(), json.size());
    // Has to run before any value is taken from the tree, so that the reads below see the zeros.
    if (const int odd = json::zeroOddNumbers(root))
        ENGINE_LOG_WARN("skeleton file \"%s\": %d number(s) too small to mean anything read as 0", file.c_str(), odd);
    auto desc = std::make_shared<SkeletonDesc>();
    std::string error;
    const cJSON* anims = root ? cJSON_GetObjectItemCaseSensitive(root, "animations") : nullptr;
    const cJSON* size = root ? cJSON_GetObjectItemCaseSensitive(root, "size") : nullptr;
    if (!root || !cJSON_IsObject(root)) {
        error = "is not a JSON object";
    } else if (!cJSON_IsObject(anims)) {
        error = "has no \"animations\" object";
    } else if (size && !(cJSON_IsArray(size) && cJSON_GetArraySize(size) == 2 && finiteIn(cJSON_GetArrayItem(size, 0), 0, 1e6) &&
                         finiteIn(cJSON_GetArrayItem(size, 1), 0, 1e6))) {
        error = "\"size\" is not two numbers";
    } else {
        if (size)
            desc->size = Size(float(cJSON_GetArrayItem(size, 0)->valuedouble), float(cJSON_GetArrayItem(size, 1)->valuedouble));
        for (const cJSON* a = anims->child; a && error.empty(); a = a->next) {
            // An animation is either a bare number or an object: "walk": 1.2 and "walk":
            // {"duration": 1.2} mean the same.
            const cJSON* d = cJSON_IsObject(a) ? cJSON_GetObjectItemCaseSensitive(a, "duration") : a;
            if (!finiteIn(d, 0, 1e6)) error = std::string("animation \"") + a->string + "\" has no duration of 0 or more seconds";
            else desc->durations[a->string] = float(d->valuedouble);
        }
    }
    // The error text and the durations are copies, so nothing refers to the tree once it is gone.
    cJSON_Delete(root);
    if (!error.empty()) {
        ENGINE_LOG_ERROR("skeleton file \"%s\" %s", file.c_str(), error.c_str());
        return nullptr;
    }
    return desc;
}

std::shared_ptr<const SkeletonDesc> loadSkeletonDesc(const std::string& file) {
    auto& cache = descCache();
    if (auto it = cache.find(file); it != cache.end()) return it->second;
    auto text = Files::instance().readText(file);
    if (!text) {
        ENGINE_LOG_ERROR("skeleton file \"%s\" not found", file.c_str());
        return nullptr;
    }
    auto desc = parseSkeletonDesc(*text, file);
    // A missing or bad file isn't remembered, so the next call tries again.
    if (desc) cache[file] = desc;
    return desc;
}

RefPtr<SkeletonNode> SkeletonNode::create(const std::string& skeletonFile, const std::string& atlasFile, float scale) {
    auto desc = loadSkeletonDesc(skeletonFile);
    if (!desc) return nullptr;
    RefPtr<SkeletonNode> node(new SkeletonNode(std::move(desc), skeletonFile, atlasFile, scale));
    node->scheduleUpdate();
    return node;
}

// The track list gets its full length here and no method below resizes it, so Track references
// stay valid across listener calls. The scale goes into the content size once.
SkeletonNode::SkeletonNode(std::shared_ptr<const SkeletonDesc> desc, std::string skeletonFile, std::string atlasFile,
                           float scale)
    : desc_(std::move(desc)), skeletonFile_(std::move(skeletonFile)), atlasFile_(std::move(atlasFile)),
      skeletonScale_(scale), tracks_(kMaxTracks) {
    setContentSize(Size(desc_->size.width * scale, desc_->size.height * scale));
}

bool SkeletonNode::hasAnimation(std::string_view name) const {
    return desc_->durations.find(std::string(name)) != desc_->durations.end();
}

// An unknown name gives -1, which can't be mistaken for a real duration since those are 0 or more.
float SkeletonNode::getAnimationDuration(std::string_view name) const {
    auto it = desc_->durations.find(std::string(name));
    return it == desc_->durations.end() ? -1.0f : it->second;
}

bool SkeletonNode::checkTrack(int track) const {
    if (track >= 0 && track < kMaxTracks) return true;
    ENGINE_LOG_ERROR("skeleton \"%s\": no track %d", skeletonFile_.c_str(), track);
    return false;
}

bool SkeletonNode::checkAnimation(const std::string& name) const {
    if (hasAnimation(name)) return true;
    ENGINE_LOG_ERROR("skeleton \"%s\" has no animation \"%s\"", skeletonFile_.c_str(), name.c_str());
    return false;
}

// The quiet counterpart of checkTrack: a bad index gives null without a log line, and the getters
// turn that into an empty answer.
SkeletonNode::Track* SkeletonNode::trackAt(int track) {
    return track >= 0 && track < kMaxTracks ? &tracks_[static_cast<std::size_t>(track)] : nullptr;
}

const SkeletonNode::Track* SkeletonNode::trackAt(int track) const {
    return track >= 0 && track < kMaxTracks ? &tracks_[static_cast<std::size_t>(track)] : nullptr;
}

// Makes entry current, then tells the end listener about the old one and the start listener about
// the new one. Returns false if a listener changed the track meanwhile, in which case the caller
// must leave it alone. The index must already be checked.
bool SkeletonNode::begin(int index, Entry entry) {
    Track& t = tracks_[static_cast<std::size_t>(index)];
    ++t.generation;
    // Copied because the assignment below destroys the old entry before its end is reported.
    std::string oldName = t.current ? t.current->name : std::string();
    bool hadOld = t.current.has_value();
    std::string name = entry.name;
    t.current = std::move(entry);
    // If the end listener sets another animation, the generation moves past gen and the start of
    // this overtaken entry isn't announced.
    const unsigned gen = t.generation;
    if (hadOld && onEnd_) onEnd_(index, oldName);
    if (gen == t.generation && onStart_) onStart_(index, name);
    return gen == t.generation;
}

bool SkeletonNode::setAnimation(int track, const std::string& name, bool loop) {
    if (!checkTrack(track) || !checkAnimation(name)) return false;
    // Emptied before begin, so that entries a listener queues during the switch survive.
    tracks_[static_cast<std::size_t>(track)].queue.clear();
    begin(track, Entry{name, getAnimationDuration(name), loop, 0, 0, 0});
    return true;
}

bool SkeletonNode::addAnimation(int track, const std::string& name, bool loop, float delay) {
    if (!checkTrack(track) || !checkAnimation(name)) return false;
    Track& t = tracks_[static_cast<std::size_t>(track)];
    Entry e{name, getAnimationDuration(name), loop, 0, 0, 0};
    if (!t.current) {
        // With nothing playing, the delay becomes negative time: 0.5 starts the entry at -0.5, and
        // it can't complete before reaching 0. The start listener is still called at once.
        e.time = delay > 0 ? -delay : 0;
        begin(track, std::move(e));
        return true;
    }
    const Entry& prev = t.queue.empty() ? *t.current : t.queue.back();
    // A positive delay counts from the previous entry's start, any other from its end: after a 1.2
    // s entry, 0 waits 1.2 s and -0.2 waits 1.0 s. It never falls below 0.
    e.delay = delay > 0 ? delay : std::max(0.0f, prev.duration + delay);
    t.queue.push_back(std::move(e));
    return true;
}

void SkeletonNode::clearTrack(int track) {
    Track* t = trackAt(track);
    // No current entry implies an empty queue, because addAnimation queues behind a current one
    // and clearing drops both.
    if (!t || !t->current) return;
    ++t->generation;
    std::string name = t->current->name;
    t->current.reset();
    t->queue.clear();
    // Called last, so an animation the listener starts on this track isn't wiped by the clearing.
    if (onEnd_) onEnd_(track, name);
}

void SkeletonNode::clearTracks() {
    // Goes upwards, so an animation that an end listener starts on a higher track is cleared in
    // its turn.
    for (int i = 0; i < kMaxTracks; ++i) clearTrack(i);
}

std::string SkeletonNode::getCurrentAnimation(int track) const {
    const Track* t = trackAt(track);
    return t && t->current ? t->current->name : std::string();
}

bool SkeletonNode::isLooping(int track) const {
    const Track* t = trackAt(track);
    return t && t->current && t->current->loop;
}

float SkeletonNode::getTrackTime(int track) const {
    const Track* t = trackAt(track);
    return t && t->current ? t->current->time : 0.0f;
}

// Loops never count as complete, however often they have played.
bool SkeletonNode::isComplete(int track) const {
    const Track* t = trackAt(track);
    return t && t->current && !t->current->loop && t->current->completions > 0;
}

std::size_t SkeletonNode::getQueuedCount(int track) const {
    const Track* t = trackAt(track);
    return t ? t->queue.size() : 0;
}

void SkeletonNode::update(float dt) {
    const float step = dt * timeScale_;
    // Stops on a time scale of 0, on negative steps and on NaN.
    if (!(step > 0)) return;
    RefPtr<SkeletonNode> keep(this);  // a listener may remove this node
    for (int i = 0; i < kMaxTracks; ++i) updateTrack(i, step);
}

void SkeletonNode::updateTrack(int index, float dt) {
    Track& t = tracks_[static_cast<std::size_t>(index)];
    if (!t.current) return;
    const unsigned gen = t.generation;
    t.current->time += dt;
    // Completions: one per full play; a once-animation completes once.
    for (int fired = 0; fired < kMaxCompletionsPerStep; ++fired) {
        Entry& e = *t.current;
        // Still waiting out its start delay.
        if (e.time < 0) break;
        int due;
        // due is the number of completions the entry should have by now. A loop of 0.5 s at time
        // 1.6 has floor(3.2) = 3; the bound of a million keeps the cast within int.
        if (e.duration <= 0) due = 1;
        else if (e.loop) due = static_cast<int>(std::min(1e6f, std::floor(e.time / e.duration + kTimeSlack)));
        else due = e.time >= e.duration - kTimeSlack ? 1 : 0;
        // A loop without length has no cycles to count, so it completes once and then matches its
        // own count.
        if (e.loop && e.duration <= 0) due = e.completions == 0 ? 1 : e.completions;
        if (e.completions >= due) break;
        // Counted before the call, so the completion is already visible to the listener through
        // isComplete.
        ++e.completions;
        if (onComplete_) {
            // The listener may replace the entry that e refers to, so the name is copied first.
            std::string name = e.name;
            onComplete_(index, name);
            // The track has been restarted or cleared by the listener, and the time and queue
            // below no longer belong to this step.
            if (gen != t.generation || !t.current) return;
        }
    }
    // Queued entries whose start has come; the time past their start carries over.
    while (t.current && !t.queue.empty() && t.current->time >= t.queue.front().delay - kTimeSlack) {
        Entry next = std::move(t.queue.front());
        t.queue.pop_front();
        // At time 1.3 with a delay of 1.2 the next entry starts at 0.1. The slack can start it
        // slightly early, and max keeps that from giving a negative time.
        next.time = std::max(0.0f, t.current->time - next.delay);
        if (!begin(index, std::move(next))) return;
    }
}

}  // namespace engine
