// The mail inbox popup: the list of mails, the selected mail's detail, claim and delete.
#include "game/progress/mail/mail_inbox_popup.h"

#include <array>
#include <string>

#include "engine/core/notifications.h"
#include "engine/nodes/sprite.h"
#include "engine/platform/log.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/app/effect_helpers.h"
#include "game/app/formats.h"
#include "game/app/game_clock.h"
#include "game/app/shared_popups.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/progress/items/reward_flight.h"
#include "game/progress/items/reward_popup_frame.h"

namespace game {
namespace {

// Shows the stored mails as rows in a scroll view and the selected mail in a detail panel. User
// actions come back to refreshMailInbox: a touched row climbs to its popup and calls selectMail,
// while claim and delete change the mail list and then refresh. The shared state is selected_, an
// index into the mail list, and rows_, which is rebuilt when its size differs from the number of
// mails. A claim then posts mail_changed, which the rows observe, and starts a flight of coins
// already paid.
constexpr int kTitleEntry = 6, kEmptyEntry = 705, kListEntry = 706, kDetailEntry = 707, kClaimedMarkEntry = 708;
constexpr int kCoinsEntry = 709, kClaimedLabelEntry = 710, kClaimEntry = 711, kDeleteEntry = 712;
constexpr int kEmptyTextEntry = 713, kListTitleEntry = 716, kScrollEntry = 28;
constexpr int kRowSceneEntry = 717, kRowTouchEntry = 50, kDaysEntry = 720, kSubtitleEntry = 722;
constexpr int kSelectionEntry = 723, kPictureEntry = 724, kPictureInnerEntry = 725;

constexpr int kEmptyText = 544, kListText = 540, kClaimedText = 546, kClaimText = 545, kTitleText = 539;
constexpr int kDetailHead = 541, kDetailTail = 542, kSubtitleText = 543;

constexpr float kRowHeight = 110.0f;
constexpr int kSecondsPerDay = 86'400;
const engine::Color3B kUnclaimedColour{195, 116, 54};
const engine::Color3B kClaimedColour{131, 131, 131};

std::string popupSceneFile() {
    return themedSceneFile("device/uri/exce_engineer.csb",
                           std::array<const char*, 6>{"transitive/flus_skirt.csb", "yip/trav_harvard.csb",
                                                      "neighbour/trav_process.csb", "everyone/ole_arbitrary.csb",
                                                      "finalization/ole_assembly.csb", "boss/nest_everyone.csb"});
}

void show(engine::Node* node, bool on) {
    if (node) node->setVisible(on);
}

// Searches the whole subtree below root with an explicit stack; root itself is not compared. If a
// name occurs twice, a direct child wins over a deeper node, and among deeper ones the last
// child's branch is searched first. A null root gives null without a warning, so a lookup inside a
// missing panel can be chained.
engine::Node* findIn(const engine::Node* root, int entry) {
    if (!root) return nullptr;
    const std::string name = poolString(entry);
    std::vector<const engine::Node*> open{root};
    while (!open.empty()) {
        const engine::Node* n = open.back();
        open.pop_back();
        for (const auto& c : n->getChildren()) {
            if (c->getName() == name) return c.get();
            open.push_back(c.get());
        }
    }
    ENGINE_LOG_WARN("mail inbox: missing child %s", name.c_str());
    return nullptr;
}

void setColour(engine::Node* node, const engine::Color3B& c) {
    // A text takes its colour through the text colour, with full alpha; other nodes take it
    // through the node colour.
    if (auto* t = dynamic_cast<engine::ui::Text*>(node)) {
        t->setTextColor({c.r, c.g, c.b, 255});
    } else if (node) {
        node->setColor(c);
    }
}

// A grey copy of a sprite beside it, with a grey copy of its inner picture inside.
engine::Node* makeGreyCopy(engine::Node* picture) {
    auto* sprite = dynamic_cast<engine::Sprite*>(picture);
    // The copy needs a parent to be placed in; without one, or when the node is no sprite, the row
    // goes on with a null copy that show passes over.
    if (!sprite || !sprite->getParent()) return nullptr;
    engine::RefPtr<engine::Sprite> grey = createEffectSpriteFrom(sprite);
    if (!grey) return nullptr;
    if (auto* inner = dynamic_cast<engine::Sprite*>(sprite->getChildByName(poolString(kPictureInnerEntry)))) {
        if (auto innerGrey = createEffectSpriteFrom(inner)) grey->addChild(innerGrey.get());
    }
    // One z-order step above the picture, so the copy covers it when visible. The parent holds the
    // copy from here on, which keeps the returned raw pointer valid after the local reference
    // ends.
    sprite->getParent()->addChild(grey.get(), sprite->getLocalZOrder() + 1);
    return grey.get();
}

}  // namespace

engine::RefPtr<MailInboxPopup> initMailInboxPopup() { return Popup::create<MailInboxPopup>(); }

bool MailInboxPopup::init() {
    if (!Popup::init(popupSceneFile())) return false;
    engine::Node* r = root();
    setTextFromId(findIn(r, kTitleEntry), kTitleText);
    empty_ = findIn(r, kEmptyEntry);
    setTextFromIdArg(findIn(empty_, kEmptyTextEntry), kEmptyText, 2);
    listPanel_ = findIn(r, kListEntry);
    setTextFromId(findIn(listPanel_, kListTitleEntry), kListText);
    scroll_ = dynamic_cast<engine::ui::ScrollView*>(findIn(r, kScrollEntry));
    if (scroll_) {
        // Children that came with the scene file are dropped, so the view holds only rows built
        // from mails.
        scroll_->removeAllChildren();
        scroll_->setScrollBarWidth(0);
    }
    detail_ = findIn(r, kDetailEntry);
    claimedMark_ = findIn(r, kClaimedMarkEntry);
    coins_ = findIn(r, kCoinsEntry);
    claimedLabel_ = findIn(r, kClaimedLabelEntry);
    if (claimedLabel_) setTextFromId(claimedLabel_->getChildByName("Text"), kClaimedText);
    claimButton_ = findIn(r, kClaimEntry);
    if (auto* claim = dynamic_cast<engine::ui::Button*>(claimButton_)) {
        // onButton tells claim and delete apart by these tags.
        claim->setTag(kClaim);
        setTitleFromId(claim, kClaimText);
    }
    deleteButton_ = findIn(r, kDeleteEntry);
    if (auto* del = dynamic_cast<engine::ui::Button*>(deleteButton_)) del->setTag(kDelete);
    onTags({kClaim, kDelete}, [this](int tag) { onButton(tag); });
    selected_ = 0;
    // Mails already in memory are kept; an empty list is loaded again each time the popup is
    // created.
    if (mails().empty()) loadMails();
    refreshMailInbox();
    return true;
}

void MailInboxPopup::onButton(int tag) {
    switch (tag) {
    case kClaim: claimSelected(); break;
    case kDelete: deleteSelected(); break;
    default: break;
    }
}

void MailInboxPopup::refreshMailInbox() {
    const std::vector<Mail>& list = mails();
    const int n = static_cast<int>(list.size());
    // Returning here keeps the detail code below from asking for a mail when there is none, at
    // which point selected_ may be -1.
    if (n == 0) {
        show(empty_, true);
        show(listPanel_, false);
        return;
    }
    show(empty_, false);
    show(listPanel_, true);
    // A row knows its mail by index alone, so a changed number of mails remakes the rows, while an
    // equal number lets them reread their mails in place.
    if (scroll_ && static_cast<int>(rows_.size()) != n) {
        for (auto& row : rows_) row->removeFromParent();
        rows_.clear();
        // Three rows need 330 units and fit the fixed 365; four make the container 440 high.
        const float height = n <= 3 ? 365.0f : kRowHeight * static_cast<float>(n);
        scroll_->setInnerContainerSize({300.0f, height});
        for (int i = 0; i < n; ++i) {
            auto row = MailRowItem::create(i);
            // Stopping here leaves rows_ shorter than the list, so the next refresh tries to build
            // the rows again.
            if (!row) break;
            row->refreshMailRow(i == selected_);
            // The first row gets the greatest y: four mails stand at 440, 330, 220 and 110.
            row->setPosition(19.0f, height - kRowHeight * static_cast<float>(i));
            scroll_->addChild(row.get());
            rows_.push_back(row);
        }
    } else {
        for (auto& row : rows_) row->refreshMailRow(row->index() == selected_);
    }

    const Mail m = getMail(selected_);
    const std::string place = std::to_string(m.place) + (storedLanguageIndex() == 0 ? "th " : " ");
    setTextFromStringArg(detail_, localizedString(kDetailHead) + " " + place + localizedString(kDetailTail), 4);
    show(claimedMark_, m.claimed);
    // The coin amount may be a bitmap-font label or another kind of text node, so the type is
    // tested at run time.
    if (auto* label = dynamic_cast<engine::ui::TextBMFont*>(coins_)) {
        label->setString(formatThousands(m.coins));
    } else {
        setTextFromString(coins_, formatThousands(m.coins));
    }
    // Claim and delete exclude each other: the delete button appears once the mail is claimed.
    show(claimButton_, !m.claimed);
    show(deleteButton_, m.claimed);
    show(claimedLabel_, m.claimed);
}

void MailInboxPopup::selectMail(int index) {
    selected_ = index;
    refreshMailInbox();
}

void MailInboxPopup::deleteSelected() {
    playSoundEffect(kClickSound);
    removeMail(selected_);
    const int n = mailCount();
    // Deleting the last row moves the selection up: with three mails and index 2, two remain and
    // the index becomes 1. When none remain it becomes -1, which the empty case of the refresh and
    // the range test in claimSelected both handle.
    if (selected_ >= n) selected_ = n - 1;
    refreshMailInbox();
}

void MailInboxPopup::claimSelected() {
    playSoundEffect(kClickSound);
    // Out of range or already claimed: nothing to pay, only a refresh.
    const bool payable = selected_ >= 0 && selected_ < mailCount() && !getMail(selected_).claimed;
    // Claimed before the refresh, so the detail panel and the rows already show the claimed state;
    // the returned amount is kept for the flight.
    const int coins = payable ? claimMail(selected_) : 0;
    refreshMailInbox();
    if (!payable) return;
    engine::Notifications::instance().post("mail_changed");
    // Already paid by the claim: the coins only fly.
    engine::Node* parent = getParent();
    // Both ends of the flight pass through world space, because the coin text and the coin counter
    // need not share a parent; they are then brought into the space of the node that receives the
    // flight. Without a coin text the flight starts at the fixed point (640, 360).
    const engine::Vec2 fromWorld = coins_ ? coins_->convertToWorldSpace({50, 50}) : engine::Vec2{640, 360};
    showCoinsShownFlight(parent, reward_frame::toNodeSpace(parent, fromWorld),
                         reward_frame::toNodeSpace(parent, reward_frame::coinCounterWorldPoint()), coins);
}

void MailInboxPopup::close() {
    // Tested before the sound, so a repeated close does not click again.
    if (isClosing()) return;
    playSoundEffect(kClickSound);
    Popup::close();
}

// ---- rows ----

engine::RefPtr<MailRowItem> MailRowItem::create(int index) {
    // The reference takes the new row at once, so a row whose scene fails to load is released on
    // return and the caller gets null.
    engine::RefPtr<MailRowItem> row(new MailRowItem());
    return row->initMailRow(index) ? row : nullptr;
}

bool MailRowItem::initMailRow(int index) {
    index_ = index;
    auto loaded = engine::loadSceneWithTimeline(poolString(kRowSceneEntry));
    if (!loaded) return false;
    content_ = loaded.root;
    timeline_ = loaded.timeline.get();
    timeline_->gotoFrameAndPause(0);
    addChild(content_.get());
    if (auto* touch = dynamic_cast<engine::ui::Widget*>(findIn(content_.get(), kRowTouchEntry))) {
        touch->setTouchEnabled(true);
        // Touches are neither swallowed nor kept from the parents, so the scroll view can still be
        // dragged from a row.
        touch->setSwallowTouches(false);
        touch->setPropagateTouchEvents(true);
        touch->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
            auto* w = dynamic_cast<engine::Node*>(sender);
            using T = engine::ui::Widget::TouchEventType;
            if (type == T::Began && w) {
                w->setScale(0.95f);
                w->setColor({180, 180, 180});
            } else if ((type == T::Ended || type == T::Canceled) && w) {
                w->setScale(1.0f);
                w->setColor({255, 255, 255});
            }
            // Ended alone selects the mail; Canceled has just restored the look above.
            if (type == T::Ended) onTouched();
        });
    }
    days_ = findIn(content_.get(), kDaysEntry);
    title_ = findIn(content_.get(), kTitleEntry);
    setTextFromId(title_, kTitleText);
    subtitle_ = findIn(content_.get(), kSubtitleEntry);
    setTextFromIdArg(subtitle_, kSubtitleText, 2);
    selection_ = findIn(content_.get(), kSelectionEntry);
    grey_ = makeGreyCopy(findIn(content_.get(), kPictureEntry));
    // Hidden until refreshMailRow finds the mail claimed.
    show(grey_, false);
    observe("mail_changed", [this](engine::Ref*) { onMailChanged(); });
    return true;
}

