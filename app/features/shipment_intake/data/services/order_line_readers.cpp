/*
 * Reads labels, amounts and piece counts out of one line of a pasted order. The line is folded
 * before matching, and since folding keeps the length, positions in the folded text hold in the
 * original. Label patterns are built once from a table and tried longest first. The amount and
 * piece readers report the whole matched stretch, word and number together, so the caller can tell
 * which part of the line was used.
 */
#include "features/shipment_intake/data/services/order_line_readers.h"

#include "core/utils/finite_number.h"
#include "core/utils/localized_decimal.h"
#include "features/shipment_intake/data/services/order_text_folding.h"

#include <QtCore/QList>
#include <QtCore/QRegularExpression>
#include <algorithm>

namespace tarvo {

namespace {

// Makes \s follow Unicode, so blanks beyond ASCII count too; [0-9] still takes ASCII digits alone.
constexpr auto orderPatternOptions = QRegularExpression::UseUnicodePropertiesOption;
constexpr auto orderCaselessOptions = orderPatternOptions | QRegularExpression::CaseInsensitiveOption;

struct OrderLabelRow {
    OrderField field;
    const char16_t* label;
    bool loose;  // blanks alone may separate it from its value
};

// A loose label reads "الاسم احمد" as a name, while a strict one such as "order" or "area" can
// open ordinary text and so needs a mark. Among labels of equal length the earlier row is tried
// first.
constexpr OrderLabelRow orderLabelRows[] = {
    {OrderField::name, u"اسم العميل", true}, {OrderField::name, u"اسم المستلم", true},
    {OrderField::name, u"اسم الزبون", false}, {OrderField::name, u"الاسم", true},
    {OrderField::name, u"العميل", false}, {OrderField::name, u"المستلم", false},
    {OrderField::name, u"name", false}, {OrderField::name, u"customer", false},
    {OrderField::phone, u"رقم الموبايل", true}, {OrderField::phone, u"رقم التليفون", true},
    {OrderField::phone, u"رقم الهاتف", false}, {OrderField::phone, u"رقم الواتس", false},
    {OrderField::phone, u"رقم العميل", false}, {OrderField::phone, u"الموبايل", true},
    {OrderField::phone, u"موبايل", false}, {OrderField::phone, u"التليفون", true},
    {OrderField::phone, u"تليفون", false}, {OrderField::phone, u"الهاتف", false},
    {OrderField::phone, u"هاتف", false}, {OrderField::phone, u"الرقم", true},
    {OrderField::phone, u"رقم", true}, {OrderField::phone, u"واتساب", false},
    {OrderField::phone, u"phone", false}, {OrderField::phone, u"mobile", false},
    {OrderField::phone, u"tel", false},
    {OrderField::address, u"العنوان بالتفصيل", true}, {OrderField::address, u"العنوان", true},
    {OrderField::address, u"عنوان", false}, {OrderField::address, u"address", false},
    {OrderField::address, u"addr", false},
    {OrderField::governorate, u"المحافظة", true}, {OrderField::governorate, u"محافظة", false},
    {OrderField::governorate, u"المدينة", false}, {OrderField::governorate, u"governorate", false},
    {OrderField::governorate, u"city", false},
    {OrderField::area, u"المنطقة", true}, {OrderField::area, u"منطقة", false},
    {OrderField::area, u"الحي", false}, {OrderField::area, u"المركز", false},
    {OrderField::area, u"area", false}, {OrderField::area, u"district", false},
    {OrderField::amount, u"المبلغ المطلوب", true}, {OrderField::amount, u"المبلغ", true},
    {OrderField::amount, u"مبلغ", false}, {OrderField::amount, u"السعر", false},
    {OrderField::amount, u"سعر", false}, {OrderField::amount, u"الإجمالي", true},
    {OrderField::amount, u"الاجمالي", true}, {OrderField::amount, u"إجمالي", false},
    {OrderField::amount, u"اجمالي", false}, {OrderField::amount, u"التحصيل", false},
    {OrderField::amount, u"المطلوب", false}, {OrderField::amount, u"الحساب", false},
    {OrderField::amount, u"الكاش", false}, {OrderField::amount, u"cod", false},
    {OrderField::amount, u"total", false}, {OrderField::amount, u"price", false},
    {OrderField::amount, u"amount", false},
    {OrderField::pieces, u"عدد القطع", false}, {OrderField::pieces, u"القطع", false},
    {OrderField::pieces, u"الكمية", false}, {OrderField::pieces, u"كمية", false},
    {OrderField::pieces, u"qty", false}, {OrderField::pieces, u"quantity", false},
    {OrderField::pieces, u"pieces", false},
    {OrderField::notes, u"ملاحظات", false}, {OrderField::notes, u"ملاحظة", false},
    {OrderField::notes, u"ملحوظة", false}, {OrderField::notes, u"notes", false},
    {OrderField::notes, u"note", false},
    {OrderField::product, u"المنتجات", false}, {OrderField::product, u"المنتج", false},
    {OrderField::product, u"الأوردر", false}, {OrderField::product, u"الاوردر", false},
    {OrderField::product, u"الطلب", false}, {OrderField::product, u"المحتوى", false},
    {OrderField::product, u"product", false}, {OrderField::product, u"order", false},
    {OrderField::product, u"items", false},
};

struct OrderLabelMatcher {
    OrderField field;
    QString label;
    QRegularExpression pattern;
};

QList<OrderLabelMatcher> buildOrderLabelMatchers() {
    QList<OrderLabelMatcher> matchers;
    for (const OrderLabelRow& row : orderLabelRows) {
        const QString label = QString::fromUtf16(row.label);
        // In the loose form the leading \s* takes the blanks and, when no mark follows, gives one
        // back for \s+. In "الاسم - احمد" the dash is therefore part of the separator, not of the
        // value.
        const QString separator =
            row.loose ? u"\\s*(?:[:\uFF1A=\\-\u2013]+\\s*|\\s+)"_s : u"\\s*[:\uFF1A=\\-\u2013]+\\s*"_s;
        // The label is folded like the line it is matched against, and escaped last so that its
        // characters stay literal in the pattern.
        const QString escaped = QRegularExpression::escape(foldOrderText(label.toLower()));
        // The last group needs at least one character, so a label with nothing after it does not
        // match.
        const QRegularExpression pattern(u"^\\s*"_s + escaped + separator + u"(.+)$"_s, orderCaselessOptions);
        matchers.append({row.field, label, pattern});
    }
    // Longer labels must come first: "رقم" is loose and would otherwise take "رقم الموبايل 010"
    // with the value "الموبايل 010". The sort is stable, so ties keep table order.
    std::stable_sort(matchers.begin(), matchers.end(), [](const OrderLabelMatcher& a, const OrderLabelMatcher& b) {
        return a.label.size() > b.label.size();
    });
    return matchers;
}

const QList<OrderLabelMatcher>& orderLabelMatchers() {
    static const QList<OrderLabelMatcher> matchers = buildOrderLabelMatchers();
    return matchers;
}

}  // namespace

std::optional<OrderLabel> readOrderLabel(const QString& line) {
    const QString folded = foldOrderText(line);
    for (const OrderLabelMatcher& matcher : orderLabelMatchers()) {
        const QRegularExpressionMatch match = matcher.pattern.match(folded);
        if (!match.hasMatch()) continue;
        // The value group runs to the end of the line, so its length counted from the right cuts
        // the same stretch out of the unfolded line. "الاسم: أحمد" gives the last four characters
        // as they were typed.
        return OrderLabel{matcher.field, matcher.label, line.right(match.capturedLength(1))};
    }
    return std::nullopt;
}

std::optional<OrderLineNumber<double>> readOrderAmount(const QString& line) {
    // Blanks are taken possessively: a keyword followed by a long run of them and no number costs one
    // pass over the run, not one per way of splitting it between the two blank stretches.
    static const QRegularExpression keyword(
        u"(?:المبلغ|مبلغ|السعر|سعر|الاجمالي|اجمالي|التحصيل|تحصيل|المطلوب|الحساب|كاش|cod|total|price|amount)"
        u"\\s*+[:\uFF1A=\\-]?\\s*+([0-9]{1,7}(?:[.,][0-9]{1,2})?)"_s,
        orderCaselessOptions);
    // The closing look-ahead keeps a short unit from matching the start of a longer word: "3 جديد"
    // is not three pounds, though "ج" alone is a unit.
    static const QRegularExpression currency(
        u"([0-9]{1,7}(?:[.,][0-9]{1,2})?)\\s*(?:جنيهات|جنيه|جم|ج\\s*\\.?\\s*م|ج|le|egp|pounds?)(?![\\p{L}])"_s,
        orderCaselessOptions);
    const QString folded = foldOrderText(line);
    if (folded.contains(u"شحن"_s)) return std::nullopt;  // a shipping fee is never the amount to collect
    // The keyword is tried before the currency, so "300 جنيه المبلغ 250" gives 250. Only the first
    // match of each pattern is looked at; when its value is out of range the other pattern gets
    // its turn, as in "price 0, 300 egp", which gives 300.
    for (const QRegularExpression* pattern : {&keyword, &currency}) {
        const QRegularExpressionMatch match = pattern->match(folded);
        if (!match.hasMatch()) continue;
        const std::optional<double> value = parseLocalizedDecimal(match.captured(1));
        // Seven digits can match, so the upper limit has work to do: 999999 passes and 1000000
        // does not.
        if (value && *value > 0 && *value < 1000000)
            return OrderLineNumber<double>{*value, match.capturedStart(), match.capturedEnd()};
    }
    return std::nullopt;
}

std::optional<OrderLineNumber<qint64>> readOrderPieces(const QString& line) {
    static const QRegularExpression pieces(
        u"(?:(?:عدد\\s*+)?القطع|قطع)\\s*+[:\uFF1A=\\-]?\\s*+([0-9]{1,3})"
        u"|([0-9]{1,3})\\s*(?:قطعه|قطع|pcs|pieces)(?![\\p{L}])"_s,
        orderCaselessOptions);
    const QRegularExpressionMatch match = pieces.match(foldOrderText(line));
    if (!match.hasMatch()) return std::nullopt;
    // Only one side of the pattern can match: group 1 holds a count after the word ("قطع 3"),
    // group 2 a count before it ("3 قطع").
    const QString digits = match.hasCaptured(1) ? match.captured(1) : match.captured(2);
    const std::optional<qint64> count = parseInteger(digits);
    // A count of 0 is treated as no count, and no later count in the line is tried.
    if (!count || *count <= 0) return std::nullopt;
    return OrderLineNumber<qint64>{*count, match.capturedStart(), match.capturedEnd()};
}

std::optional<double> firstOrderNumber(const QString& text) {
    // The text is matched as given, without folding, so its digits must already be ASCII. There is
    // no range test either: "0" gives 0, and "12.345" gives 12.34.
    static const QRegularExpression number(u"[0-9]{1,7}(?:[.,][0-9]{1,2})?"_s, orderPatternOptions);
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch()) return std::nullopt;
    return parseLocalizedDecimal(match.captured(0));
}

}  // namespace tarvo
