// Text and TextBMFont: strings, fonts and the stand-in's text measure.
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {
// Decodes one code point at i (advancing i); a malformed sequence yields its first byte alone.
std::uint32_t nextCodePoint(const std::string& s, std::size_t& i) {
    auto b0 = static_cast<unsigned char>(s[i]);
    // The lead byte's top bits give the length: 110 means two bytes, 1110 three, 11110 four. A
    // stray continuation byte matches none and gets 0.
    int len = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
        ++i;
        // A bad byte is returned as its own value, at most 0xFF, so measureText counts it as
        // narrow.
        return b0;
    }
    std::uint32_t cp = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    for (int k = 1; k < len; ++k) {
        auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            // Skips the lead byte alone, so the byte that broke the sequence is decoded afresh and
            // a letter there is not lost.
            ++i;
            return b0;
        }
        // Each further byte adds six bits: E4 B8 AD goes 0x4, 0x138, 0x4E2D.
        cp = (cp << 6) | (b & 0x3F);
    }
    i += len;
    return cp;
}
}  // namespace

std::size_t countCodePoints(const std::string& utf8) {
    std::size_t n = 0;
    // nextCodePoint moves i on by at least one byte even for bad input, so the loop ends.
    for (std::size_t i = 0; i < utf8.size(); ++n) nextCodePoint(utf8, i);
    return n;
}

Size measureText(const std::string& utf8, float fontSize) {
    if (utf8.empty() || !(fontSize > 0)) return {};
    float width = 0, line = 0;
    int lines = 1;
    for (std::size_t i = 0; i < utf8.size();) {
        std::uint32_t cp = nextCodePoint(utf8, i);
        if (cp == '\n') {
            width = std::max(width, line);
            line = 0;
            ++lines;
            continue;
        }
        line += cp < 0x1100 ? fontSize * 0.5f : fontSize;
    }
    // The last line has no newline to close it, so it is compared here. "ab\nc" at size 20 gives
    // width 20 and height 2 * 20 * 1.2 = 48.
    width = std::max(width, line);
    return {width, lines * fontSize * 1.2f};
}

RefPtr<Text> Text::create() { return RefPtr<Text>(new Text()); }

RefPtr<Text> Text::create(const std::string& text, const std::string& fontName, float fontSize) {
    RefPtr<Text> t(new Text());
    t->font_ = fontName;
    // A size that is zero, negative or NaN keeps the default. It is set before setString, which
    // measures with it.
    t->fontSize_ = fontSize > 0 ? fontSize : t->fontSize_;
    t->setString(text);
    return t;
}

Text::Text() = default;

void Text::refreshSize() {
    // One positive side is enough to fix the box; new strings and font sizes then leave the
    // content size alone.
    if (area_.width > 0 || area_.height > 0) return;
    adaptContentSize(getAutoRenderSize());
}

void Text::setString(const std::string& text) {
    text_ = text;
    refreshSize();
}

void Text::setFontName(const std::string& name) { font_ = name; }

void Text::setFontSize(float size) {
    if (!(size > 0)) return;
    fontSize_ = size;
    refreshSize();
}

void Text::enableOutline(const Color4B& c, int size) {
    outlineColor_ = c;
    outlineSize_ = std::max(size, 0);
}

void Text::enableShadow(const Color4B&, Size) { shadow_ = true; }

void Text::disableEffect() {
    outlineSize_ = 0;
    shadow_ = false;
}

void Text::setTextAreaSize(const Size& box) {
    area_ = box;
    if (box.width > 0 || box.height > 0) {
        Node::setContentSize(box);
    } else {
        // area_ already holds the cleared box, so refreshSize gets past its check and measures the
        // text again.
        refreshSize();
    }
}

float Text::scaleToFit(const Size& box, float maxScale) {
    if (!(box.width > 0) || !(box.height > 0)) return getScaleX();
    Size need = getAutoRenderSize();
    // The tightest limit wins: text of 200 x 48 in a box of 100 x 48 with maxScale 1.5 gives
    // min(1.5, 0.5, 1) = 0.5. Empty text measures zero, skips both divisions and takes maxScale.
    float s = maxScale;
    if (need.width > 0) s = std::min(s, box.width / need.width);
    if (need.height > 0) s = std::min(s, box.height / need.height);
    setScale(s);
    return s;
}

RefPtr<TextBMFont> TextBMFont::create() { return RefPtr<TextBMFont>(new TextBMFont()); }

RefPtr<TextBMFont> TextBMFont::create(const std::string& text, const std::string& fntFile) {
    RefPtr<TextBMFont> t(new TextBMFont());
    t->setFntFile(fntFile);
    t->setString(text);
    return t;
}

TextBMFont::TextBMFont() = default;

void TextBMFont::refreshSize() {
    Size s = measureText(text_, lineHeight_ / 1.2f);
    adaptContentSize(s);
}

void TextBMFont::setFntFile(const std::string& file) { fnt_ = file; }

void TextBMFont::setString(const std::string& text) {
    text_ = text;
    refreshSize();
}

void TextBMFont::setLineHeight(float h) {
    if (!(h > 0)) return;
    lineHeight_ = h;
    refreshSize();
}

}  // namespace engine::ui
