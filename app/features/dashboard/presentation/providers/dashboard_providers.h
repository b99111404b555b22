#pragma once

#include "core/utils/json.h"
#include "framework/state/future_provider.h"
#include "framework/state/notifier_provider.h"
#include "framework/state/provider.h"

#include <QtCore/QDateTime>
#include <functional>
#include <memory>

namespace tarvo {

class DashboardRepository;

// What the dashboards take the time from; tests put a fixed clock in its place.
extern const Provider<std::function<QDateTime()>> dashboardClockProvider;

// The one repository of the provider scope, over the REST runner.
extern const Provider<std::shared_ptr<DashboardRepository>> dashboardRepositoryProvider;

// The period the dashboard's statistics cover: "30_days" until the user picks "7_days" or "today"; the
// next user, and nobody after a sign-out, starts from "30_days" again.
class SelectedDateRangeNotifier : public Notifier<QString> {
public:
    void set(const QString& key) { setState(key); }

protected:
    QString build() override;
};
extern const NotifierProvider<SelectedDateRangeNotifier> selectedDateRangeProvider;

// The signed-in user's statistics for the chosen period (an empty object, without a request, when nobody
// is signed in or no profile is known). Kept until invalidated; read again for a new profile or period.
extern const FutureProvider<Json> dashboardStatsProvider;

}  // namespace tarvo
