/*
 * Redraws one group's category boxes and records which row holds the mark, relying on category
 * rows being ordered from lowest to highest.
 */
#include "staging/category_marks.h"

namespace qorvex {

bool refreshCategoryGroup(Staging& staging, Port& port, int firstCategoryRow, int lastCategoryRow,
                          TickedDescriptors& ticked) {
    CategoryRow* categoryRows = staging.categoryTable.categoryRows;
    for (int category = firstCategoryRow; category <= lastCategoryRow; category++)
        port.setTick(CategoryBox, category, false);

    bool moved = false;
    bool marked = false;
    // Runs downwards so the first hit is the highest: with T1 (row 3) and T1b (row 6), both are
    // ticked but only row 6 is marked.
    for (int category = lastCategoryRow; category >= firstCategoryRow; category--) {
        bool fallsIn = ticked.fallIn(category);
        if (fallsIn) port.setTick(CategoryBox, category, true);
        bool highest = fallsIn && !marked;
        if (highest) marked = true;
        if (categoryRows[category].marked != highest) moved = true;
        categoryRows[category].marked = highest;
    }
    return moved;
}

}  // namespace qorvex
