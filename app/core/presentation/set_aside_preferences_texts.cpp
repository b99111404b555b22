/*
 * Supplies the texts of the set-aside notice, each chosen by trText at the time of the call.
 */
#include "core/presentation/set_aside_preferences_texts.h"

#include "core/localization/app_localization_context.h"

namespace tarvo::set_aside_preferences_texts {

QString title() {
    return trText(u"البيانات المحفوظة على الجهاز كانت تالفة"_s, u"The data saved on this device was damaged"_s);
}

// The name is filled in after the language is chosen, so both texts must keep their %1: "old.json"
// would appear between the quotes in either one.
QString message(const QString& setAsideName) {
    return trText(u"مقدرناش نقرا ملف البيانات المحفوظة، فاتحط على جنب باسم \"%1\" وبدأنا ملف جديد. "
                  u"المسودات والفلاتر المحفوظة والعمليات اللي كانت مستنية تتبعت والإعدادات ضاعت."_s,
                  u"The file of saved data could not be read, so it was set aside as \"%1\" and a new one was "
                  u"started. Drafts, saved filters, actions waiting to be sent and settings were lost."_s)
        .arg(setAsideName);
}

QString understood() { return trText(u"تمام"_s, u"OK"_s); }

}  // namespace tarvo::set_aside_preferences_texts
