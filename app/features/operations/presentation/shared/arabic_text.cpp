/*
 * Wraps one text in a function that returns it on every call.
 */
#include "features/operations/presentation/shared/arabic_text.h"

namespace tarvo {

TextSource arabicText(QString text) {
    return [text = std::move(text)] { return text; };
}

}  // namespace tarvo
