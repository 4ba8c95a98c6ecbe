// What an entry pane shows: the boxes it ticks and the flags it sets when it
// is built from the staging state, and the labels it paints.
#pragma once

#include <vector>

#include "staging/catalogue.h"
#include "support/port.h"

namespace qorvex {

// The four entry panes, one shown at a time in the main window.
enum Pane { NoPane = -1, SizePane, TPane, NPane, MPane };
const int paneCount = 4;

// Each pane's window name, indexed by Pane: "ScheckWnd", "TcheckWnd",
// "NcheckWnd", "McheckWnd".
extern const char* const paneWindowNames[paneCount];

// A text painted at a point of its window, black on white.
struct Label {
    int x;
    int y;
    Text text;
};

inline bool operator==(const Label& a, const Label& b) {
    return a.x == b.x && a.y == b.y && a.text == b.text;
}

// The part of a label that its window shows, in client coordinates, and
// whether the client area's edge cuts the rest of it off.
struct LabelShown {
    int left;
    int top;
    int right;
    int bottom;
    bool cut;
};

// How long the tooltip of a cut label stays shown while the pointer rests
// there: long enough to read the longest summary, T4's, in full.
const int labelTipShownMilliseconds = 30000;

// The label's text painted at its point, textWidth x textHeight, in a client
// area clientWidth x clientHeight.
LabelShown labelShown(const Label& label, int textWidth, int textHeight, int clientWidth, int clientHeight);

// A pane's check box, at its place in the pane.
struct PaneBox {
    int x;
    int y;
};

// Boxes of the pane, row 1 first (index 0 is row 1), and the labels it
// paints; none for NoPane.
std::vector<PaneBox> paneBoxes(const Staging& staging, Pane pane);
std::vector<Label> paneLabels(const Staging& staging, Pane pane);

// Run once a pane's boxes (and, for the size pane, its edits) exist: tick the
// boxes of rows flagged "1" and set the in-force flags the pane settles.
void buildTPane(Staging& staging, Port& port);
void buildNPane(Staging& staging, Port& port);
void buildMPane(Staging& staging, Port& port);
void buildSizePane(Staging& staging, Port& port);

}  // namespace qorvex
