#include <gtest/gtest.h>

#include <string>

#include "app/version.h"

namespace {

// Calling programs find the main window by its title, so a release that only
// mends keeps it; the version itself is read from the version resource.
TEST(Version, MainWindowTitleStaysQorvexVer12) {
    EXPECT_EQ(std::string("Qorvex ver1.2"), QORVEX_WINDOW_TITLE);
}

}  // namespace
