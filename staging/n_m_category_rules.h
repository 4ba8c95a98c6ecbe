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

// Ticks every N category box that holds a ticked box of the N pane and
// marks the highest; gives NCategoryGroup when the mark moved.
MovedMarks refreshNCategoryBoxes(Staging& staging, Port& port);

}  // namespace qorvex
