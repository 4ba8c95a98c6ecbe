#include "panes/pane_content.h"

namespace qorvex {

const char* const paneWindowNames[paneCount] = {"ScheckWnd", "TcheckWnd", "NcheckWnd", "McheckWnd"};

namespace {

// The T pane has two columns: rows up to lastLeftColumnTRow on the left, the
// rest on the right.
const int leftTBoxX = 20;
const int leftTLabelX = 40;
const int rightTBoxX = 280;
const int rightTLabelX = 300;

// The N, M and size panes have one column.
const int descriptorBoxX = 130;
const int descriptorLabelX = 150;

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
const Columns oneColumn = {0, descriptorBoxX, descriptorLabelX, descriptorBoxX, descriptorLabelX};

bool inLeftColumn(const Columns& columns, int row) {
    return columns.lastLeftRow == 0 || row <= columns.lastLeftRow;
}

std::vector<PaneBox> columnBoxes(const DescriptorRow* rows, int count, const Columns& columns = oneColumn) {
    std::vector<PaneBox> boxes;
    for (int row = 1; row <= count; row++) {
        PaneBox box = {inLeftColumn(columns, row) ? columns.leftBoxX : columns.rightBoxX, rows[row].y};
        boxes.push_back(box);
    }
    return boxes;
}

std::vector<Label> columnLabels(const DescriptorRow* rows, int count, const Columns& columns = oneColumn) {
    std::vector<Label> labels;
    for (int row = 1; row <= count; row++) {
        Label label = {inLeftColumn(columns, row) ? columns.leftLabelX : columns.rightLabelX, rows[row].y,
                       rows[row].label};
        labels.push_back(label);
    }
    return labels;
}

// The pane shows the flags of the state; it never writes them.
void tickFlaggedRows(const DescriptorRow* rows, int count, BoxGroup group, Port& port) {
    for (int row = 1; row <= count; row++)
        if (rows[row].ticked) port.setTick(group, row, true);
}

}  // namespace

std::vector<PaneBox> tPaneBoxes(const Staging& staging) {
    return columnBoxes(staging.catalogue.tRows, tRowCount, tColumns);
}

std::vector<PaneBox> nPaneBoxes(const Staging& staging) {
    return columnBoxes(staging.catalogue.nRows, staging.edition->nRowCount);
}

std::vector<PaneBox> mPaneBoxes(const Staging& staging) {
    return columnBoxes(staging.catalogue.mRows, staging.edition->mRowCount);
}

std::vector<PaneBox> sizePaneBoxes(const Staging& staging) {
    return columnBoxes(staging.catalogue.sizeRows, sizeRowCount);
}

std::vector<Label> tPaneLabels(const Staging& staging) {
    return columnLabels(staging.catalogue.tRows, tRowCount, tColumns);
}

std::vector<Label> nPaneLabels(const Staging& staging) {
    return columnLabels(staging.catalogue.nRows, staging.edition->nRowCount);
}

std::vector<Label> mPaneLabels(const Staging& staging) {
    return columnLabels(staging.catalogue.mRows, staging.edition->mRowCount);
}

std::vector<Label> sizePaneLabels(const Staging& staging) {
    return columnLabels(staging.catalogue.sizeRows, sizeRowCount);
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
    staging.state.n0InForce = staging.catalogue.nRows[n0Row].ticked;
}

void buildMPane(Staging& staging, Port& port) {
    tickFlaggedRows(staging.catalogue.mRows, staging.edition->mRowCount, MBox, port);
    if (staging.catalogue.mRows[m0Row].ticked) staging.state.m0InForce = true;
}

void buildSizePane(Staging& staging, Port& port) {
    const StagingState& state = staging.state;
    if (!state.wholeSizeText.empty()) port.setEditText(WholeSizeEdit, state.wholeSizeText);
    if (!state.solidSizeText.empty()) port.setEditText(SolidSizeEdit, state.solidSizeText);
    tickFlaggedRows(staging.catalogue.sizeRows, sizeRowCount, SizeBox, port);
}

}  // namespace qorvex
