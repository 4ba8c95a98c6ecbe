// What the main window does that is not a Win32 call: the confirm command's
// choice of rule, and the labels of its category rows.
#pragma once

#include <vector>

#include "staging/catalogue.h"
#include "support/port.h"

namespace qorvex {

extern const char* const sizePaneName;  // "ScheckWnd"
extern const char* const tPaneName;     // "TcheckWnd"
extern const char* const nPaneName;     // "NcheckWnd"
extern const char* const mPaneName;     // "McheckWnd"

// Runs the rule of the pane on show; nothing when no pane has been shown.
void ConfirmCommand(Staging& staging, Port& port, const Text& currentPaneName);

// A text drawn at a point through a kept drawing context, black on white.
struct Label {
    int x;
    int y;
    Text text;
};

// The category labels at x 600 and the summaries at x 650, rows 1 to 20.
std::vector<Label> categoryRowLabels(const Staging& staging);

}  // namespace qorvex
