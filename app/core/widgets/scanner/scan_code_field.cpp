/*
 * Feeds typed, scanned and submitted codes through one queue to an asynchronous handler. Enter, or
 * a line break once takeLineBreaks() is on, leads to submitTyped(), which empties the field and
 * calls submit(); that queues the code and starts drain() unless it already runs. running_ is what
 * keeps a second drain() from starting.
 */
#include "core/widgets/scanner/scan_code_field.h"

#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/placeholders/progress_spinner.h"
#include "framework/async/launch.h"
#include "framework/async/warn_about_exception.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QPointer>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStackedWidget>

namespace tarvo {

namespace {

constexpr int scanLeadingSize = 20;
constexpr qreal scanSpinnerStroke = 2;

}  // namespace

ScanCodeField::ScanCodeField(const QString& key, QIcon leading, Handler handle, QWidget* parent)
    : View(parent),
      handle_(std::move(handle)),
      edit_(withKey(new QLineEdit, key)),
      leading_(new QStackedWidget),
      trailingRoom_(new QWidget) {
    leading_->addWidget(new TintedIconView(leading, scanLeadingSize, [] { return AppColors::textSubOn(); }));
    // The page order matters: setRunning() picks the icon as index 0 and the spinner as index 1.
    leading_->addWidget(withKey(new ProgressSpinner(scanLeadingSize - 4, scanSpinnerStroke, AppPalette::blue600),
                                key + u"-busy"_s));
    leading_->setFixedSize(scanLeadingSize, scanLeadingSize);
    // The empty row gives trailingRoom_ the layout that setTrailing() adds to.
    Row{}.attachTo(trailingRoom_);
    connect(edit_, &QLineEdit::returnPressed, this, &ScanCodeField::submitTyped);
    setFocusProxy(edit_);
    Row{leading_, Flex{1, edit_}, trailingRoom_}.spacing(AppSpace::s8).attachTo(this);
}

void ScanCodeField::setTrailing(QWidget* trailing) {
    trailingRoom_->layout()->addWidget(trailing);
}

void ScanCodeField::takeLineBreaks() {
    connect(edit_, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Clearing the field in submitTyped() fires this again, but empty text holds no break, so
        // it ends there.
        if (text.contains(u'\n') || text.contains(u'\r')) submitTyped();
    });
}

void ScanCodeField::setAcceptsTyped(std::function<bool(const QString&)> accepts) { acceptsTyped_ = std::move(accepts); }

void ScanCodeField::submit(const QString& code) {
    const QString trimmed = code.trimmed();
    if (trimmed.isEmpty()) return;
    queue_.enqueue(trimmed);
    if (!running_) launch(drain(), "Handling scanned codes");
}

void ScanCodeField::submitTyped() {
    const QString code = edit_->text();
    if (acceptsTyped_ && !acceptsTyped_(code)) return;
    // Cleared before submit(), because the handler may run at once and call putBack(), which needs
    // an empty field.
    edit_->clear();
    submit(code);
}

void ScanCodeField::putBack(const QString& code) {
    if (queue_.isEmpty() && edit_->text().isEmpty()) edit_->setText(code.trimmed());
}

void ScanCodeField::restoreFocus() {
    if (edit_->isVisible() && edit_->isEnabled()) edit_->setFocus(Qt::OtherFocusReason);
}

QCoro::Task<> ScanCodeField::drain() {
    // The widget may be deleted while the handler is awaited, so self is checked before any member
    // is touched again.
    const QPointer self(this);
    setRunning(true);
    while (!queue_.isEmpty()) {
        const QString code = queue_.dequeue();
        try {
            co_await handle_(code);
        } catch (...) {
            warnAboutException("Handling a scanned code", std::current_exception());
        }
        if (!self) co_return;
        restoreFocus();
    }
    setRunning(false);
}

void ScanCodeField::setRunning(bool running) {
    // Set before the signal, so a slot that asks isBusy() gets the new state.
    running_ = running;
    leading_->setCurrentIndex(running ? 1 : 0);
    emit busyChanged(running);
}

}  // namespace tarvo
