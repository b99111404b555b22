#pragma once

#include "features/operations/data/models/runsheets/runsheet.h"
#include "features/operations/data/models/runsheets/runsheet_return_item.h"
#include "features/shipment/data/models/shipment.h"
#include "framework/state/future_provider.h"
#include "framework/state/notifier.h"
#include "framework/state/notifier_provider.h"
#include "framework/state/provider.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <functional>
#include <memory>

namespace tarvo {

class RunsheetRepository;

// The runsheet repository of the signed-in user: made afresh when another user signs in or the user
// signs out, so every runsheet list and entry below reads again for the next user.
extern const Provider<std::shared_ptr<const RunsheetRepository>> runsheetRepositoryProvider;

// What the runsheet screens read, each kept for the process (an entry per runsheet id) until a change
// invalidates it or the user changes; while one reloads the previous value stays readable.
// The open runsheets: the first 150, without the closed ones.
extern const FutureProvider<QList<Runsheet>> activeRunsheetsProvider;
// The runsheets waiting for their returns.
extern const FutureProvider<QList<Runsheet>> returnsReceivingRunsheetsProvider;
extern const FutureProviderFamily<Runsheet, qint64> runsheetDetailsProvider;
extern const FutureProviderFamily<QList<Shipment>, qint64> runsheetShipmentsProvider;
extern const FutureProviderFamily<QList<RunsheetReturnItem>, qint64> runsheetReturnItemsProvider;

// The returns scan's feedback: given an event ("scan_error", "scan_return_received", ...) and whether
// to sound it, a heavy impulse for an error and a light one otherwise, then the event's sound. Screens
// call it only through this provider, so the feedback can be replaced as a whole. Never fails.
using ReturnScanFeedback = std::function<QCoro::Task<>(QString event, bool withSound)>;
extern const Provider<ReturnScanFeedback> returnScanFeedbackProvider;

// The returns screen's sound switch for one runsheet: on at first. The screen invalidates its entry
// when it closes, so the sound is on again the next time it opens.
class ReturnScanSoundSwitch : public Notifier<bool> {
public:
    void set(bool enabled) { setState(enabled); }

protected:
    bool build() override { return true; }
};
extern const NotifierProviderFamily<ReturnScanSoundSwitch, qint64> returnScanSoundEnabledProvider;

}  // namespace tarvo
