// The whole core driven as a user would: a command line at start, then any
// order of clicks on any box, typing into the diameters, showing and
// confirming any pane, Yes or No to every question, the Stage command and
// repaints of the stage window. After each step what must always hold:
// after a confirm that is taken every flag of its group equals its box and
// the "**" of the group stands beside its highest ticked category only; a
// refused size confirm changes nothing of the case; the stage line is the
// one the published stage tables give for the highest
// category box ticked in each group; the result text has five lines, each
// ended by CR LF, and the clipboard gets the same text; a repaint writes
// neither the result box nor the clipboard; a Stage ticks no box; and after
// every step a result on the clipboard is what a Stage would give for the
// case now, with the stage line of the boxes ticked and the diameters the
// size pane shows. A case ID and a result file taken from the command line
// meet their rules, and the result file is there exactly while the result
// copied is the case's own and names a stage group, holding the JSON of the
// case now.

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

#include "app/command_line.h"
#include "app/main_window_content.h"
#include "app/result_file.h"
#include "panes/pane_content.h"
#include "panes/stage_window_content.h"
#include "staging/size_validation.h"
#include "staging/stage_command.h"
#include "tests/fuzz/fuzz_port.h"
#include "tests/published/published_tnm.h"

using namespace qorvex;

namespace {

const int longestSession = 256;  // steps

enum Action {
    ClickCategoryBox,
    ClickPaneBox,
    TypeDiameter,
    ShowAPane,
    Confirm,
    PressStage,
    RepaintStageWindow
};

const BoxGroup paneGroups[4] = {SizeBox, TBox, NBox, MBox};

// QORVEX_FUZZ_TRACE=1 prints the steps, to read what a found input does.
const bool tracing = getenv("QORVEX_FUZZ_TRACE") != NULL;

void trace(const std::string& step) {
    if (tracing) fprintf(stderr, "%s\n", step.c_str());
}

struct Session {
    Staging staging;
    FuzzPort port;
    Pane paneOnShow;
    bool stageWindowVisible;
    int step;

    explicit Session(FuzzedDataProvider* input)
        : port(input), paneOnShow(NoPane), stageWindowVisible(false), step(0) {}

