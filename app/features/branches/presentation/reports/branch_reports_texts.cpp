#include "features/branches/presentation/reports/branch_reports_texts.h"

namespace tarvo {

BranchReportsColumns branchReportsColumns(int width) {
    if (width < 600) return {1, 1};
    if (width < 1000) return {2, 2};
    return {3, 4};
}

QString branchReportsTitle(const QString& branchName) { return u"تقارير الفرع التشغيلية · "_s + branchName; }

}  // namespace tarvo
