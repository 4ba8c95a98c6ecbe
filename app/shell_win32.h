// What the windows of the program share: the window table, the drawing
// resources made at start-up, the case with its tables, and the kept handles
// through which the rules reach the controls.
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

// The main window's kept drawing context and result box.
extern HDC mainDC;
extern HWND resultBox;
// The stage window's kept drawing context.
extern HDC stageDC;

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

// The label painter of every window: the whole text in one TextOutA, with
// the context's current font, colours and background mode.
void DrawLabel(HDC dc, int x, int y, const Text& text);
void DrawLabels(HDC dc, const std::vector<Label>& labels);

// A font from paneLogFont selected into a kept context set to black on
// opaque white; gives back the font that was selected before.
HGDIOBJ PrepareLabelContext(HDC dc, HFONT labelFont);

// The window's own drawing context, kept for its life, prepared for labels
// with a new font from paneLogFont.
HDC TakeLabelContext(HWND window);

// Creates a check box of the kind every list uses: no text, no control ID.
HWND CreateCheckBox(HWND parent, int x, int y);

// The main window's procedure; its WM_DESTROY ends the program.
LRESULT CALLBACK MainWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Releases what start-up made for the whole run and posts the quit message.
void EndProgram();

}  // namespace qorvex
