#include "staging/n_m_category_rules.h"

#include "staging/result_text.h"
#include "support/messages.h"

namespace qorvex {

namespace {

// Copies the pane's boxes into the flags of its rows; gives the highest
// ticked row, 0 when none is ticked.
int copyBoxesToFlags(DescriptorRow rows[], int rowCount, BoxGroup pane, Port& port) {
    int highest = 0;
    for (int row = 1; row <= rowCount; row++) {
        bool ticked = port.isTicked(pane, row);
        rows[row].ticked = ticked;
        if (ticked) highest = row;
    }
    return highest;
}

// Ticks or unticks a row's box in the pane and gives its flag the same state.
void setRow(DescriptorRow rows[], BoxGroup pane, int row, bool ticked, Port& port) {
    port.setTick(pane, row, ticked);
    rows[row].ticked = ticked;
}

void untickRows(DescriptorRow rows[], BoxGroup pane, int firstRow, int lastRow, Port& port) {
    for (int row = firstRow; row <= lastRow; row++) setRow(rows, pane, row, false, port);
}

// An edition that tells its N2 categories apart by stations: the stations
// the ticked rows of the N pane stand for (a row of several counts two) give
// the one-station category when they come to one, the several-stations
// category when more, neither when none.
bool isN2StationCategory(const Edition& edition, int categoryRow) {
    return categoryRow != 0 && (categoryRow == edition.oneN2StationCategoryRow ||
                                categoryRow == edition.severalN2StationsCategoryRow);
}

int stationCount(N2Stations stations) {
    switch (stations) {
        case NoN2Station: return 0;
        case OneN2Station: return 1;
        case SeveralN2Stations: return 2;
    }
    return 0;
}

int tickedN2Stations(const Edition& edition, Port& port) {
    int count = 0;
    for (int row = 1; row <= edition.nRowCount; row++)
        if (port.isTicked(NBox, row)) count += stationCount(edition.nSources[row - 1].n2Stations);
    return count;
}

int n2StationCategoryRow(const Edition& edition, Port& port) {
    int count = tickedN2Stations(edition, port);
    if (count == 0) return 0;
    return count == 1 ? edition.oneN2StationCategoryRow : edition.severalN2StationsCategoryRow;
}

// The refreshes read the pane's boxes, which the confirm has just made agree
// with the flags.
class PaneBoxes : public TickedDescriptors {
public:
    PaneBoxes(const Staging& staging, const DescriptorRow* rows, int rowCount, BoxGroup pane, Port& port)
        : staging(staging), rows(rows), rowCount(rowCount), pane(pane), port(port) {}

