#include "staging/t_category_rule.h"

#include "staging/result_text.h"

namespace qorvex {

const char* const txCaption = "TX";
const char* const txQuestion = "TX を設定しますか？";

namespace {

DescriptorRow& tRow(Staging& staging, int row) {
    return staging.catalogue.tRows[row];
}

DescriptorRow& sizeRow(Staging& staging, int row) {
    return staging.catalogue.sizeRows[row];
}

// During a T confirm the T pane is on show, so its box follows the flag.
void setTRow(Staging& staging, Port& port, int row, bool ticked) {
    tRow(staging, row).ticked = ticked;
    port.setTick(TBox, row, ticked);
}

// The highest ticked T row from row `lowest` up, 0 if none.
int highestTickedTRow(Staging& staging, int lowest) {
    for (int row = tRowCount; row >= lowest; row--)
        if (tRow(staging, row).ticked) return row;
    return 0;
}

void warn(Port& port, const Text& caption, const Text& text) {
    port.showMessage(MainWindowOwner, caption, text, OkButton, WarningIcon);
}

// The one band row of the solid diameter.
int bandRow(int solidMm) {
    if (solidMm > 70) return aboveSevenCmSizeRow;
    if (solidMm > 50) return fiveToSevenCmSizeRow;
    if (solidMm <= 10) return firstBandSizeRow;
    return firstBandSizeRow + (solidMm - 1) / 10;
}

// Both diameters given, and both of 0 mm.
bool bothDiametersZero(const StagingState& state) {
    return state.solidSizeGiven && state.wholeSizeGiven && state.solidSizeMm == 0 && state.wholeSizeMm == 0;
}

// Settles a ticked TX that is not yet in force; gives the highest T row that
// stands afterwards.
int askForTx(Staging& staging, Port& port) {
    StagingState& state = staging.state;
    MessageAnswer answer =
        port.showMessage(MainWindowOwner, txCaption, txQuestion, YesNoButtons, QuestionIcon);
    if (answer == AnsweredYes) {
        if (state.solidSizeMm == 0 && state.wholeSizeMm == 0) {
            for (int row = tisRow; row <= tRowCount; row++) setTRow(staging, port, row, false);
            return txRow;
        }
        warn(port, "サイズの確認！", sizesText(state));
    }
    return highestTickedTRow(staging, tisRow);
}

void checkPulmonaryTis(Staging& staging, Port& port) {
    StagingState& state = staging.state;
    if (state.solidSizeMm > 0 || state.wholeSizeMm > 30) {
        warn(port, "　サイズ確認！", sizesText(state));
        setTRow(staging, port, pulmonaryTisRow, false);
    } else if (!state.solidSizeGiven || !state.wholeSizeGiven) {
        warn(port, "　サイズ確認！", "　サイズ未入力です");
    } else {
        // The size pane is not open during a T confirm: only the flag changes.
        sizeRow(staging, pulmonaryTisSizeRow).ticked = true;
    }
}

void checkT1mi(Staging& staging, Port& port) {
    StagingState& state = staging.state;
    if (state.solidSizeMm > 5 || state.wholeSizeMm > 30) {
        warn(port, "サイズの確認！", sizesText(state));
        setTRow(staging, port, t1miRow, false);
    } else if (!state.solidSizeGiven || !state.wholeSizeGiven) {
        warn(port, "　サイズ確認！", "　サイズ未入力です");
        setTRow(staging, port, t1miRow, false);
    } else if (state.solidSizeMm == 0) {
        // Minimally invasive needs a solid part; without one it is the
        // pulmonary Tis.
        warn(port, "サイズの確認！", sizesText(state));
        setTRow(staging, port, t1miRow, false);
    } else {
        sizeRow(staging, t1miSizeRow).ticked = true;
    }
}

void checkT1a(Staging& staging, Port& port) {
    StagingState& state = staging.state;
    if (!state.solidSizeGiven) {
        warn(port, "サイズの確認！", "　サイズ未入力です");
    } else if (state.solidSizeMm > 10) {
        warn(port, "サイズの確認！", "充実成分径：" + solidSizeText(state));
    } else if (tRow(staging, tisRow).ticked || tRow(staging, pulmonaryTisRow).ticked) {
        warn(port, "チェック確認！", "上皮内癌　にチェック済み");
    } else if (tRow(staging, t1miRow).ticked) {
        warn(port, "チェック確認！", "微少浸潤腺癌　にチェック済み");
    } else {
        return;
    }
    setTRow(staging, port, t1aRow, false);
}

bool holdsTickedRow(const DescriptorRow* rows, int rowCount, const CategoryRow& category) {
    for (int row = 1; row <= rowCount; row++)
        if (rows[row].ticked && belongsToCategory(rows[row], category)) return true;
    return false;
}

// What the band row of a solid part of 1 cm or less stands for.
enum SmallSolidPart {
    InSitu,        // beside a confirmed Tis: nothing of its own
    T1NotDivided,  // the diameters also fit Tis or T1mi: the T pane decides
    T1aBySize,     // they fit neither: T1a by its definition
};

// "Tis 上皮内癌" ticked, or the pulmonary type ticked with its size row set,
// as its check in the T pane or the diameters since have set it.
bool tisConfirmed(const DescriptorCatalogue& catalogue) {
    return catalogue.tRows[tisRow].ticked ||
           (catalogue.tRows[pulmonaryTisRow].ticked && catalogue.sizeRows[pulmonaryTisSizeRow].ticked);
}

SmallSolidPart smallSolidPart(const DescriptorCatalogue& catalogue) {
    if (tisConfirmed(catalogue)) return InSitu;
    if (catalogue.sizeRows[pulmonaryTisSizeRow].ticked || catalogue.sizeRows[t1miSizeRow].ticked)
        return T1NotDivided;
    return T1aBySize;
}

// The T refresh reads the flags of the T and size rows.
class TAndSizeFlags : public TickedDescriptors {
public:
    explicit TAndSizeFlags(Staging& staging)
        : staging(staging), smallPart(smallSolidPart(staging.catalogue)) {}

