// The Java part behind one interface (JNI when a JVM loads us, the host one otherwise) and its calls.
#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace game {

class JavaPart {
public:
    virtual ~JavaPart() = default;
    virtual int getValue(int key) = 0;  // -1 when the method is missing
    virtual void sendMessage(int n) = 0;
    virtual void logString(const std::string& text) = 0;
    virtual void onEventNew(const std::string& name, const std::string& fields) = 0;
};

// The host Java part: records the recent requests, answers settings from its table. Thread-safe.
class HostJavaPart : public JavaPart {
public:
    struct Event {
        std::string name, fields;
        bool operator==(const Event&) const = default;
    };
    int getValue(int key) override;
    void sendMessage(int n) override;
    void logString(const std::string& text) override;
    void onEventNew(const std::string& name, const std::string& fields) override;

    void setValue(int key, int value);  // an unset key answers -1
    std::vector<int> messages() const;
    std::vector<std::string> logs() const;
    std::vector<Event> events() const;
    void clearRecords();
    // Called with each request as it is made (the host prints them).
    void setOnMessage(std::function<void(int)> f);
    void setOnEvent(std::function<void(const Event&)> f);

private:
    mutable std::mutex m_;
    std::unordered_map<int, int> values_;
    std::vector<int> messages_;
    std::vector<std::string> logs_;
    std::vector<Event> events_;
    std::function<void(int)> onMessage_;
    std::function<void(const Event&)> onEvent_;
};

// The part in use; a fresh HostJavaPart until one is installed (the JNI load installs its own).
JavaPart& javaPart();
void setJavaPart(std::shared_ptr<JavaPart> part);
// The installed part when it is a HostJavaPart, else null.
HostJavaPart* hostJavaPart();

// Request n to the Java part. Request 3 (an interstitial) goes out only from the player level of
// setting 20 on and at least setting 22 seconds after the last one; every other request goes out.
// The store is committed before a request leaves, so a pending record written for it is on the file.
void sendJavaMessage(int n);
int javaIntSetting(int key);
void logString(const std::string& text);
// Analytics: an event name and its fields ("key@value" joined by "#").
void onEventNew(const std::string& name, const std::string& fields);
// A level event "%03d@%d" of (key, value), sent for one call in ten (a random number % 10 == 9).
bool sendLevelEvent(const std::string& name, int key, int value);

// The rewarded video and the house ad: flags that the Java part's reports set from any thread.
struct RewardedVideoState {
    static std::atomic<bool> videoReady;
    static std::atomic<bool> videoWatched;
};
bool isRewardedVideoReady();
// Stores the request kind (it selects the reward) and sends request 8.
void requestRewardedVideo(int kind);
// The kind being paid while "msg_video_watched" is posted, else the pending one; -1 when none.
int videoRequestKind();
// The watcher's poll: when a watched report is set, clears it and, when a request is pending,
// uses that request up and returns its kind (the caller posts "msg_video_watched"); else -1.
int takeWatchedVideo();
// Marks the kind taken by takeWatchedVideo as being paid (-1 when done).
void setVideoKindBeingPaid(int kind);

extern std::atomic<bool> houseAdPending;

// The product items the game sells (request 50 + n buys item n); nothing outside has a delivery.
constexpr int kFirstProductItem = 1;
constexpr int kLastProductItem = 99;

// What the Java part reports; safe from any thread.
namespace java_reports {
// Stores the report's time, raises "item_bought"<item> and commits both before it returns; the main
// thread's poll pays it.
// An item outside the products the game sells is refused with a log line: it makes no store row.
void itemBought(int item);
void videoStatus(int status);    // videoReady = status is 1
void videoWatched();
void offerwallStatus(int status);  // no effect
void showOurBigAd();             // houseAdPending from the level of setting 21 on
}  // namespace java_reports

std::string purchaseCounterKey(int item);
// "item_bought_time"<n>: the game-clock second of item n's last purchase report, stored with it.
std::string purchaseTimeKey(int item);
// When item n's purchase arrived (its last report), for what a delivery stamps; now when no report
// time is stored or it lies ahead of the clock.
std::int64_t purchaseReportTime(int item);
// "item_bought"<n> above 0.
bool isItemBought(int n);
// Raises the counter by one and commits it at once (the Java part's purchase report, from any
// thread), or lowers it by one (never below 0) with the frame.
void markItemBought(int n, bool add);
// The first of from..to with a pending purchase, or -1.
int firstBoughtItem(int from, int to);

}  // namespace game
