#pragma once

#include "core/models/shipping_company.h"
#include "core/utils/json.h"
#include "features/admin/data/models/sales_agent_form.h"

#include <QtCore/QList>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvo {

// What the agent dialog is opened with.
struct SalesAgentDialogParts {
    // None for a new representative. An existing one is shown read-only: the backend can only create
    // representatives, and posting an existing one would make a second.
    std::optional<Json> agent;
    bool viewerIsPlatformOwner = false;
    QList<ShippingCompany> companies;
    std::optional<QString> currentCompanyId;
    // Stores the representative and tells the page; throws the backend's failure.
    std::function<QCoro::Task<void>(SalesAgentForm)> save;
    // The page's saving flag, set while the save runs.
    std::function<void(bool)> setSaving;
};

// The company a new representative starts with: the agent's, else the viewer's current company, else the
// first company offered; none when there is none.
std::optional<QString> startingAgentCompany(const SalesAgentDialogParts& parts);

// Shows the dialog and completes once it is closed. A valid form is saved from it: a success closes it, a
// failure keeps it open with the friendly message in a red snackbar.
QCoro::Task<> showSalesAgentDialog(QWidget* context, SalesAgentDialogParts parts);

}  // namespace tarvo
