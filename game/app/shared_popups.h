// The small shared popups: the notice, the settings and the languages popups.
#pragma once
#include <array>
#include <functional>
#include <string>

#include "game/app/popup.h"

namespace game {

// A message popup on a scene file whose root holds, by name anywhere below it, "Text_Title",
// "Text_Message" and the OK button (tag 1, title child "Text"); tag 0 is the close button.
class NoticePopup : public Popup {
public:
    bool init(const std::string& sceneFile, int titleId, int messageId, int buttonId, int lines, int flag);
    // Shows a ready text in place of the message (a coin amount, say), at the given scale.
    void setMessage(const std::string& text, float scale = 1.0f);
    int flag() const { return flag_; }
    const char* typeName() const override { return "NoticePopup"; }

private:
    int flag_ = 0;
};
// Builds a NoticePopup (the caller adds it); lines of 2 or more break the message into lines.
engine::RefPtr<NoticePopup> initNoticePopup(const std::string& sceneFile, int titleId, int messageId, int buttonId,
                                            int lines = 1, int flag = 0);

// The settings popup: sound and music switches, the language button, the inbox button.
class SettingsPopup : public Popup {
public:
    static constexpr const char* kSceneFile = "setting/layer_setting.csb";
    static constexpr const char* kNodeName = "LayerSetting";
    enum Tag { kClose = 0, kLanguage = 1, kSound = 2, kMusic = 3, kInbox = 4 };
    static int type;  // opening mode; the settings button sets 0 before creating it

    bool init();
    void refresh();
    const char* typeName() const override { return "SettingsPopup"; }

private:
    void onButton(int tag);
};

// The inbox of the mail Part and its unread count (the mail feature registers them).
void setInboxPopupFactory(std::function<engine::RefPtr<engine::Node>()> f);
void setUnreadMailCounter(std::function<int()> f);

// The languages popup: one button per language (tag 100 + index); a pick stores it, posts
// "lang_changed" and closes.
class LanguagesPopup : public Popup {
public:
    static constexpr const char* kSceneFile = "setting/layer_languages.csb";
    static constexpr const char* kNodeName = "LayerLanguages";
    static constexpr int kFirstLanguageTag = 100;

    bool init();
    const char* typeName() const override { return "LanguagesPopup"; }
};

// The house ad of one of our other apps: its banner; install (tag 1) asks the Java part to open
// its store page and closes.
class HouseAdPopup : public Popup {
public:
    static constexpr const char* kSceneFile = "popup/house_ad.csb";
    static constexpr const char* kNodeName = "LayerHouseAd";
    bool init();
    const std::string& package() const { return package_; }
    const char* typeName() const override { return "HouseAdPopup"; }

private:
    std::string package_;
};

// The not-enough-farm-cash popup: texts 26, 27 and 28 of "fat_farm.csv"; its button (tag 1) opens
// the play popup of the home scene and closes; tag 0 only closes.
class FarmOfferPopup : public Popup {
public:
    static constexpr const char* kSceneFile = "single/inor_session.csb";
    // The variants of UI themes 1..6 (they include the base layout).
    static constexpr std::array<const char*, 6> kThemeFiles{
        "single/inor_session_1.csb", "single/inor_session_2.csb", "single/inor_session_3.csb",
        "single/inor_session_4.csb", "single/inor_session_5.csb", "single/inor_session_6.csb"};
    bool init();
    const char* typeName() const override { return "FarmOfferPopup"; }
};

// The flag picture of a language: "note/concurrent/menu_bg13_ui_" + (index + 1) + ".png".
std::string languageFlagPicture(int index);

}  // namespace game
