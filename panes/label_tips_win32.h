// The tooltip of a window's painted labels: a label that the window's client
// area cuts off shows whole while the pointer rests on it. Nothing moves.
#pragma once

#include <windows.h>

#include <vector>

#include "panes/pane_content.h"

namespace qorvex {

// The tool of one label of the window at its DPI, measured in the context
// with the label font of that DPI selected: the part of the label that the client area shows,
// and whether the client area cuts it off.
RECT labelToolRectangle(HDC dc, int dpi, const Label& label, const RECT& client, bool& cut);

// One tooltip control for one window, made only when a label is cut, with
// one tool for each cut label.
class LabelTips {
public:
    LabelTips();

    // Gives the tools of the window the labels it paints now, laid out for
    // the DPI: made again when the window, the DPI or its labels differ from
    // those the tools were made for, else left as they are. Measured with the
    // label font. The labels are taken by value and kept, not copied.
    void Follow(HWND window, int dpi, std::vector<Label> labels, const LOGFONTA& labelFont);
    // Destroys the tooltip and its tools. A child window's tooltip belongs to
    // the top-level window, so it does not go with the child by itself.
    void Destroy();

private:
    LabelTips(const LabelTips&);
    LabelTips& operator=(const LabelTips&);

    HWND tip;         // NULL while no label of the window is cut
    HWND toolWindow;  // the window the tools were made for, NULL before
    int toolDpi;      // its DPI then
    std::vector<Label> toolLabels;
};

}  // namespace qorvex
