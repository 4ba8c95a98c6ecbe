// The version of Qorvex, in one place: the version resource, the build and
// the release package all read it from here.
#pragma once

#define QORVEX_VERSION_MAJOR 1
#define QORVEX_VERSION_MINOR 2
#define QORVEX_VERSION_PATCH 1
// The fourth number of the version resource; the release package leaves it out.
#define QORVEX_VERSION_BUILD 0

#define QORVEX_VERSION_STRINGIFY_(x) #x
#define QORVEX_VERSION_STRINGIFY(x) QORVEX_VERSION_STRINGIFY_(x)
// "1.2.1.0", as the version resource writes its texts.
#define QORVEX_VERSION_TEXT   \
    QORVEX_VERSION_STRINGIFY( \
        QORVEX_VERSION_MAJOR.QORVEX_VERSION_MINOR.QORVEX_VERSION_PATCH.QORVEX_VERSION_BUILD)
// The main window's title, "Qorvex ver1.2".
#define QORVEX_WINDOW_TITLE \
    "Qorvex ver" QORVEX_VERSION_STRINGIFY(QORVEX_VERSION_MAJOR.QORVEX_VERSION_MINOR)
