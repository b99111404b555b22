#pragma once

#include "features/seller/data/models/carrier_sheet.h"
#include "features/seller/data/models/seller_statement.h"

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>
#include <utility>

namespace tarvo {

class WorkbookReadCancellation;

// Reads a carrier's statement sheet (CSV or a workbook) and prepares what the statement page sends: the
// sheets with their header and rows, which column plays which role (guessed from Arabic and English
// header names), what each of the carrier's status texts means, amounts in the usual local styles, and
// the rows to send. Holds no state and runs in the caller's thread.
class CarrierSheetReader {
public:
    // The sheets of the file, most data rows first (equal counts in the file's order); none when no grid
    // has a header and a data row. A name ending in ".csv" or ".txt" (any case) is read as text: UTF-8,
    // without its byte-order mark, else Latin-1; anything else as a workbook, which throws when it cannot
    // be decoded (WorkbookReadCancelled soon after `cancellation` is set).
    static QList<CarrierSheet> read(const QByteArray& bytes, const QString& fileName,
                                    const WorkbookReadCancellation* cancellation = nullptr);

    // The columns guessed from the header: each column serves one role at most, earlier roles win a
    // contested column, an exact name beats a partial one. `ownAwb` is never guessed.
    static CarrierSheetColumns detect(const QStringList& header);
    // A header or status text as it is compared: Latin digits, plain Arabic letters without diacritics,
    // lower case, punctuation runs as one space, blanks collapsed and trimmed.
    static QString normalizeHeader(const QString& text);
    // What a carrier's status text means: return words first, then words of an order still on its way,
    // then delivery words; anything else, and an empty text, is still with the carrier.
    static CarrierOutcome classify(const QString& status);
    // The sheet's distinct non-empty status texts as written, with their counts, most frequent first (ties
    // in the order they first appear); none without a status column.
    static QList<std::pair<QString, int>> statuses(const CarrierSheet& sheet, std::optional<int> statusColumn);
    // The rows to send: each row with an order number, a waybill or a phone, its outcome from the status
    // choices (else the classification, or `sheetOutcome` without a status column), its amounts and its
    // status text. The collected cash is net + fee when only the net is given and goes on delivered rows
    // only; negative amounts are dropped.
    static QList<SellerStatementRow> rows(const CarrierSheet& sheet, const CarrierSheetColumns& columns,
                                          CarrierOutcome sheetOutcome,
                                          const QHash<QString, CarrierOutcome>& statusChoices);
    // The first number written in the text, in the usual local styles ("1,250.50 EGP", "12,5", "1.234.567",
    // "1.234,56", "٢٥٠٫٥"); none when it holds no number.
    static std::optional<double> money(const QString& text);
};

}  // namespace tarvo
