// The farm's not-enough-stars popup.
#include "game/farm/farm_stars_popup.h"

#include "engine/ui/button.h"
#include "game/app/home_scene.h"
#include "game/app/sound.h"
#include "game/app/string_pool.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"

namespace game {
namespace {

// Loads a themed popup scene, fills its title, message and button text from the farm's text table,
// and wires the action button to open the play layer and close the popup. All of this happens once
// in init, which walks down from the root by pooled node names.
constexpr const char* kTable = "fat_farm.csv";
enum Text { kPlay = 28, kMessage = 99, kTitle = 100 };
enum Entry { kHolder = 3, kBox = 4, kMessageBox = 5, kTitleEntry = 20, kAction = 44, kClose = 7 };

// A null parent gives null, so lookups can be nested: a node absent from the scene carries through
// to the casts in init, which then skip that button.
engine::Node* under(const engine::Node* node, int entry) {
    return node ? node->findDescendantByName(poolString(entry)) : nullptr;
}

}  // namespace

bool FarmNotEnoughStarsPopup::init() {
    if (!Popup::init(themedSceneFile(kSceneFile, kThemeFiles))) return false;
    engine::Node* box = under(under(root(), kHolder), kBox);
    engine::Node* message = under(box, kMessageBox);
    setTextFromString(message ? message->getChildByName("Text") : nullptr, localizedFromCatalog(kTable, kMessage));
    setTextFromString(under(box, kTitleEntry), localizedFromCatalog(kTable, kTitle));
    if (auto* close = dynamic_cast<engine::ui::Button*>(under(box, kClose))) styleCloseButton(close);
    if (auto* action = dynamic_cast<engine::ui::Button*>(under(box, kAction))) {
        styleButton85(action);
        action->setTag(1);
        setTextFromString(action->getChildByName("Text"), localizedFromCatalog(kTable, kPlay));
        bindButton(action, [this](int) {
            // A tap that arrives while the popup is already closing must not open the play layer
            // again.
            if (isClosing()) return;
            playSoundEffect(kClickSound);
            showPlayTemplateLayer();
            close();
        });
    }
    return true;
}

}  // namespace game
