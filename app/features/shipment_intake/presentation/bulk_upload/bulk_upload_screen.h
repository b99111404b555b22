#pragma once

#include "features/shipment/data/models/intake/bulk_upload_parse_result.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <memory>
#include <optional>

class QComboBox;
class QLayout;

namespace tarvo {

class AppButton;
class RebuiltRegion;
class TintedNotice;
class WorkbookReadCancellation;
struct BulkUploadImport;

// Registers many shipments at once from a workbook: the user picks a filled template, which is read and
// checked on a worker thread, priced, recorded on the backend as a validation batch and shown as a
// report of its notices and a preview of the rows that can be imported; importing creates those rows
// one after another and marks the batch. Staff choose the merchant the shipments are for first; a
// merchant, or any user of a seller tenant, imports for their own account. The window stays responsive
// while a workbook is read, and the read can be cancelled.
class BulkUploadScreen : public ConsumerView {
    Q_OBJECT

public:
    static constexpr int wideFromWidth = 1000;     // the content gets wider margins and a centred column
    static constexpr int contentMaxWidth = 1180;   // the centred column
    static constexpr int stackedBelowWidth = 560;  // the two file buttons stack
    static constexpr int importButtonHeight = 48;

    explicit BulkUploadScreen(QWidget* parent = nullptr);
    ~BulkUploadScreen() override;

protected:
    void retranslateUi() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QCoro::Task<> downloadTemplate();
    QCoro::Task<> pickAndParseFile();
    QCoro::Task<> upload();

    std::optional<QString> merchantId() const;
    std::optional<QString> pricingMerchantId() const;
    qsizetype pendingRows() const;

    void showMerchants(const QList<Json>& merchants);
    // The buttons, the file strip and the merchant field, from the busy state and the rows.
    void refresh();
    // The report and the preview, from the last read, import or failure.
    void showResult();

    std::optional<BulkUploadParseResult> parseResult_;
    std::shared_ptr<BulkUploadImport> import_;
    qsizetype importedSoFar_ = 0;  // rows of the read created by every press so far
    bool busy_ = false;
    std::shared_ptr<WorkbookReadCancellation> reading_;  // while a workbook is being read
    std::optional<QString> fileName_;
    std::optional<QString> selectedMerchantId_;
    std::optional<qsizetype> uploadedCount_;
    std::optional<QString> errorMessage_;

    QWidget* merchantArea_;
    QWidget* merchantRow_;
    QWidget* merchantFields_;  // the label and the field; hidden when there is nobody to choose
    QComboBox* merchantField_;
    AppButton* chooseButton_;
    AppButton* templateButton_;
    TintedNotice* fileStrip_;
    AppButton* cancelReadButton_;
    RebuiltRegion* report_;
    RebuiltRegion* preview_;
    AppButton* importButton_;
    QLayout* page_;
    QWidget* column_;
};

}  // namespace tarvo
