#include "panes/pane_layout.h"

namespace qorvex {

namespace {

const int sizeRowYs[] = {70, 100, 130, 150, 170, 200, 220, 250, 280};
// The left column, then the right one from its top.
const int tRowYs[] = {10,  40,  60,  90,  120, 160, 180, 200, 230, 250, 280, 300,
                      330, 360, 160, 180, 200, 230, 250, 280, 300, 330, 360, 380};
const int eighthNRowYs[] = {20, 50, 80, 110, 140, 170, 190, 220, 240, 270, 290};
// The 9th's two mediastinal N2 rows where the 8th has one, and the rows
// below them lower.
const int ninthNRowYs[] = {20, 50, 80, 110, 140, 170, 190, 220, 240, 260, 290, 310};
const int mRowYs[] = {20, 60, 90, 120, 150, 180, 220, 260, 290};

template <size_t count>
RowPlaces placesOf(const int (&ys)[count]) {
    RowPlaces places = {ys, static_cast<int>(count)};
    return places;
}

}  // namespace

int rowPlace(const RowPlaces& places, int row) {
    if (places.count == 0) return unlistedRowStep * (row - 1);
    if (row <= places.count) return places.ys[row - 1];
    return places.ys[places.count - 1] + unlistedRowStep * (row - places.count);
}

RowPlaces descriptorRowPlaces(const Edition& edition, BoxGroup pane) {
    switch (pane) {
        case SizeBox: return placesOf(sizeRowYs);
        case TBox: return placesOf(tRowYs);
        case NBox: return &edition == &ninthEdition ? placesOf(ninthNRowYs) : placesOf(eighthNRowYs);
        case MBox: return placesOf(mRowYs);
        default: break;
    }
    RowPlaces none = {NULL, 0};
    return none;
}

}  // namespace qorvex
