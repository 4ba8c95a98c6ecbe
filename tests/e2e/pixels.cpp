// What the screen shows: the red "**" beside the highest category of a
// group, black labels on white, and the stage window's marks, and that a
// repaint of any part of a window shows them again.
#include <cstdio>

#include "tests/e2e/screen_pixels.h"

namespace e2e {

static std::string Counts(const Pixels& pixels) {
    char text[160];
    snprintf(text, sizeof text, "red %d, magenta %d, black %d, white %d of %d", CountPixels(pixels, IsRed),
             CountPixels(pixels, IsMagenta), CountPixels(pixels, IsBlack), CountPixels(pixels, IsWhite),
             pixels.width * pixels.height);
    return text;
}

static bool Capture(HWND window, const Area& area, Pixels& pixels) {
    POINT corner = ClientToScreenPoint(window, area.x, area.y);
    RECT rect = {corner.x, corner.y, corner.x + area.width, corner.y + area.height};
    return CaptureScreen(rect, pixels);
}

// Wine puts a window's drawing on the screen when the program next waits
// for messages, which a loaded machine may put off for a while.
static const DWORD paintBound = 10000;

void ExpectColour(Context& context, HWND window, const Area& area, bool (*wanted)(COLORREF), int atLeast,
                  bool (*forbidden)(COLORREF), const char* colourName) {
    Pixels pixels;
    DWORD start = GetTickCount();
    for (;;) {
        bool captured = Capture(window, area, pixels);
        bool enough = captured && CountPixels(pixels, wanted) >= atLeast;
        bool clean = captured && (forbidden == nullptr || CountPixels(pixels, forbidden) == 0);
        if (enough && clean) {
            return;
        }
        if (GetTickCount() - start > paintBound) {
            Fail(context, std::string(area.what) + " at (" + std::to_string(area.x) + "," +
                              std::to_string(area.y) + "): wanted at least " + std::to_string(atLeast) + " " +
                              colourName + " pixels" + (forbidden != nullptr ? " and no others" : "") +
                              "; seen " + (captured ? Counts(pixels) : "no capture"));
            return;
        }
        Pause(50);
    }
}

void ExpectNone(Context& context, HWND window, const Area& area, bool (*forbidden)(COLORREF),
                const char* colourName) {
    Pixels pixels;
    DWORD start = GetTickCount();
    for (;;) {
        bool captured = Capture(window, area, pixels);
        if (captured && CountPixels(pixels, forbidden) == 0) {
            return;
        }
        if (GetTickCount() - start > paintBound) {
            Fail(context, std::string(area.what) + ": no " + colourName + " pixels wanted; seen " +
                              (captured ? Counts(pixels) : "no capture"));
            return;
        }
        Pause(50);
    }
}

// Smoothed text edges are grey: between black and white in equal parts.
static bool IsGreyEdge(COLORREF c) {
    return GetRValue(c) == GetGValue(c) && GetGValue(c) == GetBValue(c);
}

bool IsNotBlackOrWhite(COLORREF c) {
    return !IsBlack(c) && !IsWhite(c) && !IsGreyEdge(c);
}

// The class brush of the main window, where the system erased it.
static bool IsBackground(COLORREF c) {
    return c == GetSysColor(COLOR_BTNFACE);
}

// A repaint of the whole window and its children, the erasing included,
// handled before the call returns.
static void RepaintWhole(Context& context, HWND window, const char* what) {
    Require(context,
            RedrawWindow(window, nullptr, nullptr,
                         RDW_ERASE | RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN) != 0,
            std::string("RedrawWindow of ") + what + " failed");
}

// The area's pixels, captured once the window has had time to paint.
static Pixels Snapshot(Context& context, HWND window, const Area& area) {
    Pause(200);
    Pixels pixels;
    Require(context, Capture(window, area, pixels), std::string(area.what) + ": no capture");
    return pixels;
}

// Every pixel of the area as it was before; the first that differs is named.
static void ExpectSamePixels(Context& context, HWND window, const Area& area, const Pixels& before) {
    Pixels after = Snapshot(context, window, area);
    for (int y = 0; y < before.height; y++) {
        for (int x = 0; x < before.width; x++) {
            if (before.at(x, y) == after.at(x, y)) continue;
            char seen[120];
            snprintf(seen, sizeof seen,
                     " at (%d,%d) was 0x%06lX, is 0x%06lX after the repaint; before: ", area.x + x,
                     area.y + y, static_cast<unsigned long>(before.at(x, y)),
                     static_cast<unsigned long>(after.at(x, y)));
            Fail(context, std::string(area.what) + seen + Counts(before) + "; after: " + Counts(after));
            return;
        }
    }
}

static Area Mark(int row) {
    return {"mark column beside a category", 580, CategoryY(8, row), 18, 14};
}

// The stage window's cells, row r of the stage table at y = 18 r - 8.
static Area StageCell(const char* what, int x, int row, int width) {
    return {what, x, 18 * row - 8, width, 14};
}

// A cell of a found row: magenta, and no red left from a match mark.
static void ExpectFound(Context& context, HWND stage, const char* what, int x, int row, int width,
                        int atLeast) {
    ExpectColour(context, stage, StageCell(what, x, row, width), IsMagenta, atLeast, IsRed, "magenta");
}

// The driver paints a window's client area white, as an uncovering without
// composition leaves it, so that only a repaint can bring its texts back.
static void WipeClientArea(Context& context, HWND window) {
    HDC dc = GetDC(window);
    Require(context, dc != nullptr, "no drawing context of the window for the driver");
    RECT client;
    GetClientRect(window, &client);
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    GdiFlush();
    ReleaseDC(window, dc);
}

// A repaint of the stage window, the erasing included, handled before the
// call returns.
static void Repaint(Context& context, HWND window) {
    Require(context, RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW) != 0,
            "RedrawWindow of the stage window failed");
}

