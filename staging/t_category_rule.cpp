#include "staging/t_category_rule.h"

#include "staging/result_text.h"
#include "support/messages.h"

namespace qorvex {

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

void warn(Port& port, MessageName warning, const Text& first = Text(), const Text& second = Text()) {
    showMessage(port, MainWindowOwner, warning, first, second);
}

void warnOfSizes(Port& port, MessageName warning, const StagingState& state) {
    warn(port, warning, solidSizeText(state), wholeSizeText(state));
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
    MessageAnswer answer = showMessage(port, MainWindowOwner, TxQuestion);
    if (answer == AnsweredYes) {
        if (state.solidSizeMm == 0 && state.wholeSizeMm == 0) {
            for (int row = tisRow; row <= tRowCount; row++) setTRow(staging, port, row, false);
            return txRow;
        }
        warnOfSizes(port, SizesDoNotFitWarning, state);
    }
    return highestTickedTRow(staging, tisRow);
}

void checkPulmonaryTis(Staging& staging, Port& port) {
    StagingState& state = staging.state;
    if (state.solidSizeMm > 0 || state.wholeSizeMm > 30) {
        warnOfSizes(port, TisSizesDoNotFitWarning, state);
        setTRow(staging, port, pulmonaryTisRow, false);
    } else if (!state.solidSizeGiven || !state.wholeSizeGiven) {
        warn(port, SizesNotGivenWarning);
    } else {
        // The size pane is not open during a T confirm: only the flag changes.
        sizeRow(staging, pulmonaryTisSizeRow).ticked = true;
    }
}

void checkT1mi(Staging& staging, Port& port) {
    StagingState& state = staging.state;
    if (state.solidSizeMm > 5 || state.wholeSizeMm > 30) {
        warnOfSizes(port, SizesDoNotFitWarning, state);
        setTRow(staging, port, t1miRow, false);
    } else if (!state.solidSizeGiven || !state.wholeSizeGiven) {
        warn(port, SizesNotGivenWarning);
        setTRow(staging, port, t1miRow, false);
    } else if (state.solidSizeMm == 0) {
        // Minimally invasive needs a solid part; without one it is the
        // pulmonary Tis.
        warnOfSizes(port, SizesDoNotFitWarning, state);
        setTRow(staging, port, t1miRow, false);
    } else {
        sizeRow(staging, t1miSizeRow).ticked = true;
    }
}

void checkT1a(Staging& staging, Port& port) {
    StagingState& state = staging.state;
    if (!state.solidSizeGiven) {
        warn(port, T1aSizeNotGivenWarning);
    } else if (state.solidSizeMm > 10) {
        warn(port, T1aSolidSizeWarning, solidSizeText(state));
    } else if (tRow(staging, tisRow).ticked || tRow(staging, pulmonaryTisRow).ticked) {
        warn(port, T1aBesideTisWarning);
    } else if (tRow(staging, t1miRow).ticked) {
        warn(port, T1aBesideT1miWarning);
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

// The rows' categories, and the held boxes beside them.
class RowsAndHeldBoxes : public TickedDescriptors {
public:
    RowsAndHeldBoxes(Staging& staging, const HeldTCategories& held) : rows(staging), held(held) {}

    bool fallIn(int categoryRow) override { return held.held[categoryRow] || rows.fallIn(categoryRow); }

private:
    TAndSizeFlags rows;
    const HeldTCategories& held;
};

// T2 has no stage row of its own and is staged as T2a: a question about
// replacing a T compares and names the categories as the Stage reads them.
int stagedTCategoryRow(int categoryRow) {
    return categoryRow == t2CategoryRow ? t2aCategoryRow : categoryRow;
}

// The T the rows now give, as a question names it: by the findings when a
// ticked T row gives it, else by the solid diameter.
Text rowsTCategoryText(Staging& staging, int categoryRow) {
    const Edition& edition = *staging.edition;
    const CategoryRow& category = staging.categoryTable.categoryRows[categoryRow];
    if (holdsTickedRow(staging.catalogue.tRows, tRowCount, category))
        return messagePart(FindingsTCategoryPart, categoryOfRow(edition, stagedTCategoryRow(categoryRow)));
    return messagePart(SizeTCategoryPart, solidSizeText(staging.state), categoryOfRow(edition, categoryRow));
}

// A held T above the one the T pane's findings, beside the diameters, now
// give is replaced only when the clinician says so, asked with both named,
// as the size confirm asks. Where the rows give no T, nothing replaces it.
void settleHeldTCategories(Staging& staging, Port& port, HeldTCategories& held) {
    int heldRow = highestHeldTCategory(held);
    int rowsRow = highestTCategoryOfRows(staging);
    if (rowsRow == 0 || stagedTCategoryRow(heldRow) <= stagedTCategoryRow(rowsRow)) return;
    MessageName question = heldRow == staging.state.callerTCategory ? CallerTReplacedByFindingsQuestion
                                                                    : HandTickedTReplacedByFindingsQuestion;
    if (showMessage(port, MainWindowOwner, question, categoryOfRow(*staging.edition, heldRow),
                    rowsTCategoryText(staging, rowsRow)) != AnsweredYes)
        return;
    dropHeldTCategoriesAbove(staging, held, rowsRow);
}

}  // namespace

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
        warn(port, TisTickedWarning);
    if (!sizeRow(staging, t1miSizeRow).ticked && tRow(staging, t1miRow).ticked) warn(port, T1miTickedWarning);
    // T1a says "not Tis nor T1mi": beside diameters of either it goes, so
    // that no result names it there.
    bool tisOrT1miBand = sizeRow(staging, pulmonaryTisSizeRow).ticked || sizeRow(staging, t1miSizeRow).ticked;
    if (tisOrT1miBand && tRow(staging, t1aRow).ticked) {
        warn(port, T1aTickedWarning);
        tRow(staging, t1aRow).ticked = false;
    }
}

MovedMarks confirmTDescriptors(Staging& staging, Port& port) {
    StagingState& state = staging.state;

    // Read before the ticks change the rows that give the T boxes.
    HeldTCategories held = heldTCategories(staging, port);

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

    settleHeldTCategories(staging, port, held);
    showResultText(staging, port, ComposeTLine(staging));
    return refreshTCategoryBoxes(staging, port, &held);
}

HeldTCategories heldTCategories(Staging& staging, Port& port) {
    // Unticked by hand, the caller's T is the caller's no longer: a later
    // tick from the entries is their own.
    int& callerRow = staging.state.callerTCategory;
    if (callerRow != 0 && !port.isTicked(CategoryBox, callerRow)) callerRow = 0;
    HeldTCategories held;
    TAndSizeFlags rows(staging);
    held.held[0] = false;
    for (int category = firstTCategoryRow; category <= lastTCategoryRow; category++)
        held.held[category] =
            port.isTicked(CategoryBox, category) && (category == callerRow || !rows.fallIn(category));
    return held;
}

void dropHeldTCategoriesAbove(Staging& staging, HeldTCategories& held, int categoryRow) {
    for (int category = categoryRow + 1; category <= lastTCategoryRow; category++)
        held.held[category] = false;
    if (staging.state.callerTCategory > categoryRow) staging.state.callerTCategory = 0;
}

int highestHeldTCategory(const HeldTCategories& held) {
    for (int category = lastTCategoryRow; category >= firstTCategoryRow; category--)
        if (held.held[category]) return category;
    return 0;
}

int highestTCategoryOfRows(Staging& staging) {
    TAndSizeFlags rows(staging);
    for (int category = lastTCategoryRow; category >= firstTCategoryRow; category--)
        if (rows.fallIn(category)) return category;
    return 0;
}

void noteCallerTCategory(Staging& staging, Port& port) {
    staging.state.callerTCategory = 0;
    for (int category = lastTCategoryRow; category >= firstTCategoryRow; category--) {
        if (port.isTicked(CategoryBox, category)) {
            staging.state.callerTCategory = category;
            return;
        }
    }
}

MovedMarks refreshTCategoryBoxes(Staging& staging, Port& port, const HeldTCategories* kept) {
    HeldTCategories none;
    for (int category = 0; category <= lastTCategoryRow; category++) none.held[category] = false;
    RowsAndHeldBoxes ticked(staging, kept ? *kept : none);
    return refreshCategoryGroup(staging, port, firstTCategoryRow, lastTCategoryRow, ticked) ? TCategoryGroup
                                                                                            : 0;
}

}  // namespace qorvex
