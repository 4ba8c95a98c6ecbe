// What the main window does that is not a Win32 call: the confirm command's
// choice of rule, and the labels of its category rows.
#pragma once

#include <vector>

#include "panes/pane_content.h"
#include "panes/pane_layout.h"
#include "panes/stage_window_content.h"
#include "staging/catalogue.h"
#include "staging/category_marks.h"
#include "support/port.h"

namespace qorvex {

// Runs the rule of the pane on show; nothing when no pane has been shown.
// Gives the groups whose mark moved.
MovedMarks ConfirmCommand(Staging& staging, Port& port, Pane paneOnShow);

// Whether the pane on show holds entries its confirm has not taken: a
// diameter typed other than the one confirmed, or a box ticked otherwise
// than the case holds it.
bool paneHoldsUnconfirmedEntries(const Staging& staging, Port& port, Pane paneOnShow);

// The Stage button's command: refused, like any refused Stage, while the
// pane on show holds entries not confirmed, since the screen would show
// another case than the one staged; else StageCommand. Returns whether the
// lookup ran.
bool StageCommandOnShow(Staging& staging, Port& port, Pane paneOnShow);

// The x of the category boxes, at 96 DPI.
const int categoryBoxX = 630;

// The y of a category row (1 first) of the edition in the main window's
// category list, at 96 DPI.
int categoryRowY(const Edition& edition, int row);

// The category labels at x 600 and the summaries at x 650, every category
// row of the edition in force.
std::vector<Label> categoryRowLabels(const Staging& staging);
// What a screen reader speaks for the box of a category row (1 first): the
// category and its summary, as painted beside the box, a space between.
Text categoryBoxName(const Staging& staging, int row);

// What a screen reader speaks for the read-only result box, as the guide
// calls it: the box has no caption of its own.
const char* const resultBoxName = "結果欄";

// The case ID the calling program gave, "症例ID：12345", in the top strip
// at x 462, y 42; none without one.
std::vector<Label> caseIdLabels(const Staging& staging);

// The red "**" beside the marked category of each group, at x 580.
std::vector<ColouredText> categoryMarks(const Staging& staging);

// The mark column of the category rows first..last: what the main window
// paints again when their mark moves.
struct MarkColumn {
    int left;
    int top;
    int right;
    int bottom;
};
MarkColumn markColumn(const Staging& staging, int firstCategoryRow, int lastCategoryRow);

// What the main window does with the keyboard focus when it is activated
// or deactivated, as a dialog does: on leaving it remembers the control that
// had the focus; activated, it gives the focus back to that control, unless
// it is minimised, when the focus stays with the window itself and no key
// reaches the case it hides.
enum ActivationFocus { RememberFocusedControl, KeepFocusOnWindow, RestoreFocusedControl };
ActivationFocus activationFocus(bool activated, bool minimised);

// Where a start puts the main window on a screen of that size in pixels:
// slightly above and left of the middle, by the half size of an 800 x 600
// window scaled to the DPI.
ScreenPoint mainWindowFirstPlace(int screenWidth, int screenHeight, int dpi);

}  // namespace qorvex
