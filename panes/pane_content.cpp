#include "panes/pane_content.h"

namespace qorvex {

namespace {

// The T pane has two columns: rows 1-14 on the left, 15-24 on the right.
const int lastLeftTRow = 14;
const int leftTBoxX = 20;
const int leftTLabelX = 40;
const int rightTBoxX = 280;
const int rightTLabelX = 300;

// The N, M and size panes have one column.
const int descriptorBoxX = 130;
const int descriptorLabelX = 150;

const int txRow = 1;
const int n0Row = 2;
const int m0Row = 1;

int tBoxX(int row) {
    return row <= lastLeftTRow ? leftTBoxX : rightTBoxX;
}

int tLabelX(int row) {
    return row <= lastLeftTRow ? leftTLabelX : rightTLabelX;
}

std::vector<PaneBox> columnBoxes(const DescriptorRow* rows, int count) {
    std::vector<PaneBox> boxes;
    for (int row = 1; row <= count; row++) {
        PaneBox box = {descriptorBoxX, rowPosition(rows[row].y)};
        boxes.push_back(box);
    }
    return boxes;
}

std::vector<Label> columnLabels(const DescriptorRow* rows, int count) {
    std::vector<Label> labels;
    for (int row = 1; row <= count; row++) {
        Label label = {descriptorLabelX, rowPosition(rows[row].y), rows[row].label};
        labels.push_back(label);
    }
    return labels;
}

// The pane shows the flags of the state; it never writes them.
void tickFlaggedRows(const DescriptorRow* rows, int count, BoxGroup group, Port& port) {
    for (int row = 1; row <= count; row++)
        if (isTickedRow(rows[row])) port.setTick(group, row, true);
}

}  // namespace

std::vector<PaneBox> tPaneBoxes(const Staging& staging) {
    std::vector<PaneBox> boxes;
    for (int row = 1; row <= tRowCount; row++) {
        PaneBox box = {tBoxX(row), rowPosition(staging.catalogue.tRows[row].y)};
        boxes.push_back(box);
    }
    return boxes;
}

std::vector<PaneBox> nPaneBoxes(const Staging& staging) {
    return columnBoxes(staging.catalogue.nRows, nRowCount);
}

std::vector<PaneBox> mPaneBoxes(const Staging& staging) {
    return columnBoxes(staging.catalogue.mRows, mRowCount);
}

std::vector<PaneBox> sizePaneBoxes(const Staging& staging) {
    return columnBoxes(staging.catalogue.sizeRows, sizeRowCount);
}

std::vector<Label> tPaneLabels(const Staging& staging) {
    std::vector<Label> labels;
    for (int row = 1; row <= tRowCount; row++) {
        const DescriptorRow& descriptor = staging.catalogue.tRows[row];
        Label label = {tLabelX(row), rowPosition(descriptor.y), descriptor.label};
        labels.push_back(label);
    }
    return labels;
}

std::vector<Label> nPaneLabels(const Staging& staging) {
    return columnLabels(staging.catalogue.nRows, nRowCount);
}

std::vector<Label> mPaneLabels(const Staging& staging) {
    return columnLabels(staging.catalogue.mRows, mRowCount);
}

std::vector<Label> sizePaneLabels(const Staging& staging) {
    return columnLabels(staging.catalogue.sizeRows, sizeRowCount);
}

void buildTPane(Staging& staging, Port& port) {
    tickFlaggedRows(staging.catalogue.tRows, tRowCount, TBox, port);
    // A TX already in the state is settled: the next confirm keeps it
    // without asking.
    if (isTickedRow(staging.catalogue.tRows[txRow])) staging.state.txInForce = true;
}

void buildNPane(Staging& staging, Port& port) {
    tickFlaggedRows(staging.catalogue.nRows, nRowCount, NBox, port);
    // NX is asked about again at the next confirm.
    staging.state.nxInForce = false;
    staging.state.n0InForce = isTickedRow(staging.catalogue.nRows[n0Row]);
}

void buildMPane(Staging& staging, Port& port) {
    tickFlaggedRows(staging.catalogue.mRows, mRowCount, MBox, port);
    if (isTickedRow(staging.catalogue.mRows[m0Row])) staging.state.m0InForce = true;
}

void buildSizePane(Staging& staging, Port& port) {
    const StagingState& state = staging.state;
    if (!textEquals(state.wholeSizeText, "")) port.setEditText(WholeSizeEdit, state.wholeSizeText);
    if (!textEquals(state.solidSizeText, "")) port.setEditText(SolidSizeEdit, state.solidSizeText);
    tickFlaggedRows(staging.catalogue.sizeRows, sizeRowCount, SizeBox, port);
}

}  // namespace qorvex
