/*
 * Lays the palette view over the whole window and reports its end exactly once. A choice, the back
 * button and Escape run through finish, which reports and then closes; the destructor reports an
 * empty result if nothing has done so before. Both take the callback out of `onFinished_`, and
 * that is how each knows whether it is still due.
 */
#include "shell/frame/command_palette_page.h"

#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "framework/view/layout_builder.h"
#include "shell/frame/command_palette.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLineEdit>

namespace tarvo {

CommandPalettePage::CommandPalettePage(QWidget* window, std::optional<UserRole> role, bool english,
                                       const QString& initialQuery,
                                       std::function<void(std::optional<AppDestination>)> onFinished)
    : QWidget(window), view_(new CommandPaletteView(role, english, initialQuery)), onFinished_(std::move(onFinished)) {
    setObjectName(u"command-palette-page"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    view_->setOnFinished([this](std::optional<AppDestination> chosen) { finish(std::move(chosen)); });
    Column{Flex{1, view_}}.padding(AppSpace::s16, AppSpace::s12).attachTo(this);
    if (window) {
        // No layout of the window manages this page, so it watches the window's resize events and
        // copies its size in eventFilter.
        window->installEventFilter(this);
        setGeometry(window->rect());
    }
    show();
    raise();
    // Focus goes to the field last, so typing works at once.
    view_->searchField()->setFocus();
}

CommandPalettePage::~CommandPalettePage() {
    if (onFinished_) std::exchange(onFinished_, nullptr)(std::nullopt);
}

void CommandPalettePage::finish(std::optional<AppDestination> chosen) {
    // The member is emptied before the call, so neither a second finish nor the destructor can
    // report again.
    if (onFinished_) std::exchange(onFinished_, nullptr)(std::move(chosen));
    close();
}

bool CommandPalettePage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void CommandPalettePage::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) return finish({});
    QWidget::keyPressEvent(event);
}

void CommandPalettePage::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), QColor::fromRgba(themeInForce().scaffoldBackground));
}

}  // namespace tarvo
