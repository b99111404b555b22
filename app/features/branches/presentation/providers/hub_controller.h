#pragma once

#include "framework/state/controller.h"
#include "framework/state/notifier_provider.h"

#include <QtCore/QString>
#include <qcoro/qcorotask.h>

namespace tarvo {

// Creates branches. Never throws: the outcome comes back to the caller, and the shared state follows
// whichever action finished last.
class HubController : public Controller<> {
public:
    // Reloads hubsProvider once the backend made the hub; the created hub is not handed back, the list
    // shows it.
    QCoro::Task<ActionOutcome<>> createHub(QString name, QString city, QString code, QString address);
};

extern const NotifierProvider<HubController> hubControllerProvider;

}  // namespace tarvo
