#include "app/main_window_content.h"

#include "staging/n_m_category_rules.h"
#include "staging/size_validation.h"
#include "staging/t_category_rule.h"

namespace qorvex {

const char* const sizePaneName = "ScheckWnd";
const char* const tPaneName = "TcheckWnd";
const char* const nPaneName = "NcheckWnd";
const char* const mPaneName = "McheckWnd";

namespace {

const int categoryLabelX = 600;
const int categorySummaryX = 650;

}  // namespace

void ConfirmCommand(Staging& staging, Port& port, const Text& currentPaneName) {
    if (textEquals(currentPaneName, sizePaneName)) {
        confirmSizes(staging, port);
    } else if (textEquals(currentPaneName, tPaneName)) {
        confirmTDescriptors(staging, port);
    } else if (textEquals(currentPaneName, nPaneName)) {
        confirmNDescriptors(staging, port);
    } else if (textEquals(currentPaneName, mPaneName)) {
        confirmMDescriptors(staging, port);
    }
    // No pane shown yet: there is nothing to confirm.
}

std::vector<Label> categoryRowLabels(const Staging& staging) {
    std::vector<Label> labels;
    for (int row = 1; row <= categoryRowCount; row++) {
        const CategoryRow& category = staging.categoryTable.categoryRows[row];
        int y = rowPosition(category.y);
        Label name = {categoryLabelX, y, category.category};
        Label summary = {categorySummaryX, y, category.summary};
        labels.push_back(name);
        labels.push_back(summary);
    }
    return labels;
}

}  // namespace qorvex
