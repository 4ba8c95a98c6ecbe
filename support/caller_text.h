// A calling program's texts (the command line, its words, the "/O=" path)
// are kept in UTF-8, made from the UTF-16 Windows gives, so that no
// character is mapped or lost on the way to the file calls; every other
// text of the program is Shift-JIS. How such a text is converted, checked,
// counted and shown.
#pragma once

#include <string>

#include "support/port.h"
#include "support/text.h"

namespace qorvex {

// UTF-16 as Windows holds it, in UTF-8. A surrogate without its partner,
// which a Windows file name may hold, is written as the three bytes of its
// code point, so that it comes back as it was (utf16OfCallerText).
Text callerTextOfUtf16(const std::u16string& utf16);

// The UTF-16 the text was made from.
std::u16string utf16OfCallerText(const Text& text);

// Whether the text is such UTF-8: every sequence whole and in its shortest
// form, up to U+10FFFF (a lone surrogate's code point admitted).
bool isCallerText(const Text& text);

// The length in bytes of the character that begins at the position (1 for
// a byte that begins none).
size_t callerCharacterLength(const Text& text, size_t position);

// The length as Windows counts a path: in UTF-16 units, two for a character
// beyond U+FFFF ("𠮷").
size_t utf16Length(const Text& text);

// One character as a message shows it, in Shift-JIS: as the port converts
// it when code page 932 has it as itself, else its code point in angle
// brackets ("<U+00FC>" of "ü", "<U+00A5>" of "¥"), never a look-alike nor
// a "?".
Text shownCallerCharacter(const Text& character, Port& port);

// The whole text so.
Text shownCallerText(const Text& text, Port& port);

}  // namespace qorvex
