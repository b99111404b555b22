#pragma once

#include "core/network/laravel/query_params.h"
#include "core/utils/json.h"

#include <QtCore/QList>
#include <algorithm>
#include <string>

namespace tarvo {

// Readers of decoded answers. None of them fails on an unexpected shape (except countField, whose
// callers rely on a number): they fall back as each one says.

// The answer's "data" when it is an object, else the whole answer.
Json objectOrWhole(const Json& answer);

// The answer's "data" when it is an object, else an empty object.
Json objectOrEmpty(const Json& answer);

// The objects of the answer's "data" list (or of the answer itself when it is a bare list), in order;
// elements of other kinds are dropped, and any other answer gives an empty list.
QList<Json> objectList(const Json& answer);
// The same objects, where they stand in the answer (for as long as it lives): a long page is read
// without copying it.
QList<const Json*> objectRows(const Json& answer);

// A reader that asked for `asked` rows ("per_page", "limit") takes at most that many, the first in order:
// a backend that ignores the page size costs no more than the page it was asked for. The forms below read
// as their namesakes above, up to `asked` objects.
QList<const Json*> objectRowsUpTo(const Json& answer, qsizetype asked);
QList<Json> objectListUpTo(const Json& answer, qsizetype asked);
// The same lists taken out of an answer that is no longer needed: its rows are moved, not copied, so a
// long page costs the UI thread no copy.
QList<Json> takeObjectList(Json&& answer);
QList<Json> takeObjectListUpTo(Json&& answer, qsizetype asked);
QList<Json> profileRowsUpTo(const Json& answer, qsizetype asked);
// How many rows a request asks for: its "per_page", else its "limit", when that is a positive whole number
// (or its text); no bound otherwise.
qsizetype askedRows(const Json& filters);
qsizetype askedRows(const QueryParams& query);
// The same cap for rows read another way: the first `asked` of them.
template <typename T>
QList<T> firstAsked(QList<T> rows, qsizetype asked) {
    if (rows.size() > asked) rows.resize(std::max<qsizetype>(asked, 0));
    return rows;
}

// The field as a count: a number truncated towards zero, 0 when absent or null. Any other kind,
// including a number written as text, throws TypeError.
qint64 countField(const Json& object, const std::string& field);

// The field in its text form (jsonText); an empty text when absent or null.
QString idField(const Json& object, const std::string& field);

// The account of a profile answer: its "user" object, or the answer itself.
const Json& accountOf(const Json& me);

// A membership row with the person's fields nested under "profile" written over it. "id" stays the
// row's own id, and the nested "profile" stays in the row.
Json flattenProfileRow(const Json& row);

// objectList of the answer, each row flattened.
QList<Json> profileRowsOf(const Json& answer);

}  // namespace tarvo