    [[noreturn]] void fault(const std::string& what) {
        fuzzFault("step " + std::to_string(step) + ": " + what);
    }
};

// The published tables of the case's edition (tests/published/published_tnm.h):
// its categories in the order of the main window's category column (T, then
// N, then M) and its stage table. TX, Tis, T1 (not split by size) and T1mi
// stand only beside N0; a lone T2 is staged as T2a.
const PublishedEdition& publishedEdition(const Staging& staging) {
    return qorvex::publishedEdition(staging.edition->number);
}

// What ends the stage line: the 9th edition names itself.
const char* resultSuffix(const PublishedEdition& edition) {
    return edition.number == 9 ? " (TNM第9版)" : "";
}

// The first and last rows of a group ('T', 'N' or 'M') in the category
// column.
void groupRows(const PublishedEdition& edition, char group, int& first, int& last) {
    first = 0;
    last = 0;
    for (int row = 1; row <= edition.categoryRowCount; row++) {
        if (edition.categoryRows[row - 1].category[0] != group) continue;
        if (!first) first = row;
        last = row;
    }
}

// The pane whose boxes are the group's.
Pane paneOf(BoxGroup group) {
    switch (group) {
        case SizeBox: return SizePane;
        case TBox: return TPane;
        case NBox: return NPane;
        case MBox: return MPane;
        default: return NoPane;
    }
}

// The group of the pane on show, or CategoryBox when none is.
BoxGroup paneGroupOf(Pane pane) {
    for (int i = 0; i < 4; i++)
        if (pane == paneOf(paneGroups[i])) return paneGroups[i];
    return CategoryBox;
}

// The window name of the pane, for the trace.
std::string paneName(Pane pane) {
    return pane == NoPane ? std::string() : std::string(paneWindowNames[pane]);
}

const DescriptorRow* rowsOf(const Staging& staging, BoxGroup group) {
    switch (group) {
        case SizeBox: return staging.catalogue.sizeRows;
        case TBox: return staging.catalogue.tRows;
        case NBox: return staging.catalogue.nRows;
        case MBox: return staging.catalogue.mRows;
        default: return NULL;
    }
}

// A single-line edit holds no line break and no NUL.
Text editable(const Text& text) {
    Text kept;
    for (size_t i = 0; i < text.size(); i++)
        if (text[i] != '\0' && text[i] != '\r' && text[i] != '\n') kept += text[i];
    return kept;
}

// The command line holds no NUL, but it may hold line breaks.
Text withoutNul(const Text& text) {
    Text kept;
    for (size_t i = 0; i < text.size(); i++)
        if (text[i] != '\0') kept += text[i];
    return kept;
}

void showPane(Session& session, BoxGroup group) {
    session.port.openPane(group);
    switch (group) {
        case SizeBox: buildSizePane(session.staging, session.port); break;
        case TBox: buildTPane(session.staging, session.port); break;
        case NBox: buildNPane(session.staging, session.port); break;
        case MBox: buildMPane(session.staging, session.port); break;
        default: break;
    }
    session.paneOnShow = paneOf(group);
}

int highestTickedCategory(const FuzzPort& port, int first, int last) {
    for (int row = last; row >= first; row--)
        if (port.box(CategoryBox, row)) return row;
    return 0;
}

void checkFlagsEqualBoxes(Session& session, BoxGroup group) {
    const DescriptorRow* rows = rowsOf(session.staging, group);
    for (int row = 1; row <= boxCount(*session.staging.edition, group); row++) {
        if (rows[row].ticked != session.port.box(group, row))
            session.fault("after the confirm of " + paneName(paneOf(group)) + " row " + std::to_string(row) +
                          " is " + (rows[row].ticked ? "ticked" : "unticked") +
                          " in the case but its box is " +
                          (session.port.box(group, row) ? "ticked" : "unticked"));
    }
}

// The case marks the highest ticked category of the group, and the main
// window paints "**" red beside it and nowhere else of the group.
void checkMark(Session& session, char group) {
    int first, last;
    groupRows(publishedEdition(session.staging), group, first, last);
    int highest = highestTickedCategory(session.port, first, last);
    std::vector<ColouredText> marks = categoryMarks(session.staging);
    for (int row = first; row <= last; row++) {
        const CategoryRow& category = session.staging.categoryTable.categoryRows[row];
        int painted = -1;
        for (size_t i = 0; i < marks.size(); i++)
            if (marks[i].y == categoryRowY(*session.staging.edition, row)) painted = static_cast<int>(i);
        bool marked = category.marked;
        if (marked != (painted >= 0)) session.fault("the mark of the case and the painted mark differ");
        if (marked != (row == highest))
            session.fault("category " + readable(category.category) + (marked ? " marked" : " not marked") +
                          "; the highest ticked category of its group is " +
                          (highest ? readable(session.staging.categoryTable.categoryRows[highest].category)
                                   : std::string("none")));
        if (marked && (marks[painted].colour != red || marks[painted].text != markText))
            session.fault("the mark is not a red \"**\"");
    }
}

// What a size confirm may change: the diameters, the size rows and their
// boxes, the T flags and category boxes and the size line.
std::string sizeCase(Session& session) {
    const StagingState& state = session.staging.state;
    std::string described = "solid \"" + readable(solidSizeText(state)) + "\" " +
                            std::to_string(state.solidSizeMm) + " mm, whole \"" +
                            readable(wholeSizeText(state)) + "\" " + std::to_string(state.wholeSizeMm) +
                            " mm, result box \"" + readable(state.resultText) + "\", flags ";
    for (int row = 1; row <= sizeRowCount; row++)
        described += std::string(session.staging.catalogue.sizeRows[row].ticked ? "1" : "0") +
                     (session.port.box(SizeBox, row) ? "+" : "-");
    described += " T ";
    for (int row = 1; row <= tRowCount; row++)
        described += session.staging.catalogue.tRows[row].ticked ? "1" : "0";
    described += " boxes ";
    int firstT, lastT;
    groupRows(publishedEdition(session.staging), 'T', firstT, lastT);
    for (int row = firstT; row <= lastT; row++) described += session.port.box(CategoryBox, row) ? "1" : "0";
    return described;
}

void confirm(Session& session) {
    Staging& staging = session.staging;
    FuzzPort& port = session.port;
    BoxGroup group = paneGroupOf(session.paneOnShow);
    // What a size confirm will read, to know whether it refuses, and the
    // case that a refusal must leave as it is.
    bool sizesRefused = false;
    std::string caseBefore;
    if (group == SizeBox) {
        sizesRefused = readDiameter(port.edit(SolidSizeEdit)).reading != AcceptedDiameter ||
                       readDiameter(port.edit(WholeSizeEdit)).reading == RefusedDiameter;
        caseBefore = sizeCase(session);
    }

    ConfirmCommand(staging, port, session.paneOnShow);

    if (group == SizeBox && !sizesRefused && staging.state.txInForce &&
        !staging.catalogue.tRows[txRow].ticked)
        session.fault("a size confirm dropped TX but left it in force");
    if (sizesRefused && sizeCase(session) != caseBefore)
        session.fault("a refused size confirm changed the case from " + caseBefore + " to " +
                      sizeCase(session));

    if (group == CategoryBox) {
        if (port.messagesShown || !port.resultTexts.empty() || port.categoryBoxesUnticked)
            session.fault("a confirm with no pane on show did something");
        return;
    }
    // A refused size confirm touches no box: what the user clicked in the
    // size pane stays until a confirm is taken.
    if (!sizesRefused) checkFlagsEqualBoxes(session, group);
    if (group == MBox && staging.state.m0InForce != staging.catalogue.mRows[staging.edition->m0Row].ticked)
        session.fault("m0InForce disagrees with the M0 flag after the M confirm");
    if (group == NBox) {
        checkMark(session, 'N');
    } else if (group == MBox) {
        checkMark(session, 'M');
    } else if (!sizesRefused) {
        checkMark(session, 'T');
    } else if (port.categoryBoxesUnticked) {
        session.fault("a refused size confirm refreshed the T category boxes");
    }
}

// The categories a Stage must stage, by their names.
struct StagedCase {
    Text t;
    Text n;
    Text m;
};

// The published stage of the categories, NULL for none: an M1 category's
// row whatever T and N are; any other M as M0.
const char* publishedStage(const PublishedEdition& edition, const StagedCase& staged) {
    for (int row = 0; row < edition.stageRowCount; row++) {
        const PublishedStageRow& published = edition.stageRows[row];
        if (Text(published.m) != "M0" && staged.m == published.m) return published.stage;
    }
    int row = publishedStageRow(edition, staged.t.c_str(), staged.n.c_str(), "M0");
    return row ? edition.stageRows[row - 1].stage : NULL;
}

// The stage line a Stage of these categories must give, from the published
// table alone.
Text expectedStageLine(const PublishedEdition& edition, const StagedCase& staged) {
    const char* stage = publishedStage(edition, staged);
    if (stage == NULL) return Text("stage: ?") + resultSuffix(edition);
    return "stage： " + Text(stage) + " , " + staged.t + ", " + staged.n + ", " + staged.m +
           resultSuffix(edition);
}

// A descriptor that says what its whole group is, as the result names it,
// and the one category beside which it may stand.
struct ExclusiveDescriptor {
    int line;  // 2 T, 3 N, 4 M
    const char* named;
    const char* category;
};

const ExclusiveDescriptor exclusiveDescriptors[] = {
    {2, "TX 潜伏癌", "TX"},           {2, "Tis 上皮内癌", "Tis"},        {2, "T1mi 微少浸潤性腺癌", "T1mi"},
    {2, "T1a 充実成分径≦1cm", "T1a"}, {3, "所属リンパ節転移なし", "N0"}, {4, "遠隔転移なし", "M0"},
    {4, "単発遠隔転移", "M1b"},
};

// The T, N and M lines never name a descriptor that contradicts the
// category staged: no "nothing found" beside a finding, no single
// metastasis beside multiple ones.
void checkNoContradiction(Session& session, const std::vector<Text>& lines, const StagedCase& staged) {
    const Text* categories[5] = {NULL, NULL, &staged.t, &staged.n, &staged.m};
    for (const ExclusiveDescriptor& descriptor : exclusiveDescriptors) {
        const Text& line = lines[descriptor.line];
        if (line.find(descriptor.named) != Text::npos && *categories[descriptor.line] != descriptor.category)
            session.fault("the result line \"" + readable(line) + "\" names \"" + readable(descriptor.named) +
                          "\" beside " + readable(*categories[descriptor.line]));
    }
}

void checkResultText(Session& session, const StagedCase& staged) {
    FuzzPort& port = session.port;
    if (port.resultTexts.empty()) session.fault("no result text after a lookup");
    const Text& text = port.resultTexts.back();
    if (port.clipboardCopies.empty()) session.fault("the result text was not copied to the clipboard");
    for (size_t i = 0; i < port.clipboardCopies.size(); i++)
        if (port.clipboardCopies[i] != text)
            session.fault("the clipboard got another text than the result box");

    std::vector<Text> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find("\r\n", start);
        if (end == Text::npos)
            session.fault("the result text \"" + readable(text) + "\" does not end with CR LF");
        Text line = text.substr(start, end - start);
        if (line.find_first_of("\r\n") != Text::npos)
            session.fault("a stray CR or LF in the result text \"" + readable(text) + "\"");
        lines.push_back(line);
        start = end + 2;
    }
    if (lines.size() != 5)
        session.fault("the result text has " + std::to_string(lines.size()) + " lines: \"" + readable(text) +
                      "\"");