// The rows of the 8th's published stage list that the road's T1b N0 M0
// marks: the one found, the other M0 rows of T1b and of N0, the M0 rows of
// neither, and the row of TX N0 M0, which it does not find.
struct RoadRows {
    int found;
    std::vector<int> tMatches;
    std::vector<int> nMatches;
    std::vector<int> noMatch;
    int occult;
};

static RoadRows RoadRowsOfTheStageList() {
    typedef const qorvex::PublishedStageRow& Row;
    RoadRows rows;
    rows.found = qorvex::publishedStageRow(qorvex::publishedEighthEdition, "T1b", "N0", "M0");
    rows.tMatches = PublishedStageRows(8, [](Row row) {
        return IsCategory(row.m, "M0") && IsCategory(row.t, "T1b") && !IsCategory(row.n, "N0");
    });
    rows.nMatches = PublishedStageRows(8, [](Row row) {
        return IsCategory(row.m, "M0") && IsCategory(row.n, "N0") && !IsCategory(row.t, "T1b");
    });
    rows.noMatch = PublishedStageRows(8, [](Row row) {
        return IsCategory(row.m, "M0") && !IsCategory(row.t, "T1b") && !IsCategory(row.n, "N0");
    });
    rows.occult = qorvex::publishedStageRow(qorvex::publishedEighthEdition, "TX", "N0", "M0");
    return rows;
}

// The marks of T1b N0 M0 and none of TX N0 M0.
static void ExpectMarksOfTheRoad(Context& context, HWND stage, const char* when) {
    const RoadRows road = RoadRowsOfTheStageList();
    Require(context, road.found != 0 && !road.tMatches.empty() && road.occult != 0,
            "the published 8th edition stages T1b N0 M0 and TX N0 M0 and lists T1b in more rows");
    std::string found = "found row " + std::to_string(road.found) + " " + when;
    ExpectFound(context, stage, found.c_str(), 32, road.found, 70, 20);
    std::string match = "T1b cell of row " + std::to_string(road.tMatches.front()) + " " + when;
    ExpectColour(context, stage, StageCell(match.c_str(), 120, road.tMatches.front(), 40), IsRed, 6,
                 IsMagenta, "red");
    std::string notFound = "mark column of row " + std::to_string(road.occult) + " " + when;
    ExpectNone(context, stage, StageCell(notFound.c_str(), 32, road.occult, 16), IsMagenta, "magenta");
}

