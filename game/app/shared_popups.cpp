// NoticePopup, SettingsPopup and LanguagesPopup.
#include "game/app/shared_popups.h"

#include "engine/base/process_state.h"
#include "engine/core/notifications.h"
#include "engine/platform/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"
#include "game/app/home_scene.h"
#include "game/app/house_ads.h"
#include "game/app/java_bridge.h"
#include "game/app/sound.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"

namespace game {
namespace {
// Fills small popups from their scene files and wires their buttons by tag. Each init loads its
// layout before it looks up nodes by name, and returns false when the layout fails. A language
// picked in LanguagesPopup reaches SettingsPopup through the "lang_changed" notification, and its
// refresh then reads the stored switches, flag and texts again. The inbox and its unread count
// come from two registered functions, so either may be empty when a popup asks for it.
std::function<engine::RefPtr<engine::Node>()> gInboxFactory, gStaticInboxFactory;
std::function<int()> gUnreadMail, gStaticUnreadMail;
bool gPinned = false;
// What the program registered before the first reset stays; what a test set is undone.
const bool kResetRegistered = (engine::addResetHook("settings popup", [] {
    SettingsPopup::type = 0;
    // The first reset takes the snapshot and later ones only copy it back: with factory A set
    // before the first reset and B after it, the next reset brings A back.
    if (!gPinned) {
        gStaticInboxFactory = gInboxFactory;
        gStaticUnreadMail = gUnreadMail;
        gPinned = true;
    }
    gInboxFactory = gStaticInboxFactory;
    gUnreadMail = gStaticUnreadMail;
}), true);
}  // namespace

int SettingsPopup::type = 0;

// Replaces any earlier factory. With an empty function the inbox button only logs a warning.
void setInboxPopupFactory(std::function<engine::RefPtr<engine::Node>()> f) { gInboxFactory = std::move(f); }
// With no counter set, refresh takes the unread count as 0 and hides the badge.
void setUnreadMailCounter(std::function<int()> f) { gUnreadMail = std::move(f); }

bool NoticePopup::init(const std::string& sceneFile, int titleId, int messageId, int buttonId, int lines, int flag) {
    PopupFrame f;
    f.openTo = 35;
    if (!Popup::init(sceneFile, f)) return false;
    flag_ = flag;
    // A layout without this node is no error: the setter ignores a null node.
    setTextFromId(find("Text_Title"), titleId);
    // The count doubles as the argument: a message with "%d" shows lines there, and one without it
    // is broken into that many lines.
    if (lines >= 2)
        setTextFromIdArg(find("Text_Message"), messageId, lines);
    else
        setTextFromId(find("Text_Message"), messageId);
    onTags({1}, [this](int) { close(); });
    onTags({0}, [this](int) { close(); });
    if (auto* ok = dynamic_cast<engine::ui::Button*>(find("Button_Ok")))
        setTitleFromId(ok, buttonId);
    return true;
}

// Writes to the widget directly, so the text is neither broken into lines nor fitted to the layout
// box. The scale replaces whatever the fit in init left, and the font stays the one init chose.
void NoticePopup::setMessage(const std::string& text, float scale) {
    if (auto* t = dynamic_cast<engine::ui::Text*>(find("Text_Message"))) {
        t->setString(text);
        t->setScale(scale);
    }
}

engine::RefPtr<NoticePopup> initNoticePopup(const std::string& sceneFile, int titleId, int messageId, int buttonId,
                                            int lines, int flag) {
    return Popup::create<NoticePopup>(sceneFile, titleId, messageId, buttonId, lines, flag);
}

bool SettingsPopup::init() {
    if (!Popup::init(kSceneFile)) return false;
    onTags({kClose, kLanguage, kSound, kMusic, kInbox}, [this](int tag) { onButton(tag); });
    styleCloseButton(childAs<engine::ui::Button>("Panel_Main/Button_Close"));
    setTextFromId(child("Panel_Main/Text_Sound"), 29);
    setTextFromId(child("Panel_Main/Text_Music"), 30);
    setTextFromId(child("Panel_Main/Text_Language"), 31);
    // The popup redraws itself first and passes the change on as "update_language" afterwards.
    observe("lang_changed", [this](engine::Ref*) {
        refresh();
        engine::Notifications::instance().post("update_language");
    });
    observe("mail_changed", [this](engine::Ref*) { refresh(); });
    refresh();
    return true;
}

void SettingsPopup::refresh() {
    if (auto* n = child("Panel_Main/Button_Sound/Image_Off")) n->setVisible(!isSoundOn());
    if (auto* n = child("Panel_Main/Button_Music/Image_Off")) n->setVisible(!isMusicOn());
    if (auto* flag = childAs<engine::ui::ImageView>("Panel_Main/Button_Language/Image_Flag"))
        flag->loadTexture(languageFlagPicture(languageIndex()), engine::ui::TextureResType::Plist);
    // Set again here because refresh also runs after a language change, when both the wording and
    // the font may differ.
    setTextFromId(child("Panel_Main/Text_Sound"), 29);
    setTextFromId(child("Panel_Main/Text_Music"), 30);
    setTextFromId(child("Panel_Main/Text_Language"), 31);
    const int unread = gUnreadMail ? gUnreadMail() : 0;
    // The count's text is written even at 0, but the badge around it is then hidden.
    if (auto* badge = child("Panel_Main/Button_Inbox/Image_Badge")) badge->setVisible(unread > 0);
    if (auto* count = childAs<engine::ui::Text>("Panel_Main/Button_Inbox/Image_Badge/Text"))
        count->setString(std::to_string(unread));
}

void SettingsPopup::onButton(int tag) {
    switch (tag) {
    case kClose: close(); break;
    case kLanguage:
        playSoundEffect(kClickSound);
        if (auto p = Popup::create<LanguagesPopup>()) addPopupOnce(this, p.get(), LanguagesPopup::kNodeName, 10);
        break;
    case kSound:
        // The click is asked for before the switch flips, so turning sound on is silent:
        // playSoundEffect still finds it off.
        playSoundEffect(kClickSound);
        setSoundOn(!isSoundOn());
        refresh();
        break;
    case kMusic:
        playSoundEffect(kClickSound);
        if (isMusicOn()) {
            setMusicOn(false);
        } else {
            // The switch must be stored first, since startBackgroundMusic returns at once while
            // music is off.
            setMusicOn(true);
            startBackgroundMusic();
        }
        refresh();
        break;
    case kInbox:
        playSoundEffect(kClickSound);
        // Calling an empty std::function throws, so a missing registration has to end here.
        if (!gInboxFactory) {
            ENGINE_LOG_WARN("inbox: no mail popup registered");
            break;
        }
        // The inbox becomes a sibling one z-order above this popup. The name check comes before
        // the factory call, so a second tap neither builds nor stacks another inbox.
        if (getParent() && !getParent()->getChildByName("LayerInbox")) {
            if (auto inbox = gInboxFactory()) getParent()->addChild(inbox.get(), getLocalZOrder() + 1, "LayerInbox");
        }
        break;
    }
}

bool LanguagesPopup::init() {
    if (!Popup::init(kSceneFile)) return false;
    setTextFromId(child("Panel_Main/Text_Title"), 32);
    for (int i = 0; i < kLanguageCount; ++i) {
        // Names run from "Button_Lang0" to "Button_Lang29"; one the layout lacks is passed over.
        if (auto* b = dynamic_cast<engine::ui::Button*>(find("Button_Lang" + std::to_string(i)))) {
            b->setTitleText(languageInfo(i).name);
            // Each name takes its own language's font, not the current one's, because the list
            // mixes scripts.
            if (auto* t = b->getTitleRenderer()) t->setFontName(languageInfo(i).font);
            // The current language's button is the one left not bright.
            b->setBright(i != languageIndex());
        }
    }
    for (int i = 0; i < kLanguageCount; ++i)
        if (auto* b = dynamic_cast<engine::ui::Button*>(find("Button_Lang" + std::to_string(i))))
            bindButton(b, [this](int tag) {
                playSoundEffect(kClickSound);
                // The language comes from the tag, so tags must follow the table's order: 104
                // gives index 4, "zh-Hans". An index out of range changes nothing, yet the popup
                // still closes.
                changeLanguage(tag - kFirstLanguageTag);
                close();
            });
    return true;
}

bool FarmOfferPopup::init() {
    if (!Popup::init(themedSceneFile(kSceneFile, kThemeFiles))) return false;
    // The three texts share one file, which localizedFromCatalog keeps after the first successful
    // read.
    setTextFromString(find("Text_Title"), localizedFromCatalog("fat_farm.csv", 26));
    setTextFromString(find("Text_Message"), localizedFromCatalog("fat_farm.csv", 27));
    if (auto* ok = dynamic_cast<engine::ui::Button*>(find("Button_Ok"))) {
        if (!ok->getTitleRenderer()) ok->setTitleText("");
        setTextFromString(ok->getTitleRenderer(), localizedFromCatalog("fat_farm.csv", 28));
    }
    onTags({1}, [this](int) {
        playSoundEffect(kClickSound);
        showPlayTemplateLayer();
        close();
    });
    return true;
}

bool HouseAdPopup::init() {
    // Picked before the layout is loaded, so having no ad costs no scene load.
    const HouseAd* ad = pickHouseAd(nextHouseAdIndex());
    if (!ad || !Popup::init(kSceneFile)) return false;
    package_ = ad->package;
    if (auto* image = childAs<engine::ui::ImageView>("Panel_Main/Image_Ad")) image->loadTexture(ad->picture);
    onTags({1}, [this](int tag) {
        // A refused tap ends here, before the message is sent and the popup closed.
        if (!takeFirstTap(tag)) return;
        playSoundEffect(kClickSound);
        logString("house ad: " + package_);
        sendJavaMessage(kRequestOpenHouseAd);
        close();
    });
    return true;
}

std::string languageFlagPicture(int index) {
    // An index out of range falls back to language 0, as in languageInfo; index 4 gives
    // "menu_bg13_ui_5.png".
    if (index < 0 || index >= kLanguageCount) index = 0;
    return "note/concurrent/menu_bg13_ui_" + std::to_string(index + 1) + ".png";
}

}  // namespace game
