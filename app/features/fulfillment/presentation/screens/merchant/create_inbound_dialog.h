#pragma once

#include "features/fulfillment/data/models/fulfillment_product.h"
#include "framework/view/view.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QPointer>
#include <functional>
#include <qcoro/qcorotask.h>

class QPlainTextEdit;
class QVBoxLayout;

namespace tarvo {

class AppButton;
class InboundLineEditor;
class ProviderContainer;
class ThemedText;

// The form of a new inbound request: the expected arrival day (a day after the form opens at first; the
// picker offers today to 365 days on), the lines (a product and the quantity expected each) and notes.
// Fields are checked only on "إرسال الطلب"; a product chosen twice is told in a red snackbar on `screen`
// and nothing is sent. A created request closes the dialog; a failure (in this edition always the write
// refusal) shows "خطأ: " and the error's text in a red snackbar and keeps everything as typed.
class CreateInboundForm : public View {
    Q_OBJECT
public:
    CreateInboundForm(QWidget* screen, ProviderContainer& container, QList<FulfillmentProduct> products,
                      std::function<QDateTime()> now = &QDateTime::currentDateTime, QWidget* parent = nullptr);

    QList<QWidget*> actions() const;
    const QDateTime& expectedDate() const { return expectedDate_; }
    int lineCount() const { return int(lines_.size()); }

protected:
    // The chosen date's name for screen readers in the new language.
    void retranslateUi() override;

private:
    QCoro::Task<> pickExpectedDate();
    void showExpectedDate();
    void addLine();
    void removeLine(InboundLineEditor* line);
    void renumberLines();
    QCoro::Task<> submit();
    void setBusy(bool busy);

    QPointer<QWidget> screen_;
    ProviderContainer& container_;
    QList<FulfillmentProduct> products_;
    std::function<QDateTime()> now_;
    QDateTime expectedDate_;
    QList<InboundLineEditor*> lines_;
    QWidget* dateRow_;
    ThemedText* dateText_;
    QVBoxLayout* lineBox_;
    AppButton* addLine_;
    QPlainTextEdit* notes_;
    AppButton* cancel_;
    AppButton* send_;
    bool busy_ = false;
};

// Opens the inbound dialog over `screen` (medium, scrollable; a press outside closes it).
QCoro::Task<> showCreateInboundDialog(QWidget* screen, ProviderContainer& container, QList<FulfillmentProduct> products,
                                      std::function<QDateTime()> now = &QDateTime::currentDateTime);

}  // namespace tarvo