void ScreenPixels(Context& context) {
    RunCase(context, "marks beside the categories", [&] {
        Qorvex qorvex;
        Start(context, qorvex, "");
        ConfirmRoadSizes(context, qorvex);
        ExpectColour(context, qorvex.main, Mark(CategoryRow("T1b")), IsRed, 6, nullptr, "red");
        for (int row = 1; row <= 12; ++row) {
            if (row != CategoryRow("T1b")) {
                ExpectNone(context, qorvex.main, Mark(row), IsRed, "red");
            }
        }
        ConfirmPaneTicks(context, qorvex, 'N', "303 310", "the N confirm");
        ExpectColour(context, qorvex.main, Mark(CategoryRow("N3")), IsRed, 6, nullptr, "red");
        for (const char* name : {"N0", "N1", "N2"}) {
            ExpectNone(context, qorvex.main, Mark(CategoryRow(name)), IsRed, "red");
        }
        ExpectColour(context, qorvex.main, Mark(CategoryRow("T1b")), IsRed, 6, nullptr, "red");
        ConfirmPaneTicks(context, qorvex, 'M', "402 408", "the M confirm");
        ExpectColour(context, qorvex.main, Mark(CategoryRow("M1c")), IsRed, 6, nullptr, "red");
        ExpectNone(context, qorvex.main, Mark(CategoryRow("M1a")), IsRed, "red");
        ExpectNone(context, qorvex.main, Mark(CategoryRow("M0")), IsRed, "red");
    });

    RunCase(context, "an erased mark comes back, the labels are drawn again", [&] {
        Qorvex qorvex;
        Start(context, qorvex, "");
        ShowPane(context, qorvex, 'N');
        TickCodes(context, qorvex, "");
        PressExpecting(context, qorvex, ConfirmButton,
                       {{"未チェック", "N0 を設定します", "OK", "none", IDOK}}, "the N confirm");
        ShowPane(context, qorvex, 'S');
        ConfirmRoadSizes(context, qorvex);
        ExpectColour(context, qorvex.main, Mark(CategoryRow("T1b")), IsRed, 6, nullptr, "red");
        ExpectColour(context, qorvex.main, Mark(CategoryRow("N0")), IsRed, 6, nullptr, "red");
        // Wine keeps each window's pixels, as a compositing Windows does, so
        // covering and uncovering repaints nothing; the system erasing that
        // part of the window is what an uncovering does without composition.
        RECT part = {560, 150, 760, 210};
        InvalidateRect(qorvex.main, &part, TRUE);
        // The window paints the mark again from the case, on the white band.
        ExpectColour(context, qorvex.main, Mark(CategoryRow("T1b")), IsRed, 6, IsBackground, "red");
        ExpectColour(context, qorvex.main, {"mark column below the mark of T1b", 582, 196, 14, 4}, IsWhite,
                     56, nullptr, "white");
        ExpectColour(context, qorvex.main, {"label T1b drawn again", 600, 180, 18, 14}, IsBlack, 8,
                     IsBackground, "black");
        ExpectNone(context, qorvex.main, {"the repainted part", 560, 150, 70, 60}, IsBackground,
                   "button-face");
        for (const char* name : {"T1", "T1c", "T2"}) {
            ExpectNone(context, qorvex.main, Mark(CategoryRow(name)), IsRed, "red");
        }
        ExpectColour(context, qorvex.main, Mark(CategoryRow("N0")), IsRed, 6, nullptr, "red");
    });

    RunCase(context, "the frame of the pane buttons is button face inside", [&] {
        Qorvex qorvex;
        Start(context, qorvex, "");
        // Between the frame's left edge and the first pane button, and
        // between the pane buttons and the confirm button: the frame paints
        // only its edge, so the main window's background must show there,
        // after a wipe and a whole repaint too.
        const Area insideFrame[] = {{"inside the frame, left of サイズ", 92, 10, 20, 40},
                                    {"inside the frame, under the pane buttons", 170, 28, 30, 7}};
        for (int pass = 0; pass < 2; ++pass) {
            for (const Area& area : insideFrame) {
                ExpectColour(context, qorvex.main, area, IsBackground, area.width * area.height, nullptr,
                             "button-face");
            }
            WipeClientArea(context, qorvex.main);
            RepaintWhole(context, qorvex.main, "the main window");
        }
    });

    RunCase(context, "labels black on white", [&] {
        Qorvex qorvex;
        Start(context, qorvex, "");
        // The summaries of the category rows, the size pane's labels and the
        // N pane's labels; the band between them is white.
        ExpectColour(context, qorvex.main, {"summary of N0", 650, 350, 30, 14}, IsBlack, 10,
                     IsNotBlackOrWhite, "black");
        ExpectColour(context, qorvex.main, {"summary of T1c", 650, 200, 120, 14}, IsBlack, 30,
                     IsNotBlackOrWhite, "black");
        ExpectColour(context, qorvex.main, {"label of M1a", 600, 460, 24, 14}, IsBlack, 8, IsNotBlackOrWhite,
                     "black");
        HWND pane = Pane(context, qorvex);
        ExpectColour(context, pane, {"size pane label of row 104", 150, 150, 120, 14}, IsBlack, 30,
                     IsNotBlackOrWhite, "black");
        ExpectColour(context, pane, {"size pane between the rows", 150, 85, 200, 10}, IsWhite, 2000, nullptr,
                     "white");
        ShowPane(context, qorvex, 'N');
        ExpectColour(context, Pane(context, qorvex), {"N pane label of N0", 150, 50, 120, 14}, IsBlack, 30,
                     IsNotBlackOrWhite, "black");
        ShowPane(context, qorvex, 'T');
        ExpectColour(context, Pane(context, qorvex), {"T pane label of row 215", 300, 160, 120, 14}, IsBlack,
                     30, IsNotBlackOrWhite, "black");
    });

    RunCase(context, "stage window marks of T1b N0 M0", [&] {
        Qorvex qorvex;
        Start(context, qorvex, "");
        ConfirmRoadSizes(context, qorvex);
        PressExpecting(context, qorvex, StageButton, {}, "Stage　表示");
        HWND stage = qorvex.stage;
        // The published row of T1b N0 M0 is found; the other M0 rows of T1b
        // match by their T cell, those of N0 by their N cell.
        const RoadRows road = RoadRowsOfTheStageList();
        const std::string foundRow = "found row " + std::to_string(road.found);
        ExpectFound(context, stage, (foundRow + ", mark and label").c_str(), 32, road.found, 70, 20);
        ExpectFound(context, stage, (foundRow + ", T cell").c_str(), 120, road.found, 40, 8);
        ExpectFound(context, stage, (foundRow + ", N cell").c_str(), 170, road.found, 40, 8);
        ExpectFound(context, stage, (foundRow + ", M cell").c_str(), 220, road.found, 40, 8);
        for (int row : road.tMatches) {
            ExpectColour(context, stage, StageCell("T1b cell", 120, row, 40), IsRed, 6, IsMagenta, "red");
        }
        for (int row : road.nMatches) {
            ExpectColour(context, stage, StageCell("N0 cell", 170, row, 40), IsRed, 6, IsMagenta, "red");
        }
        // Rows that match nothing stay black.
        for (int row : road.noMatch) {
            ExpectColour(context, stage, StageCell("cells of a row without a match", 120, row, 90), IsBlack,
                         10, IsNotBlackOrWhite, "black");
        }
        ExpectNone(context, stage,
                   StageCell("mark column of the row below the found one", 32, road.found + 1, 16), IsMagenta,
                   "magenta");
    });

    // Only the Stage command writes the result box and the clipboard: the
    // user may have copied a patient's ID or edited the result since.
    RunCase(context, "a repaint draws the marks again and leaves the clipboard and the result box", [&] {
        Qorvex qorvex;
        Start(context, qorvex, "");
        ConfirmRoadSizes(context, qorvex);
        PressExpecting(context, qorvex, StageButton, {}, "Stage　表示");
        HWND stage = qorvex.stage;
        ExpectMarksOfTheRoad(context, stage, "after Stage");
        std::string why;
        Require(context, WriteClipboardText("ID 0012345", why), "", why);
        HWND resultBox = Control(context, qorvex, ResultBoxControl);
        Require(context, SetText(resultBox, "edited by the user"), "editing the result box");

        WipeClientArea(context, stage);
        ExpectNone(context, stage, {"the wiped stage window", 0, 0, 290, 636}, IsMagenta, "magenta");
        Repaint(context, stage);
        ExpectMarksOfTheRoad(context, stage, "after the repaint");
        // The label of the first group that the road matches nowhere.
        const RoadRows road = RoadRowsOfTheStageList();
        int unmatchedLabel = 0;
        for (int row : road.noMatch) {
            const qorvex::PublishedStageRow* rows = qorvex::publishedEighthEdition.stageRows;
            if (unmatchedLabel == 0 && row > 1 && std::string(rows[row - 1].stage) != rows[row - 2].stage) {
                unmatchedLabel = row;
            }
        }
        Require(context, unmatchedLabel != 0, "the road matches some row of every published group");
        ExpectColour(context, stage, StageCell("list drawn again, a stage label", 50, unmatchedLabel, 50),
                     IsBlack, 10, IsNotBlackOrWhite, "black");
        CheckText(context, "clipboard after the repaint", "ID 0012345", Clipboard(context));
        CheckText(context, "result box after the repaint", "edited by the user", ResultText(context, qorvex));

        // Once the case changes, the stage shown is no longer its own: the
        // window goes, and a refused command stages nothing. Shown again by
        // force and painted, it marks no stage and copies nothing.
        SetCategories(context, qorvex, "N0 M0");
        Check(context, !IsWindowVisible(stage), "the stage window still shows after the T boxes went");
        PressExpecting(context, qorvex, StageButton,
                       {{"Ｔ 項目", "Ｔ項目　のチェックをして下さい", "OK", "question", IDOK}},
                       "Stage without T");
        Require(context, WriteClipboardText("ID 0067890", why), "", why);
        ShowWindow(stage, SW_SHOWNOACTIVATE);
        SetWindowPos(stage, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        WipeClientArea(context, stage);
        Repaint(context, stage);
        ExpectNone(context, stage, {"the stage window after a refused command", 0, 0, 290, 636}, IsMagenta,
                   "magenta");
        CheckText(context, "clipboard after the second repaint", "ID 0067890", Clipboard(context));
        CheckText(context, "result box after the second repaint", "stage: ", ResultText(context, qorvex));
    });

    // A repaint of everything of both windows, as restoring them or
    // uncovering them without composition asks for, shows every mark and
    // colour as it was.
    RunCase(context, "a whole repaint of both windows shows every mark and colour again", [&] {
        Qorvex qorvex;
        Start(context, qorvex, "");
        ConfirmRoadSizes(context, qorvex);
        ConfirmPaneTicks(context, qorvex, 'N', "303 310", "the N confirm");
        ConfirmPaneTicks(context, qorvex, 'M', "402", "the M confirm");
        SetCategories(context, qorvex, "T1b N0 M0");
        PressExpecting(context, qorvex, StageButton, {}, "Stage　表示");
        HWND stage = qorvex.stage;
        ExpectFound(context, stage, "found row of T1b N0 M0", 32, RoadRowsOfTheStageList().found, 70, 20);
        ExpectColour(context, qorvex.main, Mark(CategoryRow("T1b")), IsRed, 6, nullptr, "red");
        ExpectColour(context, qorvex.main, Mark(CategoryRow("N3")), IsRed, 6, nullptr, "red");
        ExpectColour(context, qorvex.main, Mark(CategoryRow("M1a")), IsRed, 6, nullptr, "red");

        const Area band = {"the white band with the category rows and marks", 560, 60, 420, 465};
        const Area list = {"the stage window's list", 0, 0, 290, 636};
        Pixels bandBefore = Snapshot(context, qorvex.main, band);
        Pixels listBefore = Snapshot(context, stage, list);
        Check(context,
              CountPixels(bandBefore, IsRed) > 0 && CountPixels(listBefore, IsMagenta) > 0 &&
                  CountPixels(listBefore, IsRed) > 0,
              "marks and colours before the repaint: band " + Counts(bandBefore) + "; list " +
                  Counts(listBefore));

        RepaintWhole(context, qorvex.main, "the main window");
        RepaintWhole(context, stage, "the stage window");
        ExpectSamePixels(context, qorvex.main, band, bandBefore);
        ExpectSamePixels(context, stage, list, listBefore);

        // The same after the driver wipes both, as an uncovering without
        // composition leaves them.
        WipeClientArea(context, qorvex.main);
        WipeClientArea(context, stage);
        RepaintWhole(context, qorvex.main, "the main window");
        RepaintWhole(context, stage, "the stage window");
        ExpectSamePixels(context, qorvex.main, band, bandBefore);
        ExpectSamePixels(context, stage, list, listBefore);
    });

    RunCase(context, "stage window marks of M1c", [&] {
        Qorvex qorvex;
        Start(context, qorvex, "");
        SetCategories(context, qorvex, "T1 N0 M1c");
        PressExpecting(context, qorvex, StageButton, {}, "Stage　表示");
        HWND stage = qorvex.stage;
        ExpectFound(context, stage, "found row 35, mark and label", 35, 35, 70, 20);
        ExpectFound(context, stage, "found row 35, M cell", 220, 35, 40, 8);
        ExpectNone(context, stage, {"the whole list", 0, 0, 290, 636}, IsRed, "red");
    });
}

}  // namespace e2e
