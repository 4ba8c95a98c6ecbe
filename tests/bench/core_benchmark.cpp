// The cost of one call of each confirm rule, of LookUpStage and of
// ComposeResult, and of the stage window's texts, on a port that only keeps
// the ticks: what a click costs the program before Win32 draws anything.

#include <benchmark/benchmark.h>

#include <string.h>

#include <vector>

#include "panes/stage_window_content.h"
#include "staging/n_m_category_rules.h"
#include "staging/result_text.h"
#include "staging/size_validation.h"
#include "staging/stage_lookup.h"
#include "staging/t_category_rule.h"

using namespace qorvex;

namespace {

// Keeps the ticks and the edits; answers every question Yes.
class QuietPort : public Port {
public:
    QuietPort() { memset(boxes, 0, sizeof boxes); }

    bool isTicked(BoxGroup group, int row) override { return boxes[group][row]; }
    void setTick(BoxGroup group, int row, bool ticked) override { boxes[group][row] = ticked; }
    MessageAnswer showMessage(MessageOwner, const Text&, const Text&, MessageButtons buttons,
                              MessageIcon) override {
        return buttons == YesNoButtons ? AnsweredYes : AnsweredOk;
    }
    void setResultText(const Text& text) override { benchmark::DoNotOptimize(text.data()); }
    void setEditText(EditBox box, const Text& text) override { edits[box] = text; }
    Text editText(EditBox box) override { return edits[box]; }
    bool copyToClipboard(const Text& text) override {
        benchmark::DoNotOptimize(text.data());
        return true;
    }
    bool forgetCopiedResult() override { return true; }
    // No calling program names a result file here.
    bool writeResultFile(const Text&, const Text&) override { return true; }
    bool deleteResultFile(const Text&) override { return true; }
    PathKind pathKind(const Text&) override { return NothingAtPath; }
    Text shiftJisCharacter(const Text&) override { return Text(); }
    LocalTime localTime() override {
        LocalTime time = {2026, 12, 25, 10, 15, 0, 540};
        return time;
    }
    // Every copy takes: there is never a retry to wait for.
    void waitBeforeRetry(int) override {}

    bool boxes[5][25];
    Text edits[2];
};

// A case as far as the road of one case takes it: 12 and 25 mm, T1b, N0, M0.
void startCase(Staging& staging, QuietPort& port) {
    BuildCatalogue(staging, eighthEdition);
    port.setEditText(SolidSizeEdit, "12");
    port.setEditText(WholeSizeEdit, "25");
}

typedef std::vector<int> Rows;

// One confirm rule, called again and again on the case with these rows ticked
// in the given pane.
void confirmCall(benchmark::State& run, MovedMarks (*confirm)(Staging&, Port&), BoxGroup pane,
                 const Rows& ticked) {
    Staging staging;
    QuietPort port;
    startCase(staging, port);
    for (size_t i = 0; i < ticked.size(); i++) port.setTick(pane, ticked[i], true);
    for (auto _ : run) confirm(staging, port);
}

// One stage lookup of these categories, again and again.
void lookUpStageCall(benchmark::State& run, const char* tCategory, const char* nCategory,
                     const char* mCategory) {
    Staging staging;
    BuildCatalogue(staging, eighthEdition);
    staging.state.tCategory = categoryRowNamed(*staging.edition, tCategory);
    staging.state.nCategory = categoryRowNamed(*staging.edition, nCategory);
    staging.state.mCategory = categoryRowNamed(*staging.edition, mCategory);
    for (auto _ : run) benchmark::DoNotOptimize(LookUpStage(staging).foundRow);
}

// The case after the lookup of the road of one case.
void lookedUpRoadCase(Staging& staging, QuietPort& port) {
    startCase(staging, port);
    confirmSizes(staging, port);
    staging.state.tCategory = categoryRowNamed(*staging.edition, "T1b");
    staging.state.nCategory = categoryRowNamed(*staging.edition, "N0");
    staging.state.mCategory = categoryRowNamed(*staging.edition, "M0");
    staging.state.stageMatch = LookUpStage(staging);
}

// The five lines of the road of one case.
void composeResultCall(benchmark::State& run) {
    Staging staging;
    QuietPort port;
    lookedUpRoadCase(staging, port);
    for (auto _ : run) benchmark::DoNotOptimize(ComposeResult(staging).data());
}

// Every text of a repaint of the stage window after that lookup.
void stageWindowTextsCall(benchmark::State& run) {
    Staging staging;
    QuietPort port;
    lookedUpRoadCase(staging, port);
    for (auto _ : run) benchmark::DoNotOptimize(stageWindowTexts(staging).size());
}

}  // namespace

BENCHMARK_CAPTURE(confirmCall, sizes, confirmSizes, SizeBox, Rows())->Name("confirmSizes");
// T2 主気管支浸潤 and T3 胸壁への浸潤 ticked: the rule keeps both.
BENCHMARK_CAPTURE(confirmCall, t, confirmTDescriptors, TBox, Rows({6, 13}))->Name("confirmTDescriptors");
// N1 同側の気管支周囲 and N2 気管分岐下 ticked.
BENCHMARK_CAPTURE(confirmCall, n, confirmNDescriptors, NBox, Rows({3, 5}))->Name("confirmNDescriptors");
// M0 settled and ticked alone.
BENCHMARK_CAPTURE(confirmCall, m, confirmMDescriptors, MBox, Rows({1}))->Name("confirmMDescriptors");
// The T/N pass walks all 32 M0 rows: T2a N1 M0 is row 13 (ⅡＢ期).
BENCHMARK_CAPTURE(lookUpStageCall, tn, "T2a", "N1", "M0")->Name("LookUpStage/T and N pass");
// The M pass ends at row 34 (M1b).
BENCHMARK_CAPTURE(lookUpStageCall, m, "T1b", "N0", "M1b")->Name("LookUpStage/M pass");
BENCHMARK(composeResultCall)->Name("ComposeResult");
BENCHMARK(stageWindowTextsCall)->Name("stageWindowTexts");

BENCHMARK_MAIN();
