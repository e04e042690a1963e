// The mail inbox popup and its list rows.
#pragma once
#include <vector>

#include "game/app/popup.h"
#include "game/progress/mail/mail_inbox_state.h"

namespace engine {
class Timeline;
namespace ui {
class Button;
class ScrollView;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

// Declared ahead of its definition because MailInboxPopup names it in rows_ and rows() before the
// class body appears below.
class MailRowItem;

class MailInboxPopup : public Popup {
public:
    enum Tag { kClose = 0, kClaim = 1, kDelete = 2 };
    static constexpr const char* kNodeName = "LayerInbox";

    bool init();
    void refreshMailInbox();
    void selectMail(int index);
    int selectedMail() const { return selected_; }
    void claimSelected();
    void deleteSelected();
    void close() override;
    const char* typeName() const override { return "MailInboxPopup"; }

    const std::vector<engine::RefPtr<MailRowItem>>& rows() const { return rows_; }
    engine::ui::ScrollView* list() const { return scroll_; }

private:
    void onButton(int tag);

    // Starts at 0, which is also the first mail's index, so selectedMail() alone cannot tell an
    // empty inbox from a selected first mail.
    int selected_ = 0;
    // The plain pointers from here to deleteButton_ hold no reference: they can be used only while
    // the nodes they point to are alive.
    engine::Node* empty_ = nullptr;
    engine::Node* listPanel_ = nullptr;
    engine::ui::ScrollView* scroll_ = nullptr;
    engine::Node* detail_ = nullptr;
    engine::Node* claimedMark_ = nullptr;
    engine::Node* coins_ = nullptr;
    engine::Node* claimedLabel_ = nullptr;
    engine::Node* claimButton_ = nullptr;
    engine::Node* deleteButton_ = nullptr;
    // Counted references: a row stays alive while it is in this vector, even if it has left the
    // node tree.
    std::vector<engine::RefPtr<MailRowItem>> rows_;
};

class MailRowItem : public engine::Node {
public:
    static engine::RefPtr<MailRowItem> create(int index);
    bool initMailRow(int index);
    void refreshMailRow(bool selected);
    // Passes false without asking isSelected(), so a row that is to stay selected needs a
    // refreshMailRow(true) afterwards.
    void onMailChanged() { refreshMailRow(false); }
    int index() const { return index_; }
    bool isSelected() const;
    const char* typeName() const override { return "MailRowItem"; }

private:
    void onTouched();

    // A position does not follow its mail. removeMail() moves later mails down by one, so once
    // mail 0 goes, the mail at index 2 is at index 1.
    int index_ = 0;
    engine::RefPtr<engine::Node> content_;
    engine::Timeline* timeline_ = nullptr;
    engine::Node* days_ = nullptr;
    engine::Node* title_ = nullptr;
    engine::Node* subtitle_ = nullptr;
    engine::Node* selection_ = nullptr;
    engine::Node* grey_ = nullptr;
};

engine::RefPtr<MailInboxPopup> initMailInboxPopup();

}  // namespace game
