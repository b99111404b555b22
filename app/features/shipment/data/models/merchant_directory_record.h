#pragma once

#include "core/utils/json.h"

#include <QtCore/QString>

namespace tarvo {

// The merchant pickers' reading of a merchant directory record: a value that is no text is written out.

// Its "id"; empty without one.
QString merchantDirectoryId(const Json& record);
// Its name: the store, else the person, else the phone, else the id.
QString merchantDirectoryLabel(const Json& record);

}  // namespace tarvo
