#include "staging/category_marks.h"

namespace qorvex {

namespace {

// The mark column beside the main window's category boxes.
const int markX = 580;
// Drawn on opaque white, so it wipes out an earlier mark on its line.
const char* const markBlanks = "    ";

}  // namespace

void refreshCategoryGroup(Staging& staging, Port& port, int firstCategoryRow, int lastCategoryRow,
                          TickedDescriptors& ticked) {
    const CategoryRow* categoryRows = staging.categoryTable.categoryRows;
    for (int category = firstCategoryRow; category <= lastCategoryRow; category++)
        port.setTick(CategoryBox, category, false);

    // The port takes the colour with each text, so the main window's context
    // is left black for its own painting.
    bool marked = false;
    for (int category = lastCategoryRow; category >= firstCategoryRow; category--) {
        int y = rowPosition(categoryRows[category].y);
        port.drawText(MainSurface, markX, y, markBlanks, red);
        if (!ticked.fallIn(category)) continue;
        port.setTick(CategoryBox, category, true);
        if (!marked) {
            port.drawText(MainSurface, markX, y, markText, red);
            marked = true;
        }
    }
}

}  // namespace qorvex
