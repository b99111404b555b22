/*
 * Builds a shipment card once and then refills it for one shipment after another. The constructor
 * creates the labels, pills and buttons and depends only on whether the card is active;
 * setShipment copies the shipment and writes its values into those widgets. Button handlers and
 * colour functions look up shipment_, actions_ and signal_ when they run, so they follow the
 * latest setShipment without being wired again. paintEvent draws the surface, the coloured stripe
 * and the border beneath the child widgets.
 */
#include "features/courier/presentation/day/courier_shipment_card.h"

#include "core/localization/app_currency_build_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/color_space.h"
#include "core/widgets/buttons/painted_button.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/courier/presentation/day/courier_card_rules.h"
#include "features/courier/presentation/day/courier_card_texts.h"
#include "features/courier/presentation/day/courier_view_parts.h"
#include "framework/view/layout_builder.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace tarvo {

namespace {

using color_space::withOpacity;

// Painted by paintEvent and not part of the layout, so the side padding in the constructor has to
// stay wider than this.
constexpr int stripeWidth = 5;
constexpr int toolHeight = 54;
constexpr int deliveryHeight = 54;
constexpr int partialHeight = 48;

// Returns the finished row and hands the label back through the reference, so the constructor can
// keep it for setShipment. The icon is aligned to the top to stay beside the first line when the
// text wraps.
QWidget* infoLine(const QString& key, const QString& icon, ThemedText*& text) {
    text = courierText(
        key, [] { return TarvoFonts::Options{.color = AppColors::textSubOn(), .fontSize = 14}; }, 3);
    return Row{Align{Qt::AlignTop, courierIcon(icon, 18, [] { return AppColors::textSubOn(); })}, Flex{1, text}}
        .spacing(AppSpace::s8)
        .build();
}

// Finds the label inside a pill by its object name: the key "courier-card-attempts" leads to
// "courier-card-attempts-text". The key must be the one the pill was made with, since findChild
// gives null when no name matches and setShipment uses the result unchecked.
ThemedText* pillText(QWidget* pill, const QString& key) { return pill->findChild<ThemedText*>(key + u"-text"_s); }

}  // namespace

// Delegates first, so the widgets exist by the time setShipment writes to them.
CourierShipmentCard::CourierShipmentCard(Shipment shipment, bool active, QString statusLabel,
                                         CourierShipmentActions actions, QWidget* parent)
    : CourierShipmentCard(active, std::move(actions), parent) {
    setShipment(shipment, statusLabel);
}

