// Setting texts on text widgets in the current language, with its font, line breaking and fit.
#pragma once
#include <string>

namespace engine {
class Node;
namespace ui {
class Button;
class Text;
}
}  // namespace engine

namespace game {

// Text id of the main table, with the language's font (and the fit below).
void setTextFromId(engine::ui::Text* text, int id);
// n into the text's placeholder when it has one, else the text broken into n lines.
void setTextFromIdArg(engine::ui::Text* text, int id, int n);
inline void setTextFromIdInLines(engine::ui::Text* text, int id, int lines) { setTextFromIdArg(text, id, lines); }
// An already localized string, with the language's font; shrinks the widget to fit its layout box
// "w*h" (custom data) at most to scale 1.05 (1.3 for language 29) where the layout gives one.
void setTextFromString(engine::ui::Text* text, const std::string& s);
// The same after breaking the string into lines (by characters for the no-space languages).
void setTextFromStringArg(engine::ui::Text* text, const std::string& s, int lines);
inline void setTextInLines(engine::ui::Text* text, const std::string& s, int lines) {
    setTextFromStringArg(text, s, lines);
}

// The same for a node that should be a Text (a scene-file lookup); anything else is logged and left.
void setTextFromId(engine::Node* text, int id);
void setTextFromIdArg(engine::Node* text, int id, int n);
void setTextFromString(engine::Node* text, const std::string& s);
void setTextFromStringArg(engine::Node* text, const std::string& s, int lines);

// A button's title child "Text" (made when missing) set to text id.
void setTitleFromId(engine::ui::Button* button, int id);

// Changes the language: stores it (0..29 only) and posts "lang_changed". False when not taken.
bool changeLanguage(int index);

}  // namespace game
