#pragma once

#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

namespace tarvo {

struct UserProfile;

// The returns management screen's words and rules. Its texts are Arabic in both languages.

// The stage ("inspection_status") as the screen names and colours it; a stage it does not know shows
// its own text, an absent one "-", both in amber.
QString returnCardStageLabel(const Json& stage);
quint32 returnCardStageColor(const Json& stage);
// The item conditions in the order both dialogs offer them, and their labels; on a card any other
// condition, an absent one included, reads "مش محدد".
const QStringList& returnConditions();
QString returnConditionLabel(const Json& condition);

// Admins, operation staff and hub managers, and the platform owner working inside a company.
bool mayManageReturns(const std::optional<UserProfile>& profile);

struct ReturnStageCounts {
    qint64 awaitingInspection = 0;  // pending and received
    qint64 inspected = 0;
    qint64 returnedToMerchant = 0;
};
ReturnStageCounts countReturnStages(const QList<Json>& returns);
// Inspected or ready to go back: what a merchant return sheet may close.
bool mayGoOnReturnSheet(const Json& record);
QList<Json> returnSheetCandidates(const QList<Json>& returns);
QString returnSheetButtonText(qsizetype count);

// The returns of one merchant that may go on a sheet.
struct MerchantReturnGroup {
    QString merchantId;
    QString name;
    QList<Json> returns;
};
// By "merchant_id", else the nested merchant's "id", in first-seen order; a return with neither is left
// out. The name is the merchant's "store_name", else "full_name", else "تاجر من غير اسم".
QList<MerchantReturnGroup> merchantReturnGroups(const QList<Json>& candidates);
QString merchantGroupEntry(const MerchantReturnGroup& group);
QString returnSheetCountLine(qsizetype count);
QString returnSheetMadeText(const QString& sheetId);

// The lines of a return card.
QString returnCardTitle(const Json& record);
QString returnCardCustomerLine(const Json& record);
QString returnCardPeopleLine(const Json& record);
// Reason, condition and fee in the company's currency, and the pieces of a partial return.
QString returnCardDetailsLine(const Json& record);
// "created_at" as written, "yyyy/MM/dd HH:mm" without a move to local time; a text that is no date-time
// is shown as it is, anything else "-".
QString returnCardCreatedAt(const Json& record);

// The fee a record carries: a number, a numeric text, else 0.
double returnFee(const Json& record);
// A typed count: localized digits and a comma as the decimal mark are accepted.
std::optional<double> typedReturnCount(const QString& text);

// The return forms' checks; each gives the message of what is wrong, empty when nothing is. A fee is a
// typed sum of money, zero included; the inspection takes a blank fee as 0.
QString receivedQuantityProblem(const QString& quantity, const QString& condition);
QString returnFeeProblem(const QString& fee);
QString inspectionFeeProblem(const QString& fee);
// The received quantity as sent: none when blank.
std::optional<qint64> typedReceivedQuantity(const QString& quantity);

}  // namespace tarvo
