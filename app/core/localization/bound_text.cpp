/*
 * Keeps both texts and picks between them at each call.
 */
#include "core/localization/bound_text.h"

#include "core/localization/app_localization_context.h"

namespace tarvo {

TextSource bilingual(QString ar, QString en) {
    return [ar = std::move(ar), en = std::move(en)] { return trText(ar, en); };
}

}  // namespace tarvo
