#pragma once

#include "features/admin/data/models/demo_lead.h"
#include "features/admin/data/models/demo_lead_query.h"
#include "framework/state/future_provider.h"
#include "framework/state/provider.h"

#include <QtCore/QList>
#include <memory>

namespace tarvo {

class DemoLeadRepository;

// The demo lead repository of the signed-in user, made afresh at every sign-in and sign-out, so the
// lists below are dropped with it.
extern const Provider<std::shared_ptr<const DemoLeadRepository>> demoLeadRepositoryProvider;
// The leads of one filter, read off the UI thread; one unreadable lead fails the list. Equal queries
// share one member. Kept while a screen shows it; the screen releases it when it goes.
extern const FutureProviderFamily<QList<DemoLead>, DemoLeadQuery> demoLeadsProvider;
// Every lead counted per status and for this month, whatever filter the screen shows.
extern const FutureProvider<DemoLeadSummary> demoLeadSummaryProvider;

}  // namespace tarvo