    Text stageLine = expectedStageLine(publishedEdition(session.staging), staged);
    if (lines[0] != stageLine)
        session.fault("stage line \"" + readable(lines[0]) + "\" for " + readable(staged.t) + ", " +
                      readable(staged.n) + ", " + readable(staged.m) + "; expected \"" + readable(stageLine) +
                      "\"");
    const char* prefixes[5] = {"", "Size:", "T: ", "N: ", "M: "};
    for (int i = 1; i < 5; i++)
        if (lines[i].compare(0, strlen(prefixes[i]), prefixes[i]) != 0)
            session.fault("line " + std::to_string(i + 1) + " of the result text is \"" + readable(lines[i]) +
                          "\"");
    checkNoContradiction(session, lines, staged);
}

// The categories the case holds from its last lookup: the one place where
// this oracle reads them.
StagedCase categoriesGivenToTheLookup(const Staging& staging) {
    const StagingState& state = staging.state;
    StagedCase given;
    given.t = categoryOfRow(*staging.edition, state.tCategory);
    given.n = categoryOfRow(*staging.edition, state.nCategory);
    given.m = categoryOfRow(*staging.edition, state.mCategory);
    return given;
}

// A repaint of the stage window paints at most one found row, "** " and the
// stage that the published table gives for the categories the case holds,
// and only while the case holds a stage found.
void repaint(Session& session) {
    const Staging& staging = session.staging;
    const StagingState& state = staging.state;
    Text stageLine = expectedStageLine(publishedEdition(staging), categoriesGivenToTheLookup(staging));
    std::vector<ColouredText> texts = stageWindowTexts(staging);
    int foundMarks = 0;
    for (size_t i = 0; i < texts.size(); i++) {
        if (texts[i].colour != magenta || texts[i].text.compare(0, 3, "** ") != 0) continue;
        foundMarks++;
        Text stage = texts[i].text.substr(3);
        if (stageLine.compare(0, 9 + stage.size(), "stage： " + stage + " ") != 0)
            session.fault("the stage window marks " + readable(stage) + " beside the stage line \"" +
                          readable(stageLine) + "\"");
    }
    if (foundMarks != (stageFound(state) ? 1 : 0))
        session.fault("the stage window paints " + std::to_string(foundMarks) + " found rows");
}

