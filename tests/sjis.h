// Shows Shift-JIS texts of the program as UTF-8 in test failures.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/text.h"

namespace qorvex {

// The text converted from code page 932 to UTF-8; bytes that do not convert
// are shown as \xNN.
std::string toUtf8(const Text& text);

// Byte-for-byte equality; a failure shows both texts in UTF-8 and, when they
// look alike, their bytes.
::testing::AssertionResult textsEqual(const char* expectedExpression, const char* actualExpression,
                                      const Text& expected, const Text& actual);

}  // namespace qorvex

#define EXPECT_TEXT_EQ(expected, actual) EXPECT_PRED_FORMAT2(::qorvex::textsEqual, expected, actual)
#define ASSERT_TEXT_EQ(expected, actual) ASSERT_PRED_FORMAT2(::qorvex::textsEqual, expected, actual)
