/*
 * Builds the platform pages' messages from names, codes and counts, with both language versions
 * assembled before trText picks one.
 */
#include "features/platform/presentation/platform_texts.h"

#include "core/localization/app_localization_context.h"

namespace tarvo {

QString companyCreatedText(const QString& name) {
    return trText(u"شركة "_s + name + u" وحساب المسؤول اتعملوا"_s,
                  u"Company "_s + name + u" and administrator account created successfully"_s);
}

QString regionSavedText(const QString& country, const QString& currency) {
    // The closing parenthesis belongs to the shared part and the opening one to each translation:
    // EG and EGP give "EG · EGP)", which completes "Regional settings saved (".
    const QString pair = country + u" · "_s + currency + u')';
    return trText(u"تم حفظ الدولة والعملة للشركة ("_s + pair, u"Regional settings saved ("_s + pair);
}

QString groupMessagesText(qint64 sent, qint64 waiting, qint64 failed, qint64 stopped) {
    const auto n = [](qint64 count) { return QString::number(count); };
    return trText(u"اتبعتت "_s + n(sent) + u" · مستنية "_s + n(waiting) + u" · فشلت "_s + n(failed) + u" · اتوقفت "_s +
                      n(stopped),
                  u"sent "_s + n(sent) + u" · waiting "_s + n(waiting) + u" · failed "_s + n(failed) + u" · stopped "_s +
                      n(stopped));
}

}  // namespace tarvo
