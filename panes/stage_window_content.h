// What the stage window paints: the stage list and the marks of the last
// Stage command's lookup.
#pragma once

#include <vector>

#include "staging/catalogue.h"
#include "support/port.h"

namespace qorvex {

// y of a stage table row of the edition in the stage window.
int stageRowPosition(const Edition& edition, int row);

// Every text of the stage window in the order it is painted, each later one
// over any earlier one in its place: the whole list black, then the single
// T and N matches red, then the found row magenta. Read from the case
// alone, so that a repaint shows exactly what the Stage command found.
std::vector<ColouredText> stageWindowTexts(const Staging& staging);

}  // namespace qorvex
