// Registries of layer routes, queue candidates and purchase groups, and their dispatch.
#include "game/app/popup_routing.h"

#include <algorithm>
#include <map>

#include "engine/base/process_state.h"
#include "engine/core/notifications.h"
#include "engine/nodes/node.h"
#include "engine/platform/log.h"
#include "engine/platform/settings.h"
#include "game/app/java_bridge.h"

namespace game {
namespace {

// Registrations made before the first process reset are the program's own (static ones); later
// ones (tests) are dropped again at each reset.
template <class T>
struct Registry {
    std::vector<T> items;
    // The largest size_t means that no reset has happened yet; the first reset replaces it with
    // the count at that moment.
    std::size_t staticCount = static_cast<std::size_t>(-1);
    // With five items at the first reset, staticCount becomes 5; two more make seven, and the next
    // reset cuts back to five. This relies on items being appended at the end, so that the ones
    // cut are the later ones.
    void resetToStatic() {
        if (staticCount == static_cast<std::size_t>(-1)) staticCount = items.size();
        else if (items.size() > staticCount) items.resize(staticCount);
    }
};

// The function-local static is built at first use, so a registration from another file's static
// initialiser finds it ready whatever the initialisation order. The other registries work the same
// way.
Registry<PopupLayerRoute>& routes() {
    static Registry<PopupLayerRoute> r;
    return r;
}

struct Candidate {
    PopupQueueSlot slot;
    std::string name;
    PopupCandidate fn;
    // Place in the registration order; it settles ties between candidates of one slot.
    std::size_t seq;
};
Registry<Candidate>& candidates() {
    static Registry<Candidate> r;
    return r;
}

struct Group {
    int order;
    std::string name;
    PurchaseGroup fn;
    std::size_t seq;
};
Registry<Group>& groups() {
    static Registry<Group> r;
    return r;
}

struct Gate {
    std::string name;
    std::function<bool()> holds;
    bool holdsPlayButton = false;
};
Registry<Gate>& gates() {
    static Registry<Gate> r;
    return r;
}

struct FollowUp {
    std::string name;
    std::function<int()> pending;
};
Registry<FollowUp>& followUps() {
    static Registry<FollowUp> r;
    return r;
}

// -1 until showPopupLayer stores an id, and again after each reset.
int gStoredLayer = -1;

// Initialising this constant is what installs the hook; the comma expression yields true whatever
// the call gives back.
const bool kResetRegistered = (engine::addResetHook("popup routing", [] {
    routes().resetToStatic();
    candidates().resetToStatic();
    groups().resetToStatic();
    gates().resetToStatic();
    followUps().resetToStatic();
    gStoredLayer = -1;
}), true);

}  // namespace

// Refusing a route that lacks either function lets openPopupLayer call both without testing them.
bool registerPopupLayer(PopupLayerRoute route) {
    if (!route.create || !route.nodeName) return false;
    routes().items.push_back(std::move(route));
    return true;
}

// The result points into the registry's vector, so it holds good only until the next route is
// registered or a reset shortens the list.
const PopupLayerRoute* popupLayerRoute(int layerId) {
    auto& items = routes().items;
    // The latest route of an id wins.
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (it->layerId == layerId) return &*it;
    return nullptr;
}

void showPopupLayer(int layerId) {
    // Stored before the post, so that a receiver of "show_layer" can read the id through
    // storedLayerId.
    gStoredLayer = layerId;
    engine::Notifications::instance().post("show_layer");
}

int storedLayerId() { return gStoredLayer; }

engine::Node* openPopupLayer(engine::Node* parent, int layerId) {
    if (!parent) return nullptr;
    const PopupLayerRoute* route = popupLayerRoute(layerId);
    if (!route) {
        ENGINE_LOG_INFO("show_layer: no popup for layer id %d", layerId);
        return nullptr;
    }
    // The name is asked for at each opening and checked before create runs, so a duplicate is
    // turned away without building a popup. An empty name opens nothing either.
    const std::string name = route->nodeName();
    if (name.empty() || parent->getChildByName(name)) return nullptr;
    engine::RefPtr<engine::Node> popup = route->create();
    if (!popup) return nullptr;
    parent->addChild(popup.get(), route->zOrder, name);
    return popup.get();
}

bool registerPopupCandidate(PopupQueueSlot slot, std::string name, PopupCandidate candidate) {
    if (!candidate) return false;
    auto& r = candidates();
    // The size before the push serves as the sequence number: the first candidate gets 0, the next
    // 1.
    r.items.push_back({slot, std::move(name), std::move(candidate), r.items.size()});
    return true;
}

namespace {
// Copies: a candidate may register more, which moves the registry's items.
std::vector<Candidate> orderedCandidates() {
    std::vector<Candidate> v = candidates().items;
    // Slot first, then registration: two Sales candidates with seq 4 and 9 run in that order,
    // after those of WelcomePack and before those of VillaGuide.
    std::stable_sort(v.begin(), v.end(), [](const Candidate& a, const Candidate& b) {
        return a.slot != b.slot ? a.slot < b.slot : a.seq < b.seq;
    });
    return v;
}
}  // namespace

bool registerPopupQueueGate(std::string name, std::function<bool()> holds, bool holdsPlayButton) {
    if (!holds) return false;
    gates().items.push_back({std::move(name), std::move(holds), holdsPlayButton});
    return true;
}

bool homePlayButtonHeld() {
    // A copy, so a holds function that registers another gate cannot invalidate the loop. Gates
    // without the play button flag are passed over without being asked.
    const std::vector<Gate> held = gates().items;
    for (const auto& g : held)
        if (g.holdsPlayButton && g.holds()) return true;
    return false;
}

bool registerFollowUpLayer(std::string name, std::function<int()> pendingLayer) {
    if (!pendingLayer) return false;
    followUps().items.push_back({std::move(name), std::move(pendingLayer)});
    return true;
}

// 0 is a real layer id (kLayerLevelPass), so just negative answers count as nothing pending.
// Between several pending layers the earliest registered wins.
int pendingFollowUpLayer() {
    for (const auto& f : followUps().items)
        if (const int layer = f.pending(); layer >= 0) return layer;
    return -1;
}

std::vector<std::string> followUpLayerNames() {
    std::vector<std::string> names;
    for (const auto& f : followUps().items) names.push_back(f.name);
    return names;
}

// A gate of either kind that holds ends the pass with an empty name before a candidate is asked.
// After that the first candidate to return true ends it, so one that opened nothing must return
// false or those behind it are skipped.
std::string runPopupCandidates(const PopupQueueContext& context) {
    const std::vector<Gate> held = gates().items;
    for (const auto& g : held)
        if (g.holds()) return {};
    // A candidate may replace the scene: the home stays alive for the ones after it.
    engine::RefPtr<engine::Node> keep(context.home);
    for (const Candidate& c : orderedCandidates())
        if (c.fn(context)) return c.name;
    return {};
}

std::vector<std::string> popupCandidateNames() {
    std::vector<std::string> names;
    for (const Candidate& c : orderedCandidates()) names.push_back(c.name);
    return names;
}

bool registerPurchaseGroup(int order, std::string name, PurchaseGroup group) {
    if (!group) return false;
    auto& r = groups();
    r.items.push_back({order, std::move(name), std::move(group), r.items.size()});
    return true;
}

// Lists the groups as registered, not in the order checkPurchases runs them; popupCandidateNames,
// by contrast, lists its names sorted.
std::vector<std::string> purchaseGroupNames() {
    std::vector<std::string> names;
    for (const auto& g : groups().items) names.push_back(g.name);
    return names;
}

int purchaseTargetSelector() { return engine::Settings::instance().getInt("purchase_target_selector", 0); }
void setPurchaseTargetSelector(int value) { engine::Settings::instance().setInt("purchase_target_selector", value); }

// Sorts a copy, so a group that registers another does not disturb the loop. Groups registered as
// 120 and then 100 run as 100, 120; equal orders keep their registration order. Unlike the popup
// queue, it does not stop after a group that had something to do.
void checkPurchases(engine::Scene* scene) {
    std::vector<Group> ordered = groups().items;
    std::stable_sort(ordered.begin(), ordered.end(), [](const Group& a, const Group& b) {
        return a.order != b.order ? a.order < b.order : a.seq < b.seq;
    });
    for (const auto& g : ordered) g.fn(scene);
}

}  // namespace game
