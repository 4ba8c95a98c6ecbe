#include "staging/n_m_category_rules.h"

#include "staging/category_marks.h"
#include "staging/result_text.h"

namespace qorvex {

namespace {

// Copies the pane's boxes into the flags of its rows; gives the highest
// ticked row, 0 when none is ticked.
int copyBoxesToFlags(DescriptorRow rows[], int rowCount, BoxGroup pane, Port& port) {
    int highest = 0;
    for (int row = 1; row <= rowCount; row++) {
        bool ticked = port.isTicked(pane, row);
        setTickedRow(rows[row], ticked);
        if (ticked) highest = row;
    }
    return highest;
}

// Ticks or unticks a row's box in the pane and gives its flag the same state.
void setRow(DescriptorRow rows[], BoxGroup pane, int row, bool ticked, Port& port) {
    port.setTick(pane, row, ticked);
    setTickedRow(rows[row], ticked);
}

void untickRows(DescriptorRow rows[], BoxGroup pane, int firstRow, int lastRow, Port& port) {
    for (int row = firstRow; row <= lastRow; row++) setRow(rows, pane, row, false, port);
}

// The refreshes read the pane's boxes, which the confirm has just made agree
// with the flags.
class PaneBoxes : public TickedDescriptors {
public:
    PaneBoxes(const DescriptorRow* rows, int rowCount, BoxGroup pane, Port& port)
        : rows(rows), rowCount(rowCount), pane(pane), port(port) {}

    bool holdOneOf(const CategoryRow& category) override {
        for (int row = 1; row <= rowCount; row++)
            if (port.isTicked(pane, row) && belongsToCategory(rows[row], category)) return true;
        return false;
    }

private:
    const DescriptorRow* rows;
    int rowCount;
    BoxGroup pane;
    Port& port;
};

}  // namespace

void confirmNDescriptors(Staging& staging, Port& port) {
    DescriptorRow* rows = staging.catalogue.nRows;
    StagingState& state = staging.state;
    int highest = copyBoxesToFlags(rows, nRowCount, NBox, port);

    if (isTickedRow(rows[nxRow]) && !state.nxInForce) {
        MessageAnswer answer =
            port.showMessage(MainWindowOwner, "ＮＸ", "NX を設定しますか？", YesNoButtons, QuestionIcon);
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
        // The N line keeps its last composition on this path.
        refreshNCategoryBoxes(staging, port);
        return;
    }

    if (highest == 0) {
        port.showMessage(MainWindowOwner, "未チェック", "N0 を設定します", OkButton, NoIcon);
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
        if (isTickedRow(rows[n0Row]) && !state.n0InForce) {
            // A newly ticked N0 replaces the other descriptors.
            state.n0InForce = true;
            setRow(rows, NBox, n0Row, true, port);
            untickRows(rows, NBox, n0Row + 1, nRowCount, port);
        } else if (isTickedRow(rows[n0Row])) {
            // Newly ticked descriptors replace a settled N0.
            state.n0InForce = false;
            setRow(rows, NBox, n0Row, false, port);
        } else {
            state.n0InForce = false;
        }
    }

    ComposeNLine(staging, port);
    refreshNCategoryBoxes(staging, port);
}

void confirmMDescriptors(Staging& staging, Port& port) {
    DescriptorRow* rows = staging.catalogue.mRows;
    StagingState& state = staging.state;
    int highest = copyBoxesToFlags(rows, mRowCount, MBox, port);

    if (highest == 0) {
        port.showMessage(MainWindowOwner, "未チェック", "Ｍ０ を設定します", OkButton, NoIcon);
        setRow(rows, MBox, m0Row, true, port);
        state.m0InForce = true;
    } else if (highest == m0Row) {
        state.m0InForce = true;
    } else if (!isTickedRow(rows[m0Row])) {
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

    ComposeMLine(staging, port);
    refreshMCategoryBoxes(staging, port);
}

void refreshNCategoryBoxes(Staging& staging, Port& port) {
    PaneBoxes ticked(staging.catalogue.nRows, nRowCount, NBox, port);
    refreshCategoryGroup(staging, port, firstNCategoryRow, lastNCategoryRow, ticked);
}

void refreshMCategoryBoxes(Staging& staging, Port& port) {
    PaneBoxes ticked(staging.catalogue.mRows, mRowCount, MBox, port);
    refreshCategoryGroup(staging, port, firstMCategoryRow, lastMCategoryRow, ticked);
}

}  // namespace qorvex
