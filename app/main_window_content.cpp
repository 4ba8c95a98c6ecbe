#include "app/main_window_content.h"

#include "staging/n_m_category_rules.h"
#include "staging/size_validation.h"
#include "staging/t_category_rule.h"

namespace qorvex {

namespace {

const int categoryLabelX = 600;
const int categorySummaryX = 650;

}  // namespace

void ConfirmCommand(Staging& staging, Port& port, Pane paneOnShow) {
    switch (paneOnShow) {
        case SizePane: confirmSizes(staging, port); break;
        case TPane: confirmTDescriptors(staging, port); break;
        case NPane: confirmNDescriptors(staging, port); break;
        case MPane: confirmMDescriptors(staging, port); break;
        case NoPane: break;  // no pane shown yet: there is nothing to confirm
    }
}

std::vector<Label> categoryRowLabels(const Staging& staging) {
    std::vector<Label> labels;
    for (int row = 1; row <= staging.edition->categoryRowCount; row++) {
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
