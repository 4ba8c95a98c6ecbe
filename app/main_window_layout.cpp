#include "app/main_window_layout.h"

#include "app/main_window_content.h"
#include "panes/pane_layout.h"
#include "support/display_scale.h"
#include "support/window_identifiers.h"

namespace qorvex {

namespace {

// The top strip: the frame around the pane buttons, the pane buttons and the
// confirm inside it, then the buttons right of it.
const PlacedControl topStripControls[] = {
    {PaneButtonFrame, {87, 0, 370, 60}}, {SizePaneButton, {117, 7, 50, 20}},
    {TPaneButton, {202, 7, 50, 20}},     {NPaneButton, {282, 7, 50, 20}},
    {MPaneButton, {362, 7, 50, 20}},     {ConfirmButton, {147, 36, 243, 20}},
    {StageButton, {550, 15, 75, 24}},    {EditionButton, {700, 15, 90, 24}},
    {NewCaseButton, {800, 15, 80, 24}},  {ExitButton, {896, 5, 57, 31}},
};

// Under the pane area, which reaches down to it.
const ControlPlace resultBoxPlace = {8, 454, 525, 71};

// The category summaries run to the client area's right edge, where the
// longest are cut and shown whole by their tooltips.
const int clientWidth = 988;
// The white band reaches this far below the result box, and the client
// area as far below the band.
const int marginBelowResultBox = 5;
const int marginBelowWhiteBand = 5;
// The band reaches a row and a half of the category list below the last
// row's top.
const int bandBelowLastCategoryRow = 30;

int bottomOf(const ControlPlace& place) {
    return place.y + place.height;
}

int larger(int a, int b) {
    return a > b ? a : b;
}

// One side of the window: its side at 96 DPI scaled, or the client area's
// side scaled in the frame of the DPI, whichever is longer.
int windowSide(int clientAt96, int frameAt96, int frameAtDpi, int dpi) {
    return larger(scaled(clientAt96 + frameAt96, dpi), scaled(clientAt96, dpi) + frameAtDpi);
}

}  // namespace

MainWindowLayout mainWindowLayout(const Edition& edition) {
    MainWindowLayout layout;
    size_t topStripCount = sizeof(topStripControls) / sizeof(topStripControls[0]);
    layout.controls.assign(topStripControls, topStripControls + topStripCount);
    PlacedControl resultBox = {ResultBoxControl, resultBoxPlace};
    layout.controls.push_back(resultBox);

    ControlPlace paneArea = {paneX, paneY, paneWidth, resultBoxPlace.y - paneY};
    layout.paneArea = paneArea;

    for (int row = 1; row <= edition.categoryRowCount; row++) {
        ControlPlace box = {categoryBoxX, categoryRowY(edition, row), checkBoxSize, checkBoxSize};
        layout.categoryBoxes.push_back(box);
    }
    int lastCategoryRowY = categoryRowY(edition, edition.categoryRowCount);

    layout.whiteBandTop = paneY;
    layout.whiteBandBottom =
        larger(bottomOf(resultBoxPlace) + marginBelowResultBox, lastCategoryRowY + bandBelowLastCategoryRow);
    layout.clientWidth = clientWidth;
    layout.clientHeight = layout.whiteBandBottom + marginBelowWhiteBand;
    return layout;
}

WindowSize mainWindowSize(const Edition& edition, int dpi, const NonClientFrame& frameAt96,
                          const NonClientFrame& frameAtDpi) {
    MainWindowLayout layout = mainWindowLayout(edition);
    WindowSize size = {windowSide(layout.clientWidth, frameAt96.width, frameAtDpi.width, dpi),
                       windowSide(layout.clientHeight, frameAt96.height, frameAtDpi.height, dpi)};
    return size;
}

ControlPlace controlPlace(const MainWindowLayout& layout, int id) {
    for (size_t i = 0; i < layout.controls.size(); i++)
        if (layout.controls[i].id == id) return layout.controls[i].place;
    ControlPlace none = {0, 0, 0, 0};
    return none;
}

}  // namespace qorvex
