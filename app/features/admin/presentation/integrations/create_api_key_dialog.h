#pragma once

#include "features/admin/data/models/partner_api_key.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QStringList>
#include <qcoro/qcorotask.h>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;

namespace tarvo {

class AppButton;
struct PartnerScope;

// The form of a new API key: its name, the scopes ticked (kept in the order they were ticked, the three
// defaults first) and its validity. Checked only when "create" is pressed; while the creation runs the
// dialog cannot be closed, so a created key always reaches the secret dialog.
class CreateApiKeyForm : public ConsumerView {
    Q_OBJECT
public:
    explicit CreateApiKeyForm(QWidget* parent = nullptr);

    AppButton* cancelButton() const { return cancel_; }
    AppButton* createButton() const { return create_; }
    const QStringList& tickedScopes() const { return ticked_; }

    // Creates the key and closes the dialog with it; a failure keeps the dialog open with its entries.
    QCoro::Task<> submit();

protected:
    void retranslateUi() override;

private:
    QWidget* scopeLine(const PartnerScope& scope);

    QLineEdit* name_;
    QLabel* nameError_;
    QComboBox* expiry_;
    QStringList ticked_;
    AppButton* cancel_;
    AppButton* create_;
};

// Opens the create dialog over `context`: a press outside it closes it without a key, except while the
// creation runs. Completes with the created key, or none.
QCoro::Task<std::optional<PartnerCreatedApiKey>> showCreateApiKeyDialog(QWidget* context);

}  // namespace tarvo