    bool fallIn(int categoryRow) override {
        const Edition& edition = *staging.edition;
        if (pane == NBox && isN2StationCategory(edition, categoryRow))
            return n2StationCategoryRow(edition, port) == categoryRow;
        const CategoryRow& category = staging.categoryTable.categoryRows[categoryRow];
        for (int row = 1; row <= rowCount; row++)
            if (port.isTicked(pane, row) && belongsToCategory(rows[row], category)) return true;
        return false;
    }

private:
    const Staging& staging;
    const DescriptorRow* rows;
    int rowCount;
    BoxGroup pane;
    Port& port;
};

// Ticks every category box of the group that holds a ticked box of the pane
// and marks the highest; gives the group when the mark moved.
MovedMarks refreshPaneCategoryGroup(Staging& staging, Port& port, const DescriptorRow* rows, int rowCount,
                                    BoxGroup pane, int firstCategoryRow, int lastCategoryRow,
                                    CategoryGroup group) {
    PaneBoxes ticked(staging, rows, rowCount, pane, port);
    return refreshCategoryGroup(staging, port, firstCategoryRow, lastCategoryRow, ticked) ? group : 0;
}

MovedMarks refreshMCategoryBoxes(Staging& staging, Port& port) {
    const Edition& edition = *staging.edition;
    return refreshPaneCategoryGroup(staging, port, staging.catalogue.mRows, edition.mRowCount, MBox,
                                    edition.firstMCategoryRow, edition.lastMCategoryRow, MCategoryGroup);
}

}  // namespace

MovedMarks confirmNDescriptors(Staging& staging, Port& port) {
    DescriptorRow* rows = staging.catalogue.nRows;
    const int nRowCount = staging.edition->nRowCount;
    const int nxRow = staging.edition->nxRow;
    const int n0Row = staging.edition->n0Row;
    StagingState& state = staging.state;
    int highest = copyBoxesToFlags(rows, nRowCount, NBox, port);

    if (rows[nxRow].ticked && !state.nxInForce) {
        MessageAnswer answer = showMessage(port, MainWindowOwner, NxQuestion);
        if (answer == AnsweredYes) {
            setRow(rows, NBox, nxRow, true, port);
            untickRows(rows, NBox, n0Row, nRowCount, port);
            state.nxInForce = true;
            state.n0InForce = false;
        } else {
            // The other ticks stand as they are, even when none is left.
            setRow(rows, NBox, nxRow, false, port);
            state.nxInForce = false;
        }
        // The result box keeps what it showed on this path.
        return refreshNCategoryBoxes(staging, port);
    }

    if (highest == 0) {
        showMessage(port, MainWindowOwner, N0SetNotice);
        state.n0InForce = true;
        setRow(rows, NBox, n0Row, true, port);
        state.nxInForce = false;
    } else if (highest == nxRow) {
        // NX alone and already in force.
        state.n0InForce = false;
    } else if (highest == n0Row) {
        // N0 replaces an NX in force without a question.
        state.n0InForce = true;
        state.nxInForce = false;
        setRow(rows, NBox, nxRow, false, port);
    } else {
        state.nxInForce = false;
        setRow(rows, NBox, nxRow, false, port);
        if (rows[n0Row].ticked && !state.n0InForce) {
            // A newly ticked N0 replaces the other descriptors.
            state.n0InForce = true;
            setRow(rows, NBox, n0Row, true, port);
            untickRows(rows, NBox, n0Row + 1, nRowCount, port);
        } else if (rows[n0Row].ticked) {
            // Newly ticked descriptors replace a settled N0.
            state.n0InForce = false;
            setRow(rows, NBox, n0Row, false, port);
        } else {
            state.n0InForce = false;
        }
    }

    showResultText(staging, port, ComposeNLine(staging));
    return refreshNCategoryBoxes(staging, port);
}

MovedMarks confirmMDescriptors(Staging& staging, Port& port) {
    DescriptorRow* rows = staging.catalogue.mRows;
    const int mRowCount = staging.edition->mRowCount;
    const int m0Row = staging.edition->m0Row;
    StagingState& state = staging.state;
    int highest = copyBoxesToFlags(rows, mRowCount, MBox, port);

    if (highest == 0) {
        showMessage(port, MainWindowOwner, M0SetNotice);
        setRow(rows, MBox, m0Row, true, port);
        state.m0InForce = true;
    } else if (highest == m0Row) {
        state.m0InForce = true;
    } else if (!rows[m0Row].ticked) {
        state.m0InForce = false;
    } else if (!state.m0InForce) {
        // A newly ticked M0 replaces the other descriptors.
        setRow(rows, MBox, m0Row, true, port);
        state.m0InForce = true;
        untickRows(rows, MBox, m0Row + 1, mRowCount, port);
    } else {
        // Newly ticked descriptors replace a settled M0.
        setRow(rows, MBox, m0Row, false, port);
        state.m0InForce = false;
    }

    showResultText(staging, port, ComposeMLine(staging));
    return refreshMCategoryBoxes(staging, port);
}

MovedMarks refreshNCategoryBoxes(Staging& staging, Port& port) {
    const Edition& edition = *staging.edition;
    return refreshPaneCategoryGroup(staging, port, staging.catalogue.nRows, edition.nRowCount, NBox,
                                    edition.firstNCategoryRow, edition.lastNCategoryRow, NCategoryGroup);
}

}  // namespace qorvex
