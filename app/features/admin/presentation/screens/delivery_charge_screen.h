#pragma once

#include "core/utils/json.h"
#include "features/admin/data/models/delivery_charge_policy.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QList>
#include <optional>
#include <qcoro/qcorotask.h>

class QComboBox;
class QLineEdit;
class QStackedWidget;
class QTabBar;

namespace tarvo {

class AppButton;
class AppIconButton;
class AppPager;
class RebuiltRegion;
class ThemedText;

// The page of the company's delivery charge policies and of the review of delivery attempts. An admin
// edits the policy of a scope (all, a courier, a merchant or both) and saves it after a confirmation;
// everyone else reads it. Attempts are reviewed page by page (50 a page) under a decision filter, limited
// to one runsheet's attempts, and opened on their tab, when it is given one. Every load replaces the
// policy fields with the stored policy of the scope, unsaved edits included. While a load, save or
// review runs, everything that would start another is disabled.
class DeliveryChargeScreen : public ConsumerView {
    Q_OBJECT
public:
    DeliveryChargeScreen(bool isAdmin, std::optional<qint64> runsheetId, QWidget* parent = nullptr);

    QTabBar* tabs() const { return tabs_; }
    int offset() const { return offset_; }
    bool isBusy() const { return busy_; }
    // Runs when a load has ended (tests).
    void onLoaded(std::function<void()> loaded) { loaded_ = std::move(loaded); }

protected:
    void retranslateUi() override;

private:
    struct OutcomeEditor {
        QLineEdit* courierAmount;
        QLineEdit* merchantAmount;
        QComboBox* frequency;
    };

    QWidget* policiesTab();
    QWidget* attemptsTab();
    QCoro::Task<> load();
    QCoro::Task<> save();
    QCoro::Task<> review(Json row);
    void selectPolicy();
    void setBusy(bool busy);
    void setError(const QString& error);
    void showPeople();
    void showAttempts();
    void movePage(int step);
    PolicyFields typedFields() const;
    std::optional<QString> chosenId(const QComboBox* picker) const;

    bool isAdmin_;
    std::optional<qint64> runsheetId_;
    QList<Json> people_;
    QList<Json> policies_;
    QList<Json> rows_;
    bool approvalEnabled_ = false;
    bool busy_ = false;
    int offset_ = 0;
    int total_ = 0;
    QString decision_ = u"pending"_s;
    std::function<void()> loaded_;

    QTabBar* tabs_;
    QStackedWidget* pages_;
    QWidget* progress_;
    ThemedText* error_;
    AppIconButton* refresh_;
    ThemedText* status_;
    QComboBox* courierScope_;
    QComboBox* merchantScope_;
    QList<OutcomeEditor> editors_;
    AppButton* save_ = nullptr;
    ThemedText* count_;
    QComboBox* filter_;
    RebuiltRegion* rowsView_;
    RebuiltRegion* pager_;
};

// Shows the page over the whole of the caller's window (a dialog's, when a dialog opens it) and
// completes once it has been closed.
QCoro::Task<> openDeliveryChargeScreen(QWidget* context, bool isAdmin, std::optional<qint64> runsheetId);

}  // namespace tarvo
