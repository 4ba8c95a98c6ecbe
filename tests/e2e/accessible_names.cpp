// What a screen reader hears: every box, button and edit asked from this
// process, as a screen reader asks (AccessibleObjectFromWindow, OBJID_CLIENT),
// for its name and its state, in both editions and every pane. The names
// are the labels as published; a box is checked exactly when it is ticked.
#include <oleacc.h>

#include "tests/e2e/qorvex_screen.h"
#include "tests/published/published_tnm.h"

namespace e2e {

namespace {

// Defined here: with a static link, uuid's IID_IAccessible may resolve to
// an import stub of oleacc, which no object answers.
const IID accessibleInterface = {
    0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

struct Heard {
    bool asked = false;
    std::string why;
    std::wstring name;  // as a screen reader gets it
    long state = 0;
};

// The expected Japanese as Unicode: a name is compared with what a screen
// reader gets, whatever the ANSI code page of the program.
std::wstring UnicodeOfShiftJis(const std::string& bytes) {
    if (bytes.empty()) return std::wstring();
    int length = MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, bytes.data(), static_cast<int>(bytes.size()),
                                     nullptr, 0);
    std::wstring wide(static_cast<size_t>(length > 0 ? length : 0), L'\0');
    if (length > 0)
        MultiByteToWideChar(932, 0, bytes.data(), static_cast<int>(bytes.size()), &wide[0], length);
    return wide;
}

// For the output, with every character not printable in it as U+XXXX.
std::string Utf8OfUnicode(const std::wstring& wide) {
    std::string text;
    for (size_t i = 0; i < wide.size(); ++i) {
        wchar_t character = wide[i];
        if (character < 0x20 || character == 0xFFFD) {
            char code[12];
            snprintf(code, sizeof(code), "U+%04X", static_cast<unsigned>(character));
            text += code;
            continue;
        }
        char bytes[8];
        int length = WideCharToMultiByte(CP_UTF8, 0, &character, 1, bytes, sizeof(bytes), nullptr, nullptr);
        text.append(bytes, static_cast<size_t>(length > 0 ? length : 0));
    }
    return text;
}

std::string HresultText(HRESULT result) {
    // The text takes 11 bytes: 0x, eight digits and the terminator.
    char text[16];
    snprintf(text, sizeof(text), "0x%08lX", static_cast<unsigned long>(result));
    return text;
}

Heard Ask(HWND control) {
    Heard heard;
    IAccessible* object = nullptr;
    HRESULT result = AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT),
                                                accessibleInterface, reinterpret_cast<void**>(&object));
    if (FAILED(result) || !object) {
        heard.why = "AccessibleObjectFromWindow gave " + HresultText(result);
        return heard;
    }
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    result = object->get_accName(self, &name);
    if (FAILED(result)) {
        heard.why = "get_accName gave " + HresultText(result);
    } else {
        if (name) heard.name.assign(name, SysStringLen(name));
        SysFreeString(name);
        VARIANT state;
        VariantInit(&state);
        result = object->get_accState(self, &state);
        if (FAILED(result) || state.vt != VT_I4) {
            heard.why = "get_accState gave " + HresultText(result);
        } else {
            heard.state = state.lVal;
            heard.asked = true;
        }
        VariantClear(&state);
    }
    object->Release();
    return heard;
}

// Name and, for a box, state: checked exactly when the box is ticked.
void CheckHeard(Context& context, HWND control, const std::string& what, const std::string& name, bool box) {
    Heard heard = Ask(control);
    if (!Check(context, heard.asked, what + ": " + heard.why)) return;
    std::wstring expected = UnicodeOfShiftJis(name);
    Check(context, !expected.empty() && heard.name == expected,
          what + " name: expected \"" + Utf8OfUnicode(expected) + "\", heard \"" + Utf8OfUnicode(heard.name) +
              "\"");
    if (!box) return;
    bool ticked = CheckState(control) == BST_CHECKED;
    bool checked = (heard.state & STATE_SYSTEM_CHECKED) != 0;
    Check(context, checked == ticked,
          what + (ticked ? " is ticked but not heard checked" : " is not ticked but heard checked") +
              " (state " + HresultText(heard.state) + ")");
}

struct PaneWording {
    char pane;
    // Code of the first label; the others follow without gaps. With 201, row 6 is box 206 and
    // takes labels[5].
    int firstCode;
    const char* const* labels;
    size_t count;
    // Boxes ticked before asking, so that both states are heard.
    const char* ticks;
};

// Fills two neighbouring fields, labels and count. It needs a real array: a conditional expression
// between two arrays yields a pointer, whose sizeof says nothing about the length, so the N and M
// rows below write out their counts.
#define QORVEX_LIST(list) list, sizeof(list) / sizeof(list[0])

// The read-only result box has no caption: it is named as the guide calls it.
const char* const resultBoxName = "結果欄";

