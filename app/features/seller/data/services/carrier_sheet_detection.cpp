/*
 * Maps the header cells of a carrier sheet to the roles that the statement page needs. Each cell
 * is first folded by normalizeHeader into one spelling, and the name lists are written in that
 * same folded form, so plain string comparison is enough. detect then asks findColumn for one role
 * after another with a shared set of taken columns, so the order of those calls decides who gets a
 * contested column. namesAnyRole asks a looser question of the same lists, and the sheet reader
 * uses it to find the header row.
 */
#include "features/seller/data/services/carrier_sheet_aliases.h"
#include "features/seller/data/services/carrier_sheet_reader.h"

#include <QtCore/QSet>

namespace tarvo {

namespace {

// U+064B to U+0652 are vowel and doubling marks, and U+0640 is the stroke that stretches a word;
// dropping them leaves the word itself unchanged.
bool isArabicDiacritic(QChar c) { return (c >= u'\u064B' && c <= u'\u0652') || c == u'\u0640'; }

bool isJoinMark(QChar c) {
    return c == u'_' || c == u'-' || c == u'/' || c == u'\\' || c == u'(' || c == u')' || c == u'.' || c == u':' ||
           c == u'#' || c == u'*';
}

// Made only of the Latin letters a to z and blanks: such a name is matched as whole words.
bool isLatinName(const QString& alias) {
    for (QChar c : alias)
        if (!(c >= u'a' && c <= u'z') && c != u' ') return false;
    return true;
}

// Latin names must stand as whole words, so "ref" is found in "order ref" but not in "refund".
// Other names match anywhere, because Arabic attaches its article and particles to the word:
// "صافي" is also found inside "الصافي".
bool holdsName(const QString& header, const QString& alias) {
    if (!isLatinName(alias)) return header.contains(alias);
    return header == alias || header.startsWith(alias + u' ') || header.endsWith(u' ' + alias) ||
           header.contains(u' ' + alias + u' ');
}

bool excluded(const QString& header, const QStringList& exclusions) {
    for (const QString& word : exclusions)
        if (header.contains(word)) return true;
    return false;
}

// The role's column: the first whose header is exactly one of the names, else, name by name in order,
// the first column holding it; columns taken by an earlier role, and headers with an excluded word, are
// passed over.
std::optional<int> findColumn(const QStringList& headers, QSet<int>& used, const QStringList& aliases,
                              const QStringList& exclusions = {}) {
    const auto take = [&used](int column) {
        used.insert(column);
        return std::optional<int>(column);
    };
    // An exact name anywhere in the row beats a partial match further left, so this pass finishes
    // before the next one starts.
    for (int column = 0; column < headers.size(); ++column) {
        if (used.contains(column) || excluded(headers[column], exclusions)) continue;
        if (aliases.contains(headers[column])) return take(column);
    }
    // The names are the outer loop, so their order in the list outranks the column order: with
    // "collected by x" and "total cod value", the name "cod" is tried before "collected" and the
    // second column wins.
    for (const QString& alias : aliases)
        for (int column = 0; column < headers.size(); ++column) {
            const QString& header = headers[column];
            if (used.contains(column) || header.isEmpty() || excluded(header, exclusions)) continue;
            if (holdsName(header, alias)) return take(column);
        }
    return std::nullopt;
}

}  // namespace

const CarrierSheetAliases& carrierSheetAliases() {
    // Built once, on the first call, and shared from then on. A name added here must already be in
    // folded form: one spelled with "ة" would never match, since normalizeHeader turns that letter
    // into "ه".
    static const CarrierSheetAliases aliases{
        .reference = {u"رقم الاوردر"_s, u"رقم الطلب"_s, u"رقم المرجع"_s, u"المرجع"_s, u"كود الطلب"_s,
                      u"رقم الفاتوره"_s, u"رقم الاوردر عند التاجر"_s, u"order id"_s, u"order number"_s, u"order no"_s,
                      u"order"_s, u"business reference"_s, u"reference"_s, u"ref"_s, u"merchant reference"_s,
                      u"client reference"_s, u"customer reference"_s, u"store order"_s, u"po number"_s},
        .carrierAwb = {u"رقم البوليصه"_s, u"البوليصه"_s, u"رقم الشحنه"_s, u"كود الشحنه"_s, u"رقم التتبع"_s,
                       u"الباركود"_s, u"باركود"_s, u"tracking number"_s, u"tracking no"_s, u"tracking"_s, u"awb"_s,
                       u"awb no"_s, u"awb number"_s, u"waybill"_s, u"waybill no"_s, u"shipment id"_s,
                       u"shipment number"_s, u"shipment no"_s, u"barcode"_s, u"delivery id"_s, u"consignment"_s,
                       u"cn"_s},
        .phone = {u"موبايل"_s, u"رقم الموبايل"_s, u"موبايل العميل"_s, u"تليفون"_s, u"التليفون"_s, u"تليفون العميل"_s,
                  u"هاتف"_s, u"رقم الهاتف"_s, u"phone"_s, u"mobile"_s, u"phone number"_s, u"customer phone"_s,
                  u"consignee phone"_s, u"receiver phone"_s, u"contact"_s},
        .status = {u"الحاله"_s, u"حاله الشحنه"_s, u"حاله الطلب"_s, u"حاله الاوردر"_s, u"status"_s, u"state"_s,
                   u"delivery status"_s, u"shipment status"_s, u"order status"_s, u"current status"_s},
        .collected = {u"المبلغ المحصل"_s, u"المحصل"_s, u"قيمه التحصيل"_s, u"مبلغ التحصيل"_s, u"التحصيل"_s,
                      u"المبلغ"_s, u"قيمه الاوردر"_s, u"cod"_s, u"cod amount"_s, u"cod value"_s, u"collected"_s,
                      u"collected amount"_s, u"amount collected"_s, u"cash collected"_s, u"total cod"_s},
        .fees = {u"مصاريف الشحن"_s, u"المصاريف"_s, u"مصاريف"_s, u"رسوم الشحن"_s, u"سعر الشحن"_s, u"تكلفه الشحن"_s,
                 u"مصاريف التوصيل"_s, u"shipping fees"_s, u"shipping fee"_s, u"shipping cost"_s, u"delivery fees"_s,
                 u"delivery fee"_s, u"fees"_s, u"fee"_s, u"charges"_s, u"service fees"_s},
        .net = {u"الصافي"_s, u"صافي"_s, u"المستحق"_s, u"صافي المستحق"_s, u"net"_s, u"net amount"_s, u"net cod"_s,
                u"payout"_s, u"amount due"_s},
    };
    return aliases;
}

bool namesAnyRole(const QString& normalized) {
    if (normalized.isEmpty()) return false;
    const CarrierSheetAliases& a = carrierSheetAliases();
    for (const QStringList* names : {&a.reference, &a.carrierAwb, &a.phone, &a.status, &a.collected, &a.fees, &a.net})
        for (const QString& alias : *names)
            if (normalized.contains(alias)) return true;
    return false;
}

QString CarrierSheetReader::normalizeHeader(const QString& text) {
    QString folded;
    folded.reserve(text.size());
    // Join marks and blanks only set this flag; the space is written when the next kept character
    // arrives. Runs therefore shrink to one space and none is left at either end: "COD_(Amount)"
    // becomes "cod amount".
    bool pendingBlank = false;
    for (QChar c : text) {
        const char16_t code = c.unicode();
        if (code >= u'\u0660' && code <= u'\u0669') c = QChar(u'0' + (code - u'\u0660'));
        else if (code >= u'\u06F0' && code <= u'\u06F9') c = QChar(u'0' + (code - u'\u06F0'));
        else if (c == u'أ' || c == u'إ' || c == u'آ') c = u'ا';
        else if (c == u'ة') c = u'ه';
        else if (c == u'ى') c = u'ي';
        if (isArabicDiacritic(c)) continue;
        c = c.toLower();
        if (isJoinMark(c) || c.isSpace()) {
            pendingBlank = true;
            continue;
        }
        if (pendingBlank && !folded.isEmpty()) folded.append(u' ');
        pendingBlank = false;
        folded.append(c);
    }
    return folded;
}

CarrierSheetColumns CarrierSheetReader::detect(const QStringList& header) {
    QStringList headers;
    headers.reserve(header.size());
    // One entry per cell, blank ones included, so an index into the folded list is also the
    // column's index in the sheet.
    for (const QString& cell : header) headers.append(normalizeHeader(cell));
    const CarrierSheetAliases& a = carrierSheetAliases();
    QSet<int> used;
    CarrierSheetColumns columns;
    // Status goes first because its headers often hold another role's name: "order status" would
    // otherwise satisfy the reference name "order".
    columns.status = findColumn(headers, used, a.status);
    // Fees and net are settled before the collected cash, whose short name "cod" would also claim
    // "net cod". A header such as "COD fees" is excluded both here and for the collected cash, so
    // it stays unassigned rather than being read as either amount.
    columns.fees = findColumn(headers, used, a.fees, {u"cod"_s, u"تحصيل"_s});
    columns.net = findColumn(headers, used, a.net);
    columns.collected = findColumn(headers, used, a.collected, {u"مصاريف"_s, u"fee"_s, u"رسوم"_s, u"صافي"_s, u"net"_s});
    columns.phone = findColumn(headers, used, a.phone, {u"مرسل"_s, u"sender"_s, u"shipper"_s, u"التاجر"_s});
    columns.reference = findColumn(headers, used, a.reference);
    columns.carrierAwb = findColumn(headers, used, a.carrierAwb);
    return columns;
}

}  // namespace tarvo
