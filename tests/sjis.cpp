/*
 * Decodes code page 932 text through iconv piece by piece, writing bytes it rejects as hex, so
 * that a failed comparison prints legibly; equality itself is decided on the raw bytes.
 */
#include "tests/sjis.h"

#include <iconv.h>

#include <errno.h>
#include <stdio.h>

namespace qorvex {

namespace {

std::string hexBytes(const Text& text) {
    std::string result;
    for (size_t i = 0; i < text.size(); i++) {
        char byte[8];
        // Without the cast a signed char such as 0x83 would widen to FFFFFF83.
        snprintf(byte, sizeof byte, "\\x%02X", (unsigned char)text[i]);
        result += byte;
    }
    return result;
}

}  // namespace

std::string toUtf8(const Text& text) {
    iconv_t converter = iconv_open("UTF-8", "CP932");
    if (converter == (iconv_t)-1) return hexBytes(text);
    std::string result;
    size_t position = 0;
    while (position < text.size()) {
        char* in = const_cast<char*>(text.data()) + position;
        size_t inLeft = text.size() - position;
        char buffer[256];
        char* out = buffer;
        size_t outLeft = sizeof buffer;
        size_t done = iconv(converter, &in, &inLeft, &out, &outLeft);
        result.append(buffer, out - buffer);
        // iconv leaves inLeft at the first unconverted byte, so a full buffer (E2BIG) just resumes
        // there on the next pass.
        position = text.size() - inLeft;
        // An invalid or cut-off character costs one byte, which guarantees progress; decoding
        // retries at the next.
        if (done == (size_t)-1 && errno != E2BIG) {
            result += hexBytes(text.substr(position, 1));
            position++;
            iconv(converter, NULL, NULL, NULL, NULL);
        }
    }
    iconv_close(converter);
    return result;
}

::testing::AssertionResult textsEqual(const char* expectedExpression, const char* actualExpression,
                                      const Text& expected, const Text& actual) {
    if (expected == actual) return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << actualExpression << " is \"" << toUtf8(actual) << "\", expected " << expectedExpression
            << " \"" << toUtf8(expected) << "\"";
    // Different bytes can decode alike: 81 CA and EE F9 are both U+FFE2.
    if (toUtf8(expected) == toUtf8(actual))
        failure << " (bytes " << hexBytes(actual) << " against " << hexBytes(expected) << ")";
    return failure;
}

}  // namespace qorvex
