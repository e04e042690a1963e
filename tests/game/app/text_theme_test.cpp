// Text setters (font, lines, fit to the layout box) and the theme styler.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"
#include "game/app/text_setters.h"
#include "game/app/text_tables.h"
#include "game/app/theme_styler.h"
#include "game/app/game_config_store.h"
#include "support/game_test.h"

namespace {

// Drives the text setters and the theme styler on bare widgets, without a scene. Setters choose
// the font from the stored language, break lines and scale the text to a box read from the node's
// custom data. The styler reads the static ui_theme, so each step sets that before it styles
// anything.
class TextAndTheme : public testsupport::GameTest {};

TEST_F(TextAndTheme, SettersUseTheLanguageFontAndFitTheBox) {
    struct Case { int language; const char* text; float scale; };
    // The long text measures 40 * 12 = 480 against a box 100 wide, so it shrinks to about 0.21.
    // "OK" is only 24 wide and would grow far more than allowed, so its result is the language's
    // upper limit.
    const Case kCases[] = {
        {0, "OK", 1.05f},                      // short text: grows up to 1.05
        {29, "OK", 1.3f},                      // language 29 may grow to 1.3
        {0, "a very long line of text that cannot fit", 100.0f / 480.0f},  // 40 narrow glyphs, 12 wide
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        game::setStoredLanguageIndex(c.language);
        auto t = engine::ui::Text::create("", "", 24);
        // The box is width*height and must be in place before the setter runs, because the fit
        // happens inside that call.
        t->setCustomData("100*40");
        game::setTextFromString(t.get(), c.text);
        EXPECT_EQ(t->getString(), c.text);
        EXPECT_EQ(t->getFontName(), game::languageInfo(c.language).font);
        EXPECT_NEAR(t->getScale(), c.scale, 0.01f);
    }
    auto free = engine::ui::Text::create("", "", 24);
    game::setTextFromString(free.get(), "a very long line of text that cannot fit");
    EXPECT_FLOAT_EQ(free->getScale(), 1.0f) << "no layout box: no fit";
}

TEST_F(TextAndTheme, IdSettersPlaceholderOrLines) {
    auto t = engine::ui::Text::create();
    // Text 911 has a placeholder, so 12 is filled in. Text 909 has none, so 2 becomes the number
    // of lines and its four words split two and two.
    game::setTextFromIdArg(t.get(), 911, 12);
    EXPECT_EQ(t->getString(), "Level 12");
    game::setTextFromIdArg(t.get(), 909, 2);
    EXPECT_EQ(t->getString(), "Please try \nagain later.");
    game::setStoredLanguageIndex(4);
    game::setTextFromStringArg(t.get(), "一二三四五", 2);
    EXPECT_EQ(t->getString(), "一二三\n四五");
    game::setTextFromId(static_cast<engine::Node*>(nullptr), 1);  // a missing node is a no-op
    // A plain node has no text to set; the setter reports it in the log.
    auto notText = engine::Node::create();
    game::setTextFromId(notText.get(), 1);
    EXPECT_TRUE(logged("not a text node"));
}

TEST_F(TextAndTheme, StylerPerTheme) {
    auto board = engine::ui::ImageView::create("layout_board.png");
    auto close = engine::ui::Button::create("layout_close.png");
    // Indexed by theme. Entry 0 is the name the board was created with, because theme 0 leaves the
    // texture alone. The same board goes through all themes, so 0 has to come first, before
    // another theme replaces the texture.
    const char* kBoards[] = {"layout_board.png", "note/lose/argu_mechanic.png", "note/coffee/most_those.png",
                             "note/event/most_pennypence.png", "note/exception_safe/cd_chance.png",
                             "note/postcard/cd_allocate.png", "note/way/cd_mobile.png"};
    for (int theme = 0; theme < game::kThemeCount; ++theme) {
        game::GameConfigStore::ui_theme = theme;
        game::styleEventCountdownBoard(board.get());
        EXPECT_EQ(board->getTextureFile(), kBoards[theme]) << theme;
        EXPECT_EQ(game::themedSceneFile({"t0.csb", "t1.csb", "t2.csb", "t3.csb", "t4.csb", "t5.csb", "t6.csb"}),
                  "t" + std::to_string(theme) + ".csb");
    }
    game::GameConfigStore::ui_theme = 0;
    game::styleCloseButton(close.get());
    EXPECT_EQ(close->getNormalFile(), "layout_close.png") << "theme 0 keeps the layout's look";
    game::GameConfigStore::ui_theme = 2;
    game::styleCloseButton(close.get());
    EXPECT_EQ(close->getNormalFile(), "note/coffee/btn_close.png");
    // An unknown theme counts as 0, so the list below yields its first entry.
    game::GameConfigStore::ui_theme = 99;
    EXPECT_EQ(game::currentUiTheme(), 0);
    EXPECT_EQ(game::themedSceneFile({"only.csb"}), "only.csb");
    game::GameConfigStore::ui_theme = 5;
    EXPECT_EQ(game::themedSceneFile({"a.csb", "b.csb"}), "a.csb") << "a short list falls back to its first";
    // In this form the first argument belongs to theme 0 and the list starts at theme 1, so theme
    // 5 picks the fifth entry.
    EXPECT_EQ(game::themedSceneFile("t0.csb", {"1", "2", "3", "4", "5", "6"}), "5");
}

}  // namespace
