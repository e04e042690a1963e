// Item icons built from their scene files.
#include "game/progress/items/item_icon.h"

#include "engine/actions/actions.h"
#include "engine/scenefiles/scene_loader.h"
#include "engine/ui/text.h"
#include "game/app/string_pool.h"
#include "game/progress/items/item_inventory.h"

namespace game {
namespace {
// Builds the node that shows a reward item, either a bare picture with its amount or one set in a
// looping frame. getItemIconNode is the base step: it maps the kind to a scene, loads it, lets the
// kind's owner change it and writes the amount. The glow and effect builders take that node,
// choose which text shows and hand it to framedIcon. A null icon passes through them as null. No
// state is kept here between calls.
constexpr int kBitmapTextEntry = 99;
constexpr int kGlowSceneEntry = 100;
constexpr int kGlowRaysEntry = 105;
constexpr int kEffectSceneEntry = 107;
constexpr int kFrameEntry = 3;
constexpr int kIconSlotEntry = 8;
constexpr int kVariantAEntry = 140;
constexpr int kVariantBEntry = 141;

// Both text classes are tried because the two amount nodes may differ in type; a node that is
// neither, or null, is left alone.
void setNodeText(engine::Node* node, const std::string& text) {
    if (auto* t = dynamic_cast<engine::ui::Text*>(node)) t->setString(text);
    else if (auto* b = dynamic_cast<engine::ui::TextBMFont*>(node)) b->setString(text);
}

engine::Node* bitmapText(engine::Node* icon) { return icon->getChildByName(poolString(kBitmapTextEntry)); }
}  // namespace

// Maps a kind to its scene entry by runs and single cases, since the entries do not follow the
// kinds evenly. Kind 5 gives 117 + 5 = 122, kind 36 gives 144 + 1 = 145 and kind 44 gives 158 + 6
// = 164. Kinds 22 and 23 share entry 139 and are told apart after loading.
int itemIconPoolEntry(int kind) {
    if (kind >= 0 && kind <= 18) return 117 + kind;
    switch (kind) {
    case 19: return 137;
    case 20: return 136;
    case 21: return 138;
    case 22:
    case 23: return 139;
    case 24: return 142;
    case 25: return 143;
    case 33: return 156;
    case 34: return 157;
    case 35:
    case 36:
    case 37: return 144 + (kind - 35);
    case 45: return 147;
    case 67: return 183;
    default: break;
    }
    if (kind >= 26 && kind <= 32) return 148 + (kind - 26);
    if (kind >= 38 && kind <= 44) return 158 + (kind - 38);
    if (kind >= 46 && kind <= 49) return 165 + (kind - 46);
    if (kind >= 52 && kind <= 65) return 169 + (kind - 52);
    return -1;
}

engine::RefPtr<engine::Node> getItemIconNode(int kind, int amount, float yOffset, bool useBitmapFont) {
    if (kind == kItemNone) return engine::Node::create();
    const int entry = itemIconPoolEntry(kind);
    if (entry < 0) return nullptr;
    engine::RefPtr<engine::Node> icon = engine::loadSceneFile(poolString(entry));
    if (!icon) return nullptr;
    // The shared scene holds both variants, so each is set explicitly: kind 22 shows the first and
    // hides the second, kind 23 the reverse.
    if (kind == 22 || kind == 23) {
        if (engine::Node* a = icon->getChildByName(poolString(kVariantAEntry))) a->setVisible(kind == 22);
        if (engine::Node* b = icon->getChildByName(poolString(kVariantBEntry))) b->setVisible(kind == 23);
    }
    // The owner's hook runs before the texts are written, so the amount text, its offset and its
    // visibility set below win over what the hook did to them.
    if (const ItemOwner* owner = itemOwner(kind); owner && owner->dressIcon) owner->dressIcon(icon.get());
    engine::Node* plain = icon->getChildByName("Text");
    engine::Node* bitmap = bitmapText(icon.get());
    const std::string text = itemAmountText(kind, amount);
    // Kinds 24 and 34 show no amount in either font.
    const bool bare = kind == 24 || kind == 34;
    for (engine::Node* t : {plain, bitmap}) {
        if (!t) continue;
        // The offset is added to the position the scene gives, so 0 leaves the layout as it is.
        if (yOffset != 0) t->setPositionY(t->getPositionY() + yOffset);
        setNodeText(t, text);
    }
    if (plain) plain->setVisible(!bare && !useBitmapFont);
    if (bitmap) bitmap->setVisible(!bare && useBitmapFont);
    return icon;
}

namespace {

// Loads a frame scene, puts the icon into its slot and loops its timeline 0..120.
engine::RefPtr<engine::Node> framedIcon(int sceneEntry, engine::RefPtr<engine::Node> icon) {
    if (!icon) return nullptr;
    engine::LoadedScene frame = engine::loadSceneWithTimeline(poolString(sceneEntry));
    if (!frame) return icon;  // the icon alone rather than nothing
    // The slot is looked up as a path, frame entry then slot entry. Without it the icon hangs on
    // the frame's root and still shows.
    engine::Node* slot = engine::findChild(frame.root.get(), poolString(kFrameEntry) + "/" + poolString(kIconSlotEntry));
    (slot ? slot : frame.root.get())->addChild(icon);
    frame.timeline->gotoFrameAndPlay(0, 120, true);
    return frame.root;
}

}  // namespace

// The icon is built with the plain font, then both visibilities are set again, because the caller
// has three outcomes here: bitmap text, plain text or no text. useBitmapFont wins over
// showPlainText, and kinds 24 and 34 stay without text.
engine::RefPtr<engine::Node> getItemGlowNode(int kind, int amount, float yOffset, bool showPlainText,
                                             bool useBitmapFont, float textScale) {
    engine::RefPtr<engine::Node> icon = getItemIconNode(kind, amount, yOffset, false);
    if (icon) {
        engine::Node* plain = icon->getChildByName("Text");
        engine::Node* bitmap = bitmapText(icon.get());
        const bool bare = kind == 24 || kind == 34;
        if (plain) {
            plain->setVisible(!bare && showPlainText && !useBitmapFont);
            plain->setScale(textScale);
        }
        if (bitmap) {
            bitmap->setVisible(!bare && useBitmapFont);
            bitmap->setScale(textScale);
        }
    }
    engine::RefPtr<engine::Node> glow = framedIcon(kGlowSceneEntry, icon);
    // framedIcon hands back the icon itself when the frame does not load; then there are no rays
    // to turn.
    if (glow && glow != icon) {
        if (engine::Node* rays = glow->getChildByName(poolString(kGlowRaysEntry))) {
            rays->runAction(engine::RepeatForever::create(engine::RotateBy::create(10.0f, 360.0f)));
        }
    }
    return glow;
}

// Leaves the text choice and scale as getItemIconNode set them, so one of the two fonts shows
// unless the kind has no text.
engine::RefPtr<engine::Node> getItemGlowNodePlain(int kind, int amount, float yOffset, bool useBitmapFont) {
    engine::RefPtr<engine::Node> glow = framedIcon(kGlowSceneEntry, getItemIconNode(kind, amount, yOffset, useBitmapFont));
    if (glow) {
        if (engine::Node* rays = glow->getChildByName(poolString(kGlowRaysEntry))) {
            rays->runAction(engine::RepeatForever::create(engine::RotateBy::create(10.0f, 360.0f)));
        }
    }
    return glow;
}

engine::RefPtr<engine::Node> getItemEffectNode(int kind, int amount, float yOffset, bool showPlainText) {
    engine::RefPtr<engine::Node> icon = getItemIconNode(kind, amount, yOffset, false);
    // The bitmap text is already hidden by the false passed above, so hiding the plain one leaves
    // the icon without an amount.
    if (icon && !showPlainText) {
        if (engine::Node* plain = icon->getChildByName("Text")) plain->setVisible(false);
    }
    return framedIcon(kEffectSceneEntry, icon);
}

}  // namespace game
