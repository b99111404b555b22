/*
 * Builds the cards for one outbox entry and one alert. Each constructor lays its widgets out once,
 * and the setter then stores the bound Json and rewrites texts, tint, visibility and accessible
 * name from it. The button and icon closures capture the tile rather than an entry, so after a
 * rebind they act on what the tile holds at that moment. A language switch runs the setter again
 * with the stored Json, while the button labels carry both languages themselves through bindText.
 */
#include "features/admin/presentation/notifications/notification_tiles.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/color_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/status/app_status_kind.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/presentation/notifications/notification_texts.h"
#include "features/admin/presentation/widgets/report_text_styles.h"
#include "framework/view/layout_builder.h"
#include "framework/view/view.h"

namespace tarvo {

namespace {

constexpr int tileIconSize = 20;

// The colours are read inside the function, so a call made after a theme change gets the colours
// of the new theme.
QWidget* tileCard(QWidget* content) {
    auto* card = new FilledBox(
        [] { return FilledBox::Look{AppColors::cardSurface(), AppColors::borderColor(), AppRadius::rMedium}; });
    Column{content}.padding(AppSpace::s14).attachTo(card);
    return card;
}

// The button starts with an empty label and bindText supplies the Arabic or English one. That is
// why the setters below touch a button's visibility but not its text.
AppButton* tileButton(const QString& key, const QString& ar, const QString& en, const QString& icon,
                      AppButtonVariant variant, std::function<void()> press) {
    auto* button = withKey(bindText(new AppButton(QString(), std::move(press), variant), ar, en), key);
    button->setIcon(materialIcon(icon, [] { return AppColors::textOn(); }));
    button->setCompact(true);
    return button;
}

}  // namespace

// The header declares entry_ and tint_ ahead of the widgets, so both are initialised before the
// closures here can read them. Until the first setEntry the tint is 0. The press handlers read the
// id when pressed, and an entry without an id hands on an empty text.
OutboxTile::OutboxTile(Actions actions, QWidget* parent)
    : View(parent),
      actions_(std::move(actions)),
      icon_(new TintedIconView(QIcon(), tileIconSize, [this] { return tint_; })),
      title_(new ThemedText(u"outbox-title"_s, reportStrongStyle(14), 1)),
      status_(withKey(new AppStatusChip, u"outbox-status"_s)),
      body_(new ThemedText(u"outbox-body"_s, reportSecondaryStyle(13), 6)),
      caption_(new ThemedText(u"outbox-caption"_s, reportSecondaryStyle(12), 1)),
      whatsApp_(tileButton(u"outbox-whatsapp"_s, u"فتح واتساب"_s, u"Open WhatsApp"_s, u"chat"_s, AppButtonVariant::secondary,
                           [this] { actions_.openWhatsApp(entry_); })),
      sent_(tileButton(u"outbox-mark-sent"_s, u"تعليم كمرسل"_s, u"Mark as sent"_s, u"check"_s, AppButtonVariant::secondary,
                       [this] { actions_.markSent(notificationField(entry_, "id")); })),
      failed_(tileButton(u"outbox-mark-failed"_s, u"تعليم كفشل"_s, u"Mark as failed"_s, u"close"_s, AppButtonVariant::tertiary,
                         [this] { actions_.markFailed(notificationField(entry_, "id")); })) {
    setObjectName(u"outbox-tile"_s);
    status_->setDense(true);
    // The channel icon stands in a small box tinted with the status's colour.
    auto* iconBox = new FilledBox([this] {
        // The 0 stands in the border colour's place, an ARGB value with zero alpha, so the tint
        // alone shapes the box.
        return FilledBox::Look{color_space::withOpacity(tint_, 0.12), 0, AppRadius::rSmall};
    });
    Column{icon_}.padding(AppSpace::s6).attachTo(iconBox);
    // The title takes the width that the icon box and the chip leave, so a long title gives way
    // and the chip keeps its place.
    auto* content = Column{Row{iconBox, Space{AppSpace::s10}, Flex{1, title_}, Space{AppSpace::s8}, status_}.align(
                               Qt::AlignVCenter),
                           Space{AppSpace::s8}, body_, Space{AppSpace::s6}, caption_, Space{AppSpace::s8},
                           Wrap{whatsApp_, sent_, failed_}.spacing(AppSpace::s8)}
                        .build();
    Column{tileCard(content)}.attachTo(this);
}

// On a language switch `entry` is entry_ itself, so nothing here may clear or change entry_ before
// the last read of `entry`.
void OutboxTile::setEntry(const Json& entry) {
    entry_ = entry;
    const QString status = notificationField(entry, "status", u"-"_s);
    const QString channel = notificationField(entry, "channel", u"-"_s);
    // Set before the icon, whose colour function reads tint_. The same status also picks the
    // chip's kind below, so icon and chip agree.
    tint_ = AppStatusKindX::fg(outboxStatusKind(status));
    icon_->setIcon(materialIcon(outboxChannelIcon(channel), [this] { return tint_; }));
    title_->setText(notificationField(entry, "title", u"-"_s));
    status_->setLabel(outboxStatusLabel(status));
    status_->setKind(outboxStatusKind(status));
    body_->setText(notificationField(entry, "body"));
    // Hiding an empty body keeps the card from holding room for a blank line.
    body_->setVisible(!body_->text().isEmpty());
    caption_->setText(outboxChannelLabel(channel) + u" | "_s + notificationDate(entry, "created_at"));
    // A missing status was read as "-", which is not "queued", so such an entry shows neither mark
    // button.
    const bool queued = status == u"queued"_s;
    // The tests run left to right, so at() is reached only on an object that has the key. Status
    // plays no part: a WhatsApp entry that is no longer queued keeps this button, while one whose
    // phone is null does not get it.
    whatsApp_->setVisible(channel == u"whatsapp"_s && entry.is_object() && entry.contains("recipient_phone") &&
                          !entry.at("recipient_phone").is_null());
    sent_->setVisible(queued);
    failed_->setVisible(queued);
    setAccessibleName(title_->text());
}

// The three buttons share the one resolve_ callback and differ only in the status text they pass.
// Nothing in the tile changes on a press; it shows a new status once setAlert is called with it.
AlertTile::AlertTile(Resolve resolve, QWidget* parent)
    : View(parent),
      resolve_(std::move(resolve)),
      icon_(new TintedIconView(QIcon(), tileIconSize, [this] { return tint_; })),
      title_(new ThemedText(u"alert-title"_s, reportStrongStyle(14), 1)),
      severity_(withKey(new AppStatusChip, u"alert-severity"_s)),
      body_(new ThemedText(u"alert-body"_s, reportSecondaryStyle(13), 6)),
      caption_(new ThemedText(u"alert-caption"_s, reportSecondaryStyle(12), 2)),
      acknowledge_(tileButton(u"alert-acknowledge"_s, u"تمت المراجعة"_s, u"Reviewed"_s, u"visibility"_s, AppButtonVariant::secondary,
                              [this] { resolve_(notificationField(alert_, "id"), u"acknowledged"_s); })),
      resolveButton_(tileButton(u"alert-resolve"_s, u"حل التنبيه"_s, u"Resolve alert"_s, u"task_alt"_s, AppButtonVariant::primary,
                                [this] { resolve_(notificationField(alert_, "id"), u"resolved"_s); })),
      ignore_(tileButton(u"alert-ignore"_s, u"تجاهل"_s, u"Ignore"_s, u"block"_s, AppButtonVariant::tertiary,
                         [this] { resolve_(notificationField(alert_, "id"), u"ignored"_s); })) {
    setObjectName(u"alert-tile"_s);
    severity_->setDense(true);
    // Replaces the icon tileButton has just set: on the primary button it is opaque white instead
    // of the theme's text colour.
    resolveButton_->setIcon(materialIcon(u"task_alt"_s, [] { return 0xFFFFFFFFu; }));
    auto* content =
        Column{Row{icon_, Space{AppSpace::s10}, Flex{1, title_}, Space{AppSpace::s8}, severity_}.align(Qt::AlignVCenter),
               Space{AppSpace::s8}, body_, Space{AppSpace::s6}, caption_, Space{AppSpace::s8},
               Wrap{acknowledge_, resolveButton_, ignore_}.spacing(AppSpace::s8)}
            .build();
    Column{tileCard(content)}.attachTo(this);
}

// As in OutboxTile, a language switch passes alert_ itself, so it must stay whole until the end.
void AlertTile::setAlert(const Json& alert) {
    alert_ = alert;
    // A missing severity counts as "medium" for the label and the colour alike.
    const QString severity = notificationField(alert, "severity", u"medium"_s);
    // A missing status reads as open here, so such an alert offers all three buttons. isOpenAlert
    // takes it as closed, so the two readings cannot be exchanged.
    const QString status = alertTileStatus(alert);
    const quint32 colour = alertSeverityColor(severity);
    tint_ = colour;
    icon_->setIcon(materialIcon(u"warning"_s, [this] { return tint_; }));
    title_->setText(notificationField(alert, "title", u"-"_s));
    severity_->setLabel(alertSeverityLabel(severity));
    severity_->setColor(colour);
    body_->setText(notificationField(alert, "body"));
    body_->setVisible(!body_->text().isEmpty());
    caption_->setText(alertTypeLabel(notificationField(alert, "alert_type")) + u" | "_s + alertStatusLabel(status) +
                      u" | "_s + notificationDate(alert, "created_at"));
    const bool open = status == u"open"_s;
    // An open alert shows all three buttons, an acknowledged one shows resolve and ignore, and one
    // with another status, such as "resolved", shows none.
    const bool movable = open || status == u"acknowledged"_s;
    acknowledge_->setVisible(open);
    resolveButton_->setVisible(movable);
    ignore_->setVisible(movable);
    setAccessibleName(title_->text());
}

}  // namespace tarvo
