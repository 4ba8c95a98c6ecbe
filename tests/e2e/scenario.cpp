/*
 * Runs the one scenario named on the command line and turns its checks into output lines and an
 * exit code. main fills a Context, starts a watchdog thread and calls the scenario, which passes
 * its cases to RunCase. Check, CheckText and Require all report through Fail, which counts in the
 * shared Context; RunCase takes each verdict and main the exit code from that count. Require
 * leaves a case by throwing CaseStop, which RunCase catches, so it belongs inside a case body.
 */
#include "tests/e2e/scenario.h"

#include <cstdio>
#include <cstring>

namespace e2e {

void Note(const std::string& line) {
    fprintf(stdout, "%s\n", line.c_str());
    // Watchdog ends the process with TerminateProcess, which does not flush stdio buffers; without
    // this the last lines could be lost.
    fflush(stdout);
}

static std::string FileSafe(const std::string& name) {
    std::string safe;
    for (char c : name) {
        // Compares with ASCII ranges, so the locale plays no part: "12 and 25 mm" becomes
        // "12_and_25_mm".
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
        safe += plain ? c : '_';
    }
    return safe;
}

void Fail(Context& context, const std::string& what) {
    ++context.failures;
    std::string where = context.scenario + (context.currentCase.empty() ? "" : " / " + context.currentCase);
    std::string line = "FAIL [" + where + "] " + what;
    if (!context.screenshotTaken) {
        // Set before the attempt, so a screenshot that cannot be saved is not tried again at the
        // case's next failure.
        context.screenshotTaken = true;
        // For example "e2e-road_of_one_case-12_and_25_mm_to_stage_IA2.bmp"; the case part is left
        // out when no case is running.
        std::string name = "e2e-" + FileSafe(context.scenario) +
                           (context.currentCase.empty() ? "" : "-" + FileSafe(context.currentCase)) + ".bmp";
        if (SaveScreenshot(context.outputFolder + "\\" + name)) {
            line += "\n     screenshot: " + context.outputShown + "/" + name;
        } else {
            line += "\n     (the screenshot " + name + " could not be saved)";
        }
    }
    Note(line);
}

bool Check(Context& context, bool ok, const std::string& what) {
    if (!ok) {
        Fail(context, what);
    }
    return ok;
}

void Require(Context& context, bool ok, const std::string& what) {
    if (!ok) {
        // Must come before the throw: RunCase catches CaseStop without counting it, so a throw
        // alone would let the case end as "ok".
        Fail(context, what);
        throw CaseStop();
    }
}

void Require(Context& context, bool ok, const std::string& what, const std::string& why) {
    Require(context, ok, what + why);
}

bool CheckText(Context& context, const std::string& what, const std::string& expected,
               const std::string& actual) {
    if (expected == actual) {
        return true;
    }
    // The bytes are printed as well because different texts can look the same on the screen.
    Fail(context, what + ":\n     expected \"" + Utf8(expected) + "\"\n     actual   \"" + Utf8(actual) +
                      "\"\n     expected bytes " + Hex(expected) + "\n     actual bytes   " + Hex(actual));
    return false;
}

void RunCase(Context& context, const std::string& name, const std::function<void()>& body) {
    context.currentCase = name;
    context.screenshotTaken = false;
    // The count runs on through the whole scenario, so a case is judged by its change: 3 before
    // and 3 after is "ok", 3 before and 5 after is "FAILED".
    int failuresBefore = context.failures;
    DWORD start = GetTickCount();
    if (context.programBroken) {
        context.screenshotTaken = true;  // nothing of this case is on the screen
        // A skipped case counts as a failure, so the scenario cannot pass with cases that never
        // ran.
        Fail(context, "skipped: the program did not start in an earlier case");
    } else {
        // Only CaseStop is caught; another exception leaves RunCase, and main has no handler for
        // it.
        try {
            body();
        } catch (const CaseStop&) {
        }
    }
    char timing[64];
    // Unsigned subtraction stays right when the tick count wraps: from 4294967000 to 500 is 796
    // ms, shown as 0.8 s.
    snprintf(timing, sizeof timing, " (%.1f s)", (GetTickCount() - start) / 1000.0);
    Note(std::string(context.failures == failuresBefore ? "ok   " : "FAILED ") + context.scenario + " / " +
         name + timing);
    // Failures reported between cases then carry the scenario name alone.
    context.currentCase.clear();
}

// main compares these names exactly, case included. A new scenario needs a row here and a
// declaration in scenario.h.
static const Scenario scenarios[] = {
    {"road_of_one_case", RoadOfOneCase},
    {"size_messages", SizeMessages},
    {"t_messages", TMessages},
    {"n_m_messages", NMMessages},
    {"stage_messages", StageMessages},
    {"stage_window", StageWindow},
    {"panes", Panes},
    {"command_line", CommandLine},
    {"second_start", SecondStart},
    {"ten_copies", TenCopies},
    {"pixels", ScreenPixels},
    {"long_use", LongUse},
    {"clipboard_held", ClipboardHeld},
    {"clipboard_outside_japanese_locale", ClipboardOutsideJapaneseLocale},
    {"edition_switch", EditionSwitch},
    {"edition_start", EditionStart},
    {"ninth_edition", NinthEdition},
    {"ninth_stage_window", NinthStageWindow},
    {"foreign_guard", ForeignGuard},
    {"start_failure", StartFailure},
    {"trustworthy_result", TrustworthyResult},
    {"new_case", NewCase},
    {"label_tips", LabelTips},
    {"stage_window_narrow_screen", StageWindowNarrowScreen},
    {"stage_window_wide_screen", StageWindowWideScreen},
    {"minimise_button", MinimiseButton},
    {"high_dpi", HighDpi},
    {"keyboard", Keyboard},
    {"what_is_pasted", WhatIsPasted},
    {"accessible_names", AccessibleNames},
    {"accessible_names_outside_japanese_locale", AccessibleNamesOutsideJapaneseLocale},
    {"result_file", ResultFile},
    {"caller_example", CallerExample},
};

// A scenario that overruns its time ends the driver, and with it (through
// the driver's job) every copy it started, before the test runner's limit
// (660 s). The longest scenario takes under two minutes on a loaded machine.
static const DWORD scenarioLimit = 600000;

static DWORD WINAPI Watchdog(LPVOID parameter) {
    // Sleeps the full limit whatever the scenario does; when main returns earlier, the process
    // exit ends this thread.
    Sleep(scenarioLimit);
    const Context& context = *static_cast<const Context*>(parameter);
    std::string name = "e2e-" + FileSafe(context.scenario) + "-overrun.bmp";
    SaveScreenshot(context.outputFolder + "\\" + name);
    Note("FAIL [" + context.scenario + (context.currentCase.empty() ? "" : " / " + context.currentCase) +
         "] the scenario ran longer than " + std::to_string(scenarioLimit / 1000) +
         " s\n     screenshot: " + context.outputShown + "/" + name);
    // Exit code 1 is the one main gives for failed checks, so an overrun counts as a failed
    // scenario.
    TerminateProcess(GetCurrentProcess(), 1);
    return 0;
}

}  // namespace e2e

