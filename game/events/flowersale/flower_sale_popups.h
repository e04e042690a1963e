// The flower sale popup with its three packs, the option picker, the purchase-complete popup and the home icon.
#pragma once
#include <array>

#include "engine/base/math.h"
#include "game/app/event_icon_base.h"
#include "game/app/popup.h"

namespace engine::ui {
// Declares the sale layer, the picker it opens, the popup shown after a delivery and the icon that
// leads to the sale. The layer keeps plain pointers into its layout, and any of them may be null
// when a node is absent. The picker and the complete popup take their input from static members,
// so one set of values exists for each class and is overwritten at the next opening.
class Button;
}

namespace game {

class EventCountdownLabel;

// Numbers of string pool entries, resolved with poolString; the constants below are literal names
// and are used directly.
enum FlowerSaleEntry : int {
    kFlowerSaleName = 38,
    kFlowerPickerScene = 22,
    kFlowerCompleteScene = 39,
    kFlowerIconScene = 48,
};
// The sale's own layout (the pool's first entry names the app's root node).
constexpr const char* kFlowerSaleScene = "seasonal/flower_sale.csb";
constexpr const char* kFlowerPickerName = "LayerFlowerSaleSelect";
constexpr const char* kFlowerCompleteName = "LayerFlowerSaleComplete";
constexpr const char* kFlowerCatalog = "fat_flower_sale.csv";

class FlowerSaleLayer : public Popup {
public:
    const char* typeName() const override { return "FlowerSaleLayer"; }
    bool init();
    void refreshFlowerSaleLayer();
    void openFlowerSaleSelect(engine::Node* holder, int pack, int slot);

    engine::ui::Button* buyButton(int pack) const { return packs_[static_cast<std::size_t>(clampPack(pack))].buy; }
    engine::Node* boughtLabel(int pack) const { return packs_[static_cast<std::size_t>(clampPack(pack))].bought; }
    // Out-of-range arguments are clamped, so slot -1 gives slot 0 and slot 5 gives slot 2. The
    // result can still be null, because some packs have fewer than three slots.
    engine::Node* holder(int pack, int slot) const {
        return packs_[static_cast<std::size_t>(clampPack(pack))].holders[static_cast<std::size_t>(slot < 0 ? 0 : slot > 2 ? 2 : slot)];
    }

private:
    friend class Popup;
    FlowerSaleLayer() = default;
    static int clampPack(int p) { return p < 0 ? 0 : p > 2 ? 2 : p; }
    void onButton(int tag);
    // The nodes of one pack, filled once in init and read at every refresh.
    struct Pack {
        engine::ui::Button* buy = nullptr;
        engine::Node* bought = nullptr;
        std::array<engine::Node*, 3> holders{};
    };
    std::array<Pack, 3> packs_{};
    EventCountdownLabel* countdown_ = nullptr;
};

// Offers four options for one slot of one pack. index, subIndex and pos must be set before
// creation, and index and subIndex must stay unchanged until an option is tapped, because choose()
// reads them again.
class FlowerSaleSelectPopup : public Popup {
public:
    static int index;      // the pack
    static int subIndex;   // the slot
    static engine::Vec2 pos;  // world point of the slot the picker opens at
    const char* typeName() const override { return "FlowerSaleSelectPopup"; }
    bool init();
    engine::Node* shownPanel() const { return panel_; }
    engine::Node* option(int i) const { return options_[static_cast<std::size_t>(i < 0 ? 0 : i > 3 ? 3 : i)]; }

private:
    friend class Popup;
    FlowerSaleSelectPopup() = default;
    void choose(int option);
    void dismiss();
    engine::Node* panel_ = nullptr;
    std::array<engine::Node*, 4> options_{};
    // Set by the first tap that chooses or dismisses; later taps do nothing.
    bool done_ = false;
};

class FlowerSaleCompletePopup : public Popup {
public:
    static int buyIndex;  // the pack just delivered
    const char* typeName() const override { return "FlowerSaleCompletePopup"; }
    bool init();

private:
    friend class Popup;
    FlowerSaleCompletePopup() = default;
};

class FlowerSaleIcon : public EventIconBase {
public:
    static engine::RefPtr<FlowerSaleIcon> create();
    const char* typeName() const override { return "FlowerSaleIcon"; }
    void refreshFlowerSaleIcon() { refreshIcon(); }

private:
    FlowerSaleIcon() = default;
};

}  // namespace game
