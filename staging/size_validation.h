// The size pane's confirm: reads, checks and normalises the two diameters.
#pragma once

#include "staging/catalogue.h"
#include "staging/category_marks.h"
#include "support/port.h"

namespace qorvex {

// Diameters that a size confirm accepts, in whole millimetres after rounding.
const int smallestDiameterMm = 0;
const int largestDiameterMm = 999;

enum DiameterReading { EmptyDiameter, AcceptedDiameter, RefusedDiameter };

// A typed diameter as the size confirm and the command line take it.
struct Diameter {
    DiameterReading reading;
    Text text;  // its whole millimetres in decimal digits ("13" for "12.5"); empty unless accepted
    int mm;     // its whole millimetres; 0 unless accepted
};

// Full-width digits, "．" and "－" read as their ASCII forms, and blanks
// (also the full-width "　") around the number are dropped. What is left is
// empty, or accepted when it is a plain decimal number (digits with at most
// one decimal point, no sign) within the accepted range once rounded to
// whole millimetres (a half up; above 0 and below 0.5 is 1); anything else
// is refused.
Diameter readDiameter(const Text& typed);

// Takes both diameters into the case, or refuses them with a message and
// leaves the case exactly as it was. Gives the groups whose mark moved.
MovedMarks confirmSizes(Staging& staging, Port& port);

}  // namespace qorvex
