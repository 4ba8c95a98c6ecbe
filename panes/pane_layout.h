// Where the entry panes stand and place their rows, at 96 DPI: the pane
// area, the x of each column and the y of every descriptor row of each pane
// in each edition.
#pragma once

#include "staging/catalogue.h"
#include "support/port.h"

namespace qorvex {

// The pane area of the main window, where the pane on show stands, at 96
// DPI; the category list begins at its right edge.
const int paneX = 0;
const int paneY = 60;
const int paneWidth = 580;
// A label's row, its focus rectangle included.
const int labelRowHeight = 16;
// The check box of every list, square.
const int checkBoxSize = 14;

// The places of a pane's rows, row 1 first.
struct RowPlaces {
    const int* ys;
    int count;
};

// A row that its pane lists no place for stands this far below the row
// before it: the usual step between two rows of a pane, as far as between
// the M pane's findings.
const int unlistedRowStep = 30;

// The y of the row (1 first) among the places; a row beyond them stands
// unlistedRowStep below the row before it.
int rowPlace(const RowPlaces& places, int row);

// The places of the rows of a pane (SizeBox, TBox, NBox or MBox) in the
// edition.
RowPlaces descriptorRowPlaces(const Edition& edition, BoxGroup pane);

// The T pane shows its rows in two columns: up to this row on the left, the
// rest on the right.
const int lastLeftColumnTRow = t4MediastinumRow;
const int leftTBoxX = 20;
const int leftTLabelX = 40;
const int rightTBoxX = 280;
const int rightTLabelX = 300;

// The N, M and size panes have one column.
const int descriptorBoxX = 130;
const int descriptorLabelX = 150;

}  // namespace qorvex