// The published name of the group's highest ticked category box (the
// column lists each group from its lowest category down), empty for none.
Text highestTickedName(const FuzzPort& port, const PublishedEdition& edition, char group) {
    Text name;
    for (int row = 1; row <= edition.categoryRowCount; row++)
        if (edition.categoryRows[row - 1].category[0] == group && port.box(CategoryBox, row))
            name = edition.categoryRows[row - 1].category;
    return name;
}

// The categories a Stage reads from the boxes now: a lone T2 as T2a; false
// when it must refuse for want of one, or for a ticked NX.
bool stagedCategories(const Session& session, StagedCase& staged) {
    const PublishedEdition& edition = publishedEdition(session.staging);
    staged.t = highestTickedName(session.port, edition, 'T');
    if (staged.t == "T2") staged.t = "T2a";
    staged.n = highestTickedName(session.port, edition, 'N');
    staged.m = highestTickedName(session.port, edition, 'M');
    bool nx = session.staging.catalogue.nRows[session.staging.edition->nxRow].ticked;
    return !staged.m.empty() && !staged.t.empty() && !nx && !staged.n.empty();
}

// The boxes of the pane on show as the case holds them, and the diameters
// it shows as those confirmed: nothing typed or ticked there is left to
// confirm.
bool paneAgreesWithTheCase(const Session& session) {
    const Staging& staging = session.staging;
    const FuzzPort& port = session.port;
    BoxGroup group = paneGroupOf(session.paneOnShow);
    if (group == CategoryBox) return true;
    if (group == SizeBox) {
        const StagingState& state = staging.state;
        Diameter solid = readDiameter(port.edit(SolidSizeEdit));
        Diameter whole = readDiameter(port.edit(WholeSizeEdit));
        return solid.text == solidSizeText(state) && whole.text == wholeSizeText(state) &&
               (solid.text.empty() || solid.mm == state.solidSizeMm) &&
               (whole.text.empty() || whole.mm == state.wholeSizeMm) && solid.reading != RefusedDiameter &&
               whole.reading != RefusedDiameter;
    }
    const DescriptorRow* rows = rowsOf(staging, group);
    for (int row = 1; row <= boxCount(*staging.edition, group); row++)
        if (rows[row].ticked != port.box(group, row)) return false;
    return true;
}

