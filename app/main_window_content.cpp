#include "app/main_window_content.h"

#include "app/result_file.h"
#include "staging/n_m_category_rules.h"
#include "staging/result_text.h"
#include "staging/size_validation.h"
#include "staging/stage_command.h"
#include "staging/t_category_rule.h"
#include "support/display_scale.h"

namespace qorvex {

namespace {

// The y of every category row, T rows first; the editions differ in their
// N and M rows. A row beyond the list stands a row lower than the one before.
const int tCategoryRowYs[] = {70, 90, 120, 140, 160, 180, 200, 230, 250, 270, 300, 320};
const int eighthNMCategoryRowYs[] = {350, 370, 390, 410, 440, 460, 480, 500};
// The 8th's spacing, two rows longer.
const int ninthNMCategoryRowYs[] = {350, 370, 390, 410, 430, 460, 480, 500, 520, 540};
const int unlistedCategoryRowStep = 20;

template <size_t count>
int listedY(const int (&ys)[count], int index) {
    int last = static_cast<int>(count) - 1;
    return index <= last ? ys[index] : ys[last] + unlistedCategoryRowStep * (index - last);
}

// The marks stand right of the pane area; their column reaches to the
// category boxes; a row is a label high.
const int markX = paneWidth;
const int markColumnRight = categoryBoxX;
const int categoryRowHeight = labelRowHeight;
const int categoryLabelX = 600;
const int categorySummaryX = 650;

// The case ID stands in the top strip under the buttons right of the pane
// buttons' frame, where no control is; up to 64 characters fit before the
// window's edge.
const int caseIdX = 462;
const int caseIdY = 42;
const char* const caseIdPrefix = "症例ID：";

bool diameterDiffers(Port& port, EditBox box, bool confirmedGiven, int confirmedMm) {
    Diameter typed = readDiameter(port.editText(box));
    if (typed.reading == EmptyDiameter) return confirmedGiven;
    if (typed.reading == RefusedDiameter) return true;
    return !confirmedGiven || typed.mm != confirmedMm;
}

bool boxesDiffer(Port& port, BoxGroup group, const DescriptorRow* rows, int rowCount) {
    for (int row = 1; row <= rowCount; row++)
        if (port.isTicked(group, row) != rows[row].ticked) return true;
    return false;
}

// How far left of and above the screen's middle a start puts the main
// window's corner, at 96 DPI: half the size of an 800 x 600 window.
const int firstPlaceHalfWidth = 400;
const int firstPlaceHalfHeight = 300;

}  // namespace

int categoryRowY(const Edition& edition, int row) {
    if (row <= lastTCategoryRow) return listedY(tCategoryRowYs, row - firstTCategoryRow);
    int index = row - lastTCategoryRow - 1;
    return &edition == &ninthEdition ? listedY(ninthNMCategoryRowYs, index)
                                     : listedY(eighthNMCategoryRowYs, index);
}

MovedMarks ConfirmCommand(Staging& staging, Port& port, Pane paneOnShow) {
    switch (paneOnShow) {
        case SizePane: return confirmSizes(staging, port);
        case TPane: return confirmTDescriptors(staging, port);
        case NPane: return confirmNDescriptors(staging, port);
        case MPane: return confirmMDescriptors(staging, port);
        case NoPane: break;  // no pane shown yet: there is nothing to confirm
    }
    return 0;
}

bool paneHoldsUnconfirmedEntries(const Staging& staging, Port& port, Pane paneOnShow) {
    const StagingState& state = staging.state;
    const DescriptorCatalogue& catalogue = staging.catalogue;
    switch (paneOnShow) {
        case SizePane:
            return diameterDiffers(port, SolidSizeEdit, state.solidSizeGiven, state.solidSizeMm) ||
                   diameterDiffers(port, WholeSizeEdit, state.wholeSizeGiven, state.wholeSizeMm);
        case TPane: return boxesDiffer(port, TBox, catalogue.tRows, tRowCount);
        case NPane: return boxesDiffer(port, NBox, catalogue.nRows, staging.edition->nRowCount);
        case MPane: return boxesDiffer(port, MBox, catalogue.mRows, staging.edition->mRowCount);
        case NoPane: break;
    }
    return false;
}

bool StageCommandOnShow(Staging& staging, Port& port, Pane paneOnShow) {
    if (paneHoldsUnconfirmedEntries(staging, port, paneOnShow)) {
        showResultText(staging, port, "stage: ");
        refuseStage(staging, port, UnconfirmedEntriesRefusal);
        return false;
    }
    if (!StageCommand(staging, port)) return false;
    writeResultFile(staging, port);
    return true;
}

std::vector<ColouredText> categoryMarks(const Staging& staging) {
    std::vector<ColouredText> marks;
    for (int row = 1; row <= staging.edition->categoryRowCount; row++) {
        const CategoryRow& category = staging.categoryTable.categoryRows[row];
        if (!category.marked) continue;
        ColouredText mark = {markX, categoryRowY(*staging.edition, row), markText, red};
        marks.push_back(mark);
    }
    return marks;
}

MarkColumn markColumn(const Staging& staging, int firstCategoryRow, int lastCategoryRow) {
    const Edition& edition = *staging.edition;
    MarkColumn column = {markX, categoryRowY(edition, firstCategoryRow), markColumnRight,
                         categoryRowY(edition, lastCategoryRow) + categoryRowHeight};
    return column;
}

std::vector<Label> categoryRowLabels(const Staging& staging) {
    std::vector<Label> labels;
    for (int row = 1; row <= staging.edition->categoryRowCount; row++) {
        const CategoryRow& category = staging.categoryTable.categoryRows[row];
        int y = categoryRowY(*staging.edition, row);
        Label name = {categoryLabelX, y, category.category};
        Label summary = {categorySummaryX, y, category.summary};
        labels.push_back(name);
        labels.push_back(summary);
    }
    return labels;
}

Text categoryBoxName(const Staging& staging, int row) {
    const CategoryRow& category = staging.categoryTable.categoryRows[row];
    return category.category + " " + category.summary;
}

std::vector<Label> caseIdLabels(const Staging& staging) {
    std::vector<Label> labels;
    Text caseId = caseIdOf(staging.state);
    if (caseId.empty()) return labels;
    Label label = {caseIdX, caseIdY, caseIdPrefix + caseId};
    labels.push_back(label);
    return labels;
}

ActivationFocus activationFocus(bool activated, bool minimised) {
    if (!activated) return RememberFocusedControl;
    if (minimised) return KeepFocusOnWindow;
    return RestoreFocusedControl;
}

// Computed in halves and truncated, as the window has always been placed.
ScreenPoint mainWindowFirstPlace(int screenWidth, int screenHeight, int dpi) {
    ScreenPoint place = {static_cast<int>(screenWidth / 2.0 - scaled(firstPlaceHalfWidth, dpi)),
                         static_cast<int>(screenHeight / 2.0 - scaled(firstPlaceHalfHeight, dpi))};
    return place;
}

}  // namespace qorvex
