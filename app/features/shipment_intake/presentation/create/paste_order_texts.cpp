/*
 * Builds the notice for an over-long pasted message, putting the number of characters read in
 * place of %1 in either language.
 */
#include "features/shipment_intake/presentation/create/paste_order_texts.h"

#include "core/localization/app_localization_context.h"

namespace tarvo::paste_order_texts {

QString readCapNote(int characters) {
    return trText(u"الرسالة طويلة: اتقرا أول %1 حرف منها بس."_s,
                  u"The message is long: only its first %1 characters are read."_s)
        .arg(characters);
}

}  // namespace tarvo::paste_order_texts
