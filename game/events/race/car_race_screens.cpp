// The car race screen with its place rewards, the home icon and the start popup.
#include "game/events/race/car_race_screens.h"

#include <algorithm>
#include <string>

#include "engine/actions/actions.h"
#include "engine/core/director.h"
#include "engine/core/notifications.h"
#include "engine/fx/particle_system.h"
#include "engine/nodes/scene.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "game/app/formats.h"
#include "game/app/node_helpers.h"
#include "game/app/popup_routing.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/events/race/car_race_state.h"
#include "game/events/race/car_race_ui.h"
#include "game/events/tournament/tournament_state.h"

namespace game {
namespace {

// Shows the race as five rows whose cars drive from the progress last shown to the progress now
// stored. Opening the panel first lets the drivers catch up, then lays out the old positions, then
// animates; each arrival saves the new shown value and may reveal a place reward. A delayed step
// afterwards refreshes the panel and pays the player. The start popup leads into the panel and
// clears a race that is over, while the home icon shows the player's place. All of them share the
// record in car_race_state.
constexpr int kPlayTag = 0;
constexpr int kCloseTag = 1;
// Serves both as the end of the reward animation and as the still picture of a reward already
// revealed.
constexpr int kLastFrame = 224;
// Driving time for one step of progress: a car going from 2 to 7 takes 1.5 seconds.
constexpr float kStepSeconds = 0.3f;

engine::Node* under(const engine::Node* root, int entry) {
    // Passing null through lets lookups be nested; a missing node anywhere in the chain gives null
    // at the end.
    return root ? root->getChildByName(poolString(entry)) : nullptr;
}

std::string catalogText(int id) { return localizedFromCatalog(kCarRaceTexts, id); }

const char* medalPicture(int k) {
    static const char* kMedals[3] = {"device/bestseller/mutex/waln_neither.png", "device/bestseller/mutex/waln_matrix.png",
                                     "device/bestseller/mutex/waln_season.png"};
    return kMedals[std::clamp(k, 0, 2)];
}

// The index is not checked. Slots 0..4 hold the progress, 5..8 the driver chances, 9..13 the
// progress last shown; racer n is therefore found at n and 9 + n.
int recordSlot(int i) { return carRaceRecord()[static_cast<std::size_t>(i)]; }

int positionOf(int n) {
    const auto r = carRaceRanking();
    // Zero-based, 0 being the leader. The ranking holds each of 0..4 once, so a valid n is found.
    return static_cast<int>(std::find(r.begin(), r.end(), n) - r.begin());
}

engine::Scene* runningScene() { return engine::Director::instance().getRunningScene(); }

void showTitle(engine::Node* panel) {
    // Language index 0 has the title as a picture; the other languages get the text node instead.
    const bool picture = storedLanguageIndex() == 0;
    if (engine::Node* p = under(panel, kCarRaceTitlePicture)) p->setVisible(picture);
    if (engine::Node* t = under(panel, kCarRaceTitleText)) {
        t->setVisible(!picture);
        setTextFromString(t, catalogText(25));
    }
}

}  // namespace

// Attaches this node to the panel and collects the reward nodes below the holder. Missing nodes
// stay null, and the show and play methods test for them, so an incomplete layout leaves out parts
// of the reward.
void CarRaceRewardNode::bindCarRaceRewardNode(engine::Node* holder, engine::Node* panel) {
    if (panel) panel->addChild(this, 0, kCarRaceRewardNodeName);
    holder_ = holder;
    if (!holder_) return;
    if (auto tl = engine::loadTimeline(poolString(kCarRaceRewardScene))) {
        holder_->runAction(tl);
        tl->gotoFrameAndPause(0);
    }
    backing_ = under(under(holder_, kCarRaceList), kCarRaceMark);
    medal_ = under(backing_, kCarRaceMedal);
    for (int k = 0; k < 3; ++k) {
        engine::Node* place = under(backing_, kCarRacePlacePanel0 + k);
        places_[static_cast<std::size_t>(k)] = place;
        if (!place) continue;
        if (auto tl = engine::loadTimeline(poolString(kCarRacePlaceTimeline0 + k))) {
            place->runAction(tl);
            tl->gotoFrameAndPause(0);
            // Kept as a raw pointer: the action running on the place is what holds the timeline,
            // so stopping that place's actions would leave this entry dangling.
            timelines_[static_cast<std::size_t>(k)] = tl.get();
        }
    }
}

void CarRaceRewardNode::showCarRacePlaceReward(int place) {
    if (place < 0 || place > 2) return;
    const auto k = static_cast<std::size_t>(place);
    // Jumps straight to the finished pose, for a reward whose car arrived earlier.
    if (timelines_[k]) timelines_[k]->gotoFrameAndPause(kLastFrame);
    // The three places share one backing, so they are all hidden before the wanted one is shown.
    for (engine::Node* p : places_)
        if (p) p->setVisible(false);
    if (places_[k]) places_[k]->setVisible(true);
    setNodePicture(medal_, medalPicture(place));
}

void CarRaceRewardNode::playCarRacePlaceReward(int place) {
    if (place < 0 || place > 2) return;
    // Selects the place panel and the medal first; the next line then rewinds from the finished
    // pose and plays once.
    showCarRacePlaceReward(place);
    if (auto* tl = timelines_[static_cast<std::size_t>(place)]) tl->gotoFrameAndPlay(0, kLastFrame, false);
}

// Fails when the panel, the play or close button, a row or a car is missing, since later code uses
// the buttons and cars without a test. Other nodes are optional.
bool CarRacePanel::init() {
    if (!Popup::init(poolString(kCarRacePanelScene))) return false;
    engine::Node* panel = under(under(root(), 3), 4);
    if (!panel) return false;
    showTitle(panel);

    play_ = dynamic_cast<engine::ui::Button*>(under(panel, kCarRacePlayButton));
    close_ = dynamic_cast<engine::ui::Button*>(under(panel, kCarRaceCloseButton));
    if (!play_ || !close_) return false;
    play_->setTag(kPlayTag);
    styleButton85(play_);
    setTextFromString(play_->getChildByName("Text"), catalogText(28));
    close_->setTag(kCloseTag);
    styleCloseButton(close_);
    status_ = under(panel, kCarRaceStatus);
    setTextFromString(status_, catalogText(29));

    // The drivers borrow the tournament's names, which may not have been loaded yet. Racer 0 is
    // the player and gets a catalog text; racers 1..4 take the names at the same index, or an
    // empty string if the list is short.
    if (tournamentNames().empty()) loadTournamentNames();
    for (int n = 0; n < 5; ++n) {
        Racer& r = racers_[static_cast<std::size_t>(n)];
        r.row = panel->getChildByName(poolStringWith(kCarRaceRow, n));
        if (!r.row) return false;
        engine::Node* picture = under(r.row, kCarRacePicture);
        if (n == 0) setNodePicture(picture, "device/bestseller/mutex/waln_history.png");
        r.name = under(picture, kCarRaceNameText);
        const auto& names = tournamentNames();
        setTextFromString(r.name, n == 0 ? catalogText(30)
                                         : (static_cast<std::size_t>(n) < names.size() ? names[static_cast<std::size_t>(n)] : std::string()));
        r.medal = under(r.row, kCarRaceMedal);
        // -1 means no place yet; refreshCarRacePanel writes 0..2 for the leading three, and a
        // touch reads it back to choose the tip.
        if (r.medal) r.medal->setTag(-1);
        r.button = dynamic_cast<engine::ui::Button*>(under(r.medal, kCarRaceRacerButton));
        // Racers start at tag 2 because 0 and 1 belong to play and close; onCarRacePanelTouch
        // subtracts the 2 again.
        if (r.button) r.button->setTag(n + 2);
        r.car = under(r.row, kCarRaceCar);
        if (!r.car) return false;
        if (auto tl = engine::loadTimeline(poolString(kCarRaceCarLoop))) {
            r.car->runAction(tl);
            tl->gotoFrameAndPlay(0, 50, true);
        }
        if (engine::Node* mark = under(r.car, kCarRaceMark)) r.progressText = mark->getChildByName("Text");
        r.rewardHolder = under(r.row, kCarRaceRewardHolder);
        r.reward = CarRaceRewardNode::create();
        r.reward->bindCarRaceRewardNode(r.rewardHolder, this);
        if (n == 0) setNodePicture(r.reward->backing(), "device/bestseller/mutex/waln_order.png");
        if (auto* list = dynamic_cast<engine::ui::ScrollView*>(under(r.rewardHolder, kCarRaceList))) list->setScrollBarWidth(0);
        if (r.rewardHolder) r.rewardHolder->setVisible(false);
    }
    for (int k = 0; k < 3; ++k) {
        engine::Node* tip = panel->getChildByName(poolStringWith(kCarRaceTip, k));
        tips_[static_cast<std::size_t>(k)] = tip;
        if (!tip) continue;
        tip->setVisible(false);
        // The texts run backwards: tip 0 takes 41, tip 1 takes 40 and tip 2 takes 39.
        setTextFromString(under(tip, kCarRaceTipText), catalogText(41 - k));
    }
    countdown_ = EventCountdownLabel::create();
    countdown_->setupCountdownLabel(under(panel, kCarRaceCountdown), this, kCarRaceCountdownScene);
    countdown_->updateCountdownLabel(carRaceSecondsLeft());
    schedule([this](float) { countdown_->updateCountdownLabel(carRaceSecondsLeft()); }, 1.0f, "car_race_countdown");

    // The shared frame binds tag 0 to close; here tag 0 is play.
    for (auto* b : {play_, close_}) bindButton(b, [this](int tag) { onCarRacePanelTouch(tag); });
    onTags({2, 3, 4, 5, 6}, [this](int tag) { onCarRacePanelTouch(tag); });

    // The order matters: the drivers' missed steps are added first, the refresh then puts the cars
    // at their last shown positions, and the animation drives on from there.
    catchUpCarRaceBots();
    refreshCarRacePanel();
    animateCarRaceCars();
    return true;
}

// Lays the panel out from the record without moving anything over time. Places and progress
// numbers follow the current progress, while car positions and revealed rewards follow the shown
// progress, so a reward does not appear before its car has arrived.
void CarRacePanel::refreshCarRacePanel() {
    ++refreshes_;
    for (Racer& r : racers_)
        if (r.medal) r.medal->setVisible(false);
    const auto ranking = carRaceRanking();
    for (int k = 0; k < 3; ++k) {
        const int n = ranking[static_cast<std::size_t>(k)];
        Racer& r = racers_[static_cast<std::size_t>(n)];
        if (r.medal) {
            r.medal->setVisible(true);
            r.medal->setTag(k);
            setNodePicture(r.medal, medalPicture(k));
        }
        // Tests the shown slot, not the current one: a racer who has finished but whose car has
        // yet to drive keeps the car visible here.
        if (recordSlot(9 + n) > 14) {
            r.reward->showCarRacePlaceReward(k);
            if (r.rewardHolder) r.rewardHolder->setVisible(true);
            r.car->setVisible(false);
        }
    }
    bool anyMoved = false;
    for (int n = 0; n < 5; ++n) {
        Racer& r = racers_[static_cast<std::size_t>(n)];
        // Stored progress can pass 15, because finishers are pushed up by later steps; the number
        // on the row stops at 15.
        setLabelText(r.progressText, std::to_string(std::clamp(recordSlot(n), 0, 15)));
        const int shown = std::max(recordSlot(9 + n), 0);
        r.car->setPositionX(static_cast<float>(carTrackX(shown)));
        // From here on the reward node shows its own medal for this racer.
        if (shown > 14 && r.medal) r.medal->setVisible(false);
        anyMoved = anyMoved || recordSlot(n) >= 1;
    }
    // The bubbles behind the numbers stay hidden until at least one racer has taken a step.
    for (Racer& r : racers_)
        if (r.progressText && r.progressText->getParent()) r.progressText->getParent()->setVisible(anyMoved);
    const bool open = carRacePodiumOpen();
    // Visible while fewer than three have finished and the player's car has not been shown at the
    // finish.
    play_->setVisible(!(!open || carRaceShownPlayerProgress() > 14));
    // A player who never moved did not place, whatever the ranking's ties say.
    const bool placed = recordSlot(0) >= 1 && carRacePlayerPlace() <= 2;
    setTextFromString(status_, catalogText(open ? 29 : (placed ? 37 : 38)));
}

// Starts one move for each car whose shown progress lags behind, then schedules the follow-up from
// the longest move. It relies on refreshCarRacePanel having set the starting positions.
float CarRacePanel::animateCarRaceCars() {
    float d = 0;
    for (int n = 0; n < 5; ++n) {
        Racer& r = racers_[static_cast<std::size_t>(n)];
        const int shown = std::max(recordSlot(9 + n), 0);
        // The player's value keeps what lies above 15, the drivers' are cut to 15, and the car
        // itself stops at 15 either way. Going from 12 to 17, the player's car takes 1.5 seconds
        // and ends at x 666.
        const int target = n == 0 ? std::max(recordSlot(0), 0) : std::clamp(recordSlot(n), 0, 15);
        const int end = std::min(target, 15);
        if (shown >= end) continue;
        const float seconds = static_cast<float>(target - shown) * kStepSeconds;
        d = std::max(d, seconds);
        r.car->runAction(engine::Sequence::create(
            engine::MoveTo::create(seconds, {static_cast<float>(carTrackX(end)), 5}), engine::CallFunc::create([this, n, target] {
                // Saved on arrival and not at the start, so a move cut short is still due the next
                // time the panel opens.
                carRaceRecord()[static_cast<std::size_t>(9 + n)] = target;
                saveCarRace();
                if (target > 14) {
                    Racer& racer = racers_[static_cast<std::size_t>(n)];
                    if (racer.rewardHolder) racer.rewardHolder->setVisible(true);
                    racer.reward->playCarRacePlaceReward(positionOf(n));
                }
            })));
    }
    if (d > 0) {
        setButtonsEnabled(false);
        playSoundEffect("glassIsLan_gro_everything");
        runAfterDelay(this, [this] {
            // With a reward waiting, the buttons stay off until the reward step one second later.
            if (!carRaceRewardPending()) setButtonsEnabled(true);
        }, d);
    }
    // Runs even when no car moved, after one second, so a reward still pending from before is paid
    // then.
    runAfterDelay(this, [this] {
        refreshCarRacePanel();
        // Has to be asked before the grant, which marks the reward as paid and would make this
        // test false, leaving the buttons off.
        if (carRaceRewardPending()) setButtonsEnabled(true);
        grantCarRaceReward(runningScene());
    }, d + 1.0f);
    return d;
}

void CarRacePanel::setButtonsEnabled(bool on) {
    play_->setEnabled(on);
    close_->setEnabled(on);
}

void CarRacePanel::closePanel(bool play) {
    if (isClosing()) return;
    // Read once here, so the closing callback acts on the state in which the player left the
    // panel.
    const bool open = carRacePodiumOpen();
    // The callback below decides what comes next, so the popup gives up its own place in the queue
    // first.
    setQueued(false);
    setOnClosed([open, play] {
        if (open || play) {
            engine::Notifications::instance().post("check_show_layer");
            return;
        }
        // Paid before the start popup opens, because a touch on that popup resets a finished race
        // and would wipe the pending reward. If it was paid already, the call does nothing.
        grantCarRaceReward(runningScene());
        if (engine::Scene* scene = runningScene()) openCarRaceStartPopup(scene);
    });
    close();
    if (play) showPopupLayer(kLayerPlayLevel);
}

void CarRacePanel::onCarRacePanelTouch(int tag) {
    if (tag == kCloseTag) {
        closePanel(false);
        return;
    }
    if (tag == kPlayTag) {
        closePanel(true);
        return;
    }
    // Tags 2..6 stand for racers 0..4, and the clamp keeps any other tag inside the array.
    const Racer& r = racers_[static_cast<std::size_t>(std::clamp(tag - 2, 0, 4))];
    const int k = r.medal ? r.medal->getTag() : -1;
    if (k < 0 || k > 2) return;
    engine::Node* tip = tips_[static_cast<std::size_t>(k)];
    if (!tip) return;
    // Places the tip beside the touched row, each row being 73 lower: tag 2 gives 405 and tag 6
    // gives 113.
    tip->setPositionY(551.0f - 73.0f * static_cast<float>(tag));
    // Stops the run of an earlier touch, whose shrinking would otherwise work against the new
    // growth.
    tip->stopAllActions();
    tip->setVisible(true);
    tip->setScale(0);
    tip->runAction(engine::Sequence::create(engine::EaseSineOut::create(engine::ScaleTo::create(0.3f, 1.0f)),
                                            engine::DelayTime::create(2.0f),
                                            engine::EaseSineIn::create(engine::ScaleTo::create(0.3f, 0.0f))));
}

CarRacePanel* openCarRacePanel(engine::Node* parent) {
    return dynamic_cast<CarRacePanel*>(openPopupLayer(parent, kLayerCarRace));
}

CarRaceStartPopup* openCarRaceStartPopup(engine::Node* parent) {
    return dynamic_cast<CarRaceStartPopup*>(openPopupLayer(parent, kLayerCarRaceOffer));
}

bool CarRaceStartPopup::init() {
    if (!Popup::init(poolString(kCarRaceStartScene))) return false;
    engine::Node* panel = under(under(root(), 3), 4);
    if (!panel) return false;
    showTitle(panel);
    auto* go = dynamic_cast<engine::ui::Button*>(under(panel, kCarRaceStartButton));
    auto* close = dynamic_cast<engine::ui::Button*>(under(panel, kCarRaceCloseButton));
    if (!go || !close) return false;
    // The tags are the reverse of the race screen's play and close: here 1 goes on and 0 closes.
    go->setTag(1);
    styleButton85(go);
    setTextFromString(go->getChildByName("Text"), catalogText(27));
    close->setTag(0);
    styleCloseButton(close);
    message_ = under(panel, kCarRaceStatus);
    // Text 26 goes with a race still open, text 31 with one whose three places are taken.
    setTextFromStringArg(message_, catalogText(carRacePodiumOpen() ? 26 : 31), 2);
    countdown_ = EventCountdownLabel::create();
    countdown_->setupCountdownLabel(under(panel, kCarRaceCountdown), this, kCarRaceCountdownScene);
    countdown_->updateCountdownLabel(carRaceSecondsLeft());
    schedule([this](float) { countdown_->updateCountdownLabel(carRaceSecondsLeft()); }, 1.0f, "car_race_countdown");
    for (auto* b : {go, close}) bindButton(b, [this](int tag) { onCarRaceStartPopupTouch(tag); });
    return true;
}

void CarRaceStartPopup::onCarRaceStartPopupTouch(int tag) {
    if (isClosing()) return;
    // A finished race is cleared by either button, so closing the popup also leaves a fresh race
    // behind.
    if (!carRacePodiumOpen()) resetCarRace();
    if (tag == 1) {
        // The race screen takes over the queue: it asks for the next popup when it closes.
        setQueued(false);
        // Fetched before close(), after which the popup may no longer have a parent.
        engine::Node* parent = getParent();
        close();
        if (parent) openCarRacePanel(parent);
        return;
    }
    close();
}

engine::RefPtr<CarRaceEventIcon> CarRaceEventIcon::create() {
    engine::RefPtr<CarRaceEventIcon> icon(new CarRaceEventIcon());
    EventIconSpec spec;
    spec.layout = poolString(kCarRaceIconScene);
    spec.timeLeft = [] { return static_cast<std::int64_t>(carRaceSecondsLeft()); };
    spec.window = kCarRaceWindow;
    spec.loop = false;
    spec.badgeEntry = kCarRacePlaceBadge;
    spec.screenName = poolString(kCarRacePanelName);
    spec.createScreen = []() -> engine::RefPtr<engine::Node> { return Popup::create<CarRacePanel>(); };
    if (!icon->initIcon(std::move(spec))) return nullptr;
    icon->particle_ = poolDescendant(icon->button(), kCarRaceGainParticle);
    if (icon->particle_) icon->particle_->setVisible(false);
    // Captures a raw pointer because the button belongs to the icon; a RefPtr here would make the
    // icon keep itself alive.
    icon->button()->addTouchEventListener([raw = icon.get()](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type != engine::ui::Widget::TouchEventType::Ended) return;
        playSoundEffect(kClickSound);
        raw->openScreen();
    });
    return icon;
}

void CarRaceEventIcon::onRefresh(std::int64_t left) {
    if (left < 1) sceneRoot()->setVisible(false);
    // No badge before the player's first step; after it the zero-based position becomes 1..5.
    const int place = carRacePlayerProgress() >= 1 ? 1 + positionOf(0) : 0;
    showBadge(place > 0, place);
}

void CarRaceEventIcon::showCarRaceGain() {
    // Waits 0.7 seconds, plays the icon's frames, and lets the particles follow a third of a
    // second later. Both delays run on the icon itself.
    runAfterDelay(this, [this] {
        if (timeline()) timeline()->gotoFrameAndPlay(1, 21, false);
        runAfterDelay(this, [this] {
            if (!particle_) return;
            particle_->setVisible(true);
            // Restarts the system, so a second gain gives a whole burst again.
            if (auto* ps = dynamic_cast<engine::ParticleSystem*>(particle_)) ps->resetSystem();
            playSoundEffect("glassIsLan_tir_possible");
        }, 1.0f / 3.0f);
    }, 0.7f);
}

}  // namespace game
