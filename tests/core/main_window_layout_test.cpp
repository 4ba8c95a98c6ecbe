#include "app/main_window_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panes/pane_content.h"
#include "panes/pane_layout.h"
#include "support/display_scale.h"
#include "support/window_identifiers.h"

namespace qorvex {
namespace {

// A place in pixels of a DPI, as the shell puts a control there: its corner
// and its size each scaled.
struct Pixels {
    std::string what;
    int left;
    int top;
    int right;
    int bottom;
};

Pixels placed(const std::string& what, const ControlPlace& place, int dpi) {
    int left = scaled(place.x, dpi);
    int top = scaled(place.y, dpi);
    Pixels pixels = {what, left, top, left + scaled(place.width, dpi), top + scaled(place.height, dpi)};
    return pixels;
}

bool holds(const Pixels& outer, const Pixels& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

bool overlap(const Pixels& a, const Pixels& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::string describe(const Pixels& p) {
    return p.what + " (" + std::to_string(p.left) + "," + std::to_string(p.top) + ")-(" +
           std::to_string(p.right) + "," + std::to_string(p.bottom) + ")";
}

// Every place inside the outer one, and no two overlapping, except the
// frame around the pane buttons holding a control whole.
void ExpectInsideAndApart(const Pixels& outer, const std::vector<Pixels>& places, const std::string& frame) {
    for (size_t i = 0; i < places.size(); i++) {
        EXPECT_TRUE(holds(outer, places[i])) << describe(places[i]) << " is not inside " << describe(outer);
        for (size_t j = i + 1; j < places.size(); j++) {
            bool framed = (places[i].what == frame && holds(places[i], places[j])) ||
                          (places[j].what == frame && holds(places[j], places[i]));
            EXPECT_TRUE(!overlap(places[i], places[j]) || framed)
                << describe(places[i]) << " overlaps " << describe(places[j]);
        }
    }
}

const Pane panes[] = {SizePane, TPane, NPane, MPane};

// At 100 % and 150 %, in both editions and with each pane on show: every
// control of the main window inside its client area, none over another; the
// white band holding the pane area, the result box and the category boxes;
// and each box of the pane on show inside the pane area.
TEST(MainWindowLayoutTest, EveryControlInsideTheClientAreaAndNoneOverAnother) {
    const Edition* editions[] = {&eighthEdition, &ninthEdition};
    const int dpis[] = {96, 144};
    for (const Edition* edition : editions) {
        Staging staging;
        BuildCatalogue(staging, *edition);
        MainWindowLayout layout = mainWindowLayout(*edition);
        for (int dpi : dpis) {
            for (Pane pane : panes) {
                SCOPED_TRACE("edition " + std::to_string(edition->number) + ", " + std::to_string(dpi) +
                             " DPI, " + paneWindowNames[pane]);
                ControlPlace client = {0, 0, layout.clientWidth, layout.clientHeight};
                ControlPlace band = {0, layout.whiteBandTop, layout.clientWidth,
                                     layout.whiteBandBottom - layout.whiteBandTop};
                Pixels clientArea = placed("the client area", client, dpi);
                Pixels whiteBand = placed("the white band", band, dpi);
                EXPECT_TRUE(holds(clientArea, whiteBand)) << describe(whiteBand);

                std::vector<Pixels> controls;
                std::vector<Pixels> underTheTopStrip;
                for (const PlacedControl& control : layout.controls) {
                    Pixels pixels = placed("control " + std::to_string(control.id), control.place, dpi);
                    controls.push_back(pixels);
                    if (control.id == ResultBoxControl) underTheTopStrip.push_back(pixels);
                }
                Pixels paneArea = placed("the pane area", layout.paneArea, dpi);
                controls.push_back(paneArea);
                underTheTopStrip.push_back(paneArea);
                for (size_t row = 0; row < layout.categoryBoxes.size(); row++) {
                    Pixels box =
                        placed("category box " + std::to_string(row + 1), layout.categoryBoxes[row], dpi);
                    controls.push_back(box);
                    underTheTopStrip.push_back(box);
                }
                ExpectInsideAndApart(clientArea, controls, "control " + std::to_string(PaneButtonFrame));
                for (const Pixels& control : underTheTopStrip)
                    EXPECT_TRUE(holds(whiteBand, control))
                        << describe(control) << " is not inside " << describe(whiteBand);

                // The pane's boxes in the pane's own client area.
                ControlPlace paneClient = {0, 0, layout.paneArea.width, layout.paneArea.height};
                std::vector<Pixels> boxes;
                std::vector<PaneBox> places = paneBoxes(staging, pane);
                for (size_t row = 0; row < places.size(); row++) {
                    ControlPlace box = {places[row].x, places[row].y, checkBoxSize, checkBoxSize};
                    boxes.push_back(placed("pane box " + std::to_string(row + 1), box, dpi));
                }
                EXPECT_FALSE(boxes.empty());
                ExpectInsideAndApart(placed("the pane", paneClient, dpi), boxes, "");
            }
        }
    }
}

}  // namespace
}  // namespace qorvex
