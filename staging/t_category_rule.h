// Turns the diameters and the ticked T descriptors into the main window's
// T category boxes (TX ... T4), with "**" beside the highest.
#pragma once

#include "staging/catalogue.h"
#include "staging/category_marks.h"
#include "support/port.h"

namespace qorvex {

// Sets the nine size rows (or TX, when both diameters are "0") from the
// diameters, and warns when a ticked Tis or T1mi no longer fits them; a
// ticked T1a beside diameters of Tis or T1mi is warned about and unticked.
// A TX the diameters drop is no longer in force.
void deriveSizeRows(Staging& staging, Port& port);

// The T pane's confirm: copies the 24 T boxes into their flags, settles TX,
// checks Tis, T1mi and T1a against the diameters, asks before a T the
// caller sent or a box ticked by hand gives way to a lower one, then shows
// the T line and refreshes the T category boxes, the held ones kept beside
// them. Gives the groups whose mark moved.
MovedMarks confirmTDescriptors(Staging& staging, Port& port);

// The T category boxes ticked that the T and size rows do not give: a T a
// calling program sent, or a box the clinician ticked by hand. A size
// confirm and a T pane confirm keep them unless the clinician agrees to
// replace them.
struct HeldTCategories {
    bool held[lastTCategoryRow + 1];
};

// The boxes ticked now that the rows, as the case holds them now, do not
// give, and the caller's T while its box is ticked, whether or not the rows
// give it too. A caller's T whose box is no longer ticked is forgotten.
HeldTCategories heldTCategories(Staging& staging, Port& port);

// Lets go of the held boxes above the category row given, the clinician
// having agreed to replace them; a caller's T among them is forgotten.
void dropHeldTCategoriesAbove(Staging& staging, HeldTCategories& held, int categoryRow);

// The highest held category row, 0 for none.
int highestHeldTCategory(const HeldTCategories& held);

// The highest T category row that the T and size rows give, 0 for none.
int highestTCategoryOfRows(Staging& staging);

// Records the T category box the command line just ticked as the calling
// program's, so that a question about replacing it names it so.
void noteCallerTCategory(Staging& staging, Port& port);

// Ticks every T category box whose codes hold a ticked T or size code and
// marks the highest; gives TCategoryGroup when the mark moved. A solid part of 1 cm or less lights T1
// and, when the diameters fit neither Tis nor T1mi, T1a; beside a confirmed
// Tis it lights neither. The boxes held, when given, stay ticked beside them
// and take part in the mark.
MovedMarks refreshTCategoryBoxes(Staging& staging, Port& port, const HeldTCategories* kept = 0);

}  // namespace qorvex
