/*
 * Converts between Windows wide or ANSI text and the program's own text, with UTF-16 as the step
 * in between both ways.
 */
#include "app/caller_text_win32.h"

#include "support/caller_text.h"

namespace qorvex {

namespace {

Text callerTextOfWide(const WCHAR* wide, size_t length) {
    std::u16string utf16(length, u'\0');
    for (size_t i = 0; i < length; i++) utf16[i] = static_cast<char16_t>(wide[i]);
    return callerTextOfUtf16(utf16);
}

}  // namespace

Text processCommandLine() {
    const WCHAR* commandLine = GetCommandLineW();
    return commandLine ? callerTextOfWide(commandLine, lstrlenW(commandLine)) : Text();
}

Text callerTextOfAnsi(const Text& ansi) {
    int length = static_cast<int>(ansi.size());
    // Measures first, as the wide length can differ from the byte count; a failed call returns 0
    // and gives an empty text.
    int needed = length > 0 ? MultiByteToWideChar(CP_ACP, 0, ansi.data(), length, NULL, 0) : 0;
    if (needed <= 0) return Text();
    std::vector<WCHAR> wide(needed);
    MultiByteToWideChar(CP_ACP, 0, ansi.data(), length, &wide[0], needed);
    return callerTextOfWide(&wide[0], wide.size());
}

std::vector<WCHAR> wideOfCallerText(const Text& text) {
    std::u16string utf16 = utf16OfCallerText(text);
    std::vector<WCHAR> wide(utf16.begin(), utf16.end());
    // The vector is thus never empty, and its size() counts the NUL.
    wide.push_back(L'\0');
    return wide;
}

}  // namespace qorvex
