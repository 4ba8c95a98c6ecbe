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
