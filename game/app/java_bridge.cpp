// The Java part: host implementation, requests, analytics, rewarded-video flags and the reports.
#include "game/app/java_bridge.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "engine/base/process_state.h"
#include "engine/base/recent.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "engine/platform/settings.h"
#include "game/app/game_clock.h"
#include "game/app/player_level.h"

namespace game {

std::atomic<bool> RewardedVideoState::videoReady{false};
std::atomic<bool> RewardedVideoState::videoWatched{false};
std::atomic<bool> houseAdPending{false};

namespace {

std::mutex gPartMutex;
std::shared_ptr<JavaPart> gPart;

// The Java part's reports and native threads may reach these: atomic, like the report flags.
std::atomic<int> gPendingVideoKind{-1};
std::atomic<int> gPayingVideoKind{-1};
std::atomic<std::int64_t> gLastInterstitial{0};
std::atomic<bool> gInterstitialShown{false};

const bool kResetRegistered = (engine::addResetHook("java bridge", [] {
    {
        std::lock_guard<std::mutex> l(gPartMutex);
        gPart = std::make_shared<HostJavaPart>();
    }
    RewardedVideoState::videoReady = false;
    RewardedVideoState::videoWatched = false;
    houseAdPending = false;
    gPendingVideoKind = -1;
    gPayingVideoKind = -1;
    gLastInterstitial = 0;
    gInterstitialShown = false;
}), true);

std::shared_ptr<JavaPart> currentPart() {
    std::lock_guard<std::mutex> l(gPartMutex);
    if (!gPart) gPart = std::make_shared<HostJavaPart>();
    return gPart;
}

}  // namespace

int HostJavaPart::getValue(int key) {
    std::lock_guard<std::mutex> l(m_);
    auto it = values_.find(key);
    return it == values_.end() ? -1 : it->second;
}

void HostJavaPart::sendMessage(int n) {
    std::function<void(int)> cb;
    {
        std::lock_guard<std::mutex> l(m_);
        engine::pushRecent(messages_, n);
        cb = onMessage_;
    }
    if (cb) cb(n);
}

void HostJavaPart::logString(const std::string& text) {
    std::lock_guard<std::mutex> l(m_);
    engine::pushRecent(logs_, text);
}

void HostJavaPart::onEventNew(const std::string& name, const std::string& fields) {
    std::function<void(const Event&)> cb;
    Event e{name, fields};
    {
        std::lock_guard<std::mutex> l(m_);
        engine::pushRecent(events_, e);
        cb = onEvent_;
    }
    if (cb) cb(e);
}

void HostJavaPart::setValue(int key, int value) {
    std::lock_guard<std::mutex> l(m_);
    values_[key] = value;
}

std::vector<int> HostJavaPart::messages() const {
    std::lock_guard<std::mutex> l(m_);
    return messages_;
}

std::vector<std::string> HostJavaPart::logs() const {
    std::lock_guard<std::mutex> l(m_);
    return logs_;
}

std::vector<HostJavaPart::Event> HostJavaPart::events() const {
    std::lock_guard<std::mutex> l(m_);
    return events_;
}

void HostJavaPart::clearRecords() {
    std::lock_guard<std::mutex> l(m_);
    messages_.clear();
    logs_.clear();
    events_.clear();
}

void HostJavaPart::setOnMessage(std::function<void(int)> f) {
    std::lock_guard<std::mutex> l(m_);
    onMessage_ = std::move(f);
}

void HostJavaPart::setOnEvent(std::function<void(const Event&)> f) {
    std::lock_guard<std::mutex> l(m_);
    onEvent_ = std::move(f);
}

JavaPart& javaPart() { return *currentPart(); }

void setJavaPart(std::shared_ptr<JavaPart> part) {
    std::lock_guard<std::mutex> l(gPartMutex);
    gPart = part ? std::move(part) : std::make_shared<HostJavaPart>();
}

HostJavaPart* hostJavaPart() { return dynamic_cast<HostJavaPart*>(currentPart().get()); }

void sendJavaMessage(int n) {
    if (n == 3) {
        const std::int64_t now = gameClockSeconds();
        if (playerLevel() < javaIntSetting(20)) return;
        if (gInterstitialShown && now - gLastInterstitial < javaIntSetting(22)) return;
        gInterstitialShown = true;
        gLastInterstitial = now;
    }
    // What the caller stored for this request (a purchase's pending deal or pack) reaches the file
    // first: the Java part may report back after the app was killed in this very frame.
    engine::Settings::instance().commit();
    currentPart()->sendMessage(n);
}

int javaIntSetting(int key) { return currentPart()->getValue(key); }

void logString(const std::string& text) { currentPart()->logString(text); }

void onEventNew(const std::string& name, const std::string& fields) { currentPart()->onEventNew(name, fields); }

bool sendLevelEvent(const std::string& name, int key, int value) {
    if (engine::Random::next() % 10 != 9) return false;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%03d@%d", key, value);
    onEventNew(name, buf);
    return true;
}

bool isRewardedVideoReady() { return RewardedVideoState::videoReady.load(); }

void requestRewardedVideo(int kind) {
    gPendingVideoKind = kind;
    sendJavaMessage(8);
}

int videoRequestKind() {
    const int paying = gPayingVideoKind.load();
    return paying >= 0 ? paying : gPendingVideoKind.load();
}

int takeWatchedVideo() {
    if (!RewardedVideoState::videoWatched.exchange(false)) return -1;
    const int kind = gPendingVideoKind.exchange(-1);
    if (kind < 0) ENGINE_LOG_WARN("video watched with no request pending: nothing to pay");
    return kind;
}

void setVideoKindBeingPaid(int kind) { gPayingVideoKind = kind; }

bool isItemBought(int n) { return engine::Settings::instance().getInt(purchaseCounterKey(n), 0) > 0; }

void markItemBought(int n, bool add) {
    auto& s = engine::Settings::instance();
    // A report may come from the Java thread while the main thread pays: each step is one locked
    // change, and a report reaches the file before it returns (the app may be killed right after).
    if (add) s.addIntNow(purchaseCounterKey(n), 1, 0);
    else s.addInt(purchaseCounterKey(n), -1, 0);
}

int firstBoughtItem(int from, int to) {
    for (int n = from; n <= to; ++n)
        if (isItemBought(n)) return n;
    return -1;
}

namespace java_reports {

void itemBought(int item) {
    if (item < kFirstProductItem || item > kLastProductItem) {
        ENGINE_LOG_ERROR("purchase report for item %d refused: the game sells items %d to %d", item, kFirstProductItem,
                         kLastProductItem);
        return;
    }
    // The time first: a counter on the file always has its report's time beside it.
    engine::Settings::instance().setIntNow(purchaseTimeKey(item), static_cast<int>(std::clamp<std::int64_t>(gameClockSeconds(), 0, INT32_MAX)));
    markItemBought(item, true);
}

void videoStatus(int status) { RewardedVideoState::videoReady = (status == 1); }

void videoWatched() { RewardedVideoState::videoWatched = true; }

void offerwallStatus(int) {}

void showOurBigAd() {
    if (playerLevel() >= javaIntSetting(21)) houseAdPending = true;
}

}  // namespace java_reports

std::string purchaseCounterKey(int item) { return "item_bought" + std::to_string(item); }
std::string purchaseTimeKey(int item) { return "item_bought_time" + std::to_string(item); }

std::int64_t purchaseReportTime(int item) {
    const std::int64_t now = gameClockSeconds();
    const std::int64_t at = engine::Settings::instance().getInt64(purchaseTimeKey(item), -1);
    // A clock set back since the report, or a damaged value: the purchase counts as arriving now.
    return at >= 0 && at <= now ? at : now;
}

}  // namespace game
