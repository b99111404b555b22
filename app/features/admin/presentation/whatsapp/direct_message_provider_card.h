#pragma once

#include "features/admin/data/models/direct_message_settings.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QString>
#include <functional>
#include <exception>
#include <optional>
#include <qcoro/qcorotask.h>

class QLineEdit;
class QWidget;

namespace tarvo {

class AppButton;
class AppStatusChip;
class RebuiltRegion;
class ThemedText;

// The provider of the customers' direct messages (delivery codes, failed-delivery links): the linked
// number or the Meta Cloud API with the company's account data, loaded for the company, saved, and
// tested with one message. The access token is only ever what the user types: it is emptied after
// every load and save, never shown back, logged or put in a message. An answer for a company that is
// no longer the card's is dropped.
class DirectMessageProviderCard : public ConsumerView {
    Q_OBJECT
public:
    static constexpr int rowFrom = 620;

    explicit DirectMessageProviderCard(QString companyId, QWidget* parent = nullptr);

    // Loads again for another company.
    void setCompanyId(const QString& companyId);
    bool isLoading() const { return loading_; }
    bool isSaving() const { return saving_; }
    bool isTesting() const { return testing_; }
    const QString& provider() const { return settings_.provider; }
    bool hasMetaToken() const { return settings_.hasMetaToken; }

private:
    QCoro::Task<> load();
    QCoro::Task<> save();
    QCoro::Task<> sendTest();
    void choose(const QString& provider);
    void chooseTemplate(const QString& kind);
    void readForm();
    void fillForm();
    void showState();
    // A failure's friendly message, with the typed token taken out should the server have echoed it.
    QString failureText(const std::exception_ptr& error, const QString& token) const;

    QString companyId_;
    DirectMessageSettings settings_;  // before the texts bound to it
    QString templateKind_ = u"otp"_s;
    bool obscureToken_ = true;
    bool loading_ = true;
    bool saving_ = false;
    bool testing_ = false;
    int loadGeneration_ = 0;
    std::exception_ptr loadError_;
    std::optional<QString> testMessage_;
    std::optional<bool> testOk_;

    AppStatusChip* chip_;
    RebuiltRegion* state_;
    QWidget* form_;
    QWidget* metaFields_;
    RebuiltRegion* providerTiles_;
    QLineEdit* phoneNumberId_;
    QLineEdit* wabaId_;
    QLineEdit* token_;
    ThemedText* tokenLine_;
    QLineEdit* otpTemplate_;
    QLineEdit* ndrTemplate_;
    QLineEdit* language_;
    QLineEdit* testPhone_;
    RebuiltRegion* templateChips_;
    RebuiltRegion* testResult_;
    AppButton* test_;
    AppButton* saveButton_;
};

}  // namespace tarvo
