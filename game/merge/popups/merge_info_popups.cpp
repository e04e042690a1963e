// The item and generator information popups and the item name.
#include "game/merge/popups/merge_info_popups.h"

#include "engine/actions/actions.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/scenefiles/timeline.h"
#include "engine/ui/button.h"
#include "game/app/node_helpers.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/merge/items/merge_assets.h"
#include "game/merge/collection/merge_collection.h"
#include "game/merge/board/merge_side_widgets.h"
#include "game/merge/items/merge_state.h"

namespace game {
namespace {

// Shows what a merge item is and what it gives: openMergeItemInfo picks a popup by item kind,
// attaches it and then fills it. The item popup walks the levels of one chain, showing a picture
// for found levels and a lock for the others, and puts a tappable MergeInfoChainRow on found
// levels that have a generator record. The generator popup draws itself from kind_ and level_; its
// tabs only change level_ and call refresh again. Products come from mergeGeneratorRecord in both,
// and a null record counts as no products.
constexpr const char* kBirthPictures = "everybody/chain/InformationBirth/";

PopupFrame infoFrame() {
    PopupFrame f;
    f.openSound = "glassIsLan_bos_each";
    f.closeSound = "glassIsLan_bos_each";
    return f;
}

// Keeps one of a text and picture pair visible: the picture for stored language index 0, the text
// for every other index. Either node may be null, and the hint pair uses the same rule as the
// title.
void titleByLanguage(Popup& p, engine::Node* text, engine::Node* picture) {
    (void)p;
    const bool pictureShows = storedLanguageIndex() == 0;
    if (text) text->setVisible(!pictureShows);
    if (picture) picture->setVisible(pictureShows);
}

}  // namespace

// The season decides both the table and the offset. Kind 27, for example, reads string 476 in
// season 0 and catalogue row 31 in season 1.
std::string mergeItemName(int kind) {
    switch (mergeSeason()) {
    case 0: return localizedString(449 + kind);
    case 1: return localizedFromCatalog("fat_merge.csv", kind + 4);
    default: return "";
    }
}

// In a season without names the caption still carries the level, so level 3 gives " lv.3".
std::string mergeItemCaption(int kind, int level) { return mergeItemName(kind) + " lv." + std::to_string(level); }

// Fewer products get a wider gap: two are 120 apart and three are 100 apart. Every other count,
// including 0 and 1, gets 82.
float chainRowSpacing(int count) { return count == 2 ? 120.0f : count == 3 ? 100.0f : 82.0f; }

// Kinds 26 to 28 get the generator popup, all others the chain popup. The popup is filled only
// after addMergePopup accepts it, and null means nothing was opened. The local reference ends on
// return, so the returned pointer relies on that attachment.
engine::Node* openMergeItemInfo(MergeItemData item, int z) {
    if (item.kind >= 26 && item.kind <= 28) {
        auto popup = Popup::create<MergeGeneratorInfoPopup>();
        if (!popup || !addMergePopup(popup.get(), "LayerMergeInfomationBirth", z)) return nullptr;
        popup->showGeneratorInfo(item.kind, item.level);
        return popup.get();
    }
    auto popup = Popup::create<MergeItemInfoPopup>();
    if (!popup || !addMergePopup(popup.get(), "LayerMergeInfomation", z)) return nullptr;
    popup->showItemChain(item.kind, item.level);
    return popup.get();
}

// ---- chain row ----

engine::RefPtr<MergeInfoChainRow> MergeInfoChainRow::create() {
    engine::RefPtr<MergeInfoChainRow> r(new MergeInfoChainRow());
    if (!r->init()) return nullptr;
    return r;
}

// Fails only when the scene does not load, and create then returns null. The refresh at the end
// works on the default item_; setRowItem repeats it with the real one.
bool MergeInfoChainRow::init() {
    auto loaded = engine::loadSceneWithTimeline(poolString(kPoolMergeInfoChainRow));
    if (!loaded) return false;
    root_ = loaded.root;
    timeline_ = loaded.timeline.get();
    addChild(root_);
    timeline_->gotoFrameAndPause(0);
    button_ = engine::findChild(root_.get(), "Button");
    tip_ = engine::findChild(root_.get(), "Panel_Tip");
    if (auto* b = dynamic_cast<engine::ui::Button*>(button_)) {
        b->setTag(0);
        bindMergeButton(b, [this] { onTouch(); });
    }
    setTextFromStringArg(engine::findChild(tip_, "Text"), localizedFromCatalog("fat_merge.csv", 86), 1);
    refreshChainRow();
    return true;
}

// The slots are children of the tip panel, so a missing panel gives null here and refreshChainRow
// skips the slot.
engine::Node* MergeInfoChainRow::productSlot(int i) const {
    return tip_ ? tip_->getChildByName("Slot_" + std::to_string(i)) : nullptr;
}

void MergeInfoChainRow::setRowItem(MergeItemData item) {
    item_ = item;
    refreshChainRow();
}

// Lays out at most four products. With three, the spacing is 100, slots 0 to 2 show and slot 3 is
// hidden.
void MergeInfoChainRow::refreshChainRow() {
    const MergeGeneratorOutputs* out = mergeGeneratorRecord(item_.kind, item_.level);
    const int count = out ? static_cast<int>(out->items.size()) : 0;
    const float spacing = chainRowSpacing(count);
    for (int i = 0; i < 4; ++i) {
        engine::Node* slot = productSlot(i);
        if (!slot) continue;
        slot->setVisible(i < count);
        // Without a record out is null and count is 0, so this skip also keeps the lines below
        // from reading through a null pointer.
        if (i >= count) continue;
        slot->setPosition(rowItemPosition({168, 63}, i, count, spacing));
        const auto& p = out->items[static_cast<std::size_t>(i)];
        setNodePicture(slot->getChildByName("Image_Item"), mergeItemPictureName(p.kind, p.level));
    }
}

// A tap toggles the tip. Frames 0 to 20 open it and frames 20 to 40 close it, so the two segments
// meet at the open pose.
void MergeInfoChainRow::onTouch() {
    if (open_) {
        closeRowTip();
        return;
    }
    stopAllActions();
    timeline_->gotoFrameAndPlay(0, 20, false);
    if (tip_) {
        // An earlier timer is dropped first so that only one can close the tip. The timer runs on
        // tip_, which is where closeRowTip cancels it when a second tap comes before the 2.5
        // seconds are over.
        tip_->stopAllActions();
        tip_->runAction(engine::Sequence::create(engine::DelayTime::create(2.5f),
                                                 engine::CallFunc::create([this] { closeRowTip(); })));
    }
    open_ = true;
}

void MergeInfoChainRow::closeRowTip() {
    // A closed row must stop here, or it would jump to frame 20 and play the closing part of a tip
    // that is not open.
    if (!open_) return;
    timeline_->gotoFrameAndPlay(20, 40, false);
    if (tip_) tip_->stopAllActions();
    open_ = false;
}

// ---- item popup ----

bool MergeItemInfoPopup::init() {
    if (!Popup::init(poolString(mergeSeason() == 1 ? kPoolMergeInfoSeaside : kPoolMergeInfo), infoFrame())) return false;
    if (auto* close = dynamic_cast<engine::ui::Button*>(find("Button_Close"))) styleCloseButton(close);
    engine::Node* title = find("Text_Title");
    setTextFromId(title, 406);
    titleByLanguage(*this, title, find("Image_Title"));
    setTextFromId(find("Text_Label1"), 407);
    setTextFromIdArg(find("Text_Label2"), 408, 2);
    engine::Node* hint = find("Text_Hint");
    setTextFromString(hint, localizedFromCatalog("fat_merge.csv", 96));
    titleByLanguage(*this, hint, find("Image_Hint"));
    return true;
}

engine::Node* MergeItemInfoPopup::cell(int n) const { return find(poolString(kPoolMergeInfoCellPrefix) + std::to_string(n)); }

MergeInfoChainRow* MergeItemInfoPopup::chainRow(int n) const {
    engine::Node* c = cell(n);
    return c ? dynamic_cast<MergeInfoChainRow*>(c->getChildByName("MergeInfoChainRow")) : nullptr;
}

// Cells are numbered from 1, so the cell number is also the level. With a top level of 8, cells 1
// to 8 show and 9 to 16 are hidden; cells absent from the scene are skipped.
void MergeItemInfoPopup::showItemChain(int kind, int level) {
    setTextFromString(find("Text_Caption"), mergeItemCaption(kind, level));
    setNodePicture(find("Image_Item"), mergeItemPictureName(kind, level));
    const int top = mergeChainTopLevel(kind);
    for (int n = 1; n <= 16; ++n) {
        engine::Node* c = cell(n);
        if (!c) continue;
        c->setVisible(n <= top);
        if (n > top) continue;
        if (engine::Node* badge = c->getChildByName("Image_Badge")) setTextFromString(badge->getChildByName("Text"), std::to_string(n));
        engine::Node* lock = c->getChildByName("Image_Lock");
        engine::Node* picture = c->getChildByName("Image_Item");
        const bool found = mergeCollectionFound(kind, n);
        if (lock) lock->setVisible(!found);
        if (picture) picture->setVisible(found);
        // A level not found yet keeps only its badge and lock: it gets neither an item picture nor
        // a chain row.
        if (!found) continue;
        setNodePicture(picture, mergeItemPictureName(kind, n));
        // The lookup by name keeps a second call from stacking another row on the same cell.
        if (mergeGeneratorRecord(kind, n) && !c->getChildByName("MergeInfoChainRow")) {
            if (auto row = MergeInfoChainRow::create()) {
                row->setRowItem({kind, n});
                row->setPosition(35, 35);
                c->addChild(row, 1, "MergeInfoChainRow");
            }
        }
    }
}

// ---- generator popup ----

bool MergeGeneratorInfoPopup::init() {
    if (!Popup::init(poolString(kPoolMergeInfoBirth), infoFrame())) return false;
    if (auto* close = dynamic_cast<engine::ui::Button*>(find("Button_Close"))) styleCloseButton(close);
    titleByLanguage(*this, find("Text_Title"), find("Image_Title"));
    // The tab tags are the levels themselves, so the tag goes straight into level_.
    onTags({1, 2, 3, 4}, [this](int tag) {
        playSoundEffect(kClickSound);
        level_ = tag;
        refresh();
    });
    return true;
}

engine::Node* MergeGeneratorInfoPopup::productSlot(int i) const { return find("Slot_" + std::to_string(i)); }
// Tab names count from 0 and levels from 1: level 1 is Tab_0.
engine::Node* MergeGeneratorInfoPopup::tab(int i) const { return find("Tab_" + std::to_string(i)); }

void MergeGeneratorInfoPopup::showGeneratorInfo(int kind, int level) {
    kind_ = kind;
    level_ = level;
    refresh();
}

void MergeGeneratorInfoPopup::refresh() {
    // These defaults serve kind 26 and any kind other than 27 and 28. Rows 30 to 32 equal kind +
    // 4, the same rows mergeItemName reads in season 1.
    int titleText = 30;
    std::string titlePicture = "title_piggy.png";
    if (kind_ == 27) {
        titleText = 31;
        titlePicture = "title_wildchest.png";
    } else if (kind_ == 28) {
        titleText = 32;
        titlePicture = "title_mixedbag.png";
    }
    setTextFromString(find("Text_Title"), localizedFromCatalog("fat_merge.csv", titleText));
    setNodePicture(find("Image_Title"), std::string(kBirthPictures) + titlePicture);
    // The generator's own output table: the levels it has and what each gives.
    int levels = 0;
    while (levels < 4 && mergeGeneratorRecord(kind_, levels + 1)) ++levels;
    // Three levels have their own layout: the bar moves to x 100, the fourth tab disappears and
    // the third loses its arrow, as no tab follows it. Any other number keeps four tabs at x 0.
    const bool three = levels == 3;
    if (engine::Node* bar = find("Node_Tabs")) bar->setPositionX(three ? 100 : 0);
    for (int t = 1; t <= 4; ++t) {
        engine::Node* node = tab(t - 1);
        if (!node) continue;
        engine::Node* arrow = node->getChildByName("Image_Arrow");
        if (t == 4) node->setVisible(!three);
        if (arrow) arrow->setVisible(t == 4 ? false : !(t == 3 && three));
        const bool selected = t == level_;
        setNodePicture(arrow, std::string(kBirthPictures) + (selected ? "arrow_select.png" : "arrow.png"));
        setNodePicture(node->getChildByName("Image_Back"), std::string(kBirthPictures) + (selected ? "select.png" : "unselect.png"));
        engine::Node* picture = node->getChildByName("Image_Item");
        if (picture) {
            picture->setScale(selected ? 0.75f : 0.65f);
            // Only levels with a record get a picture; a tab above that number keeps the one it
            // had.
            if (t <= levels) setNodePicture(picture, mergeItemPictureName(kind_, t));
        }
    }
    // A level outside 1 to 4 leaves every tab unselected and the product slots as they were.
    if (level_ < 1 || level_ > 4) return;
    const MergeGeneratorOutputs* out = mergeGeneratorRecord(kind_, level_);
    const int count = out ? static_cast<int>(out->items.size()) : 0;
    for (int i = 0; i < 7; ++i) {
        engine::Node* slot = productSlot(i);
        if (!slot) continue;
        slot->setVisible(i < count);
        if (i >= count) continue;
        const auto& p = out->items[static_cast<std::size_t>(i)];
        setNodePicture(slot->getChildByName("Image_Item"), mergeItemPictureName(p.kind, p.level));
        setTextFromString(slot->getChildByName("Text"), mergeItemCaption(p.kind, p.level));
    }
}

}  // namespace game
