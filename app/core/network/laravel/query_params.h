#pragma once

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>

namespace tarvo {

// Query entries in the order they are sent. Values are plain text: the client percent-encodes them.
using QueryParams = QList<QPair<QString, QString>>;

}  // namespace tarvo
