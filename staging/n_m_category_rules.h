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

}  // namespace qorvex
