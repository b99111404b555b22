#pragma once

#include "core/utils/json.h"
#include "features/admin/data/models/admin_daily_report.h"
#include "features/admin/data/models/cod_overview.h"
#include "features/admin/data/models/user_report.h"
#include "framework/state/future_provider.h"
#include "framework/state/notifier_provider.h"
#include "framework/state/provider.h"

#include <QtCore/QString>
#include <memory>
#include <optional>

namespace tarvo {

class AdminReportsRepository;

// The company a platform owner picked for the daily report, none at first; kept for the whole process.
class AdminReportCompanyController : public Notifier<std::optional<QString>> {
public:
    void choose(const QString& companyId) { setState(companyId); }

protected:
    std::optional<QString> build() override { return std::nullopt; }
};
extern const NotifierProvider<AdminReportCompanyController> adminReportCompanyProvider;

// A repository for the signed-in user, made anew when another user signs in or the user signs out.
extern const Provider<std::shared_ptr<const AdminReportsRepository>> adminReportsRepositoryProvider;

// The daily report and the COD overview of the report date for the target company: none (the user's own
// company) unless the user is the platform owner, who reports on the chosen company while the directory
// lists it, else on the directory's first company (an empty directory fails with StateError). Read
// again when the date, the choice, the profile, the directory or the user changes, or when invalidated.
extern const FutureProvider<AdminDailyReport> adminDailyReportProvider;
extern const FutureProvider<CodOverview> adminCodOverviewProvider;

// The executive KPIs of the KPI range, as the backend sent them.
extern const FutureProvider<Json> executiveKpisProvider;

// The warehouse report of the user's company, kept until invalidated or another user signs in.
extern const FutureProvider<UserReport> inventoryReportProvider;
// The HR report of the HR report's month; another month or user reads it again.
extern const FutureProvider<UserReport> hrReportProvider;

}  // namespace tarvo