// Leaves the card without shipment data; setShipment has to run before the texts and the button
// actions mean anything.
CourierShipmentCard::CourierShipmentCard(bool active, CourierShipmentActions actions, QWidget* parent)
    : View(parent), active_(active), actions_(std::move(actions)) {
    setObjectName(u"courier-shipment-card"_s);
    tracking_ = courierText(u"courier-card-tracking"_s, [] {
        return TarvoFonts::Options{.color = AppColors::textOn(), .fontSize = 18, .fontWeight = 800};
    });
    customer_ = courierText(u"courier-card-customer"_s, [] {
        return TarvoFonts::Options{.color = AppColors::textOn(), .fontSize = 16, .fontWeight = 700};
    });
    status_ = withKey(new AppStatusChip, u"courier-card-status"_s);

    // The colour is read from signal_ through this each time the function runs. Capturing the
    // colour itself would freeze the one in force at construction.
    signalText_ = courierText(u"courier-card-signal-text"_s, [this] {
        return TarvoFonts::Options{.color = signal_.colour, .fontSize = 12, .fontWeight = 700};
    });
    signalIcon_ = courierIcon(u"person"_s, 14, [this] { return signal_.colour; });
    // The border colour has opacity 0, so only the 10% fill shows.
    auto* signalChip =
        withKey(new FilledBox([this] {
                    return FilledBox::Look{withOpacity(signal_.colour, 0.10), withOpacity(signal_.colour, 0.0), 999};
                }),
                u"courier-card-signal"_s);
    Column{Row{signalIcon_, signalText_}.spacing(AppSpace::s4)}.padding(QMargins(8, 3, 8, 3)).attachTo(signalChip);

    auto* amountCaption = bindText(courierText(u"courier-card-amount-caption"_s,
                                               [] { return TarvoFonts::Options{.color = AppColors::textSubOn(), .fontSize = 13}; }),
                                   bilingual(u"المطلوب تحصيله"_s, u"Amount to Collect"_s));
    amount_ = courierText(u"courier-card-amount"_s, [] {
        return TarvoFonts::Options{.color = AppPalette::cyan500, .fontSize = 30, .fontWeight = 800};
    });
    auto* amountBox = courierTintedBox(Column{amountCaption, amount_}.spacing(AppSpace::s2).build(),
                                       AppPalette::cyan500, 0.10, 0.22, AppRadius::rMedium, QMargins(12, 10, 12, 10));

    // The three pills start with empty texts, as their wording depends on the shipment;
    // setShipment binds the real ones to the labels looked up below.
    QWidget* inspection = courierPill(u"courier-card-inspection"_s, bilingual({}, {}), AppPalette::blue600);
    QWidget* partialPolicy = courierPill(u"courier-card-partial-policy"_s, bilingual({}, {}), AppPalette::blue600);
    QWidget* attempts = courierPill(u"courier-card-attempts"_s, bilingual({}, {}), AppPalette::blue600);
    inspection_ = pillText(inspection, u"courier-card-inspection"_s);
    partialPolicy_ = pillText(partialPolicy, u"courier-card-partial-policy"_s);
    attempts_ = pillText(attempts, u"courier-card-attempts"_s);

    notesText_ = courierText(
        u"courier-card-notes-text"_s,
        [] { return TarvoFonts::Options{.color = AppColors::textOn(), .fontSize = 13, .fontWeight = 700}; }, 6);
    notes_ = withKey(
        courierTintedBox(notesText_, AppPalette::amber500, 0.08, 0.22, AppRadius::rMedium, QMargins(12, 10, 12, 10)),
        u"courier-card-notes"_s);

    // Turns a member of CourierShipmentActions into a button handler.
    // act(&CourierShipmentActions::call) gives a function that, when pressed, runs actions_.call
    // with the current shipment_, and does nothing if that callback was left empty.
    const auto act = [this](std::function<void(const Shipment&)> CourierShipmentActions::*action) {
        return [this, action] {
            if (actions_.*action) (actions_.*action)(shipment_);
        };
    };
    // The rows are gathered in a vector, top to bottom, because the number of them depends on
    // active_.
    std::vector<LayoutItem> rows{
        Row{Flex{1, Column{tracking_, customer_}.spacing(AppSpace::s2)},
            Align{Qt::AlignTop, Column{Align{Qt::AlignTrailing, status_}, Align{Qt::AlignTrailing, signalChip}}.spacing(
                                    AppSpace::s6)}}
            .spacing(AppSpace::s8),
        amountBox,
        infoLine(u"courier-card-phone"_s, u"phone"_s, phone_),
        infoLine(u"courier-card-place"_s, u"location_on"_s, place_),
        Wrap{inspection, partialPolicy, attempts}.spacing(AppSpace::s8).build(),
        notes_};
    rows.emplace_back(
        Row{Flex{1, courierOutlinedButton(u"courier-card-call"_s, bilingual(u"اتصال"_s, u"Call"_s), u"phone"_s,
                                          std::nullopt, toolHeight, 14, act(&CourierShipmentActions::call))},
            Flex{1, courierOutlinedButton(u"courier-card-whatsapp"_s, bilingual(u"واتساب"_s, u"WhatsApp"_s), u"chat"_s,
                                          std::nullopt, toolHeight, 14, act(&CourierShipmentActions::whatsApp))},
            Flex{1, courierOutlinedButton(u"courier-card-map"_s, bilingual(u"خريطة"_s, u"Map"_s), u"map"_s,
                                          std::nullopt, toolHeight, 14, act(&CourierShipmentActions::map))}}
            .spacing(AppSpace::s8));
    // Outcome buttons exist on active cards only; on other cards partial_ stays null. The
    // delivered button has a flex of 2 against 1, so 300 pixels shared between the two split into
    // 200 and 100.
    if (active_) {
        rows.emplace_back(new ThemeDivider);
        // Action labels on one line, shrunk to fit.
        rows.emplace_back(Row{
            Flex{2, courierFilledButton(u"courier-card-delivered"_s, bilingual(u"تم التسليم"_s, u"Delivered"_s),
                                        u"check_circle"_s, AppPalette::emerald500, deliveryHeight, 16,
                                        act(&CourierShipmentActions::delivered), true)},
            Flex{1, courierFilledButton(u"courier-card-not-delivered"_s, bilingual(u"ماتسلمتش"_s, u"Not delivered"_s),
                                        u"close"_s, AppPalette::red500, deliveryHeight, 14,
                                        act(&CourierShipmentActions::notDelivered), true)}}
                              .spacing(AppSpace::s10));
        // Made for each active card whether or not partial delivery is allowed, since the card may
        // show another shipment later. setShipment decides if it is visible.
        partial_ =
            courierOutlinedButton(u"courier-card-partial"_s, bilingual(u"جزئي"_s, u"Partial"_s), u"call_split"_s,
                                  AppPalette::amber500, partialHeight, 14, act(&CourierShipmentActions::partial));
        rows.emplace_back(partial_);
    }
    Column{std::move(rows)}
        .spacing(AppSpace::s12)
        .padding(AppSpace::s20, AppSpace::s16)  // room for the stripe on either side
        .attachTo(this);
}

