#pragma once

#include "features/admin/data/models/partner_webhook_endpoint.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <qcoro/qcorotask.h>
#include <optional>

class QAction;
class QLabel;
class QLineEdit;

namespace tarvo {

class AppButton;

// The form of a webhook endpoint: a new one (empty name and address, a fresh signing secret, three
// events ticked) or an existing one (its name, address and events; an empty secret keeps the current).
// The secret is masked until revealed and can be copied. Checked only when "save" is pressed; while
// the save runs the dialog cannot be closed, so one press saves once.
class WebhookEndpointForm : public ConsumerView {
    Q_OBJECT
public:
    // `opener` shows the snackbar of a save, since the dialog closes with it.
    WebhookEndpointForm(std::optional<PartnerWebhookEndpoint> endpoint, QWidget* opener, QWidget* parent = nullptr);

    bool isEditing() const { return endpoint_.has_value(); }
    AppButton* cancelButton() const { return cancel_; }
    AppButton* saveButton() const { return save_; }
    QLineEdit* secretField() const { return secret_; }
    const QStringList& tickedEvents() const { return ticked_; }

    // Saves the endpoint and closes the dialog with a snackbar; a failure keeps it open with its entries.
    QCoro::Task<> submit();

protected:
    void retranslateUi() override;

private:
    QWidget* eventLine(const QString& code, const QString& descriptionAr, const QString& descriptionEn);
    void showSecret(bool shown);

    std::optional<PartnerWebhookEndpoint> endpoint_;
    QPointer<QWidget> opener_;
    QLineEdit* name_;
    QLineEdit* url_;
    QLineEdit* secret_;
    QLabel* nameError_;
    QLabel* urlError_;
    QLabel* secretError_;
    QAction* reveal_;
    QAction* copy_;
    QStringList ticked_;
    AppButton* cancel_;
    AppButton* save_;
};

// Opens the endpoint dialog over `context` for the endpoint, or for a new one; a press outside closes
// it, except while it saves. Completes when it closes; the lists refresh through the controller.
QCoro::Task<> showWebhookEndpointDialog(QWidget* context, std::optional<PartnerWebhookEndpoint> endpoint);

}  // namespace tarvo
