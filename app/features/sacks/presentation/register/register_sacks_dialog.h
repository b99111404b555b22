#pragma once

#include "features/sacks/data/models/sack_choices.h"
#include "features/sacks/data/models/sack_registration.h"
#include "framework/view/view.h"

#include <QtCore/QList>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace tarvo {

class AppButton;
class ProviderContainer;
class SacksRepository;
class ThemedText;
struct SackRegistrationInput;

// The form of the registration dialog: the company, from and to, the governorate, the number of sacks
// or the company's own codes, the price and the parcels, and optionally the courier, the receiving
// company's WhatsApp group, the receiving phone and notes. The companies, couriers and groups are looked
// up once when it opens. Checks run only on confirming; a registration closes the dialog with its result,
// a failure stays in the dialog with everything as typed. Close and confirm are dead while it sends.
class RegisterSacksForm : public View {
    Q_OBJECT
public:
    explicit RegisterSacksForm(std::shared_ptr<const SacksRepository> repository, QWidget* parent = nullptr);

    QList<QWidget*> actions() const;
    bool isBusy() const { return busy_; }

protected:
    void retranslateUi() override;
    void showEvent(QShowEvent* event) override;

private:
    QCoro::Task<> lookUpCompanies();
    QCoro::Task<> lookUpCouriers();
    QCoro::Task<> lookUpGroups();
    QCoro::Task<> submit();
    SackRegistrationInput input() const;
    bool checked();
    void setBusy(bool busy);
    void showFailure(const QString& message);
    void showCodesOrCount();
    void countNotes();
    void fillCompanies();
    void fillCouriers();
    void fillGroups();

    std::shared_ptr<const SacksRepository> repository_;
    std::optional<QList<SackChoice>> companies_;  // none while looking up or after a failure
    std::optional<QList<SackChoice>> couriers_;
    std::optional<QList<SackGroupChoice>> groups_;
    bool companiesFailed_ = false;
    std::optional<QString> companyId_;
    std::optional<QString> governorate_;
    std::optional<QString> courierId_;
    std::optional<SackGroupChoice> group_;

    QComboBox* company_;
    ThemedText* companyCaption_;
    QLineEdit* from_;
    QLineEdit* to_;
    QComboBox* governorateBox_;
    QCheckBox* usesCodes_;
    QWidget* countArea_;
    QLineEdit* count_;
    QWidget* codesArea_;
    QPlainTextEdit* codes_;
    QLineEdit* price_;
    QLineEdit* parcels_;
    QComboBox* courier_;
    QComboBox* groupBox_;
    ThemedText* groupCaption_;
    QLineEdit* phone_;
    QLineEdit* notes_;
    QLabel* notesCounter_;
    QLabel* companyError_;
    QLabel* fromError_;
    QLabel* toError_;
    QLabel* governorateError_;
    QLabel* countError_;
    QLabel* codesError_;
    QLabel* priceError_;
    QLabel* parcelsError_;
    QLabel* failure_;
    AppButton* submit_;
    bool busy_ = false;
    bool closeNamed_ = false;
};

// Opens the registration dialog over `screen`; a press outside it does not close it. The registration
// it made, or nothing when it was closed without one.
QCoro::Task<std::optional<SackRegistration>> showRegisterSacksDialog(QWidget* screen, ProviderContainer& container);

}  // namespace tarvo
