// The clipboard held open by another program while "Stage　表示" is pressed:
// the copy is tried again for about a second; a hold that outlasts it is
// told to the user, a shorter one ends in the right text. The text goes onto
// the clipboard in Unicode too, converted from code page 932 under any
// locale, a Japanese one or not.
#include "tests/e2e/qorvex_screen.h"

namespace e2e {

static const ExpectedBox copyFailed = {
    "クリップボード", "結果をクリップボードにコピーできませんでした。もう一度「Stage　表示」を押して下さい。",
    "OK", "warning", IDOK};

static std::string RoadResult() {
    return FiveLines("stage： " + PublishedStage(8, "T1b", "N0", "M0") + " , T1b, N0, M0",
                     "Size:充実成分径:12(mm)  ,全体径:25(mm)", "T: ", "N: 所属リンパ節転移なし ,",
                     "M: 遠隔転移なし ,");
}

// The driver writes a text of its own, then keeps the clipboard open until
// it lets go.
static void HoldClipboardWithText(Context& context) {
    std::string why;
    Require(context, WriteClipboardText("held by the driver", why), "", why);
    Require(context, HoldClipboard(why), "opening the clipboard: ", why);
}

static std::string Utf8OfWide(const std::wstring& wide) {
    int size = WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), static_cast<int>(wide.size()), nullptr, 0,
                                   nullptr, nullptr);
    std::string utf8(size > 0 ? size : 0, '\0');
    if (size > 0) {
        WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), static_cast<int>(wide.size()), &utf8[0], size, nullptr,
                            nullptr);
    }
    return utf8;
}

// CF_UNICODETEXT is the CF_TEXT converted from code page 932, and CF_LOCALE
// names Japanese (0x0411).
static void CheckUnicodeAndLocale(Context& context, const std::string& shiftJis) {
    std::wstring expected(shiftJis.size() + 1, L'\0');
    int length = MultiByteToWideChar(932, 0, shiftJis.c_str(), static_cast<int>(shiftJis.size()),
                                     &expected[0], static_cast<int>(expected.size()));
    expected.resize(length > 0 ? length : 0);

    std::string bytes;
    std::string why;
    Require(context, ReadClipboardData(CF_UNICODETEXT, bytes, why), "reading CF_UNICODETEXT: ", why);
    std::wstring unicode(bytes.size() / sizeof(wchar_t), L'\0');
    memcpy(&unicode[0], bytes.data(), unicode.size() * sizeof(wchar_t));
    unicode.resize(wcsnlen(unicode.c_str(), unicode.size()));
    Check(context, unicode == expected,
          "CF_UNICODETEXT is \"" + Utf8OfWide(unicode) + "\", wanted \"" + Utf8OfWide(expected) + "\"");

    // Formats are listed in the order they were placed, those the system
    // derives after them: the program placed all three itself.
    std::vector<UINT> formats;
    Require(context, ClipboardFormats(formats, why), "listing the clipboard formats: ", why);
    std::string listed;
    for (UINT format : formats) {
        listed += " " + std::to_string(format);
    }
    Check(
        context,
        formats.size() >= 3 && formats[0] == CF_TEXT && formats[1] == CF_UNICODETEXT &&
            formats[2] == CF_LOCALE,
        "clipboard formats" + listed + ", wanted CF_TEXT (1), CF_UNICODETEXT (13) and CF_LOCALE (16) first");

    Require(context, ReadClipboardData(CF_LOCALE, bytes, why), "reading CF_LOCALE: ", why);
    DWORD locale = 0;
    Require(context, bytes.size() >= sizeof locale,
            "CF_LOCALE holds " + std::to_string(bytes.size()) + " bytes");
    memcpy(&locale, bytes.data(), sizeof locale);
    Check(context, locale == 0x0411, "CF_LOCALE is " + std::to_string(locale) + ", wanted 1041 (0x0411)");
}

