// Text: a label widget (font, size, colour, alignment, outline) with a headless text measure.
#pragma once
#include <string>

#include "engine/ui/widget.h"

namespace engine::ui {

enum class TextHAlignment { Left = 0, Center = 1, Right = 2 };
enum class TextVAlignment { Top = 0, Center = 1, Bottom = 2 };

// The stand-in's font metric: a code point below U+1100 is half the font size wide, a wider one
// (CJK, kana, Hangul and beyond) the full size; a line is 1.2 font sizes high; "\n" breaks lines.
// Invalid UTF-8 counts one narrow glyph per bad byte.
Size measureText(const std::string& utf8, float fontSize);
// Code points in the text (a bad byte counts as one).
std::size_t countCodePoints(const std::string& utf8);

class Text : public Widget {
public:
    static RefPtr<Text> create();
    static RefPtr<Text> create(const std::string& text, const std::string& fontName, float fontSize);
    Text();
    const char* typeName() const override { return "Text"; }

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    std::size_t getStringLength() const { return countCodePoints(text_); }

    // The font file or system font name; callers pick the font of the language.
    void setFontName(const std::string& name);
    const std::string& getFontName() const { return font_; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }

    void setTextColor(const Color4B& c) { textColor_ = c; }
    const Color4B& getTextColor() const { return textColor_; }
    void setTextHorizontalAlignment(TextHAlignment a) { hAlign_ = a; }
    TextHAlignment getTextHorizontalAlignment() const { return hAlign_; }
    void setTextVerticalAlignment(TextVAlignment a) { vAlign_ = a; }
    TextVAlignment getTextVerticalAlignment() const { return vAlign_; }

    void enableOutline(const Color4B& c, int size = 1);
    void enableShadow(const Color4B& c = {0, 0, 0, 128}, Size offset = {2, -2});
    void disableEffect();
    bool hasOutline() const { return outlineSize_ > 0; }
    int getOutlineSize() const { return outlineSize_; }
    const Color4B& getOutlineColor() const { return outlineColor_; }
    bool hasShadow() const { return shadow_; }

    // A fixed box for the text: the content size stays the box; zero size clears it.
    void setTextAreaSize(const Size& box);
    const Size& getTextAreaSize() const { return area_; }
    // Size the text needs at its font size, unscaled.
    Size getAutoRenderSize() const { return measureText(text_, fontSize_); }
    // Sets the scale to the largest that keeps the text inside the box, at most maxScale (an empty
    // text takes maxScale). A box without area changes nothing. Returns the scale.
    float scaleToFit(const Size& box, float maxScale);

private:
    void refreshSize();

    std::string text_;
    std::string font_;
    float fontSize_ = 24;
    Color4B textColor_;
    TextHAlignment hAlign_ = TextHAlignment::Left;
    TextVAlignment vAlign_ = TextVAlignment::Top;
    Color4B outlineColor_{0, 0, 0, 255};
    int outlineSize_ = 0;
    bool shadow_ = false;
    Size area_;
};

// A label drawn from a bitmap font file; measured as Text at the font's line height.
class TextBMFont : public Widget {
public:
    static RefPtr<TextBMFont> create();
    static RefPtr<TextBMFont> create(const std::string& text, const std::string& fntFile);
    TextBMFont();
    const char* typeName() const override { return "TextBMFont"; }

    void setFntFile(const std::string& file);
    const std::string& getFntFile() const { return fnt_; }
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    std::size_t getStringLength() const { return countCodePoints(text_); }
    // The glyph height the measure uses (bitmap fonts carry their own size).
    void setLineHeight(float h);
    float getLineHeight() const { return lineHeight_; }

private:
    void refreshSize();

    std::string fnt_;
    std::string text_;
    float lineHeight_ = 32;
};

}  // namespace engine::ui
