#pragma once

#include "core/utils/json.h"
#include "framework/async/debouncer.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QPointer>
#include <qcoro/qcorotask.h>
#include <chrono>
#include <optional>

class QLabel;
class QLineEdit;
class QProgressBar;

namespace tarvo {

class LogoSquare;

// A live card under a company-code field: once typing pauses it looks the code (trimmed, upper-cased,
// at least two characters) up and shows the company that owns it, or a warning that no active company
// has it. It only informs: it never changes the field nor tells its screen anything. An answer that
// comes back after the field moved on to another code is dropped.
class CompanyCodePreview : public ConsumerView {
    Q_OBJECT
public:
    enum class State { idle, loading, found, notFound };

    // `placeholder` (optional) shows while there is no answer, with a progress bar under it during a
    // look-up; without one nothing shows then. The large layout is the sign-in form's.
    CompanyCodePreview(QLineEdit* codeField, QWidget* placeholder, bool largeLayout,
                       std::chrono::milliseconds pause = std::chrono::milliseconds(350), QWidget* parent = nullptr);

    // Follows another field from now on, and looks its code up after the pause.
    void setCodeField(QLineEdit* codeField);
    State state() const;

protected:
    void retranslateUi() override;

private:
    QString normalizedCode() const;
    void scheduleLookup();
    QCoro::Task<> lookup(QString code);
    void refresh();

    QPointer<QLineEdit> field_;
    Debouncer debouncer_;
    bool large_;
    std::optional<Json> company_;
    std::optional<QString> lastCode_;
    bool loading_ = false;
    bool notFound_ = false;

    QWidget* placeholder_;
    QProgressBar* progress_;
    QWidget* waitingBox_;
    QWidget* notFoundCard_;
    QWidget* foundCard_;
    LogoSquare* logo_;
    QLabel* name_;
    QLabel* codeLine_;
};

}  // namespace tarvo
