#pragma once

#include "core/utils/json.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <optional>

namespace tarvo {
struct BulkUploadValidationIssue;
}

namespace tarvo::bulkupload {

// Normalised governorate or city names (normalizeHeader) to the normalised names of their areas. An
// empty map switches the region checks off.
using KnownRegions = QHash<QString, QSet<QString>>;

// What the field checks of one shipment row look at.
struct CoreShipmentFields {
    QString name;
    QString phone;
    QString address;
    QString city;
    QString area;
    QString collectionCode;
    QString priceType = u"INCLD"_s;
    double codAmount = 0;
    qint64 pieces = 0;  // as read, before any default
    qint64 rowNumber = 0;
    QString waybill;  // normalised; may be empty
    std::optional<int> sheet;
};

// Appends the issues of the eleven field checks, in their order; each carries the row number, the
// sheet and, when there is one, the waybill. Messages are in the current language.
void validateCoreShipmentFields(const CoreShipmentFields& row, const KnownRegions& regions,
                                QList<BulkUploadValidationIssue>& issues);

// A row's counted and priced cells, as read.
struct RowNumbers {
    QString piecesCell;
    qint64 pieces = 0;  // as read from piecesCell
    bool partial = false;
    QString codCell;
};

// Appends the errors of a row's numbers, in order: a partial delivery with fewer than 2 pieces given,
// then a piece count and a goods value that would read as another number (readsAsAnotherNumber).
void checkRowNumbers(const RowNumbers& numbers, qint64 rowNumber, const QString& waybill, std::optional<int> sheet,
                     QList<BulkUploadValidationIssue>& issues);
// The error of a cell on `field` whose number would read as another one (readsAsAnotherNumber), naming it.
BulkUploadValidationIssue unreadableNumberIssue(qint64 rowNumber, const QString& field, const QString& value,
                                                const QString& waybill, std::optional<int> sheet);

// One error for every row whose trimmed waybill an earlier row already has, naming both rows.
// `rowSheets` is parallel to `rows` (see BulkUploadParseResult).
void validateDuplicateAwbs(const QList<Json>& rows, const QList<int>& rowSheets,
                           QList<BulkUploadValidationIssue>& issues);

// The record's amount to collect: none when paid ("PAID") or on credit ("CRDT"), else the goods value.
double amountToCollect(const QString& collectionCode, double goodsValue);
// The record's weight: 1 when none above 0 is given.
double recordWeight(double weight);
// The record's piece count: as given when at least 1, else 2 for a partial delivery and 1 otherwise.
qint64 recordPieceCount(qint64 pieces, bool partial);

// 7 to 15 digits after folding, with at most one "+", in front.
bool isValidPhone(const QString& text);
// Digits folded, white space removed, a trailing ".0…" of a number cell dropped, upper case.
QString normalizeTrackingNumber(const QString& text);
// "zazudiz", "same_day", or "standard" for anything else.
QString normalizeServiceType(const QString& text);
// Digits folded, trimmed, upper case.
QString normalizeCode(const QString& text);
// Yes in English or Arabic ("yes", "true", "1", "y", "نعم", "ايوه", "أيوه").
bool isTruthy(const QString& text);

}  // namespace tarvo::bulkupload
