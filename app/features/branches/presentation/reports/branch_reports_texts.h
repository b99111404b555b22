#pragma once

#include <QtCore/QString>

namespace tarvo {

// The columns of the snapshot and period grids at the width the tab's content is given.
struct BranchReportsColumns {
    int snapshot = 1;
    int period = 1;

    friend bool operator==(const BranchReportsColumns&, const BranchReportsColumns&) = default;
};
// One and one below 600, two and two below 1000, else three and four.
BranchReportsColumns branchReportsColumns(int width);

// "تقارير الفرع التشغيلية · " and the branch name.
QString branchReportsTitle(const QString& branchName);

}  // namespace tarvo
