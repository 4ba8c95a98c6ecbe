/*
 * Scales in 64-bit whole numbers, so the product cannot overflow; at 144 DPI, 5 becomes 7.5, then
 * 8.
 */
#include "support/display_scale.h"

namespace qorvex {

int scaled(int value, int dpi) {
    long long product = static_cast<long long>(value) * dpi;
    long long half = designDpi / 2;
    long long rounded = product >= 0 ? (product + half) / designDpi : -((-product + half) / designDpi);
    return static_cast<int>(rounded);
}

}  // namespace qorvex
