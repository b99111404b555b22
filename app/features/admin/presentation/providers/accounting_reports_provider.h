#pragma once

#include "features/admin/data/models/accounting_reports.h"
#include "framework/state/future_provider.h"
#include "framework/state/notifier_provider.h"
#include "framework/state/provider.h"

#include <memory>

namespace tarvo {

class AccountingReportsRepository;

// The accounting reports' range, kept for the whole process (not reset at sign-out): the last seven days
// of clockProvider's today at first.
class AccountingReportRangeController : public Notifier<AccountingReportRange> {
public:
    // The last `days` days to today.
    void setPresetDays(int days);
    // The two ends' local days.
    void setRange(const QDateTime& start, const QDateTime& end);

protected:
    AccountingReportRange build() override;
};
extern const NotifierProvider<AccountingReportRangeController> accountingReportRangeProvider;

// A repository for the signed-in user, made anew when another user signs in or the user signs out.
extern const Provider<std::shared_ptr<const AccountingReportsRepository>> accountingReportsRepositoryProvider;

// The report of the range in force, for the signed-in user; fetched again when the range or the user
// changes, or when invalidated (Refresh). The last result is kept for the process meanwhile.
extern const FutureProvider<AccountingPrintReports> accountingPrintReportsProvider;

}  // namespace tarvo
