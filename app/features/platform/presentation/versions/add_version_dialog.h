#pragma once

#include "framework/state/consumer_view.h"

#include <QtCore/QPointer>
#include <qcoro/qcorotask.h>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace tarvo {

class AppButton;
class ChunkedTextEdit;

// The publish form of a new release: platform, variant (chosen only for Android; any other platform
// sets it to the full suite), version, build number, download address, notes and the mandatory switch.
// Its fields are checked only when Publish is pressed; while the release is published both buttons are
// disabled and the dialog cannot be closed. A success closes it with a snackbar on the page that opened
// it; a failure shows its snackbar and keeps every entry.
class AddVersionForm : public ConsumerView {
    Q_OBJECT
public:
    explicit AddVersionForm(QWidget* opener, QWidget* parent = nullptr);

    AppButton* cancelButton() const { return cancel_; }
    AppButton* publishButton() const { return publish_; }

    // Field checks, shown in the interface language; empty when the text passes.
    static QString versionCheck(const QString& text);
    static QString buildNumberCheck(const QString& text);
    static QString downloadUrlCheck(const QString& text);

    QCoro::Task<> submit();

protected:
    void retranslateUi() override;

private:
    void platformChosen();

    QPointer<QWidget> opener_;
    QComboBox* platform_;
    QComboBox* variant_;
    QLineEdit* version_;
    QLineEdit* build_;
    QLineEdit* url_;
    ChunkedTextEdit* notes_;
    QCheckBox* mandatory_;
    QLabel* versionError_;
    QLabel* buildError_;
    QLabel* urlError_;
    AppButton* cancel_;
    AppButton* publish_;
};

// Opens the publish dialog over `context`; a press outside closes it, except while it publishes.
QCoro::Task<> showAddVersionDialog(QWidget* context);

}  // namespace tarvo