// The size line of the diameters the size pane shows once built from the
// case.
Text sizeLineShown(const StagingState& state) {
    Text line = "Size:";
    if (state.solidSizeGiven) line += "充実成分径:" + numberToText(state.solidSizeMm) + "(mm)  ,";
    if (state.wholeSizeGiven) line += "全体径:" + numberToText(state.wholeSizeMm) + "(mm)";
    return line;
}

// A result on the clipboard is the case's own: its stage line is the one
// the boxes give now and its size line names the diameters of the case.
void checkClipboardIsTheCasesOwn(Session& session) {
    const FuzzPort& port = session.port;
    if (!port.clipboardHoldsResult) return;
    const Staging& staging = session.staging;
    StagedCase staged;
    if (!stagedCategories(session, staged))
        session.fault("a result stays on the clipboard that a Stage would refuse now: \"" +
                      readable(port.clipboard) + "\"");
    Text stageLine = expectedStageLine(publishedEdition(staging), staged);
    Text sizeLine = sizeLineShown(staging.state);
    if (port.clipboard.compare(0, stageLine.size() + 2, stageLine + "\r\n") != 0 ||
        port.clipboard.find("\r\n" + sizeLine + "\r\n") != stageLine.size())
        session.fault("the clipboard holds \"" + readable(port.clipboard) + "\" where a Stage now gives \"" +
                      readable(stageLine) + "\" and \"" + readable(sizeLine) + "\"");
}

