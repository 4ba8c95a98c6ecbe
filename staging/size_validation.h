// The size pane's confirm: reads, checks and normalises the two diameters.
#pragma once

#include "staging/catalogue.h"
#include "support/port.h"

namespace qorvex {

// Diameters that a size confirm accepts, in millimetres.
const int smallestDiameterMm = 0;
const int largestDiameterMm = 999;

// The whole millimetres of a diameter read as a number, truncated toward
// zero; 0 for a value outside smallestDiameterMm..largestDiameterMm (no
// such double reaches an integer conversion).
int wholeMillimetres(double diameter);

// Whether a diameter read as a number lies within the accepted range.
bool isAcceptedDiameter(double diameter);

void confirmSizes(Staging& staging, Port& port);

// Unticks the nine size boxes and empties their flags.
void clearSizeRows(Staging& staging, Port& port);

}  // namespace qorvex
