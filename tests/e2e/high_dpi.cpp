// The program at 150 % display scale (144 DPI): the manifest that makes it
// DPI-aware, the road of one case with the same result text as at 96 DPI,
// and every window laid out at 1.5 times its size: no control overlapping
// another, none outside its window, every caption and every painted label
// that fits at 96 DPI whole at 144, every label found on the screen beside
// its box; the main window's first place and the stage window's beside it,
// the size after a new case; and the move to a monitor of another DPI, with
// the tooltips following it.
#include <algorithm>
#include <string>
#include <vector>

#include "app/main_window_content.h"
#include "app/main_window_layout.h"
#include "panes/pane_content.h"
#include "panes/stage_window_content.h"
#include "staging/catalogue.h"
#include "tests/e2e/qorvex_screen.h"
#include "tests/e2e/screen_pixels.h"

namespace e2e {

namespace {

const int highDpi = 144;

// The stage window's client area at 96 DPI under Wine's default frame
// (3-pixel borders, a 22-pixel caption), of its 300 x 680.
const int stageClientWidthAt96 = 294;
const int stageClientHeightAt96 = 655;

// The main window's layout in the edition, at 96 DPI.
qorvex::MainWindowLayout LayoutOf(const qorvex::Edition& edition) {
    return qorvex::mainWindowLayout(edition);
}
const int mainClientWidthAt96 = LayoutOf(qorvex::eighthEdition).clientWidth;
const int mainClientHeightAt96 = LayoutOf(qorvex::eighthEdition).clientHeight;
const int ninthMainClientHeightAt96 = LayoutOf(qorvex::ninthEdition).clientHeight;
const int paneWidthAt96 = LayoutOf(qorvex::eighthEdition).paneArea.width;
const int paneHeightAt96 = LayoutOf(qorvex::eighthEdition).paneArea.height;

std::string Size(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

std::string Place(const RECT& rect) {
    return "(" + std::to_string(rect.left) + "," + std::to_string(rect.top) + ") " +
           Size(rect.right - rect.left, rect.bottom - rect.top);
}

// The client area is 1.5 times its size at 96 DPI, within 1 % (Wine does
// not scale the window borders).
void CheckScaledClient(Context& context, HWND window, const std::string& what, int widthAt96,
                       int heightAt96) {
    RECT client;
    GetClientRect(window, &client);
    int wantedWidth = widthAt96 * 3 / 2;
    int wantedHeight = heightAt96 * 3 / 2;
    Check(context,
          abs(client.right - wantedWidth) * 100 <= wantedWidth &&
              abs(client.bottom - wantedHeight) * 100 <= wantedHeight,
          what + " client area " + Size(client.right, client.bottom) + ", wanted about " +
              Size(wantedWidth, wantedHeight) + " (1.5 times " + Size(widthAt96, heightAt96) + ")");
}

// The main window's real client area, in the frame Wine gives it, holds the
// whole layout of its edition at the DPI: every control the layout places
// stands inside it, none clipped at its edge.
void CheckClientHoldsLayout(Context& context, HWND window, const std::string& what,
                            const qorvex::Edition& edition, int dpi) {
    RECT client;
    GetClientRect(window, &client);
    qorvex::MainWindowLayout layout = qorvex::mainWindowLayout(edition);
    int width = MulDiv(layout.clientWidth, dpi, 96);
    int height = MulDiv(layout.clientHeight, dpi, 96);
    Check(context, client.right >= width && client.bottom >= height,
          what + " client area " + Size(client.right, client.bottom) + ", smaller than its layout's " +
              Size(width, height) + " at " + std::to_string(dpi) + " DPI");
}

bool IsBoxLike(HWND control, LONG type) {
    return ClassOf(control) == "Button" && (GetWindowLongA(control, GWL_STYLE) & BS_TYPEMASK) == type;
}

// The text's extent in a font, and the font's character height (its cell
// less the internal leading above the glyphs).
SIZE TextExtent(const LOGFONTA& description, const std::string& text) {
    HFONT font = CreateFontIndirectA(&description);
    HDC dc = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, font);
    SIZE extent = {0, 0};
    GetTextExtentPoint32A(dc, text.data(), static_cast<int>(text.size()), &extent);
    TEXTMETRICA metrics;
    GetTextMetricsA(dc, &metrics);
    extent.cy = metrics.tmHeight - metrics.tmInternalLeading;
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    DeleteObject(font);
    return extent;
}

// The controls' font, "ＭＳ Ｐゴシック" 12 pixels high at 96 DPI, at the
// display's DPI. A font handle of another process cannot be selected here,
// so the driver makes the same font; InkHeight shows that the program's
// really is this large.
LOGFONTA ControlFont() {
    LOGFONTA description = {};
    description.lfHeight = -Scaled(12);
    description.lfCharSet = SHIFTJIS_CHARSET;
    lstrcpynA(description.lfFaceName, "ＭＳ Ｐゴシック", LF_FACESIZE);
    return description;
}

// The label font, 14 pixels high at 96 DPI, at a DPI.
LOGFONTA LabelFont(int dpi) {
    LOGFONTA description = {};
    description.lfHeight = MulDiv(14, dpi, 96);
    description.lfCharSet = DEFAULT_CHARSET;
    return description;
}

bool IsDark(COLORREF colour) {
    return GetRValue(colour) < 96 && GetGValue(colour) < 96 && GetBValue(colour) < 96;
}

// The height of the dark ink in the rectangle of the window's client area
// (the window may not have painted yet: waited for up to 10 s).
int InkHeight(HWND window, int x, int y, int width, int height) {
    POINT corner = ClientToScreenPoint(window, x, y);
    RECT rect = {corner.x, corner.y, corner.x + width, corner.y + height};
    DWORD start = GetTickCount();
    for (;;) {
        Pixels pixels;
        int top = -1;
        int bottom = -1;
        // Ink on a background: a capture of nothing but dark is no text.
        if (CaptureScreen(rect, pixels) && CountPixels(pixels, IsDark) * 2 < pixels.width * pixels.height) {
            for (int row = 0; row < pixels.height; ++row) {
                for (int column = 0; column < pixels.width; ++column) {
                    if (IsDark(pixels.at(column, row))) {
                        top = top < 0 ? row : top;
                        bottom = row;
                    }
                }
            }
        }
        if (top >= 0 || GetTickCount() - start > 10000) {
            return top < 0 ? 0 : bottom - top + 1;
        }
        Pause(50);
    }
}

// The glyphs of a font 12 (the controls') or 14 (the labels') pixels high
// at 96 DPI stand at most that high; at 144 DPI kanji stand higher. The
// rectangle, in the window's client area, holds that text and nothing else.
void CheckInkTallerThan(Context& context, HWND window, const std::string& what, int heightAt96,
                        const RECT& rect) {
    int ink = InkHeight(window, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    Check(context, ink > heightAt96,
          what + ": its glyphs stand " + std::to_string(ink) +
              " pixels high, no more than in the font of 96 DPI (" + std::to_string(heightAt96) + ")");
}

// Inside a push button's edge (3 pixels of it on each side), where its
// caption is drawn.
RECT InsideButtonEdge(HWND button) {
    RECT inside;
    GetClientRect(button, &inside);
    InflateRect(&inside, -3, -3);
    return inside;
}

// The band of a check box's row right of the box, where the window paints
// the box's label: from a few pixels right of the box, `width` long at 96
// DPI, as high as the box and a few pixels more for the glyphs' descent.
RECT RightOfBox(HWND box, int width, int dpi) {
    RECT place = RectInParent(box);
    RECT band = {place.right + MulDiv(4, dpi, 96), place.top, place.right + MulDiv(4 + width, dpi, 96),
                 place.bottom + MulDiv(2, dpi, 96)};
    return band;
}

// The check boxes of the main window's category column at the DPI, top
// first.
std::vector<HWND> CategoryBoxesAt(const Qorvex& qorvex, int dpi) {
    std::vector<HWND> boxes;
    for (HWND child : ChildWindows(qorvex.main, "")) {
        if (GetParent(child) == qorvex.main && IsBoxLike(child, BS_AUTOCHECKBOX) &&
            RectInParent(child).left == MulDiv(qorvex::categoryBoxX, dpi, 96)) {
            boxes.push_back(child);
        }
    }
    std::sort(boxes.begin(), boxes.end(),
              [](HWND a, HWND b) { return RectInParent(a).top < RectInParent(b).top; });
    return boxes;
}

// Every category row is painted beside its box, as the window paints it at
// the DPI: the category's name in the row's band left of the box, its
// summary right of it. Looked for on the screen, at the places the boxes
// stand, not where the driver works them out to be.
void CheckCategoryRowsBesideTheirBoxes(Context& context, const Qorvex& qorvex, int dpi,
                                       const std::string& what) {
    std::vector<HWND> boxes = CategoryBoxesAt(qorvex, dpi);
    Require(context, static_cast<int>(boxes.size()) == CategoryRowCount(qorvex.edition),
            what + ": " + std::to_string(boxes.size()) + " category boxes at x " +
                std::to_string(MulDiv(qorvex::categoryBoxX, dpi, 96)) + ", wanted " +
                std::to_string(CategoryRowCount(qorvex.edition)));
    int failuresBefore = context.failures;
    // One row found away from its box tells enough: the others are not
    // waited for as well.
    for (size_t i = 0; i < boxes.size() && context.failures == failuresBefore; ++i) {
        std::string row = CategoryName(qorvex, static_cast<int>(i) + 1);
        RECT box = RectInParent(boxes[i]);
        int bandHeight = box.bottom - box.top + MulDiv(2, dpi, 96);
        std::string nameWhat = what + ": the name of " + row + " left of its box";
        std::string summaryWhat = what + ": the summary of " + row + " right of its box";
        Area name = {nameWhat.c_str(), MulDiv(600, dpi, 96), box.top, box.left - MulDiv(600, dpi, 96),
                     bandHeight};
        ExpectColour(context, qorvex.main, name, IsBlack, 5, nullptr, "black");
        RECT right = RightOfBox(boxes[i], 40, dpi);
        Area summary = {summaryWhat.c_str(), right.left, right.top, right.right - right.left,
                        right.bottom - right.top};
        ExpectColour(context, qorvex.main, summary, IsBlack, 5, nullptr, "black");
    }
}

// Every visible child of the window lies inside its client area and
// overlaps no sibling, except the group box drawn around the pane buttons,
// which holds them whole; every caption of a button or a static shows whole
// in its control's font (a push button keeps 3 pixels of its edge free on
// each side).
void CheckChildren(Context& context, HWND parent, const std::string& what) {
    RECT client;
    GetClientRect(parent, &client);
    std::vector<HWND> children;
    for (HWND child : ChildWindows(parent, "")) {
        if (GetParent(child) == parent && IsWindowVisible(child)) {
            children.push_back(child);
        }
    }
    Require(context, !children.empty(), what + " has no visible control");
    for (size_t i = 0; i < children.size(); ++i) {
        RECT place = RectInParent(children[i]);
        RECT inside;
        IntersectRect(&inside, &place, &client);
        Check(context, EqualRect(&inside, &place) != FALSE,
              what + ": " + DescribeControl(children[i]) + " is not inside the client area " +
                  Size(client.right, client.bottom));
        for (size_t j = i + 1; j < children.size(); ++j) {
            RECT other = RectInParent(children[j]);
            RECT overlap;
            if (!IntersectRect(&overlap, &place, &other)) {
                continue;
            }
            bool nested = (IsBoxLike(children[i], BS_GROUPBOX) && EqualRect(&overlap, &other)) ||
                          (IsBoxLike(children[j], BS_GROUPBOX) && EqualRect(&overlap, &place));
            Check(context, nested,
                  what + ": " + DescribeControl(children[i]) + " overlaps " + DescribeControl(children[j]));
        }
        std::string text = TextOf(children[i]);
        bool caption = ClassOf(children[i]) == "Static" ||
                       (ClassOf(children[i]) == "Button" && !IsBoxLike(children[i], BS_GROUPBOX) &&
                        !IsBoxLike(children[i], BS_AUTOCHECKBOX));
        if (!caption || text.empty()) {
            continue;
        }
        RECT inner;
        GetClientRect(children[i], &inner);
        int edge = ClassOf(children[i]) == "Button" ? 3 : 0;
        SIZE extent = TextExtent(ControlFont(), text);
        // The font's character height may come out a pixel above the height
        // asked for (18 at 144 DPI gives 19 in Wine's IPA fonts).
        Check(context, extent.cx <= inner.right - 2 * edge && extent.cy <= inner.bottom - 2 * edge + 1,
              what + ": the caption of " + DescribeControl(children[i]) + " needs " +
                  Size(extent.cx, extent.cy) + ", the control has " +
                  Size(inner.right - 2 * edge, inner.bottom - 2 * edge));
    }
}

struct PaintedText {
    int x;
    int y;
    std::string text;
};

// Every label that fits in its window's client area at 96 DPI fits in the
// window's real client area at this DPI, at its place scaled.
void CheckLabelsFit(Context& context, HWND window, const std::string& what,
                    const std::vector<PaintedText>& texts, int widthAt96, int heightAt96) {
    RECT client;
    GetClientRect(window, &client);
    int checked = 0;
    for (const PaintedText& painted : texts) {
        SIZE at96 = TextExtent(LabelFont(96), painted.text);
        if (painted.x + at96.cx > widthAt96 || painted.y + at96.cy > heightAt96) {
            continue;  // cut at 96 DPI already: shown whole by its tooltip
        }
        ++checked;
        SIZE scaled = TextExtent(LabelFont(ScreenDpi()), painted.text);
        int right = Scaled(painted.x) + scaled.cx;
        int bottom = Scaled(painted.y) + scaled.cy;
        Check(context, right <= client.right && bottom <= client.bottom,
              what + ": the label \"" + Utf8(painted.text) + "\" ends at (" + std::to_string(right) + "," +
                  std::to_string(bottom) + "), outside the client area " + Size(client.right, client.bottom));
    }
    Check(context, checked > 0, what + ": no label fits at 96 DPI");
}

std::vector<PaintedText> Painted(const std::vector<qorvex::Label>& labels) {
    std::vector<PaintedText> texts;
    for (const qorvex::Label& label : labels) {
        texts.push_back({label.x, label.y, label.text});
    }
    return texts;
}

std::vector<PaintedText> Painted(const std::vector<qorvex::ColouredText>& coloured) {
    std::vector<PaintedText> texts;
    for (const qorvex::ColouredText& text : coloured) {
        texts.push_back({text.x, text.y, text.text});
    }
    return texts;
}

// The pane on show, its children and its labels, and the main window's
// children around it.
void CheckPaneLaidOut(Context& context, const Qorvex& qorvex, const qorvex::Staging& staging, char pane) {
    std::string what = std::string("pane ") + pane;
    HWND window = Pane(context, qorvex);
    CheckChildren(context, window, what);
    qorvex::Pane kind = pane == 'S'   ? qorvex::SizePane
                        : pane == 'T' ? qorvex::TPane
                        : pane == 'N' ? qorvex::NPane
                                      : qorvex::MPane;
    CheckLabelsFit(context, window, what, Painted(qorvex::paneLabels(staging, kind)), paneWidthAt96,
                   paneHeightAt96);
    // Each label painted beside its box, where the box stands; the first
    // one missing tells enough.
    int failuresBefore = context.failures;
    for (HWND box : ChildWindows(window, "")) {
        if (context.failures != failuresBefore) {
            break;
        }
        if (GetParent(box) != window || !IsBoxLike(box, BS_AUTOCHECKBOX)) {
            continue;
        }
        RECT right = RightOfBox(box, 40, highDpi);
        std::string labelWhat = what + ": the label right of " + DescribeControl(box);
        Area label = {labelWhat.c_str(), right.left, right.top, right.right - right.left,
                      right.bottom - right.top};
        ExpectColour(context, window, label, IsBlack, 5, nullptr, "black");
    }
    CheckChildren(context, qorvex.main, "main window with " + what);
}

// A start puts the window's corner half an 800 x 600 window, scaled, left
// of and above the screen's middle: at 144 DPI the whole window is on the
// screen.
void CheckFirstPlace(Context& context, const Qorvex& qorvex) {
    RECT window = ScreenRect(qorvex.main);
    int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    int x = screenWidth / 2 - MulDiv(400, highDpi, 96);
    int y = screenHeight / 2 - MulDiv(300, highDpi, 96);
    Check(context, window.left == x && window.top == y,
          "the main window starts at " + Place(window) + ", wanted its corner at (" + std::to_string(x) +
              "," + std::to_string(y) + ")");
    Check(context,
          window.left >= 0 && window.top >= 0 && window.right <= screenWidth && window.bottom <= screenHeight,
          "the main window at " + Place(window) + " is not whole on the screen of " +
              Size(screenWidth, screenHeight));
}

// The road of one case's stage window and result: 12 and 25 mm, T1b N0 M0.
void RoadAtHighDpi(Context& context) {
    Qorvex qorvex;
    Start(context, qorvex, "");
    CheckScaledClient(context, qorvex.main, "main window", mainClientWidthAt96, mainClientHeightAt96);
    CheckClientHoldsLayout(context, qorvex.main, "main window", qorvex::eighthEdition, highDpi);

    qorvex::Staging staging;
    qorvex::BuildCatalogue(staging, qorvex::eighthEdition);
    CheckLabelsFit(context, qorvex.main, "main window", Painted(qorvex::categoryRowLabels(staging)),
                   mainClientWidthAt96, mainClientHeightAt96);
    CheckCategoryRowsBesideTheirBoxes(context, qorvex, highDpi, "main window");
    CheckFirstPlace(context, qorvex);
    for (char pane : std::string("TNMS")) {
        ShowPane(context, qorvex, pane);
        CheckPaneLaidOut(context, qorvex, staging, pane);
    }
    // The fonts scale with the places: the confirm button's "確" and the size
    // pane's label of row 104 ("充実成分径...").
    HWND confirm = Control(context, qorvex, ConfirmButton);
    CheckInkTallerThan(context, confirm, "the confirm button's caption", 12, InsideButtonEdge(confirm));
    CheckInkTallerThan(context, Pane(context, qorvex), "the size pane's label of row 104", 14,
                       RightOfBox(PaneBox(context, qorvex, 104), 60, highDpi));

    // The tools stand where the labels are painted at this scale.
    CheckT4SummaryTip(context, qorvex);

    ConfirmRoadSizes(context, qorvex);
    CheckText(context, "categories after the size confirm", "T1 T1b N0 M0",
              TickedCategories(context, qorvex));
    // The mark of T1b in the mark column, at its place scaled.
    ExpectColour(context, qorvex.main, {"mark of T1b", Scaled(580), Scaled(180), Scaled(18), Scaled(14)},
                 IsRed, 9, nullptr, "red");

    std::string why;
    Require(context, WriteClipboardText("before the stage command", why), "", why);
    PressExpecting(context, qorvex, StageButton, {}, "Stage　表示");
    CheckResultAndClipboard(
        context, qorvex,
        FiveLines(PublishedStageLine(8, "T1b N0 M0"), "Size:充実成分径:12(mm)  ,全体径:25(mm)",
                  "T: ", "N: 所属リンパ節転移なし ,", "M: 遠隔転移なし ,"),
        " after Stage at 144 DPI");
    Require(context, IsWindowVisible(qorvex.stage), "the stage window is not shown after Stage");
    CheckScaledClient(context, qorvex.stage, "stage window", stageClientWidthAt96, stageClientHeightAt96);
    // Neither side of a 1491-pixel main window has room for 450 pixels on a
    // screen 1920 wide: the stage window opens 100 pixels, scaled, right of
    // the main window's left edge, level with its top.
    RECT main = ScreenRect(qorvex.main);
    RECT stage = ScreenRect(qorvex.stage);
    Check(context, stage.left == main.left + MulDiv(100, highDpi, 96) && stage.top == main.top,
          "the stage window at " + Place(stage) + " beside the main window at " + Place(main) +
              ", wanted its corner at (" + std::to_string(main.left + MulDiv(100, highDpi, 96)) + "," +
              std::to_string(main.top) + ")");
    CheckChildren(context, qorvex.stage, "stage window");
    CheckLabelsFit(context, qorvex.stage, "stage window", Painted(qorvex::stageWindowTexts(staging)),
                   stageClientWidthAt96, stageClientHeightAt96);
    CloseAndCheckExit(context, qorvex);
}

// The 9th edition's taller window and its N and M panes with their new rows.
void NinthEditionAtHighDpi(Context& context) {
    Qorvex qorvex;
    Start(context, qorvex, "/E=9");
    Require(context, qorvex.edition == 9, "the edition button does not name the 9th edition");
    CheckScaledClient(context, qorvex.main, "main window of the 9th edition", mainClientWidthAt96,
                      ninthMainClientHeightAt96);
    CheckClientHoldsLayout(context, qorvex.main, "main window of the 9th edition", qorvex::ninthEdition,
                           highDpi);
    qorvex::Staging staging;
    qorvex::BuildCatalogue(staging, qorvex::ninthEdition);
    CheckLabelsFit(context, qorvex.main, "main window of the 9th edition",
                   Painted(qorvex::categoryRowLabels(staging)), mainClientWidthAt96,
                   ninthMainClientHeightAt96);
    CheckCategoryRowsBesideTheirBoxes(context, qorvex, highDpi, "main window of the 9th edition");
    for (char pane : std::string("NM")) {
        ShowPane(context, qorvex, pane);
        CheckPaneLaidOut(context, qorvex, staging, pane);
    }
    CloseAndCheckExit(context, qorvex);
}

// The window keeps its scaled size whatever shows a new case in it: the
// new-case button, a hand-over and an edition switch each give it the size
// of its edition at this DPI, not the one of 96.
void NewCasesAtHighDpi(Context& context) {
    SavedEditionForgotten forgotten;
    Qorvex qorvex;
    Start(context, qorvex, "");
    PressExpecting(context, qorvex, NewCaseButton, {}, "the new-case button with nothing to lose");
    CheckScaledClient(context, qorvex.main, "main window after a new case", mainClientWidthAt96,
                      mainClientHeightAt96);
    RunSecondCopy(context, "/C=12 /W=25");
    Require(context, WaitForSizes(qorvex, "12", "25", 10000), "the case handed over is not shown");
    CheckScaledClient(context, qorvex.main, "main window after a hand-over", mainClientWidthAt96,
                      mainClientHeightAt96);
    const ExpectedBox toNinth = {"TNM 版", "TNM 第9版に切り替えますか？\n入力中の症例は消去されます。",
                                 "YESNO", "question", IDYES};
    PressExpecting(context, qorvex, EditionButton, {toNinth}, "the edition button");
    qorvex.edition = EditionShown(qorvex);
    Require(context, qorvex.edition == 9, "the edition button does not name the 9th after Yes");
    CheckScaledClient(context, qorvex.main, "main window after the switch to the 9th", mainClientWidthAt96,
                      ninthMainClientHeightAt96);
    CheckCategoryRowsBesideTheirBoxes(context, qorvex, highDpi, "main window after the switch to the 9th");
    CloseAndCheckExit(context, qorvex);
}

// Sends the window WM_DPICHANGED as Windows does when the window moves to
// a monitor of that DPI, the suggested rectangle in the program's own
// memory. Wine 8 has one DPI for the whole session and never sends it.
bool SendDpiChanged(const Qorvex& qorvex, HWND window, int dpi, const RECT& suggested, std::string& why) {
    HANDLE process = qorvex.process.info.hProcess;
    void* remote =
        VirtualAllocEx(process, nullptr, sizeof suggested, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    if (remote == nullptr || !WriteProcessMemory(process, remote, &suggested, sizeof suggested, nullptr)) {
        why = "the rectangle could not be written into the program: error " + std::to_string(GetLastError());
        return false;
    }
    DWORD_PTR result = 0;
    bool answered =
        SendMessageTimeoutA(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(remote),
                            SMTO_ABORTIFHUNG, 10000, &result) != 0;
    if (!answered) {
        why = "WM_DPICHANGED got no answer within 10 s";
    }
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    return answered;
}

RECT Rect(int left, int top, int right, int bottom) {
    RECT rect = {left, top, right, bottom};
    return rect;
}

// The control stands at this place of its parent's client area.
void CheckPlace(Context& context, HWND control, const std::string& what, const RECT& wanted) {
    RECT place = RectInParent(control);
    Check(context, EqualRect(&place, &wanted) != FALSE,
          what + " at " + Place(place) + ", wanted " + Place(wanted));
}

// A place given at 96 DPI as the program scales it: its corner and its size
// each scaled.
RECT Placed(int x, int y, int width, int height, int dpi) {
    int left = MulDiv(x, dpi, 96);
    int top = MulDiv(y, dpi, 96);
    return Rect(left, top, left + MulDiv(width, dpi, 96), top + MulDiv(height, dpi, 96));
}

// The places of the main window's controls, the pane and its controls, at
// 96 DPI as the layout gives them (the buttons and the edit as the program
// has always had them), or scaled to 144.
void CheckPlacesAt(Context& context, const Qorvex& qorvex, int dpi) {
    CheckPlace(context, Control(context, qorvex, ConfirmButton), "the confirm button",
               Placed(147, 36, 243, 20, dpi));
    qorvex::ControlPlace resultBox = qorvex::controlPlace(LayoutOf(qorvex::eighthEdition), ResultBoxControl);
    CheckPlace(context, Control(context, qorvex, ResultBoxControl), "the result box",
               Placed(resultBox.x, resultBox.y, resultBox.width, resultBox.height, dpi));
    int boxes = 0;
    for (HWND child : ChildWindows(qorvex.main, "")) {
        RECT place = RectInParent(child);
        if (GetParent(child) == qorvex.main && IsBoxLike(child, BS_AUTOCHECKBOX)) {
            RECT wanted = Placed(qorvex::categoryBoxX, 0, 14, 14, dpi);  // the column; each row has its own y
            Check(context, place.left == wanted.left && place.right == wanted.right,
                  "a category box at " + Place(place) + ", wanted x " + std::to_string(wanted.left) +
                      " and " + std::to_string(wanted.right - wanted.left) + " wide");
            ++boxes;
        }
    }
    Check(context, boxes == 20, std::to_string(boxes) + " category boxes, wanted 20");
    HWND pane = Pane(context, qorvex);
    qorvex::ControlPlace area = LayoutOf(qorvex::eighthEdition).paneArea;
    CheckPlace(context, pane, "the size pane", Placed(area.x, area.y, area.width, area.height, dpi));
    CheckPlace(context, GetDlgItem(pane, SolidSizeEditControl), "the solid diameter's edit",
               Placed(138, 31, 60, 20, dpi));
}

// WM_DPICHANGED to 96 DPI and back to 144: the window takes the suggested
// rectangle, every control goes to its place for the new DPI, and the
// diameters typed but not confirmed stay.
void FollowDpiChange(Context& context) {
    Qorvex qorvex;
    Start(context, qorvex, "");
    TypeSizes(context, qorvex, "12", "25");
    RECT atHighDpi = ScreenRect(qorvex.main);
    std::string why;
    RECT at96 = Rect(atHighDpi.left, atHighDpi.top, atHighDpi.left + 994, atHighDpi.top + 560);
    Require(context, SendDpiChanged(qorvex, qorvex.main, 96, at96, why), "", why);
    RECT window = ScreenRect(qorvex.main);
    Check(context, EqualRect(&window, &at96) != FALSE,
          "the main window at " + Place(window) + " after WM_DPICHANGED to 96, wanted " + Place(at96));
    CheckPlacesAt(context, qorvex, 96);
    // The tools of the cut summaries stand where they are painted now.
    CheckT4SummaryTipAtDpi(context, qorvex, 96);
    CheckText(context, "solid diameter after WM_DPICHANGED", "12",
              EditText(context, qorvex, SolidSizeEditControl));
    CheckText(context, "whole diameter after WM_DPICHANGED", "25",
              EditText(context, qorvex, WholeSizeEditControl));

    Require(context, SendDpiChanged(qorvex, qorvex.main, highDpi, atHighDpi, why), "", why);
    CheckPlacesAt(context, qorvex, highDpi);
    CheckT4SummaryTipAtDpi(context, qorvex, highDpi);
    CheckChildren(context, qorvex.main, "main window back at 144 DPI");
    CheckChildren(context, Pane(context, qorvex), "size pane back at 144 DPI");
    PressExpecting(context, qorvex, ConfirmButton, {}, "confirming 12 and 25 after the moves");
    CheckText(context, "categories after the moves", "T1 T1b N0 M0", TickedCategories(context, qorvex));

    RECT stage = ScreenRect(qorvex.stage);
    RECT stageAt96 = Rect(stage.left, stage.top, stage.left + 300, stage.top + 680);
    Require(context, SendDpiChanged(qorvex, qorvex.stage, 96, stageAt96, why), "", why);
    CheckPlace(context, GetDlgItem(qorvex.stage, StageCloseButton),
               "the stage window's close button at 96 DPI", Rect(245, 6, 245 + 44, 6 + 20));
    CloseAndCheckExit(context, qorvex);
}

// The manifest, resource 1 of type RT_MANIFEST, read from the executable.
std::string Manifest(const std::string& programPath) {
    HMODULE program = LoadLibraryExA(programPath.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (program == nullptr) {
        return "";
    }
    std::string text;
    HRSRC resource = FindResourceA(program, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24));
    HGLOBAL loaded = resource != nullptr ? LoadResource(program, resource) : nullptr;
    const char* bytes = loaded != nullptr ? static_cast<const char*>(LockResource(loaded)) : nullptr;
    if (bytes != nullptr) {
        text.assign(bytes, SizeofResource(program, resource));
    }
    FreeLibrary(program);
    return text;
}

}  // namespace

void HighDpi(Context& context) {
    RunCase(context, "the manifest declares per-monitor and system DPI awareness", [&] {
        std::string manifest = Manifest(context.programPath);
        Require(context, !manifest.empty(), "Qorvex.exe has no manifest (RT_MANIFEST 1)");
        for (const char* element :
             {"<dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">PerMonitorV2, "
              "PerMonitor</dpiAwareness>",
              "<dpiAware "
              "xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">true/pm</dpiAware>"}) {
            Check(context, manifest.find(element) != std::string::npos,
                  std::string("the manifest lacks ") + element + "; it reads: " + manifest);
        }
        Check(context, manifest.find("Microsoft.Windows.Common-Controls") == std::string::npos,
              "the manifest asks for Common Controls 6, which would change the controls' look");
    });
    RunCase(context, "12 and 25 mm to stage IA2 at 144 DPI", [&] {
        Require(context, ScreenDpi() == highDpi,
                "the display runs at " + std::to_string(ScreenDpi()) + " DPI, not 144 (LogPixels)");
        RoadAtHighDpi(context);
    });
    RunCase(context, "the 9th edition at 144 DPI", [&] {
        Require(context, ScreenDpi() == highDpi,
                "the display runs at " + std::to_string(ScreenDpi()) + " DPI, not 144 (LogPixels)");
        NinthEditionAtHighDpi(context);
    });
    RunCase(context, "a new case, a hand-over and an edition switch at 144 DPI", [&] {
        Require(context, ScreenDpi() == highDpi,
                "the display runs at " + std::to_string(ScreenDpi()) + " DPI, not 144 (LogPixels)");
        NewCasesAtHighDpi(context);
    });
    RunCase(context, "moved to a monitor of 96 DPI and back", [&] {
        Require(context, ScreenDpi() == highDpi,
                "the display runs at " + std::to_string(ScreenDpi()) + " DPI, not 144 (LogPixels)");
        FollowDpiChange(context);
    });
}

}  // namespace e2e
