/*
 * Measures text lazily. The setters only mark the cached metrics stale, and the next size query
 * measures again, through the context when there is one and by estimate otherwise. The estimate
 * counts characters line by line and needs no font.
 */
#include "engine/display/text.h"

#include <algorithm>
#include <cmath>

#include "engine/display/display_context.h"

namespace engine {

Text::Text(std::string text, TextStyle style, Color color)
    : DisplayObject(NodeType::text), color(color), text_(std::move(text)), style_(std::move(style)) {}

void Text::setText(std::string text) {
    // Setting the same string again keeps the cached measurement.
    if (text == text_) return;
    text_ = std::move(text);
    measured_ = false;
}

void Text::setStyle(TextStyle style) {
    style_ = std::move(style);
    measured_ = false;
}

void Text::setFont(std::string font) {
    style_.font = std::move(font);
    measured_ = false;
}

void Text::setFontSize(float size) {
    style_.size = size;
    measured_ = false;
}

void Text::setWrapWidth(float wrapWidth) {
    style_.wrapWidth = wrapWidth;
    measured_ = false;
}

void Text::setAlign(TextAlign align) {
    style_.align = align;
    measured_ = false;
}

TextMetrics Text::metrics() const {
    // An estimate is cached too; attached() drops it so that the context can measure instead.
    if (!measured_) {
        metrics_ = context() ? context()->measureText(text_, style_) : estimateTextMetrics(text_, style_);
        measured_ = true;
    }
    return metrics_;
}

float Text::width() const { return style_.wrapWidth > 0 ? style_.wrapWidth : metrics().width; }

TextMetrics estimateTextMetrics(std::string_view utf8, const TextStyle& style) {
    const float advance = 0.6f * style.size;
    TextMetrics result;
    std::size_t characters = 0;
    auto endLine = [&] {
        float width = static_cast<float>(characters) * advance;
        int lines = 1;
        // With size 10 a character is 6 wide; wrap width 62 then fits 10, so 25 characters take
        // (25 + 9) / 10 = 3 lines, 60 wide. At least one character goes on a line, which also
        // keeps the divisor above 0.
        if (style.wrapWidth > 0 && width > style.wrapWidth) {
            const auto perLine =
                std::max<std::size_t>(1, static_cast<std::size_t>(style.wrapWidth / advance));
            lines = static_cast<int>((characters + perLine - 1) / perLine);
            width = static_cast<float>(perLine) * advance;
        }
        result.width = std::max(result.width, width);
        result.lines += lines;
        characters = 0;
    };
    for (unsigned char byte : utf8) {
        // UTF-8 continuation bytes (10xxxxxx) are not counted, so a two-byte letter is one
        // character.
        if (byte == '\n') {
            endLine();
        } else if ((byte & 0xC0) != 0x80) {
            ++characters;
        }
    }
    endLine();
    // The closing endLine() counts a line even for an empty string, so that is undone here.
    if (utf8.empty()) result.lines = 0;
    result.height = static_cast<float>(result.lines) * style.size;
    return result;
}

}  // namespace engine
