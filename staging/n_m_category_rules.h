// Turns the ticked N and M descriptors into the main window's N and M
// category boxes, keeping NX, N0 and M0 exclusive.
#pragma once

#include "staging/catalogue.h"
#include "support/port.h"

namespace qorvex {

// The N pane's confirm.
void confirmNDescriptors(Staging& staging, Port& port);
// The M pane's confirm.
void confirmMDescriptors(Staging& staging, Port& port);

// Tick every N [M] category box that holds a ticked box of the pane and
// draw the mark beside the highest. They read the pane's boxes.
void refreshNCategoryBoxes(Staging& staging, Port& port);
void refreshMCategoryBoxes(Staging& staging, Port& port);

// The N2 station rule of an edition that splits N2: the stations ticked in
// the N pane (the multiple-stations row counts two), and the N2 category row
// they give: one station the single-station category, two or more the
// multiple-stations category, none 0.
bool isN2StationCategory(const N2StationRule& stations, int categoryRow);
int n2StationCount(const N2StationRule& stations, Port& port);
int n2CategoryRow(const N2StationRule& stations, Port& port);

}  // namespace qorvex