void checkResultFileIsTheCasesOwn(Session& session) {
    FuzzPort& port = session.port;
    const StagingState& state = session.staging.state;
    if (!caseIdOf(state).empty() && !isCaseId(caseIdOf(state)))
        session.fault("the case ID \"" + readable(caseIdOf(state)) + "\" was taken");
    if (!resultFilePathOf(state).empty() && resultFilePathRefusal(resultFilePathOf(state)) != PathTaken)
        session.fault("the result file \"" + readable(resultFilePathOf(state)) + "\" was taken");
    bool due = !resultFilePathOf(state).empty() && !state.copiedResult.empty() && stageFound(state);
    if (port.files.size() > (due ? 1u : 0u))
        session.fault(std::to_string(port.files.size()) + " result files stand where " +
                      (due ? "one" : "none") + " should");
    if (!due) return;
    std::map<Text, Text>::const_iterator file = port.files.find(resultFilePathOf(state));
    if (file == port.files.end()) session.fault("no result file after the Stage");
    if (file->second != ComposeResultJson(session.staging, port.localTime()))
        session.fault("the result file holds \"" + readable(file->second) + "\", not the case's own");
}

void pressStage(Session& session) {
    Staging& staging = session.staging;
    FuzzPort& port = session.port;
    const PublishedEdition& edition = publishedEdition(staging);
    // What the command must read from the boxes.
    StagedCase staged;
    bool goesThrough = stagedCategories(session, staged) && paneAgreesWithTheCase(session);
    std::vector<bool> boxes(edition.categoryRowCount + 1);
    for (int row = 1; row <= edition.categoryRowCount; row++) boxes[row] = port.box(CategoryBox, row);

    bool lookedUp = StageCommandOnShow(staging, port, session.paneOnShow);

    if (lookedUp != goesThrough)
        session.fault(std::string("the Stage command ") + (lookedUp ? "looked up" : "refused") +
                      " the stage");
    for (int row = 1; row <= edition.categoryRowCount; row++)
        if (boxes[row] != port.box(CategoryBox, row))
            session.fault("the Stage command changed category box " +
                          readable(edition.categoryRows[row - 1].category));
    if (!lookedUp) {
        if (port.resultTexts.size() != 1 || port.resultTexts[0] != "stage: " || !port.clipboardCopies.empty())
            session.fault("a refused Stage command wrote more than \"stage: \"");
        if (port.messagesShown != 1) session.fault("a refused Stage command showed no single message");
        if (port.clipboardHoldsResult)
            session.fault("a refused Stage command left a result on the clipboard");
        return;
    }
    StagedCase given = categoriesGivenToTheLookup(staging);
    if (given.t != staged.t || given.n != staged.n || given.m != staged.m)
        session.fault("the lookup was given " + readable(given.t) + ", " + readable(given.n) + ", " +
                      readable(given.m) + " for the boxes ticked, which give " + readable(staged.t) + ", " +
                      readable(staged.n) + ", " + readable(staged.m));
    checkResultText(session, staged);
    bool found = publishedStage(edition, staged) != NULL;

    // The window toggles; on show it is painted. Then, when no stage group
    // fits, one box says why.
    session.stageWindowVisible = !session.stageWindowVisible;
    if (session.stageWindowVisible) repaint(session);
    int shownBefore = port.messagesShown;
    tellWhyNoStage(staging, port);
    if ((port.messagesShown - shownBefore == 1) != !found)
        session.fault(std::string("the Stage command ") + (found ? "found" : "found no") +
                      " stage group and showed " + std::to_string(port.messagesShown - shownBefore) +
                      " boxes after it");
}

