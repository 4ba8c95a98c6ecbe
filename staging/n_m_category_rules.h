// Turns the ticked N and M descriptors into the main window's N and M
// category boxes, keeping NX, N0 and M0 exclusive.
#pragma once

#include "staging/catalogue.h"
#include "staging/category_marks.h"
#include "support/port.h"

namespace qorvex {

// The N pane's confirm; gives the groups whose mark moved.
MovedMarks confirmNDescriptors(Staging& staging, Port& port);
// The M pane's confirm; gives the groups whose mark moved.
MovedMarks confirmMDescriptors(Staging& staging, Port& port);

// Tick every N [M] category box that holds a ticked box of the pane and
// mark the highest; they read the pane's boxes and give NCategoryGroup
// [MCategoryGroup] when the mark moved.
MovedMarks refreshNCategoryBoxes(Staging& staging, Port& port);
MovedMarks refreshMCategoryBoxes(Staging& staging, Port& port);

// The N2 station rule of an edition that splits N2: the stations ticked in
// the N pane (the multiple-stations row counts two), and the N2 category row
// they give: one station the single-station category, two or more the
// multiple-stations category, none 0.
bool isN2StationCategory(const N2StationRule& stations, int categoryRow);
int n2StationCount(const N2StationRule& stations, Port& port);
int n2CategoryRow(const N2StationRule& stations, Port& port);

}  // namespace qorvex
