/*
 * Converts text between UTF-16 and UTF-8, checks and measures the UTF-8, and renders it for
 * display. Apart from the conversion out of UTF-16, the work goes through one shared decoder, so
 * the functions agree on where a character ends. A byte that decodes to nothing is taken as a
 * character of one byte, except by the check, which fails on it. No state is kept between calls.
 */
#include "support/caller_text.h"

namespace qorvex {

namespace {

const char32_t firstSurrogate = 0xD800;
const char32_t firstLowSurrogate = 0xDC00;
const char32_t lastSurrogate = 0xDFFF;
const char32_t lastCodePoint = 0x10FFFF;

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Surrogate code points are encoded like any other, which lets a lone one survive: 0xD800 becomes
// ED A0 80.
void appendUtf8(Text& text, char32_t codePoint) {
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        text += static_cast<char>(0xC0 | (codePoint >> 6));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        text += static_cast<char>(0xE0 | (codePoint >> 12));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (codePoint >> 18));
        text += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// The length the lead byte announces, 0 for a byte that leads no sequence.
size_t announcedLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // C0 and C1 are left out because they could only lead overlong forms of code points below
    // 0x80.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// The code point of the sequence at the position, or false when it is not
// one of its shortest form up to U+10FFFF.
bool decode(const Text& text, size_t position, char32_t& codePoint, size_t& length) {
    // The position must lie inside the text, as this byte is read before the bounds check. On a
    // false result codePoint and length may already have changed, so a caller that goes on sets
    // its own fallback.
    unsigned char lead = static_cast<unsigned char>(text[position]);
    length = announcedLength(lead);
    if (length == 0 || position + length > text.size()) return false;
    if (length == 1) {
        codePoint = lead;
        return true;
    }
    // Keeps the payload bits of the lead byte: the mask is 0x1F for two bytes, 0x0F for three and
    // 0x07 for four.
    codePoint = lead & (0x7F >> length);
    for (size_t i = 1; i < length; i++) {
        unsigned char byte = static_cast<unsigned char>(text[position + i]);
        if (!isContinuation(byte)) return false;
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    // Indexed by length, the first two entries being filler. E0 80 80 has the right byte pattern
    // but gives 0, below 0x800, and is refused; F4 90 80 80 gives 0x110000, above the last code
    // point.
    const char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
    return codePoint >= shortest[length] && codePoint <= lastCodePoint;
}

bool isSurrogate(char32_t codePoint) {
    return codePoint >= firstSurrogate && codePoint <= lastSurrogate;
}

Text codePointNotation(char32_t codePoint) {
    const char* hex = "0123456789ABCDEF";
    Text digits;
    for (int shift = codePoint > 0xFFFF ? 16 : 12; shift >= 0; shift -= 4)
        digits += hex[(codePoint >> shift) & 15];
    return "<U+" + digits + ">";
}

}  // namespace

Text callerTextOfUtf16(const std::u16string& utf16) {
    Text text;
    for (size_t i = 0; i < utf16.size(); i++) {
        char32_t unit = utf16[i];
        // The size is tested before the next unit is read, so a high surrogate at the very end
        // counts as lone.
        bool pair = unit >= firstSurrogate && unit < firstLowSurrogate && i + 1 < utf16.size() &&
                    utf16[i + 1] >= firstLowSurrogate && utf16[i + 1] <= lastSurrogate;
        if (pair) {
            // D842 DFB7 gives 0x10000 + 0x10800 + 0x3B7 = 0x20BB7.
            appendUtf8(text, 0x10000 + ((unit - firstSurrogate) << 10) + (utf16[i + 1] - firstLowSurrogate));
            // The low half is used up; otherwise the next turn would write it again as a lone
            // surrogate.
            i++;
        } else {
            appendUtf8(text, unit);
        }
    }
    return text;
}

std::u16string utf16OfCallerText(const Text& text) {
    std::u16string utf16;
    for (size_t position = 0; position < text.size();) {
        char32_t codePoint = 0;
        size_t length = 1;
        // Bytes that are no such text do not come from Windows; each stands
        // for itself, so that nothing is dropped.
        if (!decode(text, position, codePoint, length)) {
            codePoint = static_cast<unsigned char>(text[position]);
            // A failed decode can leave 0 here, which would stall the loop, or a longer length,
            // which would skip bytes.
            length = 1;
        }
        if (codePoint > 0xFFFF) {
            // Splits the 20 bits left after subtracting 0x10000: 0x20BB7 leaves 0x10BB7, whose
            // upper part 0x42 gives D842 and lower ten bits 0x3B7 give DFB7.
            utf16 += static_cast<char16_t>(firstSurrogate + ((codePoint - 0x10000) >> 10));
            utf16 += static_cast<char16_t>(firstLowSurrogate + ((codePoint - 0x10000) & 0x3FF));
        } else {
            utf16 += static_cast<char16_t>(codePoint);
        }
        position += length;
    }
    return utf16;
}

bool isCallerText(const Text& text) {
    for (size_t position = 0; position < text.size();) {
        char32_t codePoint = 0;
        size_t length = 1;
        if (!decode(text, position, codePoint, length)) return false;
        position += length;
    }
    return true;
}

size_t callerCharacterLength(const Text& text, size_t position) {
    char32_t codePoint = 0;
    size_t length = 1;
    return decode(text, position, codePoint, length) ? length : 1;
}

size_t utf16Length(const Text& text) {
    size_t units = 0;
    // Four bytes suffice to tell a surrogate pair, since decode accepts only the shortest form. A
    // stray byte counts as one unit, just as utf16OfCallerText writes it.
    for (size_t position = 0; position < text.size(); position += callerCharacterLength(text, position))
        units += callerCharacterLength(text, position) == 4 ? 2 : 1;
    return units;
}

Text shownCallerCharacter(const Text& character, Port& port) {
    char32_t codePoint = 0;
    size_t length = 1;
    if (!decode(character, 0, codePoint, length)) codePoint = static_cast<unsigned char>(character[0]);
    if (codePoint < 0x80) return character;
    // A surrogate is no character by itself, so the port is not asked about it. An empty answer
    // selects the code point notation below.
    Text shiftJis = isSurrogate(codePoint) ? Text() : port.shiftJisCharacter(character);
    return shiftJis.empty() ? codePointNotation(codePoint) : shiftJis;
}

Text shownCallerText(const Text& text, Port& port) {
    Text shown;
    for (size_t position = 0; position < text.size();) {
        // Cutting at character ends gives shownCallerCharacter one whole character, or one stray
        // byte, at a time.
        size_t length = callerCharacterLength(text, position);
        shown += shownCallerCharacter(text.substr(position, length), port);
        position += length;
    }
    return shown;
}

}  // namespace qorvex