void click(Session& session, BoxGroup group, int row, bool ticked) {
    trace(std::string(ticked ? "tick " : "untick ") + std::to_string(group) + "/" + std::to_string(row));
    session.port.click(group, row, ticked);
}

// As the main window ends every command: a result that is no longer the
// case's goes, and the stage window with it.
void endCommand(Session& session) {
    if (withdrawStaleResult(session.staging, session.port)) session.stageWindowVisible = false;
}

void runStep(Session& session, FuzzedDataProvider& input) {
    FuzzPort& port = session.port;
    switch (input.ConsumeIntegralInRange<int>(ClickCategoryBox, RepaintStageWindow)) {
        case ClickCategoryBox: {
            int row = input.ConsumeIntegralInRange<int>(1, session.staging.edition->categoryRowCount);
            click(session, CategoryBox, row, input.ConsumeBool());
            endCommand(session);
            break;
        }
        case ClickPaneBox: {
            BoxGroup group = paneGroups[input.ConsumeIntegralInRange<int>(0, 3)];
            int row = input.ConsumeIntegralInRange<int>(1, boxCount(*session.staging.edition, group));
            click(session, group, row, input.ConsumeBool());
            break;
        }
        case TypeDiameter: {
            EditBox box = input.ConsumeBool() ? SolidSizeEdit : WholeSizeEdit;
            Text text = editable(input.ConsumeRandomLengthString(16));
            trace(std::string("type ") + (box == SolidSizeEdit ? "solid" : "whole") + " \"" + readable(text) +
                  "\"");
            port.type(box, text);
            break;
        }
        case ShowAPane: {
            BoxGroup group = paneGroups[input.ConsumeIntegralInRange<int>(0, 3)];
            trace("show " + paneName(paneOf(group)));
            showPane(session, group);
            endCommand(session);
            break;
        }
        case Confirm:
            trace("confirm " + paneName(session.paneOnShow));
            confirm(session);
            endCommand(session);
            break;
        case PressStage:
            trace("Stage");
            pressStage(session);
            endCommand(session);
            break;
        case RepaintStageWindow:
            if (session.stageWindowVisible) {
                trace("repaint the stage window");
                repaint(session);
            }
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    Session session(&input);
    // Either edition, as a start may choose.
    const Edition& edition = input.ConsumeBool() ? ninthEdition : eighthEdition;
    BuildCatalogue(session.staging, edition);
    session.port.edition = &edition;
    trace(std::string("edition ") + std::to_string(edition.number));

    // Started with no switches (the short case) or with any of them.
    Text commandLine;
    if (input.ConsumeBool()) commandLine = "Qorvex.exe " + withoutNul(input.ConsumeRandomLengthString(48));
    // A calling program's case ID and result file, often ones that are
    // taken, else any bytes.
    const char* const caseIds[] = {"12345", "a.B_c-9", "12/34", ""};
    const char* const resultFiles[] = {"C:\\Records\\12345.json", "\\\\server\\share\\r.json", "r.json",
                                       "C:\\Records\\NUL"};
    if (!commandLine.empty() && input.ConsumeBool())
        commandLine += " /ID=" + (input.ConsumeBool() ? Text(caseIds[input.ConsumeIntegralInRange<int>(0, 3)])
                                                      : withoutNul(input.ConsumeRandomLengthString(70)));
    if (!commandLine.empty() && input.ConsumeBool())
        commandLine +=
            " /O=" + (input.ConsumeBool() ? Text(resultFiles[input.ConsumeIntegralInRange<int>(0, 3)])
                                          : withoutNul(input.ConsumeRandomLengthString(64)));
    trace("command line \"" + readable(commandLine) + "\"");
    if (ReadCommandLine(session.staging, session.port, commandLine)) showPane(session, SizeBox);

    while (input.remaining_bytes() > 0 && session.step < longestSession) {
        session.step++;
        session.port.startStep();
        runStep(session, input);
        checkClipboardIsTheCasesOwn(session);
        checkResultFileIsTheCasesOwn(session);
    }
    return 0;
}
