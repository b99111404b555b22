/*
 * Builds the statement page's wording from plain values and holds no state. The language and
 * currency are looked up on each call, so a view has to ask again when they change. Action codes
 * and counter keys are compared as exact strings, and each function has its own fallback for one
 * it does not list.
 */
#include "features/seller/presentation/widgets/statement_texts.h"

#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_localization_context.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "features/seller/data/models/seller_statement.h"

#include <QtCore/QStringList>

namespace tarvo {

// The comparison is case-sensitive and an unlisted code falls through to the last line, so
// "Deliver" would be shown as it stands and not as "Delivered".
QString statementActionLabel(const SellerStatementLine& line) {
    const QString& action = line.action;
    if (action == u"deliver") return trText(u"اتسلم للعميل"_s, u"Delivered"_s);
    if (action == u"hand_deliver")
        return trText(u"اتسلم للعميل (وهيتسجل إنه اتسلم لشركة الشحن)"_s, u"Delivered (recorded as handed to the carrier)"_s);
    if (action == u"return") return trText(u"رجع"_s, u"Returned"_s);
    if (action == u"hand_return")
        return trText(u"رجع (وهيتسجل إنه اتسلم لشركة الشحن)"_s, u"Returned (recorded as handed to the carrier)"_s);
    if (action == u"already") return trText(u"متعلم قبل كده"_s, u"Already marked"_s);
    if (action == u"no_change") return trText(u"لسه مع شركة الشحن"_s, u"Still with the carrier"_s);
    if (action == u"unmatched") return trText(u"مش لاقيين الأوردر ده عندك"_s, u"Order not found"_s);
    if (action == u"ambiguous")
        return trText(u"الموبايل ده على أكتر من أوردر، محتاج رقم الأوردر"_s,
                      u"Phone matches several orders; an order number is needed"_s);
    if (action == u"conflict")
        return trText(u"السيستم عنده حالة تانية للأوردر ده"_s, u"The system has another status for this order"_s);
    if (action == u"other_carrier")
        return trText(u"الأوردر ده مع شركة شحن تانية"_s, u"This order is with another carrier"_s);
    if (action == u"not_handed")
        return trText(u"الأوردر ده ماتسلمش لشركة شحن"_s, u"This order was not handed to a carrier"_s);
    // Only a missing reason falls back to "Not applied"; one that is present is shown as it came.
    if (action == u"error") return line.error ? *line.error : trText(u"ماتطبقش"_s, u"Not applied"_s);
    return action;
}

quint32 statementActionColour(const QString& action) {
    if (action == u"deliver" || action == u"hand_deliver") return AppPalette::emerald500;
    if (action == u"return" || action == u"hand_return") return AppPalette::amber500;
    // isProblem belongs to the line, so a line carrying only the action is made to ask it.
    // Deliveries and returns are settled before this point.
    SellerStatementLine line;
    line.action = action;
    if (line.isProblem()) return AppPalette::red500;
    return AppColors::textSubOn();
}

QString statementLineSubtitle(const SellerStatementLine& line) {
    if (!line.shipment) return line.statusText.value_or(QString());
    // Each value is isolated, so the line keeps the interface's order whatever script the values are in.
    const auto isolated = [](const QString& value) { return QChar(0x2068) + value + QChar(0x2069); };
    // The tracking number opens the list in every case; the reference and the customer are left
    // out when absent, so no doubled separator appears.
    QStringList parts{isolated(line.shipment->trackingNumber)};
    if (line.shipment->externalReference) parts << isolated(*line.shipment->externalReference);
    if (line.shipment->customerName) parts << isolated(*line.shipment->customerName);
    // Reached only with a shipment, since a line without one has already returned its status text.
    if (line.matchedBy == u"phone") parts << trText(u"(اتلاقى بالموبايل)"_s, u"(found by phone)"_s);
    return parts.join(u" · "_s);
}

QString statementMoney(double amount) {
    // Each ordinary space becomes a no-break space, including any inside the figure, so the amount
    // cannot wrap.
    return AppCurrencyBuildContext().formatMoney(amount).replace(u' ', u'\u00A0');
}

QString statementFileLine(const QString& fileName, qsizetype rows) {
    // The name is isolated, so the line reads in the interface's direction whatever script names the file.
    return QChar(0x2068) + fileName + QChar(0x2069) + u" · "_s + QString::number(rows) + trText(u" صف"_s, u" rows"_s);
}

QString statementSheetEntry(const QString& sheetName, qsizetype rows) {
    return sheetName + u" ("_s + QString::number(rows) + u')';
}

QString statementColumnName(const QString& header, int column) {
    // A header of nothing but spaces counts as empty, while a real one is returned untrimmed. The
    // index is zero-based, so column 2 gives "Column 3".
    if (!header.trimmed().isEmpty()) return header;
    return trText(u"عمود "_s, u"Column "_s) + QString::number(column + 1);
}

QString statementStatusLine(const QString& status, int count) { return status + u"  ("_s + QString::number(count) + u')'; }

QString statementProgress(int done, int total) {
    return trText(u"بنراجع %1 من %2…"_s, u"Working on %1 of %2…"_s).arg(done).arg(total);
}

QString statementCounterChip(const QString& key, qint64 count) {
    const QString n = QString::number(count);
    if (key == u"deliver") return n + trText(u" هيتعلم اتسلم"_s, u" marked delivered"_s);
    if (key == u"return") return n + trText(u" هيتعلم رجع"_s, u" marked returned"_s);
    if (key == u"already") return n + trText(u" متعلم قبل كده"_s, u" already marked"_s);
    // Answers for every key not listed above: "no_change" with 4 gives "4 still out". A new
    // counter needs its own line before this one.
    return n + trText(u" لسه مع شركة الشحن"_s, u" still out"_s);
}

QString statementProblemsChip(qsizetype count) {
    return QString::number(count) + trText(u" محتاج تبص عليه"_s, u" need a look"_s);
}

QString statementMoneyLine(double collected, double fees) {
    // Arabic opens with the verb and English closes with it, so the last piece is just a full stop
    // in Arabic but " will be recorded." in English.
    return trText(u"هيتحسب تحصيل "_s, u"Collected "_s) + statementMoney(collected) +
           trText(u" ومصاريف شحن "_s, u" and fees "_s) + statementMoney(fees) + trText(u"."_s, u" will be recorded."_s);
}

QString statementRemainder(qsizetype more) {
    return trText(u"و%1 صف كمان."_s, u"And %1 more rows."_s).arg(more);
}

QString statementAppliedTitle(const QString& carrierName) {
    // The Arabic word for the sheet goes before the name and the English wording after it, hence
    // the empty English first piece.
    return trText(u"شيت "_s, QString()) + carrierName + trText(u" اتطبق"_s, u"'s sheet is applied"_s);
}

QString statementAppliedSubtitle(qint64 delivered, qint64 returned, double collected, double fees) {
    // The two counts are filled in before the amounts are joined on, so nothing in a formatted
    // amount can be taken for a placeholder.
    return trText(u"اتعلم %1 اتسلم و%2 رجع. اتحسب تحصيل "_s, u"%1 delivered and %2 returned. Collected "_s)
               .arg(delivered)
               .arg(returned) +
           statementMoney(collected) + trText(u" ومصاريف "_s, u", fees "_s) + statementMoney(fees) + u'.';
}

QString statementAppliedProblems(qsizetype count) {
    return QString::number(count) + trText(u" صف محتاج تبص عليه:"_s, u" rows need a look:"_s);
}

}  // namespace tarvo
