/*
 * Turns the staging state into what an entry pane shows, and sets a few in-force flags in that
 * state. paneRows picks the rows, row count, columns and places of a pane for the edition in
 * force. paneBoxes and paneLabels both walk its result, so a row's box and label share one y. The
 * build functions work through the Port instead, ticking boxes and filling edits. Rows are
 * numbered from 1 throughout, so entry 0 of a catalogue array is not read here.
 */
#include "panes/pane_content.h"

#include "panes/pane_layout.h"

namespace qorvex {

// NoPane is -1, so it must not be used as an index here.
const char* const paneWindowNames[paneCount] = {"ScheckWnd", "TcheckWnd", "NcheckWnd", "McheckWnd"};

namespace {

// Rows after `lastLeftRow` stand in the second column; 0 for a pane of one
// column.
struct Columns {
    int lastLeftRow;
    int leftBoxX;
    int leftLabelX;
    int rightBoxX;
    int rightLabelX;
};

const Columns tColumns = {lastLeftColumnTRow, leftTBoxX, leftTLabelX, rightTBoxX, rightTLabelX};
// The right-hand places repeat the left ones but are not read while lastLeftRow is 0.
const Columns oneColumn = {0, descriptorBoxX, descriptorLabelX, descriptorBoxX, descriptorLabelX};

bool inLeftColumn(const Columns& columns, int row) {
    return columns.lastLeftRow == 0 || row <= columns.lastLeftRow;
}

// The rows a pane shows, how many of them the edition in force has, its
// columns and the places of its rows.
struct PaneRows {
    const DescriptorRow* rows;
    int count;
    Columns columns;
    RowPlaces places;
};

// The size and T panes have a fixed row count, while N and M take theirs from the edition, which
// also chooses the places.
PaneRows paneRows(const Staging& staging, Pane pane) {
    const DescriptorCatalogue& catalogue = staging.catalogue;
    const Edition& edition = *staging.edition;
    switch (pane) {
        case SizePane:
            return PaneRows{catalogue.sizeRows, sizeRowCount, oneColumn,
                            descriptorRowPlaces(edition, SizeBox)};
        case TPane: return PaneRows{catalogue.tRows, tRowCount, tColumns, descriptorRowPlaces(edition, TBox)};
        case NPane:
            return PaneRows{catalogue.nRows, edition.nRowCount, oneColumn,
                            descriptorRowPlaces(edition, NBox)};
        case MPane:
            return PaneRows{catalogue.mRows, edition.mRowCount, oneColumn,
                            descriptorRowPlaces(edition, MBox)};
        case NoPane: break;
    }
    // The count of 0 keeps the callers' loops from running, so neither the size rows nor the NULL
    // places are read.
    return PaneRows{catalogue.sizeRows, 0, oneColumn, RowPlaces{NULL, 0}};
}

// The pane shows the flags of the state; it never writes them.
void tickFlaggedRows(const DescriptorRow* rows, int count, BoxGroup group, Port& port) {
    // Ticks are only set, never cleared: a box already ticked for an unflagged row stays ticked.
    for (int row = 1; row <= count; row++)
        if (rows[row].ticked) port.setTick(group, row, true);
}

}  // namespace

std::vector<PaneBox> paneBoxes(const Staging& staging, Pane pane) {
    PaneRows shown = paneRows(staging, pane);
    std::vector<PaneBox> boxes;
    for (int row = 1; row <= shown.count; row++) {
        PaneBox box = {inLeftColumn(shown.columns, row) ? shown.columns.leftBoxX : shown.columns.rightBoxX,
                       rowPlace(shown.places, row)};
        boxes.push_back(box);
    }
    return boxes;
}

std::vector<Label> paneLabels(const Staging& staging, Pane pane) {
    PaneRows shown = paneRows(staging, pane);
    std::vector<Label> labels;
    for (int row = 1; row <= shown.count; row++) {
        Label label = {
            inLeftColumn(shown.columns, row) ? shown.columns.leftLabelX : shown.columns.rightLabelX,
            rowPlace(shown.places, row), shown.rows[row].label};
        labels.push_back(label);
    }
    return labels;
}

// Only the right and bottom edges are clipped. A text 500 wide at x 150 in a client area 580 wide
// would end at 650, so right becomes 580 and cut is true; one ending exactly at 580 is not cut.
LabelShown labelShown(const Label& label, int textWidth, int textHeight, int clientWidth, int clientHeight) {
    int right = label.x + textWidth;
    int bottom = label.y + textHeight;
    LabelShown shown = {label.x, label.y, right < clientWidth ? right : clientWidth,
                        bottom < clientHeight ? bottom : clientHeight,
                        right > clientWidth || bottom > clientHeight};
    return shown;
}

void buildTPane(Staging& staging, Port& port) {
    tickFlaggedRows(staging.catalogue.tRows, tRowCount, TBox, port);
    // A TX already in the state is settled: the next confirm keeps it
    // without asking.
    if (staging.catalogue.tRows[txRow].ticked) staging.state.txInForce = true;
}

void buildNPane(Staging& staging, Port& port) {
    tickFlaggedRows(staging.catalogue.nRows, staging.edition->nRowCount, NBox, port);
    // NX is asked about again at the next confirm.
    staging.state.nxInForce = false;
    // Assigned either way, unlike the T and M flags, which are only raised: an unticked row clears
    // it.
    staging.state.n0InForce = staging.catalogue.nRows[staging.edition->n0Row].ticked;
}

void buildMPane(Staging& staging, Port& port) {
    tickFlaggedRows(staging.catalogue.mRows, staging.edition->mRowCount, MBox, port);
    // With that row unticked, the flag keeps its earlier value.
    if (staging.catalogue.mRows[staging.edition->m0Row].ticked) staging.state.m0InForce = true;
}

void buildSizePane(Staging& staging, Port& port) {
    const StagingState& state = staging.state;
    // An edit whose size was not given is left as it stands, not emptied.
    if (state.wholeSizeGiven) port.setEditText(WholeSizeEdit, wholeSizeText(state));
    if (state.solidSizeGiven) port.setEditText(SolidSizeEdit, solidSizeText(state));
    tickFlaggedRows(staging.catalogue.sizeRows, sizeRowCount, SizeBox, port);
}

}  // namespace qorvex
