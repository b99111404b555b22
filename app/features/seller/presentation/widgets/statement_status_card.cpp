/*
 * Switches one card between two questions: what a whole sheet stands for, or what each carrier
 * status in it means. A pick leaves through the constructor's callbacks, and the page answers
 * through showSheetWide, showStatuses or updateChoices. Rows take their selection from choices_
 * when the list fills them, so choices_ has to be current before the items are set.
 */
#include "features/seller/presentation/widgets/statement_status_card.h"

#include "core/localization/app_localization_context.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/text/themed_text.h"
#include "features/seller/presentation/widgets/outcome_choice.h"
#include "features/seller/presentation/widgets/statement_texts.h"
#include "framework/view/layout_builder.h"
#include "framework/view/lazy_list.h"

namespace tarvo {

namespace {

// One of the carrier's statuses with its count, and what it means.
class StatusChoiceRow : public View {
public:
    explicit StatusChoiceRow(std::function<void(const QString&, CarrierOutcome)> onChosen)
        : text_(new ThemedText(u"statement-status-text"_s, [] { return AppType::body(); }, 2)),
          choice_(new OutcomeChoice(u"statement-status-choice"_s, [this, onChosen = std::move(onChosen)](CarrierOutcome o) {
              // status_ is read when the user picks, not when the row is built, so a row refilled
              // for another status reports the one it shows now.
              if (onChosen) onChosen(status_, o);
          })) {
        Row{Flex{1, text_}, choice_}.spacing(AppSpace::s12).padding(0, AppSpace::s4).attachTo(this);
    }

    void setStatus(const QString& status, int count, CarrierOutcome chosen) {
        status_ = status;
        setObjectName(u"statement-status-row"_s);
        text_->setText(statementStatusLine(status, count));
        choice_->setChosen(chosen);
    }

private:
    QString status_;
    ThemedText* text_;
    OutcomeChoice* choice_;
};

}  // namespace

StatementStatusCard::StatementStatusCard(std::function<void(CarrierOutcome)> onSheetOutcome,
                                         std::function<void(const QString&, CarrierOutcome)> onStatusChoice,
                                         QWidget* parent)
    : View(parent),
      statuses_([](const StatusCount& status) { return status.first; }),
      card_(withKey(new AppSectionCard, u"statement-statuses"_s)),
      sheetWide_(new OutcomeChoice(u"statement-sheet-outcome"_s, std::move(onSheetOutcome))),
      empty_(new ThemedText(u"statement-statuses-empty"_s, [] { return AppType::secondary(); }, 2)),
      rows_(withKey(new LazyList, u"statement-status-rows"_s)) {
    rows_->setSpacing(AppSpace::s4);
    rows_->setModel(&statuses_);
    // The factory copies the callback into each row it makes, which is why it is captured by copy,
    // while onSheetOutcome has a single user and is moved.
    rows_->setRowFunctions([onStatusChoice] { return new StatusChoiceRow(onStatusChoice); },
                           [this](QWidget* row, int at) {
                               const StatusCount& status = statuses_.at(at);
                               // The cast is unchecked and holds because the factory above makes
                               // nothing but StatusChoiceRow. A status without an entry in
                               // choices_ shows as other.
                               static_cast<StatusChoiceRow*>(row)->setStatus(
                                   status.first, status.second, choices_.value(status.first, CarrierOutcome::other));
                           });
    card_->setChild(Column{Row{sheetWide_, Stretch{}}, empty_, rows_}.spacing(AppSpace::s8).build());
    Column{card_}.attachTo(this);
    // Comes last because it touches the child widgets and the titles, so they must all exist.
    // Until the page says otherwise, the card asks about the whole sheet with delivered chosen.
    showSheetWide(CarrierOutcome::delivered);
}

void StatementStatusCard::showSheetWide(CarrierOutcome outcome) {
    // Set before retranslateUi, which picks the title and subtitle by it.
    hasStatusColumn_ = false;
    sheetWide_->setChosen(outcome);
    sheetWide_->show();
    empty_->hide();
    statuses_.setItems({});
    rows_->hide();
    retranslateUi();
}

void StatementStatusCard::showStatuses(QList<StatusCount> statuses, QHash<QString, CarrierOutcome> choices) {
    hasStatusColumn_ = true;
    // Stored before setItems, so rows filled from the new items find their own choices and not
    // those of the previous sheet.
    choices_ = std::move(choices);
    sheetWide_->hide();
    // Both visibilities are read from the list before it is moved from below.
    empty_->setVisible(statuses.isEmpty());
    rows_->setVisible(!statuses.isEmpty());
    statuses_.setItems(std::move(statuses));
    retranslateUi();
}

void StatementStatusCard::updateChoices(QHash<QString, CarrierOutcome> choices) {
    choices_ = std::move(choices);
    statuses_.setItems(statuses_.items());  // the rows in view show the new choices
}

void StatementStatusCard::retranslateUi() {
    if (!hasStatusColumn_) {
        card_->setTitle(trText(u"مفيش عمود حالة"_s, u"No status column"_s));
        card_->setSubtitle(trText(u"بعض الشركات بتبعت شيت للمتسلم وشيت للمرتجع. الشيت ده كله إيه؟"_s,
                                  u"Some carriers send one sheet for delivered and one for returns. What is this whole sheet?"_s));
        // The empty-column text is skipped here because its label is hidden in this state;
        // showStatuses runs this method again and sets it.
        return;
    }
    card_->setTitle(trText(u"الحالات اللي في الشيت"_s, u"Statuses in the sheet"_s));
    card_->setSubtitle(trText(
        u"كل حالة شركة الشحن كاتبها، معناها إيه عندك؟ «لسه» يعني الأوردر لسه معاها ومش هيتغير."_s,
        u"What each of the carrier's statuses means for you. «Not yet» means it is still out and nothing changes."_s));
    empty_->setText(trText(u"عمود الحالة فاضي."_s, u"The status column is empty."_s));
}

}  // namespace tarvo
