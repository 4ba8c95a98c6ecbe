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

// The groups of category rows, as a rule reports the ones whose mark moved.
enum CategoryGroup { TCategoryGroup = 1, NCategoryGroup = 2, MCategoryGroup = 4 };
// A set of CategoryGroup.
typedef unsigned MovedMarks;

// Unticks the category boxes first..last, then ticks every category holding
// a ticked descriptor and marks the highest of them in the case. Returns
// whether the mark of the group moved, so that the main window paints its
// mark column again.
bool refreshCategoryGroup(Staging& staging, Port& port, int firstCategoryRow, int lastCategoryRow,
                          TickedDescriptors& ticked);

}  // namespace qorvex
