/*
 * Holds the storage behind the windows' shared state and the helpers a paint draws with. A
 * LabelFont must be declared after the PaintContext whose dc it uses, so that it goes first and
 * puts the former font back before EndPaint ends the context.
 */
#include "app/shell_win32.h"

namespace qorvex {

WindowTableEntry windowTable[windowSlotCount];

HINSTANCE moduleInstance;
LOGFONTA paneLogFont;
HBRUSH btnFaceBrush;
HBRUSH whiteBrush;

Staging staging;

HWND resultBox;

// Row numbers serve as indexes, hence the one element more than there are rows.
HWND categoryBoxes[maxCategoryRowCount + 1];
HWND sizeBoxes[sizeRowCount + 1];
HWND tBoxes[tRowCount + 1];
HWND nBoxes[maxNRowCount + 1];
HWND mBoxes[maxMRowCount + 1];
HWND solidSizeEdit;
HWND wholeSizeEdit;

const COLORREF white = 0x00FFFFFF;

void DrawLabel(HDC dc, int x, int y, const Text& text) {
    // Shift-JIS: the length counts bytes, so double-byte texts are drawn whole.
    TextOutA(dc, x, y, text.data(), static_cast<int>(text.size()));
}

void DrawLabels(HDC dc, const std::vector<Label>& labels) {
    for (size_t i = 0; i < labels.size(); i++) {
        DrawLabel(dc, labels[i].x, labels[i].y, labels[i].text);
    }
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

LabelFont::LabelFont(HDC dc) : dc(dc), font(CreateFontIndirectA(&paneLogFont)), previousFont(NULL) {
    SetBkColor(dc, white);
    SetTextColor(dc, black);
    SetBkMode(dc, OPAQUE);
    // When no font could be made, the context keeps its own and the destructor has nothing to
    // undo.
    if (font) previousFont = SelectObject(dc, font);
}

LabelFont::~LabelFont() {
    // GDI does not delete a font that is still selected into a context, so the former one goes
    // back first.
    if (previousFont) SelectObject(dc, previousFont);
    if (font) DeleteObject(font);
}

HWND CreateCheckBox(HWND parent, int x, int y) {
    return CreateWindowExA(0, "BUTTON", "", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX | BS_LEFTTEXT, x, y, 14,
                           14, parent, NULL, moduleInstance, NULL);
}

}  // namespace qorvex
