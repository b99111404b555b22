#pragma once

#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <string>

namespace tarvo {

// Awaited forms of the answer shapes, so an API method can hand back the shaped answer of a request it
// has already sent without itself becoming a coroutine that holds on to its API object.

// objectList of the answer.
QCoro::Task<QList<Json>> awaitObjectList(QCoro::Task<Json> answer);
// objectListUpTo of the answer: at most the `asked` rows the request asked for.
QCoro::Task<QList<Json>> awaitObjectListUpTo(QCoro::Task<Json> answer, qsizetype asked);

// objectOrWhole of the answer.
QCoro::Task<Json> awaitObjectOrWhole(QCoro::Task<Json> answer);

// countField of objectOrWhole of the answer; a count that is not a number throws TypeError.
QCoro::Task<qint64> awaitObjectOrWholeCount(QCoro::Task<Json> answer, std::string field);

// idField of objectOrWhole of the answer.
QCoro::Task<QString> awaitObjectOrWholeId(QCoro::Task<Json> answer, std::string field);

// objectOrEmpty of the answer.
QCoro::Task<Json> awaitObjectOrEmpty(QCoro::Task<Json> answer);

// countField and idField of objectOrEmpty of the answer.
QCoro::Task<qint64> awaitObjectOrEmptyCount(QCoro::Task<Json> answer, std::string field);
QCoro::Task<QString> awaitObjectOrEmptyId(QCoro::Task<Json> answer, std::string field);

// The answer awaited and dropped; a failure still reaches the caller.
QCoro::Task<void> awaitAndDrop(QCoro::Task<Json> answer);

}  // namespace tarvo
