// Finds the stage grouping of tCategory, nCategory and mCategory in the
// stage table of the edition in force.
#pragma once

#include "staging/catalogue.h"

namespace qorvex {

// The M1 rows first, from the last up: an M1 row decides the stage by its M
// cell alone. Else the M0 rows from the last up: the first whose T and N
// both match is found, and every row whose T or N matches is noted, also
// below the found row, so that the user sees where each category stands.
StageMatch LookUpStage(const Staging& staging);

}  // namespace qorvex
