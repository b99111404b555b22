/*
 * Judges single texts typed into the site editor, returning a message or an empty text for a pass.
 * The checks hold no state and look at form alone: nothing is dialled, mailed or opened. Blank
 * input passes, so a field that must be filled needs a different check.
 */
#include "features/company_site/presentation/widgets/site_field_checks.h"

#include "core/localization/app_localization_context.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QUrl>

namespace tarvo {

namespace {

bool matches(const QString& pattern, const QString& text) {
    return QRegularExpression(pattern).match(text).hasMatch();
}

}  // namespace

QString sitePhoneCheck(const QString& text) {
    const QString value = text.trimmed();
    // The 6 to 32 characters include signs and spaces: "+1 (23)" passes with seven, "12345" fails
    // with five.
    if (value.isEmpty() || matches(uR"(^[0-9+\-\s()]{6,32}$)"_s, value)) return {};
    return trText(u"الرقم مش مظبوط"_s, u"Invalid number"_s);
}

QString siteEmailCheck(const QString& text) {
    const QString value = text.trimmed();
    if (value.isEmpty() || matches(uR"(^[^@\s]+@[^@\s]+\.[^@\s]+$)"_s, value)) return {};
    return trText(u"الإيميل مش مظبوط"_s, u"Invalid email"_s);
}

QString siteColourCheck(const QString& text) {
    const QString value = text.trimmed();
    // Same pattern as `siteColourOf`; keep them alike, or a text could pass here and show no
    // swatch.
    if (value.isEmpty() || matches(u"^#[0-9A-Fa-f]{6}$"_s, value)) return {};
    return trText(u"اكتب اللون بالشكل #1A2B3C"_s, u"Use the #1A2B3C format"_s);
}

QString siteHttpsLinkCheck(const QString& text) {
    const QString value = text.trimmed();
    if (value.isEmpty()) return {};
    const QUrl address(value, QUrl::StrictMode);
    if (address.isValid() && address.scheme() == u"https"_s && address.host().contains(u'.')) return {};
    return trText(u"اكتب الرابط كامل، يبدأ بـ https://"_s, u"Enter a full link starting with https://"_s);
}

}  // namespace tarvo
