// A caller's texts in UTF-8: made from Windows' UTF-16 and back without a
// change, counted as Windows counts, and shown in Shift-JIS without a
// look-alike.
#include "support/caller_text.h"

#include <gtest/gtest.h>

#include "tests/fake_port.h"
#include "tests/sjis.h"

namespace qorvex {
namespace {

TEST(CallerTextTest, UnicodeComesBackAsItWasSent) {
    const std::u16string sent[] = {
        u"C:\\h2\\Müller\\x.json",
        u"C:\\h2\\y a¥b\\x.json",
        u"C:\\𠮷田\\〜−\\x.json",
        u"a\xD800z",      // a lone high surrogate, as a Windows name may hold
        u"\xDC00",        // a lone low one
        u"\xDBFF\xDFFF",  // U+10FFFF
        u"",
    };
    for (const std::u16string& text : sent) {
        Text kept = callerTextOfUtf16(text);
        EXPECT_TRUE(isCallerText(kept));
        EXPECT_TRUE(utf16OfCallerText(kept) == text);
        EXPECT_EQ(text.size(), utf16Length(kept));
    }
    const Text expected = u8"𠮷田";
    const std::u16string given = u"𠮷田";
    EXPECT_EQ(expected, callerTextOfUtf16(given));
    EXPECT_EQ(Text("\xED\xA0\x80"), callerTextOfUtf16(u"\xD800"));
}

TEST(CallerTextTest, OnlyWholeShortestSequencesAreCallerText) {
    const char* const notCallerText[] = {
        "\xFF",         "\xC3",              // a sequence cut short
        "\x81\x40",                          // Shift-JIS "　"
        "\xC0\xAF",                          // "/" in two bytes
        "\xE0\x80\xAF", "\xF4\x90\x80\x80",  // beyond U+10FFFF
    };
    for (const char* text : notCallerText) EXPECT_FALSE(isCallerText(text)) << toUtf8(text);
    const Text callerText = u8"/ID=Müller 𠮷";
    EXPECT_TRUE(isCallerText(callerText));
}

TEST(CallerTextTest, ShownAsShiftJisHasItOrAsItsCodePoint) {
    FakePort port;
    const struct {
        const char* sent;
        const char* shown;
    } cases[] = {
        {u8"Müller", "M<U+00FC>ller"},  // never "Muller" nor "M?ller"
        {u8"y a¥b", "y a<U+00A5>b"},    // never a backslash
        {u8"〜−", "<U+301C><U+2212>"},  // never "～－"
        {u8"～－", "～－"},             // the full-width forms Shift-JIS has
        {u8"𠮷田\\表", "<U+20BB7>田\\表"},
        {"a\xED\xA0\x80z", "a<U+D800>z"},
        {"C:\\Records\\12345.json", "C:\\Records\\12345.json"},
    };
    for (const auto& c : cases) EXPECT_TEXT_EQ(c.shown, shownCallerText(c.sent, port)) << c.sent;
}

}  // namespace
}  // namespace qorvex
