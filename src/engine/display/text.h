// A text object: a UTF-8 string in a logical font, size, colour, wrap width and alignment.
// It measures itself through the stage's text layout (or an estimate while it has none).
#pragma once

#include <string>
#include <string_view>

#include "engine/display/color.h"
#include "engine/display/display_object.h"
#include "engine/text/text_layout.h"

namespace engine {

class Text : public DisplayObject {
public:
    explicit Text(std::string text, TextStyle style = {}, Color color = Color::white());

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const TextStyle& style() const { return style_; }
    void setStyle(TextStyle style);
    void setFont(std::string font);
    void setFontSize(float size);
    void setWrapWidth(float wrapWidth);
    void setAlign(TextAlign align);

    Color color;

    TextMetrics metrics() const;
    // The text's box: the wrap width when one is set (lines are aligned inside it), otherwise
    // the measured width. textWidth() is always the widest line.
    float width() const override;
    float height() const override { return metrics().height; }
    float textWidth() const { return metrics().width; }
    int lines() const { return metrics().lines; }
    Bounds localBounds() const override { return anchoredBox(width(), height()); }

protected:
    void attached() override { measured_ = false; }

private:
    std::string text_;
    TextStyle style_;
    mutable TextMetrics metrics_;
    mutable bool measured_ = false;
};

// What a text measures without a text layout: 0.6 × size per character, one size per line,
// lines broken at "\n" and at the wrap width. Keeps layout code testable without fonts.
TextMetrics estimateTextMetrics(std::string_view utf8, const TextStyle& style);

}  // namespace engine
