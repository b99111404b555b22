#pragma once

#include <QtCore/QString>

namespace tarvo::paste_order_texts {

// Said under the message when only its first `characters` are read.
QString readCapNote(int characters);

}  // namespace tarvo::paste_order_texts
