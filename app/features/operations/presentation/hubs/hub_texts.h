#pragma once

#include <QtCore/QString>

namespace tarvo {

struct Hub;

// The second line of a branch's card: its city, then " • " and its code when it has one.
QString hubPlaceLine(const Hub& hub);
// The failure line of the create-branch dialog: "الفرع متضافش: " and the friendly message.
QString hubNotAddedText(const QString& friendlyMessage);

}  // namespace tarvo