// Each value that depends on the shipment must be reset here, including the ones that become empty
// or hidden; anything skipped would still show the previous shipment.
void CourierShipmentCard::setShipment(const Shipment& shipment, const QString& statusLabel) {
    shipment_ = shipment;
    // Refers to the card's own copy, the same object the buttons pass to their callbacks.
    const Shipment& s = shipment_;
    tracking_->setText(s.trackingNumber);
    customer_->setText(s.customerName);
    status_->setLabel(statusLabel);
    status_->setKind(courierStatusChipKind(s.status));
    // Assigned before the icon and label are updated, because their colour functions read signal_.
    signal_ = courierCustomerSignal(s);
    signalIcon_->setIcon(materialIcon(signal_.icon, [this] { return signal_.colour; }));
    signalText_->setText(signal_.label);
    // The chip takes its fill from signal_ through a function, and assigning signal_ triggers no
    // repaint. Without this, a signal with the same label but another colour could leave the old
    // fill on screen.
    signalText_->parentWidget()->update();
    amount_->setText(AppCurrencyBuildContext().formatMoney(s.amountToCollect));
    phone_->setText(s.customerPhone);
    // The address comes first, with the place line beneath it after the line break.
    place_->setText(s.customerAddress + u"\n"_s + courierCardPlaceLine(s));
    bindText(inspection_, s.openPackageAllowed ? bilingual(u"فتح الشحنة مسموح"_s, u"Inspection Allowed"_s)
                                               : bilingual(u"فتح الشحنة غير مسموح"_s, u"No Inspection"_s));
    // One answer serves both the pill's wording and the partial button's visibility, so the two
    // cannot disagree.
    const bool partial = courierAllowsPartial(s);
    bindText(partialPolicy_, partial ? bilingual(u"تسليم جزئي مسموح"_s, u"Partial Delivery Allowed"_s)
                                     : bilingual(u"تسليم كامل فقط"_s, u"Full Delivery Only"_s));
    // The count is copied into the function, so the text it makes does not depend on the
    // shipment's lifetime.
    bindText(attempts_, [attempts = s.deliveryAttemptCount] { return courierPriorAttemptsText(attempts); });
    // Missing, empty and blank notes are treated alike: a note of two spaces trims to nothing and
    // the whole box is hidden, not just its text.
    const QString notes = s.adminNotes.value_or(QString()).trimmed();
    notesText_->setText(notes);
    notes_->setVisible(!notes.isEmpty());
    // Null on a card that is not active, hence the check.
    if (partial_) partial_->setVisible(partial);
    // Screen readers name the card after the shipment shown now.
    setAccessibleName(s.trackingNumber + u" "_s + s.customerName);
    // The stripe's colour is chosen in paintEvent from shipment_, so the card itself needs a
    // repaint too.
    update();
}

// The order matters: surface first, then the stripe on top of it, and the border last so that it
// runs over the stripe's outer edge.
void CourierShipmentCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Moved in by half a pixel so the 1-pixel border lies fully inside the widget. A card of 300
    // by 200 gets a box from 0.5 to 299.5 across and 0.5 to 199.5 down.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath frame;
    frame.addRoundedRect(box, AppRadius::rLarge, AppRadius::rLarge);
    painter.fillPath(frame, QColor::fromRgba(AppColors::cardSurface()));
    painter.save();
    // The clip cuts the straight stripe to the rounded corners. The restore below removes it
    // again, otherwise it would cut off the outer half of the border.
    painter.setClipPath(frame);
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    // The stripe sits on the side where reading starts. In a box ending at 299.5 it begins at
    // 294.5 for right-to-left and at 0.5 for left-to-right.
    const QRectF stripe(rightToLeft ? box.right() - stripeWidth : box.left(), box.top(), stripeWidth, box.height());
    painter.fillRect(stripe, QColor::fromRgba(courierCardStripe(shipment_, active_)));
    painter.restore();
    painter.setPen(QPen(QColor::fromRgba(AppColors::borderColor()), 1));
    painter.drawPath(frame);
}

}  // namespace tarvo
