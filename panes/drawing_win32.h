// What the main window, the panes and the stage window all draw and make
// their controls with: the fonts and brushes of the run, the scoped
// resources of a paint, the label painters and the check box of every list.
// It includes nothing of the shell, so the main window and the panes share it.
#pragma once

#include <windows.h>

#include <vector>

#include "support/port.h"
#include "support/text.h"

namespace qorvex {

// The fonts and brushes every window uses, made once for the run and
// released when it goes: the control font, the class background of the
// panes and the main window, the white under the painted labels, and the
// description every label font is made from.
class DrawingResources {
public:
    DrawingResources();
    ~DrawingResources();

    HFONT controlFont() const { return font; }
    HBRUSH buttonFaceBrush() const { return buttonFace; }
    HBRUSH whiteBrush() const { return white; }
    const LOGFONTA& labelFontDescription() const { return labelFont; }

private:
    DrawingResources(const DrawingResources&);
    DrawingResources& operator=(const DrawingResources&);
    HFONT font;
    HBRUSH buttonFace;
    HBRUSH white;
    LOGFONTA labelFont;
};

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

// A label font made from the description and selected into a context set
// to black on opaque white, for as long as it lives; then the context's
// former font is selected again and the label font deleted.
class LabelFont {
public:
    LabelFont(HDC dc, const LOGFONTA& description);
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
// The focus rectangle around a label drawn at (x, y) with the context's font.
void DrawFocusAroundLabel(HDC dc, int x, int y, const Text& text);
// Each text in its colour, in order; the context is left black.
void DrawColouredTexts(HDC dc, const std::vector<ColouredText>& texts);

// The module that made the window, for the controls made in it.
HINSTANCE instanceOf(HWND window);

// Creates a check box of the kind every list uses: no text, no control ID,
// a tab stop. It ticks itself on a click or on Space and tells its parent
// with BN_CLICKED either way, and with BN_SETFOCUS and BN_KILLFOCUS when it
// gains and loses the focus: having no text, it draws no focus rectangle
// of its own, and its parent draws one around the box's label.
HWND CreateCheckBox(HWND parent, int x, int y);
// What the parent of such a box does with its notification: a double click
// ticks the box twice, as two clicks do. True when the box gained or lost
// the focus, which the parent then paints anew.
bool AnswerBoxNotification(WPARAM wParam, LPARAM lParam);

// The object a window keeps with itself: taken from CREATESTRUCT's
// lpCreateParams on WM_NCCREATE and kept in GWLP_USERDATA. Null for the
// messages that come before WM_NCCREATE.
void* WindowObject(HWND window, UINT message, LPARAM lParam);

}  // namespace qorvex
