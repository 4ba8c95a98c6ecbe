// What the main window does that is not a Win32 call: the confirm command's
// choice of rule, and the labels of its category rows.
#pragma once

#include <vector>

#include "panes/pane_content.h"
#include "staging/catalogue.h"
#include "support/port.h"

namespace qorvex {

// Runs the rule of the pane on show; nothing when no pane has been shown.
void ConfirmCommand(Staging& staging, Port& port, Pane paneOnShow);

// The category labels at x 600 and the summaries at x 650, every category
// row of the edition in force.
std::vector<Label> categoryRowLabels(const Staging& staging);

const int mainWindowWidth = 994;

// The main window's height: 560, which holds a category list whose last row
// stands at y 500, as the 8th edition's does; a list whose last row stands
// lower makes the window as much taller.
int mainWindowHeight(const Staging& staging);

// The bottom of the white band under the pane area and the category rows:
// 530 in a window of 560, as much lower as the window is taller.
int whiteBandBottom(const Staging& staging);

}  // namespace qorvex
