// One cell's item on the merge board: picture, drag, merge step, generator, feeding, bubble and marks.
#pragma once

#include <array>
#include <cstdint>

#include "engine/base/ref.h"
#include "engine/nodes/node.h"
#include "game/merge/items/merge_items.h"

namespace engine {
class TouchListener;
}

namespace game {

class MergeBoardHost;
class MergeItemGroupMark;
class MergeCooldownRing;

constexpr float kMergeItemPictureScale = 0.59f;
constexpr float kMergeItemTouchHalf = 40.0f;

// A generator's state, carried by copies, swaps, storage and the board record.
struct MergeGeneratorState {
    bool charged = false;
    int charges = 0;
    std::int64_t readyTime = 0;
    bool fed = false;
    std::array<int, 2> feedCounts{};
};

class MergeBoardItem : public engine::Node {
public:
    static engine::RefPtr<MergeBoardItem> create(int kind, int level, int column, int row, MergeBoardHost* board);
    ~MergeBoardItem() override;
    const char* typeName() const override { return "MergeBoardItem"; }

    int kind() const { return kind_; }
    int level() const { return level_; }
    MergeItemData item() const { return {kind_, level_}; }
    int column() const { return column_; }
    int row() const { return row_; }
    void setCell(int column, int row);
    engine::Vec2 cellPosition() const;

    // Kind and level, the generator state taken afresh from the tables.
    void set(int kind, int level, bool refresh);
    void clear();
    bool levelUp();
    MergeItemData takeGeneratorOutput();

    const MergeGeneratorData* generatorRow() const { return genRow_; }
    const MergeGeneratorState& generatorState() const { return gen_; }
    void setGeneratorState(const MergeGeneratorState& state);

    bool canBeFed() const;
    int feedRequirementCount() const;
    MergeItemData feedRequirementItem(int i) const;
    int feedRequirementAmount(int i) const;
    bool acceptFeed(int kind, int level, bool commit);
    bool needsFeed() const;

    bool inBubble() const { return bubble_ != nullptr; }
    void setBubble(bool on, bool save, int seconds);
    void fadeOutItemMark();

    void snapBack();
    void pulse();
    void showSelection();
    void hideSelection();
    bool selectionShown() const;

    // Picture, bubble end, light, rotating light, group mark, build check, cooldown ring.
    void refreshDisplay();
    int secondsCounter() const { return seconds_; }

    engine::Node* picture() const { return picture_.get(); }
    engine::Node* overlay(const char* name) const { return getChildByName(name); }
    MergeCooldownRing* cooldownRing() const;
    // Whether a touch at the world point lands in the 80 x 80 box.
    bool hits(engine::Vec2 world) const;

private:
    MergeBoardItem() = default;
    bool init(int kind, int level, int column, int row, MergeBoardHost* board);
    void refreshPicture();
    void refreshMarks();
    void refreshCooldown();
    void tick();

    MergeBoardHost* board_ = nullptr;  // the board owns the items
    int kind_ = 0, level_ = 0;
    int column_ = 0, row_ = 0;
    int seconds_ = 0;
    const MergeGeneratorData* genRow_ = nullptr;
    MergeGeneratorState gen_;
    engine::RefPtr<engine::Node> picture_;
    std::string pictureName_;
    engine::Node* bubble_ = nullptr;
    engine::Node* selection_ = nullptr;
    engine::Vec2 dragStart_;
    engine::RefPtr<engine::TouchListener> touch_;
};

}  // namespace game
