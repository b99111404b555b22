/*
 * Draws the bell and its unread badge from one number, `unread_`. The enabled provider decides
 * whether the bell shows, and the first enabled value also starts the watch on the unread count.
 * Each count received is stored and passed to refresh(), which sets the tooltip, glyph and badge
 * geometry; the badge's painter reads the same number when it next paints. A press goes to
 * showNotificationsPanel(), with the bell itself as context.
 */
#include "features/notifications/presentation/widgets/notifications_bell_button.h"

#include "core/localization/app_localization_context.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_type.h"
#include "core/theme/theme_in_force.h"
#include "core/theme/app_theme_data.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/app_glyph.h"
#include "features/notifications/presentation/providers/notifications_providers.h"
#include "features/notifications/presentation/widgets/notifications_panel.h"
#include "framework/view/layout_builder.h"
#include "framework/view/painted_area.h"

#include <QtGui/QPainter>

namespace tarvo {

namespace {
constexpr int bellIconSize = 21;
// The count badge over the bell's top end corner.
constexpr int bellBadgeHeight = 16;
constexpr int bellBadgeMinWidth = 16;
}  // namespace

NotificationsBellButton::NotificationsBellButton(bool showOutboxLink, QWidget* parent)
    : ConsumerView(parent),
      showOutboxLink_(showOutboxLink),
      button_(new AppIconButton(AppGlyph::bell, {}, [this] { showNotificationsPanel(this, showOutboxLink_); },
                                bellIconSize, std::nullopt, this)),
      badge_(nullptr) {
    setObjectName(u"notifications-bell-area"_s);
    button_->setObjectName(u"notifications-bell"_s);
    // Built before the watches are registered, because refresh() dereferences `badge_`. The
    // painter derives the text from `unread_` at paint time, so a new count needs only an
    // update().
    badge_ = new PaintedArea(
        [this](QPainter& p, const QRectF& box) {
            const QString text = badgeText(unread_);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromRgba(AppPalette::red500));
            p.drawRoundedRect(box, box.height() / 2, box.height() / 2);
            QFont font = AppType::caption().toFont(p.font());
            font.setBold(true);
            p.setFont(font);
            p.setPen(QColor::fromRgba(AppPalette::white));
            p.drawText(box, Qt::AlignCenter, text);
        },
        {}, this);
    badge_->setObjectName(u"notifications-bell-badge"_s);
    // The badge lies over the button, so presses on it have to fall through to the bell.
    badge_->setAttribute(Qt::WA_TransparentForMouseEvents);
    watch(notificationsEnabledProvider, [this](bool enabled) {
        // Shown again only inside its bar: a bell without a parent would open as a window of its own.
        if (!enabled) {
            hide();
            return;
        }
        if (isHidden() && parentWidget()) show();
        // This callback can run again each time the setting changes; the flag keeps the count from
        // being watched twice. The count watch stays registered while the bell is hidden.
        if (watchingCount_) return;
        watchingCount_ = true;
        watch(notificationsUnreadCountProvider, [this](int unread) {
            unread_ = unread;
            refresh();
        });
    });
    Column{button_}.attachTo(this);
    retranslateUi();
}

QString NotificationsBellButton::badgeText(int unread) {
    if (unread <= 0) return {};
    return unread >= 100 ? u"99+"_s : QString::number(unread);
}

void NotificationsBellButton::retranslateUi() { refresh(); }

void NotificationsBellButton::refresh() {
    QString tip = trText(u"الإشعارات"_s, u"Notifications"_s);
    // The tooltip gives the exact count where the badge is capped: 150 unread reads "(150 unread)"
    // beside a "99+" badge.
    if (unread_ > 0) tip += trText(u" (%1 غير مقروء)"_s, u" (%1 unread)"_s).arg(unread_);
    button_->setToolTip(tip);
    button_->setAccessibleName(tip);
    button_->setIcon(glyphIcon(unread_ > 0 ? AppGlyph::bellFilled : AppGlyph::bell));
    const QString text = badgeText(unread_);
    badge_->setVisible(!text.isEmpty());
    // Never narrower than its height, so one digit sits in a circle. A text 20 pixels wide gives
    // max(16, 20 + 8) = 28.
    const int width = std::max(bellBadgeMinWidth, fontMetrics().horizontalAdvance(text) + bellBadgeHeight / 2);
    const int x = layoutDirection() == Qt::RightToLeft ? 0 : AppIconButton::minTapSize - width;
    badge_->setGeometry(x, 0, width, bellBadgeHeight);
    badge_->raise();
    badge_->update();
}

}  // namespace tarvo
