#pragma once

#include "framework/view/text_binding.h"

#include <QtCore/QString>

namespace tarvo {

// A text of the operations pages written in Arabic only: shown unchanged in both languages and never
// rewritten by the business wording.
TextSource arabicText(QString text);

}  // namespace tarvo
