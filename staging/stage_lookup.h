// Finds the stage grouping of tCategory, nCategory and mCategory and tells
// the stage window which cells to mark while it searches.
#pragma once

#include "staging/catalogue.h"

namespace qorvex {

enum StageColumn { TColumn, NColumn };

// Cells of a found row: the stage label with "** " before it, and the
// category cells.
enum StageCells { StageLabelCell = 1, TCell = 2, NCell = 4, MCell = 8 };

class MarkPainter {
public:
    virtual ~MarkPainter() {}
    // A single matching T or N cell of a row.
    virtual void MarkMatch(int row, StageColumn column) = 0;
    // The found row; cells is a set of StageCells. The M pass reports
    // MCell | StageLabelCell, the T/N pass all four.
    virtual void MarkFound(int row, unsigned cells) = 0;
};

// Writes stageFound and, when a row matches, stageText.
void LookUpStage(Staging& staging, MarkPainter& painter);

}  // namespace qorvex
