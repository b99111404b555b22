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

// The error of a partial delivery with fewer than 2 pieces given.
BulkUploadValidationIssue partialDeliveryIssue(qint64 rowNumber, const QString& waybill, std::optional<int> sheet);
// The error of a cell on `field` whose number would read as another one (readsAsAnotherNumber), naming it.
BulkUploadValidationIssue unreadableNumberIssue(qint64 rowNumber, const QString& field, const QString& value,
                                                const QString& waybill, std::optional<int> sheet);

// One error for every row whose trimmed waybill an earlier row already has, naming both rows.
// `rowSheets` is parallel to `rows` (see BulkUploadParseResult).
void validateDuplicateAwbs(const QList<Json>& rows, const QList<int>& rowSheets,
                           QList<BulkUploadValidationIssue>& issues);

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
