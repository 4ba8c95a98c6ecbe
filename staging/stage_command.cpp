#include "staging/stage_command.h"

#include "staging/earlier_result.h"
#include "staging/result_text.h"
#include "staging/stage_lookup.h"

namespace qorvex {

namespace {

// The highest ticked category box from last down to first, or 0.
int highestTickedCategory(Port& port, int first, int last) {
    for (int row = last; row >= first; row--)
        if (port.isTicked(CategoryBox, row)) return row;
    return 0;
}

// A refused command has no result to give: an earlier one must not stay on
// the clipboard to be pasted as this case's.
void refuse(Port& port, const Text& caption, const Text& text) {
    forgetEarlierResult(port);
    port.showMessage(MainWindowOwner, caption, text, OkButton, QuestionIcon);
}

// Why the T and N read have no stage group, and what to do. Only M0 comes
// here: every M1 category has its group whatever T and N are.
Text whyNoStage(const Staging& staging) {
    const StagingState& state = staging.state;
    if (state.tCategory == staging.categoryTable.categoryRows[t1CategoryRow].category)
        return "T1 の細分類が決まっていないため、病期を決められません。\n"
               "T 入力欄で Tis・T1mi・T1a のうち当てはまる所見を確定して下さい。";
    return state.tCategory + " と " + state.nCategory +
           " の組み合わせは病期の表にありません。\nT と N の所見を確かめて下さい。";
}

}  // namespace

bool StageCommand(Staging& staging, Port& port) {
    const CategoryRow* categories = staging.categoryTable.categoryRows;
    const Edition& edition = *staging.edition;
    showResultText(staging, port, "stage: ");

    // The categories are gathered first and stored only when the command
    // goes through: a refused command must not leave a stage behind for the
    // next repaint of the stage window to report.
    int mRow = highestTickedCategory(port, edition.firstMCategoryRow, edition.lastMCategoryRow);
    if (mRow == 0) {
        refuse(port, "Ｍ 項目", "Ｍ項目の　チェックをして下さい");
        return false;
    }
    const Text& mCategory = categories[mRow].category;

    // T2 has no stage row of its own; it is staged as T2a.
    if (port.isTicked(CategoryBox, t2CategoryRow)) port.setTick(CategoryBox, t2aCategoryRow, true);

    int tRow = highestTickedCategory(port, firstTCategoryRow, lastTCategoryRow);
    if (tRow == 0) {
        refuse(port, "Ｔ 項目", "Ｔ項目　のチェックをして下さい");
        return false;
    }
    const Text& tCategory = categories[tRow].category;

    if (staging.catalogue.nRows[nxRow].ticked) {
        refuse(port, "Ｎ 項目", "ＮX　にチェックがされています");
        return false;
    }

    int nRow = highestTickedCategory(port, edition.firstNCategoryRow, edition.lastNCategoryRow);
    if (nRow == 0) {
        refuse(port, "Ｎ 項目", "Ｎ項目　のチェックをして下さい");
        return false;
    }
    const Text& nCategory = categories[nRow].category;

    staging.state.tCategory = tCategory;
    staging.state.nCategory = nCategory;
    staging.state.mCategory = mCategory;
    staging.state.stageMatch = LookUpStage(staging);
    showAndCopyResult(staging, port);
    return true;
}

void tellWhyNoStage(const Staging& staging, Port& port) {
    if (stageFound(staging.state)) return;
    port.showMessage(MainWindowOwner, "病期", whyNoStage(staging), OkButton, InformationIcon);
}

}  // namespace qorvex
