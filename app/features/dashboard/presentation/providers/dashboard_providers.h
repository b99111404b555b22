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
class PreferenceStore;

// What the dashboards take the time from; tests put a fixed clock in its place.
extern const Provider<std::function<QDateTime()>> dashboardClockProvider;

// Where the dashboards keep what they remember on this device (the lab switch, the checklist's hidden
// flag); tests put a store of their own in its place.
extern const Provider<PreferenceStore*> dashboardPreferencesProvider;

// The one repository of the provider scope, over the REST runner.
extern const Provider<std::shared_ptr<DashboardRepository>> dashboardRepositoryProvider;

// The period the dashboard's statistics cover: "30_days" until the user picks "7_days" or "today".
class SelectedDateRangeNotifier : public Notifier<QString> {
public:
    void set(const QString& key) { setState(key); }

protected:
    QString build() override { return u"30_days"_s; }
};
extern const NotifierProvider<SelectedDateRangeNotifier> selectedDateRangeProvider;

// The signed-in user's statistics for the chosen period (an empty object, without a request, when nobody
// is signed in or no profile is known). Kept until invalidated; read again for a new profile or period.
extern const FutureProvider<Json> dashboardStatsProvider;

}  // namespace tarvo
