#pragma once

#include "features/seller/data/models/carrier_sheet.h"
#include "framework/view/lazy_list_model.h"
#include "framework/view/view.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <functional>
#include <utility>

namespace tarvo {

class AppSectionCard;
class LazyList;
class OutcomeChoice;
class ThemedText;

// The status card of the statement page. Without a status column it asks what the whole sheet is;
// with one, what each of the carrier's statuses means (most frequent first, on a lazy list), or says
// that the column is empty. Choices reach the page, which shows them again.
class StatementStatusCard : public View {
    Q_OBJECT
public:
    using StatusCount = std::pair<QString, int>;

    StatementStatusCard(std::function<void(CarrierOutcome)> onSheetOutcome,
                        std::function<void(const QString&, CarrierOutcome)> onStatusChoice, QWidget* parent = nullptr);

    void showSheetWide(CarrierOutcome outcome);
    void showStatuses(QList<StatusCount> statuses, QHash<QString, CarrierOutcome> choices);
    // The same statuses with the page's new choices.
    void updateChoices(QHash<QString, CarrierOutcome> choices);
    OutcomeChoice* sheetWideChoice() const { return sheetWide_; }
    LazyList* statusRows() const { return rows_; }

protected:
    void retranslateUi() override;

private:
    bool hasStatusColumn_ = false;
    QHash<QString, CarrierOutcome> choices_;
    LazyListItems<StatusCount> statuses_;
    AppSectionCard* card_;
    OutcomeChoice* sheetWide_;
    ThemedText* empty_;
    LazyList* rows_;
};

}  // namespace tarvo
