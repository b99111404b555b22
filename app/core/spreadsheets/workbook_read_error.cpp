#include "core/spreadsheets/workbook_read_error.h"

#include <QtCore/QString>

namespace tarvo {

namespace {

QString readErrorMessage(WorkbookReadError::Reason reason, const QString& detail) {
    QString message;
    switch (reason) {
    case WorkbookReadError::Reason::notAWorkbook:
        message = u"The file is not an Excel workbook (.xlsx)"_s;
        break;
    case WorkbookReadError::Reason::encrypted:
        message = u"The workbook is protected with a password"_s;
        break;
    case WorkbookReadError::Reason::tooLarge:
        message = u"The workbook is too large to read"_s;
        break;
    case WorkbookReadError::Reason::damaged:
        message = u"The workbook is damaged"_s;
        break;
    }
    return detail.isEmpty() ? message : message + u": "_s + detail;
}

}  // namespace

WorkbookReadError::WorkbookReadError(Reason reason, const QString& detail)
    : FormatError(readErrorMessage(reason, detail)), reason_(reason) {}

// Out of line, so the type's identity lives in one library and catches match across the host boundary.
WorkbookReadError::~WorkbookReadError() = default;

}  // namespace tarvo
