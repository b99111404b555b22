/*
 * Draws a failure message as a tinted red box and makes sure it gets noticed. The constructor lays
 * out the icon and text, paintEvent draws the frame behind them, and showEvent raises the
 * accessibility alert and then scrolls the box into view.
 */
#include "features/admin/presentation/users/create_failure_notice.h"

#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/text/themed_text.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QTimer>
#include <QtGui/QAccessible>
#include <QtGui/QPainter>
#include <QtWidgets/QScrollArea>

namespace tarvo {

namespace {

constexpr quint32 noticeRed = AppPalette::red500;
constexpr int noticeIconSize = 20;
constexpr int noticeMessageLines = 6;

}  // namespace

CreateFailureNotice::CreateFailureNotice(const QString& message, QWidget* parent) : View(parent) {
    setObjectName(u"create-failure-notice"_s);
    // The alert raised in showEvent refers to this widget, so its accessible name has to hold the
    // message for a screen reader to have something to say.
    setAccessibleName(message);
    auto* text = new ThemedText(
        u"create-failure-message"_s, [] { return AppType::body().withColor(noticeRed); }, noticeMessageLines);
    text->setText(message);
    Row{Align{Qt::AlignTop, new TintedIconView(materialIcon(u"error"_s, [] { return noticeRed; }), noticeIconSize,
                                               [] { return noticeRed; })},
        Flex{1, text}}
        .spacing(AppSpace::s8)
        .padding(AppSpace::s12)
        .attachTo(this);
}

void CreateFailureNotice::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor::fromRgba(noticeRed), 1));
    p.setBrush(QColor::fromRgba(color_space::withOpacity(noticeRed, 0.08)));
    // The half-pixel inset centres the 1-pixel pen on whole pixels; without it half of the line
    // would fall outside the widget and be cut off.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), AppRadius::rSmall, AppRadius::rSmall);
}

void CreateFailureNotice::showEvent(QShowEvent* event) {
    View::showEvent(event);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    // After the first frame, when the dialog's scrolling content knows where the notice stands.
    QTimer::singleShot(0, this, [this] {
        // Stops at the nearest scroll area above, and does nothing if there is none. With `this`
        // as the timer's context, the call is dropped if the notice is destroyed first.
        for (QWidget* up = parentWidget(); up; up = up->parentWidget()) {
            if (auto* scroll = qobject_cast<QScrollArea*>(up)) return scroll->ensureWidgetVisible(this);
        }
    });
}

}  // namespace tarvo
