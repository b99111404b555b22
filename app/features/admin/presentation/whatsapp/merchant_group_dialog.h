#pragma once

#include "core/utils/json.h"
#include "features/admin/data/models/merchant_group_link.h"

#include <QtCore/QList>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvo {

// What the link dialog opens with, and how it reads the page again after a group refresh.
struct MerchantGroupDialogParts {
    QList<Json> merchants;
    QList<Json> links;
    // The page's live groups and whether its session is connected, now.
    std::function<QList<WaGroup>()> groups;
    std::function<bool()> connected;
    // Loads the live groups again.
    std::function<QCoro::Task<>()> reload;
};

// The dialog that links one merchant to a group for chosen statuses; the draft it closes with, or
// nothing when it is cancelled or closed.
QCoro::Task<std::optional<MerchantGroupDraft>> showMerchantGroupDialog(QWidget* context, MerchantGroupDialogParts parts);

}  // namespace tarvo
