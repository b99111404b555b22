#pragma once

#include "core/utils/json.h"

#include <QtCore/QList>
#include <string>

class QString;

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