// The visibility of the selection mark is itself the state, so a row whose scene lacks the mark
// reports false.
bool MailRowItem::isSelected() const { return selection_ && selection_->isVisible(); }

void MailRowItem::refreshMailRow(bool selected) {
    show(selection_, selected);
    const Mail m = getMail(index_);
    const engine::Color3B& colour = m.claimed ? kClaimedColour : kUnclaimedColour;
    for (engine::Node* t : {days_, title_, subtitle_}) setColour(t, colour);
    // Frame 0 is the unclaimed look and frame 1 the claimed one; the timeline is held on a frame
    // and never played here.
    if (timeline_) timeline_->gotoFrameAndPause(m.claimed ? 1 : 0);
    show(grey_, m.claimed);
    std::int64_t age = 0;
    // A corrupt stored time must not overflow the age.
    if (__builtin_sub_overflow(gameClockSeconds(), m.time, &age)) age = 0;
    // Counts whole elapsed days: 86,399 seconds still show 0D, and 172,800 show 2D.
    const std::int64_t days = age / kSecondsPerDay;
    setTextFromString(days_, std::to_string(days) + "D");
}

void MailRowItem::onTouched() {
    playSoundEffect(kClickSound);
    // The row keeps no pointer to its popup and climbs its parents to find it; outside an inbox
    // popup the touch only plays the click.
    for (engine::Node* n = getParent(); n; n = n->getParent()) {
        if (auto* popup = dynamic_cast<MailInboxPopup*>(n)) {
            popup->selectMail(index_);
            return;
        }
    }
}

namespace {
// Initializing this constant runs the lambda during static initialization, which registers the
// factory without any explicit call; the value only gives the lambda something to initialize.
const bool kRegistered = [] {
    setInboxPopupFactory([]() -> engine::RefPtr<engine::Node> { return initMailInboxPopup(); });
    return true;
}();
}  // namespace

}  // namespace game
