#pragma once

#include "features/seller/data/models/seller_statement.h"
#include "framework/view/lazy_list_model.h"
#include "framework/view/view.h"

#include <functional>

class QCheckBox;

namespace tarvo {

class AppButton;
class AppSectionCard;
class LazyList;
class RebuiltRegion;
class ThemedText;

// How many lines each card lists: the rest of the preview is counted, the rest of the applied card's
// problems is not.
inline constexpr qsizetype previewLinesShown = 300;
inline constexpr qsizetype appliedLinesShown = 200;

// The lines of a result the user has to look at.
QList<SellerStatementLine> problemLines(const SellerStatementResult& result);

// What applying the sheet would do: the counters as chips (and the lines that need a look), the cash and
// fees it would record, and the lines on a lazy list (the problems only while the switch is on).
class StatementPreviewCard : public View {
    Q_OBJECT
public:
    explicit StatementPreviewCard(std::function<void(bool onlyProblems)> onOnlyProblems, QWidget* parent = nullptr);

    void showResult(const SellerStatementResult& result, bool onlyProblems);
    QCheckBox* onlyProblemsSwitch() const { return onlyProblems_; }
    LazyList* lines() const { return list_; }
    const QList<SellerStatementLine>& shownLines() const { return shown_.items(); }

protected:
    void retranslateUi() override;

private:
    SellerStatementResult result_;
    LazyListItems<SellerStatementLine> shown_;
    AppSectionCard* card_;
    RebuiltRegion* chips_;
    ThemedText* money_;
    QCheckBox* onlyProblems_;
    LazyList* list_;
    ThemedText* remainder_;
    qsizetype more_ = 0;
};

// What applying the sheet did: the carrier's sheet applied with its counters and totals, the first
// problem lines, and the ways on.
class StatementAppliedCard : public View {
    Q_OBJECT
public:
    StatementAppliedCard(std::function<void()> seeCarriers, std::function<void()> uploadAnother, QWidget* parent = nullptr);

    void showResult(const SellerStatementResult& result, const QString& carrierName);
    LazyList* lines() const { return list_; }
    const QList<SellerStatementLine>& shownLines() const { return shown_.items(); }

protected:
    void retranslateUi() override;

private:
    SellerStatementResult result_;
    QString carrierName_;
    qsizetype problems_ = 0;
    LazyListItems<SellerStatementLine> shown_;
    AppSectionCard* card_;
    ThemedText* heading_;
    LazyList* list_;
};

}  // namespace tarvo
