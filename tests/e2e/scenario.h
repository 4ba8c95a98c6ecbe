// Scenarios of the end-to-end driver: each is a function run by name from
// the command line; failures are collected with the case they belong to and
// the screenshot taken at the first failure of each case.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/e2e/harness.h"

namespace e2e {

struct Context {
    std::string programPath;   // Windows path of Qorvex.exe
    std::string outputFolder;  // Windows path where failure screenshots go
    std::string outputShown;   // the same folder as the caller knows it
    std::string scenario;
    std::string currentCase;
    int failures = 0;
    bool screenshotTaken = false;
    // Set when the program did not start: the remaining cases are skipped.
    bool programBroken = false;
};

// Thrown to abandon the current case after a failure it cannot go on from.
struct CaseStop {};

void Note(const std::string& line);
void Fail(Context& context, const std::string& what);
bool Check(Context& context, bool ok, const std::string& what);
// Fails and abandons the case.
void Require(Context& context, bool ok, const std::string& what);
// The same, with the reason an operation gave: read once the operation, an
// argument of the same call, has run.
void Require(Context& context, bool ok, const std::string& what, const std::string& why);
// Byte-for-byte comparison of Shift-JIS texts; the output shows UTF-8.
bool CheckText(Context& context, const std::string& what, const std::string& expected,
               const std::string& actual);

// Runs one case: a failure that abandons it does not abandon the scenario.
void RunCase(Context& context, const std::string& name, const std::function<void()>& body);

struct Scenario {
    const char* name;
    void (*run)(Context& context);
};

// The scenarios, defined in the scenario files.
void RoadOfOneCase(Context& context);
void SizeMessages(Context& context);
void TMessages(Context& context);
void NMMessages(Context& context);
void StageMessages(Context& context);
void StageWindow(Context& context);
void Panes(Context& context);
void CommandLine(Context& context);
void SecondStart(Context& context);
void TenCopies(Context& context);
void ScreenPixels(Context& context);
void LongUse(Context& context);
void ClipboardHeld(Context& context);
void ClipboardOutsideJapaneseLocale(Context& context);
void EditionSwitch(Context& context);
void EditionStart(Context& context);
void NinthEdition(Context& context);
void NinthStageWindow(Context& context);
void ForeignGuard(Context& context);
void StartFailure(Context& context);
void TrustworthyResult(Context& context);
void NewCase(Context& context);
void LabelTips(Context& context);
void StageWindowNarrowScreen(Context& context);
void StageWindowWideScreen(Context& context);
void MinimiseButton(Context& context);
void HighDpi(Context& context);
void Keyboard(Context& context);
void WhatIsPasted(Context& context);
void AccessibleNames(Context& context);
void AccessibleNamesOutsideJapaneseLocale(Context& context);
void ResultFile(Context& context);
void CallerExample(Context& context);

}  // namespace e2e
