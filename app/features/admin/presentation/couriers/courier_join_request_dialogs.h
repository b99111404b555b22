#pragma once

#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <optional>

class QWidget;

namespace tarvo {

struct Hub;

// Asks which branch the approved courier joins, starting on the first hub: the chosen hub's id, or
// nothing when cancelled or dismissed. Texts are Arabic in both languages.
QCoro::Task<std::optional<qint64>> askJoinApprovalHub(QWidget* context, Json request, QList<Hub> hubs);

// Asks why the request is rejected: the trimmed reason, or nothing when cancelled or dismissed. Confirm
// is enabled only while the reason holds more than blanks.
QCoro::Task<std::optional<QString>> askJoinRejectionReason(QWidget* context);

}  // namespace tarvo