void CheckPane(Context& context, Qorvex& qorvex, const PaneWording& wording) {
    ShowPane(context, qorvex, wording.pane);
    CheckHeard(context, Control(context, qorvex, ResultBoxControl),
               std::string("result box beside pane ") + wording.pane, resultBoxName, false);
    TickCodes(context, qorvex, wording.ticks);
    for (size_t row = 1; row <= wording.count; ++row) {
        int code = wording.firstCode + static_cast<int>(row) - 1;
        CheckHeard(context, PaneBox(context, qorvex, code),
                   std::string("pane ") + wording.pane + " box " + std::to_string(code),
                   wording.labels[row - 1], true);
    }
}

// Outside the Japanese locale only the names the program gives itself are
// asked: the buttons are named by their captions, which the system converts
// with the ANSI code page, as it shows them.
enum Buttons { WithButtons, WithoutButtons };

void CheckEdition(Context& context, int edition, Buttons buttonsAsked = WithButtons) {
    Qorvex qorvex;
    Start(context, qorvex, edition == 9 ? "/E=9" : "");
    Require(context, qorvex.edition == edition,
            "the copy started in the " + std::to_string(qorvex.edition) + "th");
    const qorvex::PublishedCategoryRow* rows =
        edition == 9 ? qorvex::publishedNinthCategoryRows : qorvex::publishedEighthCategoryRows;
    size_t rowCount = edition == 9 ? sizeof(qorvex::publishedNinthCategoryRows) / sizeof(rows[0])
                                   : sizeof(qorvex::publishedEighthCategoryRows) / sizeof(rows[0]);
    Require(context, static_cast<int>(rowCount) == CategoryRowCount(edition), "category rows published");
    // N0 and M0 are ticked at a start; T1a is ticked here too.
    SetCategories(context, qorvex, "T1a N0 M0");
    for (size_t row = 1; row <= rowCount; ++row) {
        CheckHeard(context, CategoryBox(context, qorvex, static_cast<int>(row)),
                   std::string("category box ") + rows[row - 1].category,
                   std::string(rows[row - 1].category) + " " + rows[row - 1].summary, true);
    }
    struct Named {
        int id;
        const char* name;
    };
    const Named buttons[] = {{SizePaneButton, "サイズ"},
                             {TPaneButton, "T"},
                             {NPaneButton, "Ｎ"},
                             {MPaneButton, "Ｍ"},
                             {ConfirmButton, "確　　定　：　チェック"},
                             {StageButton, "Stage　表示"},
                             {EditionButton, edition == 9 ? "TNM 第9版" : "TNM 第8版"},
                             {NewCaseButton, "新規症例"},
                             {ExitButton, "終了"}};
    for (const Named& button : buttons) {
        if (buttonsAsked == WithoutButtons) break;
        CheckHeard(context, Control(context, qorvex, button.id), "button " + std::to_string(button.id),
                   button.name, false);
    }
    ShowPane(context, qorvex, 'S');
    HWND sizePane = Pane(context, qorvex);
    CheckHeard(context, GetDlgItem(sizePane, SolidSizeEditControl), "solid size edit", "充実成分径(mm)",
               false);
    CheckHeard(context, GetDlgItem(sizePane, WholeSizeEditControl), "whole size edit", "病変全体径(mm)",
               false);
    const PaneWording panes[] = {
        {'S', 101, QORVEX_LIST(qorvex::publishedSizeLabels), "104"},
        {'T', 201, QORVEX_LIST(qorvex::publishedTLabels), "206 215"},
        {'N', 301, edition == 9 ? qorvex::publishedNinthNLabels : qorvex::publishedEighthNLabels,
         edition == 9 ? sizeof(qorvex::publishedNinthNLabels) / sizeof(char*)
                      : sizeof(qorvex::publishedEighthNLabels) / sizeof(char*),
         "302 305"},
        {'M', 401, edition == 9 ? qorvex::publishedNinthMLabels : qorvex::publishedEighthMLabels,
         edition == 9 ? sizeof(qorvex::publishedNinthMLabels) / sizeof(char*)
                      : sizeof(qorvex::publishedEighthMLabels) / sizeof(char*),
         "401"},
    };
    for (const PaneWording& wording : panes) CheckPane(context, qorvex, wording);
}

}  // namespace

void AccessibleNames(Context& context) {
    // The accessibility calls need COM on this thread. A failed call must not be balanced by
    // CoUninitialize, while S_FALSE, meaning already initialized, must be; SUCCEEDED covers both.
    HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    RunCase(context, "the 8th edition as a screen reader hears it", [&] { CheckEdition(context, 8); });
    RunCase(context, "the 9th edition as a screen reader hears it", [&] { CheckEdition(context, 9); });
    if (SUCCEEDED(com)) CoUninitialize();
}

void AccessibleNamesOutsideJapaneseLocale(Context& context) {
    HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    RunCase(context, "the names under the ANSI code page " + std::to_string(GetACP()), [&] {
        Require(context, GetACP() != 932,
                "the ANSI code page is 932: this scenario is to run under a locale that is not Japanese");
        CheckEdition(context, 8, WithoutButtons);
    });
    if (SUCCEEDED(com)) CoUninitialize();
}

}  // namespace e2e
