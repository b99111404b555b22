/*
 * Builds the visible strings of the merchant pricing page, each picked through trText from an
 * Arabic and an English wording. Column wordings sit in one constant table addressed by column
 * number; the header text and the accessible name of a cell both read it, so the two stay in step.
 * The other functions put a merchant name, a count or an error message into a fixed sentence.
 */
#include "features/admin/presentation/pricing/merchant_pricing_texts.h"

#include "core/localization/app_localization_context.h"

#include <array>

namespace tarvo {

namespace {

// The pointers decide the second line: lineAr wins, then currencyWordAr, and with both null the
// currency stands alone in brackets. Only lineAr is tested, so an entry that sets it needs lineEn
// as well.
struct ColumnTexts {
    const char16_t* ar;
    const char16_t* en;
    // The second line: the currency in brackets unless one of these is given.
    const char16_t* lineAr = nullptr;
    const char16_t* lineEn = nullptr;
    // The Arabic second line that names the currency after a word of its own.
    const char16_t* currencyWordAr = nullptr;
};

// The index is the column number callers pass, so moving an entry changes both the header and the
// cell names of that column.
const std::array<ColumnTexts, 10> columnTexts{{
    {u"المنطقة", u"Zone", u"", u""},
    {u"سعر المنطقة", u"Zone Base", u"", u""},
    {u"سعر التاجر", u"Merchant Rate"},
    {u"الحد الأدنى", u"Minimum"},
    {u"الوزن المجاني", u"Included Wt.", u"(كجم)", u"(kg)"},
    {u"سعر كيلو زائد", u"Extra Kg"},
    {u"رسوم تحصيل", u"Fixed COD", nullptr, nullptr, u"ثابتة"},
    {u"نسبة تحصيل", u"COD Fee", u"%", u"%"},
    {u"رسوم مرتجع", u"Return Fee"},
    {u"رسوم منطقة", u"Remote Area", nullptr, nullptr, u"نائية"},
}};

QString withMessage(const QString& ar, const QString& en, const QString& message) { return trText(ar, en) + message; }

}  // namespace

QString pricingPanelTitle(const QString& merchantName, bool known) {
    return trText(u"أسعار: "_s, u"Pricing: "_s) + (known ? merchantName : trText(u"تاجر"_s, u"Merchant"_s));
}

QString merchantsLoadFailed(const QString& message) {
    return withMessage(u"مقدرناش نحمل التجار: "_s, u"Failed to load merchants: "_s, message);
}

QString pricingRulesLoadFailed(const QString& message) {
    return withMessage(u"مقدرناش نحمل الأسعار: "_s, u"Failed to load pricing rules: "_s, message);
}

QString pricingRulesSaveFailed(const QString& message) {
    return withMessage(u"الأسعار ما اتحفظتش: "_s, u"Failed to save pricing rules: "_s, message);
}

QString pricingRulesCopyFailed(const QString& message) {
    return withMessage(u"الأسعار ما اتنسختش: "_s, u"Failed to copy pricing rules: "_s, message);
}

QString pricingRulesCopied(int count, const QString& sourceName) {
    const QString name = sourceName.isEmpty() ? trText(u"التاجر"_s, u"the merchant"_s) : sourceName;
    // The count goes in first and the name last, so a merchant name that itself contains %1 is
    // left as it is.
    return trText(u"اتنسخت %1 قاعدة سعر من %2. اضغط حفظ التغييرات عشان تتسجل."_s,
                  u"Copied %1 pricing rules from %2. Press Save Changes to keep them."_s)
        .arg(count)
        .arg(name);
}

// Throws std::out_of_range for a column outside 0 to 9. With the currency EGP, column 5 gives
// "Extra Kg" over "(EGP)", column 6 has "(EGP)" in English but "ثابتة (EGP)" in Arabic, and column
// 4 ignores the currency and shows "(kg)".
QString pricingColumnHeader(int column, const QString& currency) {
    const ColumnTexts& texts = columnTexts.at(column);
    const QString name = trText(QString::fromUtf16(texts.ar), QString::fromUtf16(texts.en));
    QString line;
    if (texts.lineAr) {
        line = trText(QString::fromUtf16(texts.lineAr), QString::fromUtf16(texts.lineEn));
    } else if (texts.currencyWordAr) {
        line = trText(QString::fromUtf16(texts.currencyWordAr) + u" ("_s + currency + u")"_s,
                      u"("_s + currency + u")"_s);
    } else {
        line = u"("_s + currency + u")"_s;
    }
    // A line separator, which the text layout always breaks at.
    return line.isEmpty() ? name : name + QChar(QChar::LineSeparator) + line;
}

QString pricingCellName(const QString& rowName, int column) {
    const ColumnTexts& texts = columnTexts.at(column);
    return rowName + u" · "_s + trText(QString::fromUtf16(texts.ar), QString::fromUtf16(texts.en));
}

QString defaultPricingRowName() { return trText(u"الافتراضي (كل المناطق)"_s, u"Default (All Zones)"_s); }

}  // namespace tarvo