    bool fallIn(int categoryRow) override {
        const DescriptorCatalogue& catalogue = staging.catalogue;
        const CategoryRow& category = staging.categoryTable.categoryRows[categoryRow];
        if (holdsTickedRow(catalogue.tRows, tRowCount, category)) return true;
        for (int row = 1; row <= sizeRowCount; row++) {
            const DescriptorRow& sizeRow = catalogue.sizeRows[row];
            if (!sizeRow.ticked) continue;
            if (row == firstBandSizeRow ? smallSolidPartFallsIn(categoryRow)
                                        : belongsToCategory(sizeRow, category))
                return true;
        }
        return false;
    }

private:
    // The band lights T1 as its codes say, and T1a too where the diameters
    // alone decide it, as 11 to 20 mm light T1 and T1b.
    bool smallSolidPartFallsIn(int categoryRow) {
        const CategoryRow& category = staging.categoryTable.categoryRows[categoryRow];
        if (smallPart == InSitu) return false;
        if (smallPart == T1aBySize && categoryRow == t1aCategoryRow) return true;
        return belongsToCategory(staging.catalogue.sizeRows[firstBandSizeRow], category);
    }

    Staging& staging;
    SmallSolidPart smallPart;
};

}  // namespace

Text sizesText(const StagingState& state) {
    return "充実成分径：" + solidSizeText(state) + "　全体径：" + wholeSizeText(state);
}

void deriveSizeRows(Staging& staging, Port& port) {
    StagingState& state = staging.state;
    int solidMm = state.solidSizeMm;
    int wholeMm = state.wholeSizeMm;

    for (int row = 1; row <= sizeRowCount; row++) {
        sizeRow(staging, row).ticked = false;
        port.setTick(SizeBox, row, false);
    }

    // This runs from the size pane's confirm, so the T pane does not exist:
    // TX changes in its flag only, and the T pane shows it when next created.
    if (bothDiametersZero(state)) {
        tRow(staging, txRow).ticked = true;
        return;
    }
    // A TX that the diameters drop is no longer settled: ticked again, it is
    // asked about again and checked against them.
    tRow(staging, txRow).ticked = false;
    state.txInForce = false;

    sizeRow(staging, bandRow(solidMm)).ticked = true;
    if (solidMm == 0 && wholeMm <= 30) sizeRow(staging, pulmonaryTisSizeRow).ticked = true;
    if (solidMm >= 1 && solidMm <= 5 && wholeMm <= 30) sizeRow(staging, t1miSizeRow).ticked = true;

    for (int row = 1; row <= sizeRowCount; row++) port.setTick(SizeBox, row, sizeRow(staging, row).ticked);

    // A Tis or T1mi ticked earlier stays; the user is only told it no longer fits.
    if (!sizeRow(staging, pulmonaryTisSizeRow).ticked && tRow(staging, pulmonaryTisRow).ticked)
        warn(port, "　確認！", "Tis ：チェック済みです");
    if (!sizeRow(staging, t1miSizeRow).ticked && tRow(staging, t1miRow).ticked)
        warn(port, "　確認！", "T1mi ：チェック済みです");
    // T1a says "not Tis nor T1mi": beside diameters of either it goes, so
    // that no result names it there.
    bool tisOrT1miBand = sizeRow(staging, pulmonaryTisSizeRow).ticked || sizeRow(staging, t1miSizeRow).ticked;
    if (tisOrT1miBand && tRow(staging, t1aRow).ticked) {
        warn(port, "　確認！", "T1a ：チェック済みです");
        tRow(staging, t1aRow).ticked = false;
    }
}

MovedMarks confirmTDescriptors(Staging& staging, Port& port) {
    StagingState& state = staging.state;

    for (int row = 1; row <= tRowCount; row++) tRow(staging, row).ticked = port.isTicked(TBox, row);
    int highest = highestTickedTRow(staging, txRow);

    if (tRow(staging, txRow).ticked && !state.txInForce) highest = askForTx(staging, port);

    // TX stands only as the one tick; any other tick drops it.
    setTRow(staging, port, txRow, highest == txRow);
    state.txInForce = highest == txRow;

    // Only the highest row is judged.
    if (highest == pulmonaryTisRow) {
        checkPulmonaryTis(staging, port);
    } else if (highest == t1miRow) {
        checkT1mi(staging, port);
    } else if (highest == t1aRow) {
        checkT1a(staging, port);
    } else if (highest > t1aRow) {
        for (int row = txRow; row <= t1aRow; row++) setTRow(staging, port, row, false);
    }

    showResultText(staging, port, ComposeTLine(staging));
    return refreshTCategoryBoxes(staging, port);
}

MovedMarks refreshTCategoryBoxes(Staging& staging, Port& port) {
    TAndSizeFlags ticked(staging);
    return refreshCategoryGroup(staging, port, firstTCategoryRow, lastTCategoryRow, ticked) ? TCategoryGroup
                                                                                            : 0;
}

}  // namespace qorvex
