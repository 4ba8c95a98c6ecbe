// What the windows of the program share: the window table, the drawing
// resources made at start-up, the case with its tables, the kept handles
// through which the rules reach the controls, and the scoped drawing
// resources of a paint.
#pragma once

#include <windows.h>

#include <vector>

#include "app/main_window_content.h"
#include "staging/catalogue.h"
#include "staging/edition.h"

namespace qorvex {

// The window table: one slot per window, in this fixed order.
enum WindowSlot {
    MainWindowSlot,
    StageWindowSlot,
    MPaneSlot,
    TPaneSlot,
    NPaneSlot,
    SizePaneSlot,
    windowSlotCount
};

struct WindowTableEntry {
    HWND window;        // empty until the window exists; a pane's slot keeps its last handle
    HFONT controlFont;  // the font of the window's controls
};

extern WindowTableEntry windowTable[windowSlotCount];

extern HINSTANCE moduleInstance;
extern LOGFONTA paneLogFont;  // the description every label font is made from
extern HBRUSH btnFaceBrush;   // class background of the panes and the main window
extern HBRUSH whiteBrush;     // the white under the painted labels

// The one case of the process and its tables.
extern Staging staging;

// The main window's result box.
extern HWND resultBox;

// Kept handle arrays, indexed from row 1, as large as the larger edition
// needs; the edition in force fills its rows. Empty while their pane is not
// open.
extern HWND categoryBoxes[maxCategoryRowCount + 1];
extern HWND sizeBoxes[sizeRowCount + 1];
extern HWND tBoxes[tRowCount + 1];
extern HWND nBoxes[maxNRowCount + 1];
extern HWND mBoxes[maxMRowCount + 1];
extern HWND solidSizeEdit;
extern HWND wholeSizeEdit;

// The context of one WM_PAINT: BeginPaint when made, EndPaint when it goes.
class PaintContext {
public:
    explicit PaintContext(HWND window);
    ~PaintContext();
    HDC dc() const { return paint.hdc; }

private:
    PaintContext(const PaintContext&);
    PaintContext& operator=(const PaintContext&);
    HWND window;
    PAINTSTRUCT paint;
};

// A label font made from paneLogFont and selected into a context set to
// black on opaque white, for as long as it lives; then the context's former
// font is selected again and the label font deleted.
class LabelFont {
public:
    explicit LabelFont(HDC dc);
    ~LabelFont();

private:
    LabelFont(const LabelFont&);
    LabelFont& operator=(const LabelFont&);
    HDC dc;
    HFONT font;
    HGDIOBJ previousFont;
};

// The label painter of every window: the whole text in one TextOutA, with
// the context's current font, colours and background mode.
void DrawLabel(HDC dc, int x, int y, const Text& text);
void DrawLabels(HDC dc, const std::vector<Label>& labels);
// Each text in its colour, in order; the context is left black.
void DrawColouredTexts(HDC dc, const std::vector<ColouredText>& texts);

// Creates a check box of the kind every list uses: no text, no control ID.
HWND CreateCheckBox(HWND parent, int x, int y);

// The main window's procedure; its WM_DESTROY ends the program.
LRESULT CALLBACK MainWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Releases what start-up made for the whole run and posts the quit message.
void EndProgram();

}  // namespace qorvex
