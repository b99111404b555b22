#pragma once

#include "core/printing/download_file.h"
#include "core/spreadsheets/workbook.h"

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvo {

struct Shipment;

// Turns report data into files the user keeps. Holds nothing between exports; make one per export.
class ReportExportService {
public:
    // The shipments workbook saved as "tarvo-shipments-<today>.xlsx". Tells how the save ended; throws
    // what encoding or writing the file throws.
    QCoro::Task<FileSaveOutcome> exportShipmentsExcel(QList<Shipment> shipments, QWidget* parent = nullptr);

private:
    // Puts a "summary" sheet first, encodes the workbook (right to left unless the interface is in
    // English, first rows frozen) and saves it under the name.
    QCoro::Task<FileSaveOutcome> saveExcel(Workbook workbook, QString fileName, QWidget* parent);
};

// The writer's empty "Sheet1", then "shipments": the 14 Arabic column titles and one row per shipment,
// in the given order; amounts as numbers, dates as "yyyy-MM-dd" texts, missing texts as empty texts.
Workbook shipmentsWorkbook(const QList<Shipment>& shipments);

// "tarvo-shipments-" and the day, "yyyy-MM-dd", then ".xlsx".
QString shipmentsExportFileName(const QDate& day);

}  // namespace tarvo
