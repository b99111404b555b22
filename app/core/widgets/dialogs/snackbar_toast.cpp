/*
 * Puts a message bar over the lower edge of a window as a child widget that sizes, shows and
 * removes itself. The timed constructor schedules its own deletion, while the one with an action
 * leaves removal to its two buttons. Both set the text first and finish in arrange(), which builds
 * the row, watches the parent for resizes, places the toast and shows it. The icon is no widget:
 * paintEvent() draws it in a gap that the row leaves free.
 */
#include "core/widgets/dialogs/snackbar_toast.h"

#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/tarvo_fonts.h"
#include "core/theme/theme_in_force.h"
#include "core/localization/app_localization_context.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/text/clamped_text.h"
#include "core/widgets/icons/tinted_icon.h"
#include "framework/view/layout_builder.h"
#include "framework/view/view.h"

#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QLayout>

namespace tarvo {

namespace {

constexpr int toastIconSize = 19;
constexpr int widest = 640;
// How far the snackbar floats from the window's sides and bottom, in each theme.
constexpr QMargins darkInset(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16);
constexpr QMargins lightInset(15, 5, 15, 10);

// Asked again at each call, so placing and painting go by the theme reported at that moment.
bool dark() { return themeInForce().isDark(); }

}  // namespace

SnackbarToast::SnackbarToast(QWidget* window, const QString& message, AppFeedbackKind kind)
    : SnackbarToast(window, message, kind, AppSnackbars::displayTime()) {}

SnackbarToast::SnackbarToast(QWidget* window, const QString& message, AppFeedbackKind kind,
                             std::chrono::milliseconds shownFor)
    : QWidget(window), kind_(kind), text_(withKey(new ClampedText(0), u"app_snackbar_message"_s)), shownFor_(shownFor) {
    text_->setText(message);
    // The toast is the timer's context object, so a toast destroyed earlier takes the pending call
    // with it.
    QTimer::singleShot(shownFor, this, &QObject::deleteLater);
    arrange(nullptr, nullptr);
}

SnackbarToast::SnackbarToast(QWidget* window, const QString& message, AppFeedbackKind kind, const QString& actionLabel,
                             std::function<void()> action)
    : QWidget(window), kind_(kind), text_(withKey(new ClampedText(0), u"app_snackbar_message"_s)) {
    text_->setText(message);
    const quint32 onToast = dark() ? AppPalette::slate50 : AppPalette::white;
    auto* button = withKey(new AppButton(
                               actionLabel,
                               [this, action = std::move(action)] {
                                   // The running lambda and its captured action belong to a button
                                   // inside this toast, so deletion is deferred: deleting at once
                                   // would destroy the action before it is called. Hiding first
                                   // also takes the button out of reach of a second press.
                                   hide();
                                   deleteLater();
                                   action();
                               },
                               AppButtonVariant::tertiary),
                           u"app_snackbar_action"_s);
    button->setCompact(true);
    auto* close = withKey(new AppIconButton(
                              AppGlyph::close, trText(u"إغلاق"_s, u"Close"_s),
                              [this] {
                                  hide();
                                  deleteLater();
                              },
                              16, onToast),
                          u"app_snackbar_close"_s);
    arrange(button, close);
}

void SnackbarToast::arrange(QWidget* action, QWidget* close) {
    setObjectName(key());
    text_->setFont(TarvoFonts::ui({.fontSize = 13, .fontWeight = 600}).toFont());
    text_->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    text_->setTone(ClampedText::Tone::fixed, dark() ? AppPalette::slate50 : AppPalette::white);
    // A child gets no event of its own when its parent is resized, so the toast listens to the
    // parent's.
    parentWidget()->installEventFilter(this);
    Row{Space{toastIconSize + AppSpace::s12}, Flex{1, text_}, action ? LayoutItem(action) : LayoutItem(Space{}),
        close ? LayoutItem(close) : LayoutItem(Space{})}
        .spacing(AppSpace::s8)
        .padding(AppSpace::s16, AppSpace::s14)
        .attachTo(this);
    // Placing needs the layout attached above, and the explicit show is needed because a child
    // added to a visible window stays hidden.
    place();
    raise();
    QWidget::show();
}

QString SnackbarToast::message() const { return text_->text(); }

bool SnackbarToast::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::Resize) place();
    return QWidget::eventFilter(watched, event);
}

void SnackbarToast::place() {
    const QWidget* window = parentWidget();
    const QMargins inset = dark() ? darkInset : lightInset;
    // A window 1000 wide in the light theme gives min(640, 970) = 640 and a left edge at 180; one
    // 500 wide gives 470, starting at 15.
    const int width = qMin(widest, window->width() - inset.left() - inset.right());
    // The height depends on the width, so the width is settled first.
    const int height = layout()->totalHeightForWidth(width);
    setGeometry((window->width() - width) / 2, window->height() - inset.bottom() - height, width, height);
}

void SnackbarToast::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), AppRadius::rMedium, AppRadius::rMedium);
    painter.fillPath(shape, QColor::fromRgba(dark() ? AppPalette::night800 : AppPalette::slate800));
    // The icon stands in the room the layout keeps before the message.
    const int start = layoutDirection() == Qt::RightToLeft ? width() - AppSpace::s16 - toastIconSize : AppSpace::s16;
    // Dividing by 2.0 keeps the half pixel: in a toast 48 high the icon starts at 14.5.
    paintTintedIcon(painter, glyphIcon(AppSnackbars::glyphOf(kind_)),
                    QRectF(start, (height() - toastIconSize) / 2.0, toastIconSize, toastIconSize), toastIconSize,
                    AppSnackbars::colorOf(kind_));
}

}  // namespace tarvo
