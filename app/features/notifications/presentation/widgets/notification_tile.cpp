/*
 * Builds and paints one notification row. The constructor lays out the badge, texts, optional
 * status and unread dot from the notification it is given; afterwards only the time text is
 * recomputed, on refreshTime() or retranslation. Whether the row is unread is fixed at
 * construction, so a change of read state needs a new tile. Colours are looked up while painting,
 * so a repaint uses the theme then in force.
 */
#include "features/notifications/presentation/widgets/notification_tile.h"

#include "core/localization/app_locale_registry.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/tinted_icon.h"
#include "core/widgets/status/shipment_status_value_badge.h"
#include "core/widgets/text/themed_text.h"
#include "features/notifications/presentation/widgets/notification_time_ago.h"
#include "framework/view/layout_builder.h"
#include "framework/view/painted_area.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

namespace tarvo {

namespace {

// The round badge that holds the kind's icon, and the icon in it.
constexpr int notificationBadgeSide = 36;
constexpr int notificationBadgeIcon = 18;
// The unread mark at the row's end.
constexpr int notificationDotSide = 8;

// Asked for on each call rather than kept, so a changed theme shows at the next paint.
quint32 notificationPrimary() { return themeInForce().scheme.primary; }

}  // namespace

AppGlyph NotificationTile::glyphFor(AppNotificationKind kind) {
    switch (kind) {
    case AppNotificationKind::shipment: return AppGlyph::truck;
    case AppNotificationKind::assignment: return AppGlyph::person;
    case AppNotificationKind::merchantJoin: return AppGlyph::storefront;
    case AppNotificationKind::courierJoin: return AppGlyph::personAdd;
    case AppNotificationKind::customerRequest: return AppGlyph::supportAgent;
    case AppNotificationKind::complaint: return AppGlyph::errorOutline;
    case AppNotificationKind::pickupRequest: return AppGlyph::inbox;
    case AppNotificationKind::alert: return AppGlyph::warningTriangle;
    }
    // The switch has no default, which lets a compiler warn about a kind left out; this return
    // serves values outside the listed ones.
    return AppGlyph::info;
}

quint32 NotificationTile::toneFor(AppNotificationKind kind) {
    // Complaints and alerts have fixed palette colours that set them apart under any theme; the
    // other kinds take the theme's primary colour.
    if (kind == AppNotificationKind::complaint) return AppPalette::red500;
    if (kind == AppNotificationKind::alert) return AppPalette::amber500;
    return notificationPrimary();
}

NotificationTile::NotificationTile(AppNotification notification, bool unread, std::function<void()> onOpen,
                                   std::function<QDateTime()> now, QWidget* parent)
    : View(parent),
      notification_(std::move(notification)),
      unread_(unread),
      onOpen_(std::move(onOpen)),
      now_(std::move(now)),
      time_(new ThemedText(u"notification-time"_s, [] { return AppType::caption(); })) {
    setObjectName(u"notification-tile"_s);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(notification_.title);
    // Copied so that the paint callback holds the kind itself and doesn't depend on the tile.
    const AppNotificationKind kind = notification_.kind;
    auto* badge = new PaintedArea(
        [kind](QPainter& p, const QRectF& box) {
            // Worked out at paint time, because for most kinds the tone comes from the current
            // theme.
            const quint32 tone = toneFor(kind);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromRgba(color_space::withOpacity(tone, 0.12)));
            p.drawEllipse(box);
            // Centres the icon: in a 36 by 36 box the offset is (36 - 18) / 2 = 9, so it spans 9
            // to 27 both ways.
            const QRectF icon((box.width() - notificationBadgeIcon) / 2, (box.height() - notificationBadgeIcon) / 2,
                              notificationBadgeIcon, notificationBadgeIcon);
            paintTintedIcon(p, glyphIcon(glyphFor(kind)), icon, notificationBadgeIcon, tone);
        },
        QSize(notificationBadgeSide, notificationBadgeSide));
    // The style callback keeps its own copy of the flag, so it can be called again later without
    // reaching into the tile.
    const bool heavy = unread_;
    auto* title = new ThemedText(
        u"notification-title"_s,
        [heavy] {
            TextStyle style = AppType::body();
            style.fontWeight = heavy ? 700 : 500;
            return style;
        },
        2);
    title->setText(notification_.title);
    auto* body = new ThemedText(u"notification-body"_s, [] { return AppType::secondary(); }, 2);
    body->setText(notification_.body.value_or(QString()));
    // A missing body and an empty one are treated alike: the label is hidden.
    body->setVisible(!notification_.body.value_or(QString()).isEmpty());
    // Null when the notification has no status; the row below then puts an empty space in the
    // badge's place.
    QWidget* status = notification_.status ? static_cast<QWidget*>(new ShipmentStatusValueBadge(*notification_.status))
                                           : nullptr;
    auto* dot = withKey(new PaintedArea(
                            [](QPainter& p, const QRectF& box) {
                                p.setPen(Qt::NoPen);
                                p.setBrush(QColor::fromRgba(notificationPrimary()));
                                p.drawEllipse(box);
                            },
                            QSize(notificationDotSide, notificationDotSide)),
                        u"notification-unread-dot"_s);
    dot->setVisible(unread_);
    Row{Align{Qt::AlignTop, badge},
        Flex{1, Column{title, body,
                       Row{status ? LayoutItem(status) : LayoutItem(Space{}), time_, Stretch{}}.spacing(AppSpace::s8)}
                    .spacing(AppSpace::s4)},
        Align{Qt::AlignTop, dot}}
        .spacing(AppSpace::s12)
        .padding(AppSpace::s16, AppSpace::s12)
        .attachTo(this);
    // Gives time_ its first text, which nothing above has set. Called from a constructor, it runs
    // this class's own version.
    retranslateUi();
}

void NotificationTile::retranslateUi() { refreshTime(); }

void NotificationTile::refreshTime() {
    // An injected clock makes the text predictable; without one the system time is used.
    const QDateTime now = now_ ? now_() : QDateTime::currentDateTime();
    // The language is asked for each time, so a retranslation yields the text in the new language.
    time_->setText(notificationTimeAgo(notification_.time, AppLocaleRegistry::isEn(), now));
}

QString NotificationTile::timeText() const { return time_->text(); }

void NotificationTile::paintEvent(QPaintEvent*) {
    // Read rows paint nothing of their own; unread ones get the primary colour at 5% opacity
    // behind their children.
    if (!unread_) return;
    QPainter p(this);
    p.fillRect(rect(), QColor::fromRgba(color_space::withOpacity(notificationPrimary(), 0.05)));
}

void NotificationTile::mouseReleaseEvent(QMouseEvent* event) {
    // Qt sends the release to the widget that was pressed even if the pointer has left it, so the
    // position check lets the user cancel by dragging off the row. An empty onOpen_ is allowed.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onOpen_) onOpen_();
}

}  // namespace tarvo
