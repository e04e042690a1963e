// Theme skins: pictures and colours per UI theme.
#include "game/app/theme_styler.h"

#include <string>
#include <deque>

#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"
#include "game/app/game_config_store.h"

namespace game {
namespace {

using engine::ui::TextureResType;

// The picture folder of themes 1..6 (the countdown boards of the event icons live there too).
constexpr std::array<const char*, 6> kThemeFolders{
    "note/lose/", "note/coffee/", "note/event/", "note/exception_safe/", "note/postcard/", "note/way/"};
// Indexed like kThemeFolders, with theme minus one: entry 0 belongs to theme 1. Whole paths are
// kept because the file names share no common stem.
constexpr std::array<const char*, 6> kCountdownBoards{
    "note/lose/argu_mechanic.png",  "note/coffee/most_those.png",  "note/event/most_pennypence.png",
    "note/exception_safe/cd_chance.png", "note/postcard/cd_allocate.png", "note/way/cd_mobile.png"};

// The look of one text in one theme. The fill has no alpha of its own; look() adds 255 when it
// sets it.
struct TextLook {
    engine::Color3B colour;
    engine::Color4B outline;
};
constexpr std::array<TextLook, 6> kBoardText{{
    {{255, 244, 214}, {120, 54, 20, 255}}, {{255, 255, 255}, {86, 52, 24, 255}},
    {{255, 250, 230}, {40, 86, 150, 255}}, {{255, 255, 255}, {128, 40, 60, 255}},
    {{255, 246, 200}, {70, 110, 40, 255}}, {{240, 250, 255}, {30, 60, 110, 255}},
}};
constexpr std::array<TextLook, 6> kCoinText{{
    {{255, 232, 120}, {110, 60, 0, 255}},  {{255, 240, 160}, {90, 50, 10, 255}},
    {{255, 236, 140}, {30, 70, 130, 255}}, {{255, 230, 150}, {120, 30, 50, 255}},
    {{255, 240, 130}, {60, 100, 30, 255}}, {{250, 240, 170}, {20, 50, 100, 255}},
}};

// Theme 1..6 as a table index, or -1 at theme 0.
int themeSlot() {
    const int t = currentUiTheme();
    return t == 0 ? -1 : t - 1;
}

// Cache entry for one stem in one theme; slot and stem form the key, the three strings are the
// derived picture names.
struct SkinNames {
    int slot;
    const char* stem;
    std::string normal, pressed, disabled;
};

// A popup skins dozens of buttons with the same few stems: their picture names are made once.
const SkinNames& skinNames(int slot, const char* stem) {
    // A deque keeps references to its elements valid when push_back adds more, so a reference
    // returned earlier survives later calls. A vector could move its elements.
    static std::deque<SkinNames> made;  // stems are literals of this file
    // Stems are compared as pointers, not as text. Equal text at another address would just make a
    // second entry with the same names.
    for (const SkinNames& n : made)
        if (n.slot == slot && n.stem == stem) return n;
    // In theme 2 the slot is 1, so "btn_close" gives "note/coffee/btn_close.png",
    // "btn_close_on.png" and "btn_close_off.png" in the same folder. The slot must be 0..5 here.
    const std::string base = std::string(kThemeFolders[static_cast<std::size_t>(slot)]) + stem;
    made.push_back({slot, stem, base + ".png", base + "_on.png", base + "_off.png"});
    return made.back();
}

void skin(engine::ui::Button* button, const char* stem) {
    const int slot = themeSlot();
    // Theme 0 stops here with slot -1, before the slot can be used as an index.
    if (!button || slot < 0) return;
    const SkinNames& n = skinNames(slot, stem);
    button->loadTextures(n.normal, n.pressed, n.disabled, TextureResType::Plist);
}

void look(engine::ui::Text* text, const std::array<TextLook, 6>& table) {
    const int slot = themeSlot();
    if (!text || slot < 0) return;
    const TextLook& l = table[static_cast<std::size_t>(slot)];
    // The fill colour goes field by field from three channels to four, fully opaque; the outline
    // already carries its alpha.
    text->setTextColor({l.colour.r, l.colour.g, l.colour.b, 255});
    text->enableOutline(l.outline, 2);
}

}  // namespace

int currentUiTheme() {
    const int t = GameConfigStore::ui_theme;
    return t >= 0 && t < kThemeCount ? t : 0;
}

void styleCloseButton(engine::ui::Button* button) { skin(button, "btn_close"); }

void styleButton85(engine::ui::Button* button) {
    skin(button, "btn_85");
    // skin() returns without a result on a null button or theme 0, so both conditions are tested
    // again before the table is indexed. The title takes the fill colour of the board texts.
    if (button && themeSlot() >= 0) button->setTitleColor(kBoardText[static_cast<std::size_t>(themeSlot())].colour);
}

void styleButton41(engine::ui::Button* button) { skin(button, "btn_41"); }
void styleToggleButton(engine::ui::Button* button) { skin(button, "btn_toggle"); }
void styleCountButton(engine::ui::Button* button) { skin(button, "btn_count"); }

void styleEventCountdownBoard(engine::ui::ImageView* image) {
    const int slot = themeSlot();
    if (!image || slot < 0) return;
    image->loadTexture(kCountdownBoards[static_cast<std::size_t>(slot)], TextureResType::Plist);
}

void styleBoardText(engine::ui::Text* text) { look(text, kBoardText); }
void styleCoinCountText(engine::ui::Text* text) { look(text, kCoinText); }

std::string themedSceneFile(std::initializer_list<const char*> files) {
    if (files.size() == 0) return {};
    const std::size_t t = static_cast<std::size_t>(currentUiTheme());
    // With three files, themes 0..2 take their own and themes 3..6 take the first. The empty list
    // has already returned, so *begin() is valid.
    return t < files.size() ? *(files.begin() + t) : *files.begin();
}

std::string themedSceneFile(const char* theme0, const std::array<const char*, 6>& themes1to6) {
    const int slot = themeSlot();
    // The table holds no entry for theme 0, which is why that file comes as a separate argument.
    return slot < 0 ? theme0 : themes1to6[static_cast<std::size_t>(slot)];
}

}  // namespace game
