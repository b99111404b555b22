/*
 * Derives and checks the texts of the company form. The derivations lead from a name and a suffix
 * to a code, from the code to a subdomain, and from a subdomain to a host, with helpers for colour
 * text beside them. The checks return an empty string for a text that passes and a localized
 * message otherwise; they never hand back a corrected text, so trimming or case changes made for a
 * check are lost to the caller. The only changeable state is the replaceable suffix source.
 */
#include "features/platform/presentation/companies/company_form_rules.h"

#include "core/config/public_site.h"
#include "core/localization/app_localization_context.h"
#include "core/utils/phone_number.h"

#include <QtCore/QRandomGenerator>
#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>

namespace tarvo {

namespace {

constexpr int suffixLength = 4;
// A generated code has at most 6 + 1 + 4 = 11 characters with the random suffix, well inside the
// 31 that companyCodeCheck accepts.
constexpr int codeStemLength = 6;
// The messages in adminPasswordCheck spell out this number and must change with it.
constexpr int passwordMinimum = 8;
const QString suffixAlphabet = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"_s;
const QString defaultBrandColor = u"#0F5E9C"_s;

// An empty function here means that the random suffix is used.
CompanyCodeSuffixSource& suffixSource() {
    static CompanyCodeSuffixSource source;
    return source;
}

// Accepts 1 to 63 characters (1 + up to 61 + 1) with no hyphen at either end: "a" passes, "a-"
// does not. Capitals fail, so callers lower the text first.
bool isLabel(const QString& text) {
    static const QRegularExpression label(u"^[a-z0-9]([a-z0-9-]{0,61}[a-z0-9])?$"_s);
    return label.match(text).hasMatch();
}

}  // namespace

QString randomCompanyCodeSuffix() {
    QString suffix;
    for (int i = 0; i < suffixLength; ++i)
        suffix += suffixAlphabet.at(int(QRandomGenerator::system()->bounded(quint32(suffixAlphabet.size()))));
    return suffix;
}

void setCompanyCodeSuffixSourceForTests(CompanyCodeSuffixSource source) { suffixSource() = std::move(source); }

QString drawCompanyCodeSuffix() { return suffixSource() ? suffixSource()() : randomCompanyCodeSuffix(); }

// Keeps only Latin letters and digits: "Blue Nile Express" with suffix "7KQ2" shortens to "BLUENI"
// and gives "BLUENI-7KQ2". A name that leaves fewer than two characters, such as one in Arabic
// script, gets the stem "CO".
QString companyCodeFromName(const QString& name, const QString& suffix) {
    QString kept;
    for (const QChar c : name.toUpper())
        if ((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')) kept += c;
    const QString stem = kept.size() < 2 ? u"CO"_s : kept.left(codeStemLength);
    return stem + u'-' + suffix;
}

// Codes may hold underscores but subdomain labels may not, so "ACME_EG" becomes "acme-eg".
QString subdomainFromCode(const QString& code) { return code.toLower().replace(u'_', u'-'); }

std::optional<quint32> tryParseHexColor(const QString& text) {
    QString digits = text.trimmed();
    const qsizetype hash = digits.indexOf(u'#');
    if (hash >= 0) digits.remove(hash, 1);
    static const QRegularExpression six(u"^[0-9A-Fa-f]{6}$"_s);
    if (!six.match(digits).hasMatch()) return std::nullopt;
    // The pattern has ensured six hex digits, so the conversion cannot fail. The top byte makes
    // the colour opaque: "#0F5E9C" gives 0xFF0F5E9C.
    return 0xFF000000u | digits.toUInt(nullptr, 16);
}

QString colorFieldText(const std::optional<QString>& color) {
    if (!color || !tryParseHexColor(*color)) return defaultBrandColor;
    return color->startsWith(u'#') ? color->toUpper() : u'#' + color->toUpper();
}

// Does not validate: "abc" becomes "#ABC", so the text should have passed brandColorCheck first.
QString normalizedColor(const QString& text) {
    const QString upper = text.trimmed().toUpper();
    return upper.startsWith(u'#') ? upper : u'#' + upper;
}

// Gives a value only for six bare digits: "0f5e9c" becomes "#0F5E9C", while partial text or text
// that already has its "#" gives nothing.
std::optional<QString> completedColorText(const QString& text) {
    static const QRegularExpression bare(u"^[0-9A-Fa-f]{6}$"_s);
    const QString trimmed = text.trimmed();
    if (!bare.match(trimmed).hasMatch()) return std::nullopt;
    return u'#' + trimmed.toUpper();
}

QString companyHost(const QString& subdomain) {
    const QString label = subdomain.trimmed().toLower();
    return (label.isEmpty() ? u"company"_s : label) + u'.' + PublicSite::companyBaseDomain();
}

QString requiredFieldCheck(const QString& text) {
    return text.trimmed().isEmpty() ? trText(u"هذا الحقل مطلوب"_s, u"This field is required"_s) : QString();
}

// Accepts 2 to 31 characters starting with a letter or digit; lower case passes because the text
// is raised before matching.
QString companyCodeCheck(const QString& text) {
    static const QRegularExpression code(u"^[A-Z0-9][A-Z0-9_-]{1,30}$"_s);
    return code.match(text.trimmed().toUpper()).hasMatch()
               ? QString()
               : trText(u"استخدم أحرف إنجليزية وأرقام فقط"_s, u"Use Latin letters, numbers, hyphens, or underscores only"_s);
}

QString subdomainCheck(const QString& text) {
    static const QStringList reserved{u"www"_s,     u"api"_s,      u"admin"_s,    u"app"_s,  u"auth"_s,
                                      u"assets"_s,  u"cdn"_s,      u"mail"_s,     u"static"_s, u"support"_s,
                                      u"tracking"_s, u"developers"_s, u"docs"_s, u"azure"_s, u"nexus"_s};
    const QString label = text.trimmed().toLower();
    // Comparing the lowered label makes "API" as reserved as "api".
    if (!reserved.contains(label) && isLabel(label)) return {};
    return trText(u"الدومين الفرعي مش صح أو محجوز"_s, u"Subdomain is invalid or reserved"_s);
}

QString customDomainCheck(const QString& text) {
    const QString domain = text.trimmed().toLower();
    if (domain.isEmpty()) return {};
    const QStringList labels = domain.split(u'.');
    bool valid = labels.size() >= 2;
    for (const QString& label : labels) valid = valid && isLabel(label);
    return valid ? QString() : trText(u"أدخل نطاقا صحيحا بدون https://"_s, u"Enter a valid domain without https://"_s);
}

QString brandColorCheck(const QString& text) {
    static const QRegularExpression color(u"^#?[0-9A-Fa-f]{6}$"_s);
    return color.match(text.trimmed()).hasMatch() ? QString()
                                                  : trText(u"صيغة اللون #RRGGBB"_s, u"Format must be #RRGGBB"_s);
}

QString supportPhoneCheck(const QString& text) {
    const QString phone = text.trimmed();
    if (phone.isEmpty() || isValidInternationalPhone(phone)) return {};
    return trText(u"رقم الموبايل مش صح (من 7 لـ 15 رقم)"_s, u"Invalid international phone (7–15 digits)"_s);
}

QString adminEmailCheck(const QString& text) {
    return text.trimmed().contains(u'@') ? QString() : trText(u"الإيميل مش صح"_s, u"Invalid email address"_s);
}

// The text is not trimmed, so spaces at the ends count towards the length.
QString adminPasswordCheck(const QString& text) {
    return text.size() < passwordMinimum
               ? trText(u"كلمة المرور لا تقل عن 8 أحرف"_s, u"Password must be at least 8 characters"_s)
               : QString();
}

}  // namespace tarvo
