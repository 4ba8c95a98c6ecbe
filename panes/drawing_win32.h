// What the main window, the panes and the stage window all draw and make
// their controls with: the fonts and brushes of the run, the scoped
// resources of a paint, the label painters and the check box of every list.
// It includes only support/ and the scoped owners, so the main window and
// the panes share it.
#pragma once

#include <windows.h>

#include <vector>

#include "panes/scoped_win32.h"
#include "support/display_scale.h"
#include "support/port.h"
#include "support/text.h"

namespace qorvex {

// The DPI of the window: its monitor's where Windows tells it
// (GetDpiForWindow), else (or for no window) the system's.
int windowDpi(HWND window);
// Creates a child control (ID 0: none) at its place given at 96 DPI,
// scaled to the DPI. Made at its size, as the controls always were, so that
// at 96 DPI each is made exactly as before.
HWND CreateControl(HWND parent, int id, const char* className, const char* text, DWORD style,
                   DWORD extendedStyle, int dpi, int x, int y, int width, int height);
// Moves the control to its place given at 96 DPI, scaled to the DPI.
void PlaceControl(HWND control, int dpi, int x, int y, int width, int height);

// One row of a window's table of controls: its place at 96 DPI.
struct ControlDefinition {
    int id;
    const char* className;
    const char* text;
    DWORD style;
    DWORD extendedStyle;
    int x, y, width, height;
};
// Creates the controls of the table in its order, at their places scaled to
// the DPI, each with the font.
void CreateTableControls(HWND parent, const ControlDefinition* definitions, size_t count, int dpi,
                         HFONT font);
// Moves the table's controls of the parent to their places scaled to the
// DPI, each with the font.
void PlaceTableControls(HWND parent, const ControlDefinition* definitions, size_t count, int dpi, HFONT font);
// Moves and sizes a top-level window to the rectangle WM_DPICHANGED
// suggests (lParam).
void PlaceAtSuggestedRect(HWND window, LPARAM suggestedRect);

// The fonts and brushes every window uses, made once for the run and
// released when it goes: the control font of each DPI a window has shown
// at, the class background of the panes and the main window, the white
// under the painted labels, and the description every label font is made
// from.
class DrawingResources {
public:
    DrawingResources();

    // Made at the first call for a DPI and kept to the end, since controls
    // on another monitor may still use the font of another DPI.
    HFONT controlFont(int dpi) const;
    HBRUSH buttonFaceBrush() const { return buttonFace.get(); }
    HBRUSH whiteBrush() const { return white.get(); }
    const LOGFONTA& labelFontDescription() const { return labelFont; }

private:
    DrawingResources(const DrawingResources&);
    DrawingResources& operator=(const DrawingResources&);
    struct ControlFont {
        ControlFont() : dpi(0) {}
        int dpi;
        ScopedGdiObject<HFONT> font;  // none until a window shows at the DPI
    };
    // More DPIs than monitors are rare; past the last slot its font serves.
    mutable ControlFont fonts[4];
    ScopedGdiObject<HBRUSH> buttonFace;
    ScopedGdiObject<HBRUSH> white;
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

// A label font made from the description, its height scaled to the DPI,
// and selected into a context set to black on opaque white, for as long as
// it lives; then the context's former font is selected again and the label
// font deleted.
class LabelFont {
public:
    LabelFont(HDC dc, const LOGFONTA& description, int dpi);
    ~LabelFont();

private:
    LabelFont(const LabelFont&);
    LabelFont& operator=(const LabelFont&);
    HDC dc;
    ScopedGdiObject<HFONT> font;
    HGDIOBJ previousFont;
};

// The label painter of every window: the whole text in one TextOutA at the
// pixel (x, y), with the context's current font, colours and background
// mode.
void DrawLabel(HDC dc, int x, int y, const Text& text);
// The focus rectangle around a label drawn at the pixel (x, y) with the
// context's font.
void DrawFocusAroundLabel(HDC dc, int x, int y, const Text& text);
// Each text in its colour, in order, at its place scaled to the DPI; the
// context is left black.
void DrawColouredTexts(HDC dc, int dpi, const std::vector<ColouredText>& texts);

// The module that made the window, for the controls made in it.
HINSTANCE instanceOf(HWND window);

// Creates a check box of the kind every list uses: no text, no control ID,
// a tab stop, 14 x 14 at (x, y) at 96 DPI, scaled to the parent's DPI. It
// ticks itself on a click or on Space and tells its parent with BN_CLICKED
// either way, and with BN_SETFOCUS and BN_KILLFOCUS when it gains and loses
// the focus: having no text, it draws no focus rectangle of its own, and its
// parent draws one around the box's label.
HWND CreateCheckBox(HWND parent, int x, int y);
// Moves such a check box to (x, y) at 96 DPI, scaled to the DPI.
void PlaceCheckBox(HWND box, int dpi, int x, int y);
// What the parent of such a box does with its notification: a double click
// ticks the box twice, as two clicks do. True when the box gained or lost
// the focus, which the parent then paints anew.
bool AnswerBoxNotification(WPARAM wParam, LPARAM lParam);

}  // namespace qorvex
