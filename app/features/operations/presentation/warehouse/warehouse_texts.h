#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QString>

namespace tarvo {

struct Shipment;
enum class WarehouseBucket;

// The warehouse dashboard's texts that carry values, in the interface language and the business
// wording in force.

// Scan-in.
QString scanReceivedText(const QString& number);
QString scanAlreadyInWarehouseText();
// The scan card's message for a failed scan-in, read from the friendly message of the failure.
QString scanFailureText(const QString& friendly, const QString& number);

// Batch receipt.
QString receiptRowMessage(bool alreadyReceived, bool intoWarehouse);
// Every number counted, or the part that was.
QString batchReceivedText(int counted, int total);

// Custody queues.
QString bucketLabel(WarehouseBucket bucket);
QString bucketChipText(WarehouseBucket bucket, qint64 count);
QString queueTotalText(qint64 total);
QString queueFailureText(const QString& friendly);
// "AWB · customer".
QString queueRowTitle(const Shipment& shipment);
// "status | city | Created y/M/d", then " | Runsheet #id" when on a runsheet; the date in local time.
QString queueRowDetails(const Shipment& shipment);

// Intake pick list.
QString pickListTitle(bool reading, int count);
QString pickListSelectAllText(bool searching, int shown);
QString pickListShowingText(int shown, int matched);
QString pickListReceiveText(int ticked);
// None for shipments not yet picked up; else the status and that no branch holds it.
QString pickListNote(const Shipment& shipment);

}  // namespace tarvo
