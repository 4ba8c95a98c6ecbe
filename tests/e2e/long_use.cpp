// Long use: 2,000 pane switches, 500 confirm and Stage cycles and 110
// edition switches leave the program's GDI and USER objects, handles and
// memory where they were, give or take a small constant.
#include <cstdio>

#include "tests/e2e/qorvex_screen.h"

namespace e2e {

// What the counts may grow by over a whole run: allocator and cache slack,
// far below one object per switch or cycle.
static const long gdiSlack = 16;
static const long userSlack = 2;
static const long handleSlack = 16;
// Memory may grow by this much in a batch. It can also rise once by more,
// at a time no test can choose: the working set (the resident pages) counts
// pages of mapped files and shared memory too, which come and go with the
// state of the machine, not with the program's steps (once, in a fresh
// clone, 2.4 MiB in the first batch of edition switches and nothing in the
// second). A leak grows in every batch, so memory fails only when it grows
// by more in both.
static const unsigned long long memorySlack = 512ull << 10;

static ResourceCounts Measure(Context& context, const Qorvex& qorvex) {
    ResourceCounts counts;
    std::string why;
    Require(context, ReadResourceCounts(qorvex.process, counts, why), "reading the counts: ", why);
    return counts;
}

static void Show(const char* when, const ResourceCounts& counts) {
    char line[200];
    snprintf(line, sizeof line,
             "     %-28s GDI %ld, USER %ld, handles %ld, working set %llu KiB, private %llu KiB", when,
             counts.gdiObjects, counts.userObjects, counts.handles, counts.workingSet >> 10,
             counts.privateBytes >> 10);
    Note(line);
}

static unsigned long long Growth(unsigned long long from, unsigned long long to) {
    return to > from ? to - from : 0;
}

static void ExpectMemoryNotGrowing(Context& context, const char* what, unsigned long long before,
                                   unsigned long long middle, unsigned long long after) {
    Check(context, Growth(before, middle) <= memorySlack || Growth(middle, after) <= memorySlack,
          std::string(what) + " grew by more than " + std::to_string(memorySlack >> 10) +
              " KiB in both batches: from " + std::to_string(before >> 10) + " KiB to " +
              std::to_string(middle >> 10) + " KiB to " + std::to_string(after >> 10) + " KiB");
}

static void ExpectNoGrowth(Context& context, const ResourceCounts& before, const ResourceCounts& middle,
                           const ResourceCounts& after) {
    Check(context, after.gdiObjects <= before.gdiObjects + gdiSlack,
          "GDI objects grew from " + std::to_string(before.gdiObjects) + " to " +
              std::to_string(after.gdiObjects));
    Check(context, after.userObjects <= before.userObjects + userSlack,
          "USER objects grew from " + std::to_string(before.userObjects) + " to " +
              std::to_string(after.userObjects));
    Check(context, after.handles <= before.handles + handleSlack,
          "handles grew from " + std::to_string(before.handles) + " to " + std::to_string(after.handles));
    ExpectMemoryNotGrowing(context, "private bytes", before.privateBytes, middle.privateBytes,
                           after.privateBytes);
    ExpectMemoryNotGrowing(context, "the working set", before.workingSet, middle.workingSet,
                           after.workingSet);
}

static void PressPlainly(Context& context, const Qorvex& qorvex, int id, int step) {
    PressResult result = Press(qorvex.process.info.dwProcessId, Control(context, qorvex, id), {});
    Require(context, result.returned && result.problem.empty(),
            "step " + std::to_string(step) + ", control " + std::to_string(id) + ": " + result.problem);
}

static const int paneButtons[] = {SizePaneButton, TPaneButton, NPaneButton, MPaneButton};
static const char paneNames[] = {'S', 'T', 'N', 'M'};

static void SwitchPanes(Context& context, const Qorvex& qorvex, int switches) {
    for (int step = 0; step < switches; ++step) {
        PressPlainly(context, qorvex, paneButtons[step % 4], step);
        if (step % 200 == 0) {
            Require(context, PaneShown(qorvex) == paneNames[step % 4],
                    "switch " + std::to_string(step) + " did not show its pane");
        }
    }
}

static void ConfirmAndStage(Context& context, const Qorvex& qorvex, int cycles) {
    for (int cycle = 0; cycle < cycles; ++cycle) {
        PressPlainly(context, qorvex, ConfirmButton, cycle);
        PressPlainly(context, qorvex, StageButton, cycle);
    }
}

// Each switch answers Yes: a new case in the other edition, whose category
// boxes and pane are made afresh.
static void SwitchEditions(Context& context, const Qorvex& qorvex, int switches) {
    for (int step = 0; step < switches; ++step) {
        PressResult result =
            Press(qorvex.process.info.dwProcessId, Control(context, qorvex, EditionButton), {IDYES});
        Require(context, result.returned && result.problem.empty() && result.boxes.size() == 1,
                "edition switch " + std::to_string(step) + ": " + std::to_string(result.boxes.size()) +
                    " message box(es); " + result.problem);
    }
}

// A warm-up, then twice "batch" more of the same steps: the counts after
// each, the time the two batches took, and no growth between the warm-up
// and the end (for memory: not in both batches).
static void RepeatWithoutGrowth(Context& context, const Qorvex& qorvex, const char* steps, int warmUp,
                                int batch, void (*repeat)(Context&, const Qorvex&, int)) {
    repeat(context, qorvex, warmUp);
    ResourceCounts before = Measure(context, qorvex);
    Note("     counted by: GDI " + before.gdiSource + "; USER " + before.userSource + "; handles " +
         before.handleSource + "; memory " + before.memorySource);
    Show(("after " + std::to_string(warmUp) + " " + steps).c_str(), before);
    DWORD start = GetTickCount();
    repeat(context, qorvex, batch);
    ResourceCounts middle = Measure(context, qorvex);
    Show(("after " + std::to_string(warmUp + batch) + " " + steps).c_str(), middle);
    repeat(context, qorvex, batch);
    ResourceCounts after = Measure(context, qorvex);
    Show(("after " + std::to_string(warmUp + 2 * batch) + " " + steps).c_str(), after);
    char seconds[32];
    snprintf(seconds, sizeof seconds, "%.1f s", (GetTickCount() - start) / 1000.0);
    Note("     " + std::to_string(2 * batch) + " " + steps + " took " + seconds);
    ExpectNoGrowth(context, before, middle, after);
}

void LongUse(Context& context) {
    RunCase(context, "2000 pane switches", [&] {
        Qorvex qorvex;
        Start(context, qorvex, "");
        RepeatWithoutGrowth(context, qorvex, "switches", 40, 1000, SwitchPanes);
        CloseAndCheckExit(context, qorvex);
    });

    RunCase(context, "500 confirm and Stage cycles", [&] {
        Qorvex qorvex;
        Start(context, qorvex, "");
        TypeSizes(context, qorvex, "12", "25");
        RepeatWithoutGrowth(context, qorvex, "cycles", 20, 250, ConfirmAndStage);
        std::string expected = FiveLines("stage： " + PublishedStage(8, "T1b", "N0", "M0") + " , T1b, N0, M0",
                                         "Size:充実成分径:12(mm)  ,全体径:25(mm)",
                                         "T: ", "N: 所属リンパ節転移なし ,", "M: 遠隔転移なし ,");
        CheckText(context, "result box after the cycles", expected, ResultText(context, qorvex));
        CloseAndCheckExit(context, qorvex);
    });

    RunCase(context, "110 edition switches", [&] {
        SavedEditionForgotten forgotten;
        Qorvex qorvex;
        Start(context, qorvex, "");
        // An even number of switches in all: back in the 8th.
        RepeatWithoutGrowth(context, qorvex, "edition switches", 10, 50, SwitchEditions);
        qorvex.edition = EditionShown(qorvex);
        Check(context, qorvex.edition == 8,
              "after 110 switches the button names the " + std::to_string(qorvex.edition) + "th edition");
        CheckText(context, "category boxes after the switches", "N0 M0", TickedCategories(context, qorvex));
        CloseAndCheckExit(context, qorvex);
    });
}

}  // namespace e2e
