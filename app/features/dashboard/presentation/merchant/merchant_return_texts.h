#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QtGlobal>
#include <optional>

namespace tarvo {

// The labels and composed texts of the merchant's returns. The four label tables pick by the flag; any
// other non-empty server value shows unchanged, and the empty value as "-".
QString returnStageLabel(const QString& stage, bool isEn);
QString inspectionStatusLabel(const QString& status, bool isEn);
QString itemConditionLabel(const QString& condition, bool isEn);
QString deductionStatusLabel(const QString& status, bool isEn);

// The colour of a stage: amber for "awaiting_inspection" and every value it does not know.
quint32 returnStageColour(const QString& stage);

// The stage filter chips in order; "All" filters on no stage.
struct ReturnStageChoice {
    QString ar;
    QString en;
    std::optional<QString> stage;
};
QList<ReturnStageChoice> returnStageChoices();

// "Fee: <amount>".
QString returnFeeText(double fee);
// "Partial return: 3 pcs", or "Unrecorded" in place of an unknown count.
QString partialReturnText(const std::optional<qint64>& receivedPieces);
// "2 of 5 pcs", each unknown count read "Unrecorded".
QString piecesOfText(const std::optional<qint64>& part, const std::optional<qint64>& whole);
// "<consignee> · <city>".
QString consigneeLine(const QString& customerName, const QString& city);
// "45 returns".
QString returnsHeading(qint64 total);
// "Confirm Return Manifest <number>".
QString confirmSheetTitle(const QString& sheetNumber);

}  // namespace tarvo