// qorvex_e2e SCENARIO PROGRAM OUTPUT_FOLDER [OUTPUT_FOLDER_AS_SHOWN]
int main(int argc, char** argv) {
    // argc includes the program's own name, so 4 means three arguments. Exit code 2 marks a wrong
    // command line, apart from 1 for a failure.
    if (argc < 4) {
        fprintf(stderr, "usage: qorvex_e2e SCENARIO PATH_OF_QORVEX_EXE OUTPUT_FOLDER [FOLDER_AS_SHOWN]\n");
        return 2;
    }
    for (const e2e::Scenario& scenario : e2e::scenarios) {
        if (strcmp(scenario.name, argv[1]) != 0) {
            continue;
        }
        e2e::Context context;
        context.scenario = argv[1];
        context.programPath = argv[2];
        context.outputFolder = argv[3];
        context.outputShown = argc > 4 ? argv[4] : argv[3];
        // Checked before a scenario starts, so a wrong path gives one clear message.
        if (GetFileAttributesA(context.programPath.c_str()) == INVALID_FILE_ATTRIBUTES) {
            e2e::Note("FAIL [" + context.scenario + "] the program " + context.programPath +
                      " does not exist");
            return 1;
        }
        e2e::DriverWindow();
        // Closing the handle does not stop the thread. It reads context, a local of main, which
        // stays alive while main waits in scenario.run.
        CloseHandle(CreateThread(nullptr, 0, e2e::Watchdog, &context, 0, nullptr));
        DWORD start = GetTickCount();
        scenario.run(context);
        char summary[160];
        snprintf(summary, sizeof summary, "%s: %d failure(s) in %.1f s", scenario.name, context.failures,
                 (GetTickCount() - start) / 1000.0);
        e2e::Note(summary);
        return context.failures == 0 ? 0 : 1;
    }
    fprintf(stderr, "unknown scenario %s\n", argv[1]);
    return 2;
}
