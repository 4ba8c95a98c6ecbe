// Where the parts of the main window stand, at 96 DPI, for the pane area
// and the category list beside it, which meet there.
#pragma once

namespace qorvex {

// The pane area under the top strip, left of the category list.
const int paneAreaX = 0;
const int paneAreaY = 60;
const int paneAreaWidth = 580;

// The category list: the "**" marks stand at the pane area's right edge and
// the category boxes at x 630; the mark column reaches from one to the other.
const int markColumnLeft = paneAreaX + paneAreaWidth;
const int categoryBoxX = 630;

// A label's row, its focus rectangle included; a category row is one label
// high.
const int labelRowHeight = 16;

}  // namespace qorvex
