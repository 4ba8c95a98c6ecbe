#include "panes/drawing_win32.h"

namespace qorvex {

namespace {

const COLORREF whiteColour = 0x00FFFFFF;

HFONT CreateControlFont() {
    return CreateFontA(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, OUT_STROKE_PRECIS,
                       CLIP_STROKE_PRECIS, DRAFT_QUALITY, FF_SWISS | DEFAULT_PITCH, "ＭＳ Ｐゴシック");
}

}  // namespace

DrawingResources::DrawingResources()
    : font(CreateControlFont()),
      buttonFace(CreateSolidBrush(GetSysColor(COLOR_BTNFACE))),
      white(CreateSolidBrush(whiteColour)) {
    ZeroMemory(&labelFont, sizeof(labelFont));
    labelFont.lfHeight = 14;
    labelFont.lfCharSet = DEFAULT_CHARSET;
}

DrawingResources::~DrawingResources() {
    if (font) DeleteObject(font);
    if (buttonFace) DeleteObject(buttonFace);
    if (white) DeleteObject(white);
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

void DrawColouredTexts(HDC dc, const std::vector<ColouredText>& texts) {
    for (size_t i = 0; i < texts.size(); i++) {
        SetTextColor(dc, texts[i].colour);
        DrawLabel(dc, texts[i].x, texts[i].y, texts[i].text);
    }
    SetTextColor(dc, black);
}

PaintContext::PaintContext(HWND window) : window(window) {
    BeginPaint(window, &paint);
}

PaintContext::~PaintContext() {
    EndPaint(window, &paint);
}

LabelFont::LabelFont(HDC dc, const LOGFONTA& description)
    : dc(dc), font(CreateFontIndirectA(&description)), previousFont(NULL) {
    SetBkColor(dc, whiteColour);
    SetTextColor(dc, black);
    SetBkMode(dc, OPAQUE);
    if (font) previousFont = SelectObject(dc, font);
}

LabelFont::~LabelFont() {
    if (previousFont) SelectObject(dc, previousFont);
    if (font) DeleteObject(font);
}

HINSTANCE instanceOf(HWND window) {
    return reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(window, GWLP_HINSTANCE));
}

HWND CreateCheckBox(HWND parent, int x, int y) {
    return CreateWindowExA(0, "BUTTON", "",
                           WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX | BS_LEFTTEXT | BS_NOTIFY, x,
                           y, 14, 14, parent, NULL, instanceOf(parent), NULL);
}

// The box that tells of its focus tells of a double click instead of taking
// its second press as a click.
bool AnswerBoxNotification(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_DOUBLECLICKED) SendMessageA(reinterpret_cast<HWND>(lParam), BM_CLICK, 0, 0);
    return HIWORD(wParam) == BN_SETFOCUS || HIWORD(wParam) == BN_KILLFOCUS;
}

void* WindowObject(HWND window, UINT message, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        void* object = reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams;
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(object));
        return object;
    }
    return reinterpret_cast<void*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

}  // namespace qorvex
