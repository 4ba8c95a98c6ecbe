// The cost of one call of each confirm rule, of LookUpStage and of
// ComposeResult, on a port that only keeps the ticks: what a click costs
// the program before Win32 draws anything.

#include <benchmark/benchmark.h>

#include <string.h>

#include "app/result_text.h"
#include "staging/n_m_category_rules.h"
#include "staging/size_validation.h"
#include "staging/stage_lookup.h"
#include "staging/t_category_rule.h"

using namespace qorvex;

namespace {

// Keeps the ticks and the edits; answers every question Yes; draws nothing.
class QuietPort : public Port {
public:
    QuietPort() { memset(boxes, 0, sizeof boxes); }

    bool isTicked(BoxGroup group, int row) { return boxes[group][row]; }
    void setTick(BoxGroup group, int row, bool ticked) { boxes[group][row] = ticked; }
    MessageAnswer showMessage(MessageOwner, const Text&, const Text&, MessageButtons buttons, MessageIcon) {
        return buttons == YesNoButtons ? AnsweredYes : AnsweredOk;
    }
    void drawText(Surface, int, int, const Text& text, TextColour) { benchmark::DoNotOptimize(text.data()); }
    void setResultText(const Text& text) { benchmark::DoNotOptimize(text.data()); }
    void setEditText(EditBox box, const Text& text) { edits[box] = text; }
    Text editText(EditBox box) { return edits[box]; }
    bool copyToClipboard(const Text& text) {
        benchmark::DoNotOptimize(text.data());
        return true;
    }

    bool boxes[5][25];
    Text edits[2];
};

// Unmarked stage lookups: the marks cost what the stage window draws.
class NoMarks : public MarkPainter {
public:
    void MarkMatch(int row, StageColumn) { benchmark::DoNotOptimize(row); }
    void MarkFound(int row, unsigned) { benchmark::DoNotOptimize(row); }
};

// A case as far as the road of one case takes it: 12 and 25 mm, T1b, N0, M0.
void startCase(Staging& staging, QuietPort& port) {
    BuildCatalogue(staging);
    port.setEditText(SolidSizeEdit, "12");
    port.setEditText(WholeSizeEdit, "25");
}

void confirmSizesCall(benchmark::State& run) {
    Staging staging;
    QuietPort port;
    startCase(staging, port);
    for (auto _ : run) confirmSizes(staging, port);
}

// T2 主気管支浸潤 and T3 胸壁への浸潤 ticked: the rule keeps both.
void confirmTDescriptorsCall(benchmark::State& run) {
    Staging staging;
    QuietPort port;
    startCase(staging, port);
    port.setTick(TBox, 6, true);
    port.setTick(TBox, 13, true);
    for (auto _ : run) confirmTDescriptors(staging, port);
}

// N1 同側の気管支周囲 and N2 気管分岐下 ticked.
void confirmNDescriptorsCall(benchmark::State& run) {
    Staging staging;
    QuietPort port;
    startCase(staging, port);
    port.setTick(NBox, 3, true);
    port.setTick(NBox, 5, true);
    for (auto _ : run) confirmNDescriptors(staging, port);
}

// M0 settled and ticked alone.
void confirmMDescriptorsCall(benchmark::State& run) {
    Staging staging;
    QuietPort port;
    startCase(staging, port);
    port.setTick(MBox, 1, true);
    for (auto _ : run) confirmMDescriptors(staging, port);
}

// The T/N pass walks all 32 M0 rows: T2a N1 M0 is row 13 (ⅡＢ期).
void lookUpStageByTAndN(benchmark::State& run) {
    Staging staging;
    BuildCatalogue(staging);
    staging.state.tCategory = "T2a";
    staging.state.nCategory = "N1";
    staging.state.mCategory = "M0";
    NoMarks painter;
    for (auto _ : run) LookUpStage(staging, painter);
}

// The M pass ends at row 34 (M1b).
void lookUpStageByM(benchmark::State& run) {
    Staging staging;
    BuildCatalogue(staging);
    staging.state.tCategory = "T1b";
    staging.state.nCategory = "N0";
    staging.state.mCategory = "M1b";
    NoMarks painter;
    for (auto _ : run) LookUpStage(staging, painter);
}

// The five lines after the lookup of the road of one case; each call starts
// from the stage label the lookup leaves, as in the program.
void composeResultCall(benchmark::State& run) {
    Staging staging;
    QuietPort port;
    startCase(staging, port);
    confirmSizes(staging, port);
    staging.state.tCategory = "T1b";
    staging.state.nCategory = "N0";
    staging.state.mCategory = "M0";
    NoMarks painter;
    LookUpStage(staging, painter);
    Text stageLabel = staging.state.stageText;
    for (auto _ : run) {
        staging.state.stageText = stageLabel;
        ComposeResult(staging, port);
    }
}

}  // namespace

BENCHMARK(confirmSizesCall)->Name("confirmSizes");
BENCHMARK(confirmTDescriptorsCall)->Name("confirmTDescriptors");
BENCHMARK(confirmNDescriptorsCall)->Name("confirmNDescriptors");
BENCHMARK(confirmMDescriptorsCall)->Name("confirmMDescriptors");
BENCHMARK(lookUpStageByTAndN)->Name("LookUpStage/T and N pass");
BENCHMARK(lookUpStageByM)->Name("LookUpStage/M pass");
BENCHMARK(composeResultCall)->Name("ComposeResult");

BENCHMARK_MAIN();
