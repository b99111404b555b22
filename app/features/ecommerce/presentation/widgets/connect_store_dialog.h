#pragma once

#include "framework/state/consumer_view.h"

#include <QtCore/QString>
#include <qcoro/qcorotask.h>

class QComboBox;
class QLabel;
class QLineEdit;

namespace tarvo {

class AppButton;
class ThemedText;

// The form that links a store: the platform, the store's name and address, and for WooCommerce and
// EasyOrders two masked credentials that both kinds share, so switching keeps what was typed. Checked
// only on "connect". The credentials go once to the controller and are wiped from their fields as soon
// as they are sent; they are never shown, logged or kept. The error line shows the shared controller's
// error, also one an earlier operation of the page left, until the next operation starts.
class ConnectStoreForm : public ConsumerView {
    Q_OBJECT
public:
    explicit ConnectStoreForm(QWidget* parent = nullptr);

    QString provider() const;
    void setProvider(const QString& provider);
    AppButton* cancelButton() const { return cancel_; }
    AppButton* connectButton() const { return connect_; }

    // Connects the store (or opens Shopify's approval page) and closes the dialog; anything that fails
    // keeps it open.
    QCoro::Task<> submit();

protected:
    void retranslateUi() override;

private:
    void showProvider();
    void showBusy(bool busy);
    void showError();
    QWidget* note(const QString& key, const QString& icon, ThemedText* text);

    QComboBox* provider_;
    QLineEdit* name_;
    QLineEdit* address_;
    QLineEdit* firstKey_;
    QLineEdit* secondKey_;
    QLabel* nameError_;
    QLabel* addressError_;
    QLabel* firstKeyError_;
    QLabel* addressLabel_ = nullptr;
    QLabel* firstKeyLabel_ = nullptr;
    QLabel* secondKeyLabel_ = nullptr;
    QWidget* credentials_;
    QWidget* shopifyNote_;
    QWidget* easyOrdersNote_;
    ThemedText* shopifyNoteText_;
    ThemedText* easyOrdersNoteText_;
    ThemedText* error_;
    AppButton* cancel_;
    AppButton* connect_;
    std::exception_ptr controllerError_;
    QString ownError_;  // the approval page could not be opened
    bool busy_ = false;
};

// Opens the connect dialog over `context`; completes when it closes.
QCoro::Task<> showConnectStoreDialog(QWidget* context);

}  // namespace tarvo
