// The theme styler: re-skins widgets for the current UI theme (ui_theme 0..6) and picks themed files.
#pragma once
#include <array>
#include <initializer_list>
#include <string>

namespace engine::ui {
class Button;
class ImageView;
class Text;
}  // namespace engine::ui

namespace game {

constexpr int kThemeCount = 7;
// ui_theme kept to 0..6 (a stray value reads as 0, the layout's own look).
int currentUiTheme();

// Each keeps the widget's behaviour; theme 0 leaves the layout's own pictures and colours.
void styleCloseButton(engine::ui::Button* button);
void styleButton85(engine::ui::Button* button);
void styleButton41(engine::ui::Button* button);
void styleToggleButton(engine::ui::Button* button);  // the two-state button
inline void styleDeafButton(engine::ui::Button* button) { styleToggleButton(button); }
void styleCountButton(engine::ui::Button* button);
void styleEventCountdownBoard(engine::ui::ImageView* image);
inline void styleBoardImage(engine::ui::ImageView* image) { styleEventCountdownBoard(image); }
void styleBoardText(engine::ui::Text* text);
inline void styleBoardTextColour(engine::ui::Text* text) { styleBoardText(text); }
void styleCoinCountText(engine::ui::Text* text);

// The same skins under the class name some callers use.
struct ThemeStyler {
    static void styleCloseButton(engine::ui::Button* b) { game::styleCloseButton(b); }
    static void styleButton85(engine::ui::Button* b) { game::styleButton85(b); }
    static void styleButton41(engine::ui::Button* b) { game::styleButton41(b); }
    static void styleToggleButton(engine::ui::Button* b) { game::styleToggleButton(b); }
    static void styleDeafButton(engine::ui::Button* b) { game::styleToggleButton(b); }
    static void styleCountButton(engine::ui::Button* b) { game::styleCountButton(b); }
    static void styleEventCountdownBoard(engine::ui::ImageView* i) { game::styleEventCountdownBoard(i); }
    static void styleBoardImage(engine::ui::ImageView* i) { game::styleEventCountdownBoard(i); }
    static void styleBoardText(engine::ui::Text* t) { game::styleBoardText(t); }
    static void styleCoinCountText(engine::ui::Text* t) { game::styleCoinCountText(t); }
};

// The file of the current theme from a list in theme order (theme 0 first); a list shorter than
// the theme falls back to its first file.
std::string themedSceneFile(std::initializer_list<const char*> files);
// The file for theme 0 and a table of the files of themes 1..6.
std::string themedSceneFile(const char* theme0, const std::array<const char*, 6>& themes1to6);

}  // namespace game
