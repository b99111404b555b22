#pragma once

#include "features/shipment/data/models/intake/bulk_upload_parse_result.h"
#include "framework/view/view.h"

#include <QtCore/QList>
#include <QtCore/QString>

class QLayout;
class QWidget;

namespace tarvo {

class AppButton;
class AppStatusChip;

// Errors before every other notice; within each, by row number, a notice without one last. Notices
// that tie keep their order.
QList<BulkUploadValidationIssue> sortedUploadIssues(QList<BulkUploadValidationIssue> issues);
// "Row 4 | AWB-1 | message": "-" for a notice without a row number; the waybill only when there is one.
QString uploadIssueLine(const BulkUploadValidationIssue& issue);

// The report of one read workbook: the counts of valid rows, errors, warnings and rows read, then the
// sorted notices, the first `collapsedIssues` of them until the user shows all, and a button that copies
// every notice to the clipboard.
class BulkUploadReport : public View {
    Q_OBJECT

public:
    static constexpr int collapsedIssues = 8;

    BulkUploadReport(const BulkUploadParseResult& result, qsizetype validRows, QWidget* parent = nullptr);

protected:
    void retranslateUi() override;

private:
    void refresh();
    QWidget* issueLine(qsizetype index) const;
    void copyNotices();

    QList<BulkUploadValidationIssue> issues_;
    qsizetype validRows_;
    qsizetype errors_;
    qsizetype warnings_;
    qsizetype parsedRows_;
    QList<AppStatusChip*> chips_;
    QLayout* lines_ = nullptr;
    AppButton* toggle_ = nullptr;
    bool showAll_ = false;
};

}  // namespace tarvo
