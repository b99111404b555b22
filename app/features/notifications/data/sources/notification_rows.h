#pragma once

#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <initializer_list>

namespace tarvo {

// Readers of the list answers the notification sources poll. None of them fails on any shape.

// The object rows of a list answer: "data" when it is a list, else "data"."rows" when that is one;
// elements that are not objects are dropped. The rows point into the answer.
QList<const Json*> notificationRows(const Json& answer);
// Drops the elements of that list after its first `asked` rows: a poll takes no more rows than it asked
// for (askedRows of its query).
void keepAskedNotificationRows(Json& answer, qsizetype asked);

// A field as text: empty when absent or null, else its text form without surrounding blanks.
QString notificationField(const Json& row, const char* key);

// The fields' texts that are not empty, joined with " · ".
QString joinedNotificationFields(const Json& row, std::initializer_list<const char*> keys);

}  // namespace tarvo
