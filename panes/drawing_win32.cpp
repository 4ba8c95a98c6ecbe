#include "panes/drawing_win32.h"

#include "panes/accessible_win32.h"
#include "panes/pane_layout.h"

namespace qorvex {

namespace {

const COLORREF whiteColour = 0x00FFFFFF;

HFONT CreateControlFont(int dpi) {
    return CreateFontA(-scaled(12, dpi), 0, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, OUT_STROKE_PRECIS,
                       CLIP_STROKE_PRECIS, DRAFT_QUALITY, FF_SWISS | DEFAULT_PITCH, "ＭＳ Ｐゴシック");
}

// Taken from user32 at run time: Windows before 10 (1607) lacks it, and the
// program must start there too.
typedef UINT(WINAPI* DpiForWindowFunction)(HWND);
// Through a function type of no arguments, as GetProcAddress's result is
// meant to be cast.
typedef void (*AnyFunction)();

}  // namespace

int windowDpi(HWND window) {
    DpiForWindowFunction dpiForWindow = reinterpret_cast<DpiForWindowFunction>(
        reinterpret_cast<AnyFunction>(GetProcAddress(GetModuleHandleA("user32.dll"), "GetDpiForWindow")));
    if (dpiForWindow) {
        UINT dpi = dpiForWindow(window);
        if (dpi) return static_cast<int>(dpi);
    }
    // A system-aware program: every window has the system's DPI.
    ScopedGetDC screen(NULL);
    int dpi = GetDeviceCaps(screen.get(), LOGPIXELSY);
    return dpi > 0 ? dpi : designDpi;
}

HWND CreateControl(HWND parent, int id, const char* className, const char* text, DWORD style,
                   DWORD extendedStyle, int dpi, int x, int y, int width, int height) {
    return CreateWindowExA(extendedStyle, className, text, style, scaled(x, dpi), scaled(y, dpi),
                           scaled(width, dpi), scaled(height, dpi), parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instanceOf(parent), NULL);
}

void PlaceControl(HWND control, int dpi, int x, int y, int width, int height) {
    MoveWindow(control, scaled(x, dpi), scaled(y, dpi), scaled(width, dpi), scaled(height, dpi), TRUE);
}

void CreateTableControls(HWND parent, const ControlDefinition* definitions, size_t count, int dpi,
                         HFONT font) {
    for (size_t i = 0; i < count; i++) {
        const ControlDefinition& definition = definitions[i];
        HWND control = CreateControl(parent, definition.id, definition.className, definition.text,
                                     definition.style, definition.extendedStyle, dpi, definition.x,
                                     definition.y, definition.width, definition.height);
        SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), 0);
        // Buttons by their captions; the window names its edits.
        bool groupBox = (definition.style & BS_TYPEMASK) == BS_GROUPBOX;
        if ((lstrcmpiA(definition.className, "BUTTON") == 0 && !groupBox) ||
            lstrcmpiA(definition.className, "EDIT") == 0)
            AnswerForScreenReaders(control, Text());
    }
}

void PlaceTableControls(HWND parent, const ControlDefinition* definitions, size_t count, int dpi,
                        HFONT font) {
    for (size_t i = 0; i < count; i++) {
        const ControlDefinition& definition = definitions[i];
        HWND control = GetDlgItem(parent, definition.id);
        SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), 0);
        PlaceControl(control, dpi, definition.x, definition.y, definition.width, definition.height);
    }
}

void PlaceAtSuggestedRect(HWND window, LPARAM suggestedRect) {
    const RECT* suggested = reinterpret_cast<const RECT*>(suggestedRect);
    SetWindowPos(window, NULL, suggested->left, suggested->top, suggested->right - suggested->left,
                 suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
}

DrawingResources::DrawingResources()
    : buttonFace(CreateSolidBrush(GetSysColor(COLOR_BTNFACE))), white(CreateSolidBrush(whiteColour)) {
    ZeroMemory(&labelFont, sizeof(labelFont));
    labelFont.lfHeight = 14;
    labelFont.lfCharSet = DEFAULT_CHARSET;
}

HFONT DrawingResources::controlFont(int dpi) const {
    const size_t slots = sizeof(fonts) / sizeof(fonts[0]);
    size_t slot = 0;
    while (slot + 1 < slots && fonts[slot].font.get() && fonts[slot].dpi != dpi) slot++;
    if (!fonts[slot].font.get()) {
        fonts[slot].dpi = dpi;
        fonts[slot].font.Reset(CreateControlFont(dpi));
    }
    return fonts[slot].font.get();
}

void DrawLabel(HDC dc, int x, int y, const Text& text) {
    // Shift-JIS: the length counts bytes, so double-byte texts are drawn whole.
    TextOutA(dc, x, y, text.data(), static_cast<int>(text.size()));
}

// One pixel clear of the glyphs on every side; the rows stand farther apart.
void DrawFocusAroundLabel(HDC dc, int x, int y, const Text& text) {
    SIZE extent;
    if (text.empty() || !GetTextExtentPoint32A(dc, text.data(), static_cast<int>(text.size()), &extent))
        return;
    RECT around = {x - 2, y - 1, x + extent.cx + 2, y + extent.cy + 1};
    DrawFocusRect(dc, &around);
}

void DrawColouredTexts(HDC dc, int dpi, const std::vector<ColouredText>& texts) {
    for (size_t i = 0; i < texts.size(); i++) {
        SetTextColor(dc, texts[i].colour);
        DrawLabel(dc, scaled(texts[i].x, dpi), scaled(texts[i].y, dpi), texts[i].text);
    }
    SetTextColor(dc, black);
}

PaintContext::PaintContext(HWND window) : window(window) {
    BeginPaint(window, &paint);
}

PaintContext::~PaintContext() {
    EndPaint(window, &paint);
}

LabelFont::LabelFont(HDC dc, const LOGFONTA& description, int dpi) : dc(dc), previousFont(NULL) {
    LOGFONTA atDpi = description;
    atDpi.lfHeight = scaled(description.lfHeight, dpi);
    font.Reset(CreateFontIndirectA(&atDpi));
    SetBkColor(dc, whiteColour);
    SetTextColor(dc, black);
    SetBkMode(dc, OPAQUE);
    if (font.get()) previousFont = SelectObject(dc, font.get());
}

// The former font goes back into the context before the label font is
// deleted, as the font's owner does once this has run.
LabelFont::~LabelFont() {
    if (previousFont) SelectObject(dc, previousFont);
}

HINSTANCE instanceOf(HWND window) {
    return reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(window, GWLP_HINSTANCE));
}

HWND CreateCheckBox(HWND parent, int x, int y) {
    return CreateControl(parent, 0, "BUTTON", "",
                         WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX | BS_LEFTTEXT | BS_NOTIFY, 0,
                         windowDpi(parent), x, y, checkBoxSize, checkBoxSize);
}

void PlaceCheckBox(HWND box, int dpi, int x, int y) {
    PlaceControl(box, dpi, x, y, checkBoxSize, checkBoxSize);
}

// The box that tells of its focus tells of a double click instead of taking
// its second press as a click.
bool AnswerBoxNotification(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_DOUBLECLICKED) SendMessageA(reinterpret_cast<HWND>(lParam), BM_CLICK, 0, 0);
    return HIWORD(wParam) == BN_SETFOCUS || HIWORD(wParam) == BN_KILLFOCUS;
}

}  // namespace qorvex
