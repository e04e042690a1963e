// Text setters.
#include "game/app/text_setters.h"

#include <array>

#include "engine/core/notifications.h"
#include "engine/platform/log.h"
#include "engine/scenefiles/custom_data.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/app/text_tables.h"

namespace game {
namespace {

// A popup sets a hundred texts: each takes its font name from here, not from a string made for it.
const std::string& fontOf(int language) {
    // Built once at the first call and never freed, so the returned references hold until the
    // process ends.
    static const auto* fonts = [] {
        auto* names = new std::array<std::string, kLanguageCount>;
        for (int i = 0; i < kLanguageCount; ++i) (*names)[static_cast<std::size_t>(i)] = languageInfo(i).font;
        return names;
    }();
    return (*fonts)[static_cast<std::size_t>(language >= 0 && language < kLanguageCount ? language : 0)];
}

// The setters all end here; a null widget is ignored. The language is read once so that font and
// fit agree.
void applyText(engine::ui::Text* text, const std::string& s) {
    if (!text) return;
    const int language = languageIndex();
    text->setFontName(fontOf(language));
    text->setString(s);
    // The fit comes last because the text's size depends on the font and string set above.
    if (auto box = engine::customLayoutBox(text->getCustomData()))
        text->scaleToFit(*box, language == 29 ? 1.3f : 1.05f);
}

// A null node passes silently, while a node of another type is logged; both give null, which
// applyText ignores.
engine::ui::Text* asText(engine::Node* node) {
    if (!node) return nullptr;
    auto* t = dynamic_cast<engine::ui::Text*>(node);
    if (!t) ENGINE_LOG_WARN("not a text node: %s", node->getName().c_str());
    return t;
}

}  // namespace

void setTextFromId(engine::ui::Text* text, int id) { applyText(text, localizedString(id)); }

void setTextFromIdArg(engine::ui::Text* text, int id, int n) {
    applyText(text, applyLinesOrArgument(localizedString(id), n, languageIndex()));
}

void setTextFromString(engine::ui::Text* text, const std::string& s) { applyText(text, s); }

void setTextFromStringArg(engine::ui::Text* text, const std::string& s, int lines) {
    applyText(text, breakIntoLines(s, lines, languageIndex()));
}

void setTextFromId(engine::Node* text, int id) { setTextFromId(asText(text), id); }
void setTextFromIdArg(engine::Node* text, int id, int n) { setTextFromIdArg(asText(text), id, n); }
void setTextFromString(engine::Node* text, const std::string& s) { setTextFromString(asText(text), s); }
void setTextFromStringArg(engine::Node* text, const std::string& s, int lines) {
    setTextFromStringArg(asText(text), s, lines);
}

void setTitleFromId(engine::ui::Button* button, int id) {
    if (!button) return;
    // A button without a title has no renderer yet; setting an empty title makes one to write to.
    if (!button->getTitleRenderer()) button->setTitleText("");
    setTextFromId(button->getTitleRenderer(), id);
}

bool changeLanguage(int index) {
    // Stored before the post, so observers that ask for languageIndex get the new language. A
    // refused index posts nothing.
    if (!setStoredLanguageIndex(index)) return false;
    engine::Notifications::instance().post("lang_changed");
    return true;
}

}  // namespace game
