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

}  // namespace qorvex
