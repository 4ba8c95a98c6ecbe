// Refreshes one group of the main window's category boxes (T, N or M) from
// the descriptors ticked now, with "**" beside the highest category.
#pragma once

#include "staging/catalogue.h"
#include "support/port.h"

namespace qorvex {

// Tells whether the ticked descriptors fall in a category row; each rule asks
// its own source of ticks (flags or a pane's boxes).
class TickedDescriptors {
public:
    virtual ~TickedDescriptors() {}
    virtual bool fallIn(int categoryRow) = 0;
};

// Unticks the category boxes first..last, then walks from the highest down:
// the mark column of each row is wiped with blanks, every category holding a
// ticked descriptor is ticked, and the first of them gets the mark. The
// marks are drawn red at x 580 through the main window's context.
void refreshCategoryGroup(Staging& staging, Port& port, int firstCategoryRow, int lastCategoryRow,
                          TickedDescriptors& ticked);

}  // namespace qorvex