void ClipboardHeld(Context& context) {
    // Held until the warning has been answered, so that no load can make
    // the retries outlast the hold.
    RunCase(context, "clipboard held through Stage: the warning", [&] {
        Qorvex qorvex;
        Start(context, qorvex, "");
        ConfirmRoadSizes(context, qorvex);
        HoldClipboardWithText(context);
        PressResult held =
            Press(qorvex.process.info.dwProcessId, Control(context, qorvex, StageButton), {}, 20000, IDOK);
        std::string shown = ResultText(context, qorvex);
        ReleaseClipboard();
        Require(context, held.returned && held.problem.empty(),
                "Stage while the clipboard is held: " + held.problem);
        Note("  " + std::to_string(held.boxes.size()) + " warning(s), the first " +
             std::to_string(held.boxes.empty() ? 0 : held.boxes.front().seenAfter) + " ms after the click");
        // One press copies once, so it warns once.
        Require(context, !held.boxes.empty(), "no warning while the clipboard was held");
        CheckBoxes(context, qorvex, held, {copyFailed}, "Stage while the clipboard is held");
        // Ten retries, each after 100 ms, cannot end within less than a
        // second of the click, whatever the load; nine can.
        Check(context, held.boxes.front().seenAfter >= 1000,
              "the warning came " + std::to_string(held.boxes.front().seenAfter) +
                  " ms after the click; the copy is to be tried again ten times, 100 ms apart, first");
        CheckText(context, "result box while the clipboard is held", RoadResult(), shown);
        Check(context, IsWindowVisible(qorvex.stage), "the stage window was not shown");

        // The stage window is shown: the next press hides it and copies.
        PressExpecting(context, qorvex, StageButton, {}, "Stage　表示 once the clipboard is free");
        CheckResultAndClipboard(context, qorvex, RoadResult(), " after the next press");
        CloseAndCheckExit(context, qorvex);
    });

    RunCase(context, "clipboard held 0.3 s during Stage: no warning, the text copied", [&] {
        Qorvex qorvex;
        Start(context, qorvex, "");
        ConfirmRoadSizes(context, qorvex);
        HoldClipboardWithText(context);
        ReleaseClipboardAfter(300);
        PressExpecting(context, qorvex, StageButton, {}, "Stage while the clipboard is held for 0.3 s");
        ReleaseClipboard();
        CheckResultAndClipboard(context, qorvex, RoadResult(), " after a short hold");
        CheckUnicodeAndLocale(context, RoadResult());
        CloseAndCheckExit(context, qorvex);
    });

    // Only a result of the program is taken off the clipboard: with another
    // program's text there, held open by that program, a new case and a
    // refused Stage leave it without trying, and warn of nothing.
    RunCase(context, "another program's text held: a new case and a refused Stage warn of nothing", [&] {
        Qorvex qorvex;
        Start(context, qorvex, "");
        HoldClipboardWithText(context);
        PressResult newCase =
            Press(qorvex.process.info.dwProcessId, Control(context, qorvex, NewCaseButton), {}, 20000, IDOK);
        PressResult refused =
            Press(qorvex.process.info.dwProcessId, Control(context, qorvex, StageButton), {}, 20000, IDOK);
        ReleaseClipboard();
        CheckBoxes(context, qorvex, newCase, {}, "the new-case button while another program holds its text");
        CheckBoxes(context, qorvex, refused,
                   {{"Ｔ 項目", "Ｔ項目　のチェックをして下さい", "OK", "question", IDOK}},
                   "the Stage button with no T while another program holds its text");
        CheckText(context, "clipboard after the new case and the refused Stage", "held by the driver",
                  Clipboard(context));
        CloseAndCheckExit(context, qorvex);
    });
}

// Run under a locale that is not Japanese: the ANSI code page is another,
// and the Unicode text is still the one of code page 932.
void ClipboardOutsideJapaneseLocale(Context& context) {
    RunCase(context, "the Unicode text under the ANSI code page " + std::to_string(GetACP()), [&] {
        Require(context, GetACP() != 932,
                "the ANSI code page is 932: this scenario is to run under a locale that is not Japanese");
        Qorvex qorvex;
        Start(context, qorvex, "");
        ConfirmRoadSizes(context, qorvex);
        std::string why;
        Require(context, WriteClipboardText("before the stage command", why), "", why);
        PressExpecting(context, qorvex, StageButton, {}, "Stage　表示");
        CheckResultAndClipboard(context, qorvex, RoadResult(), "");
        CheckUnicodeAndLocale(context, RoadResult());
        CloseAndCheckExit(context, qorvex);
    });
}

}  // namespace e2e
