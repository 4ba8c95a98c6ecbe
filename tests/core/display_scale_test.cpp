#include "support/display_scale.h"

#include <gtest/gtest.h>

namespace qorvex {
namespace {

// A place given at 96 DPI becomes the nearest whole pixel at the window's
// DPI, a half rounded away from zero, as Windows' MulDiv rounds.
TEST(DisplayScaleTest, ScalesToTheNearestPixel) {
    struct Case {
        int value;
        int dpi;
        int pixels;
    };
    const Case cases[] = {
        {994, 96, 994}, {994, 144, 1491}, {560, 144, 840}, {100, 144, 150}, {100, 120, 125},
        {12, 144, 18},  {7, 120, 9},      {1, 144, 2},     {3, 144, 5},     {-3, 144, -5},
        {-1, 120, -1},  {0, 144, 0},      {400, 192, 800},
    };
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); i++) {
        EXPECT_EQ(cases[i].pixels, scaled(cases[i].value, cases[i].dpi))
            << cases[i].value << " at " << cases[i].dpi << " DPI";
    }
}

}  // namespace
}  // namespace qorvex
