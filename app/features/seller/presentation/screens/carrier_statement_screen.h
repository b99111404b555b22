#pragma once

#include "features/seller/data/models/carrier_sheet.h"
#include "features/seller/data/models/seller_carrier.h"
#include "features/seller/data/models/seller_statement.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <utility>

class QComboBox;

namespace tarvo {

class AppButton;
class AppSectionCard;
class SellerCarrierPicker;
class StatementAppliedCard;
class StatementColumnsCard;
class StatementPreviewCard;
class StatementStatusCard;
class ThemedText;
class WorkbookReadCancellation;
enum class SheetRole;

// Settling a carrier's statement sheet ("/carriers/statement"): the user chooses the carrier and a CSV or
// workbook file, checks which column plays which role and what each status means, previews what would
// change (a dry run) and then applies it. Every change after a preview hides Apply until the next preview.
// The file is read off the UI thread and the read is dropped when the page closes; the rows go to the
// backend in chunks, one after another, with their progress shown. Starts on `carrierId` (dropped when no
// carrier has it; a lone carrier is chosen).
class CarrierStatementScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit CarrierStatementScreen(std::optional<QString> carrierId, QWidget* parent = nullptr);
    ~CarrierStatementScreen() override;

    const std::optional<QString>& chosenCarrier() const { return carrierId_; }
    const CarrierSheetColumns& columns() const { return columns_; }
    const QHash<QString, CarrierOutcome>& statusChoices() const { return statusChoices_; }
    const std::optional<SellerStatementResult>& preview() const { return preview_; }
    const QList<CarrierSheet>& sheets() const { return sheets_; }
    StatementColumnsCard* columnsCard() const { return columnsCard_; }
    StatementStatusCard* statusCard() const { return statusCard_; }
    StatementPreviewCard* previewCard() const { return previewCard_; }
    StatementAppliedCard* appliedCard() const { return appliedCard_; }

protected:
    void retranslateUi() override;

private:
    const CarrierSheet* sheet() const;
    void showCarriers(const QList<SellerCarrier>& carriers);
    void choose(const std::optional<QString>& id);
    QCoro::Task<> addCarrier();
    QCoro::Task<> pickFile();
    void useSheet(int index);
    // Empties the status choices and fills them anew from the classification, and shows the status card.
    void resetStatuses();
    void changed();
    void chooseColumn(SheetRole role, std::optional<int> column);
    void chooseStatus(const QString& status, CarrierOutcome outcome);
    void chooseSheetOutcome(CarrierOutcome outcome);
    QCoro::Task<> run(bool dryRun);
    void refresh();

    std::optional<QString> carrierId_;
    QList<SellerCarrier> carriers_;
    std::optional<QString> fileName_;
    QList<CarrierSheet> sheets_;
    int sheetIndex_ = 0;
    CarrierSheetColumns columns_;
    QHash<QString, CarrierOutcome> statusChoices_;
    CarrierOutcome sheetOutcome_ = CarrierOutcome::delivered;
    std::optional<SellerStatementResult> preview_;
    std::optional<SellerStatementResult> applied_;
    bool busy_ = false;
    bool onlyProblems_ = true;
    std::optional<std::pair<int, int>> progress_;
    std::shared_ptr<WorkbookReadCancellation> reading_;

    SellerCarrierPicker* picker_;
    AppSectionCard* fileCard_;
    AppButton* chooseFile_;
    ThemedText* fileLine_;
    QComboBox* sheetBox_;
    QWidget* sheetArea_;
    StatementColumnsCard* columnsCard_;
    StatementStatusCard* statusCard_;
    AppButton* previewButton_;
    AppButton* applyButton_;
    ThemedText* progressLine_;
    ThemedText* carrierHint_;
    StatementPreviewCard* previewCard_;
    QWidget* form_;
    StatementAppliedCard* appliedCard_;
};

}  // namespace tarvo
