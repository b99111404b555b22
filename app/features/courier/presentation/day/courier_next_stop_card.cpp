/*
 * Chooses the courier's next stop from an ordered list and builds the card that presents it, along
 * with the nearest-first switch and the note on how the list was ordered. The choice is a separate
 * function: the card takes a shipment already picked and turns its inputs into widgets once, in
 * the constructor. Optional parts such as the distance, place, address and notes are left out of
 * the layout when they have nothing to show. After that only the width matters, since each resize
 * runs arrange, which puts the actions beside the details or below them.
 */
#include "features/courier/presentation/day/courier_next_stop_card.h"

#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/color_space.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/painted_button.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/text/themed_text.h"
#include "features/courier/presentation/day/courier_view_parts.h"
#include "framework/view/layout_builder.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QBoxLayout>

namespace tarvo {

using color_space::withOpacity;

namespace {

// Asks for the theme at each call. The amount, its icon and its strip call it from inside their
// look functions, so all three agree whenever those are evaluated again.
quint32 amountColour() { return themeInForce().isDark() ? AppPalette::cyan500 : AppPalette::cyan600; }

// The icon of an ordering note and whether it is drawn in the accent blue; without the accent it
// takes the secondary text colour. The accent marks the states in which the list really was
// reordered.
struct NoteLook {
    QString icon;
    bool accent;
};

// Pairs with CourierOrderingNote::textFor: a new state needs a case in both, or its note lacks an
// icon or a text.
NoteLook noteLook(CourierOrderingState state) {
    switch (state) {
    case CourierOrderingState::off: return {};
    case CourierOrderingState::locating: return {u"my_location"_s, false};
    // A full and a partial sort look the same; only the text tells the courier that shipments
    // without a map pin come last.
    case CourierOrderingState::sorted:
    case CourierOrderingState::sortedPartial: return {u"near_me"_s, true};
    case CourierOrderingState::roadOptimized: return {u"alt_route"_s, true};
    case CourierOrderingState::noCoordinates: return {u"info"_s, false};
    case CourierOrderingState::permissionNotGranted: return {u"location_disabled"_s, false};
    case CourierOrderingState::serviceDisabled: return {u"location_off"_s, false};
    case CourierOrderingState::unavailable: return {u"location_searching"_s, false};
    }
    return {};
}

// One of the three contact buttons. They differ in key, label, icon, colour and action only, so
// their shared sizes are changed here for all of them at once.
QWidget* contactButton(const QString& key, const QString& ar, const QString& en, const QString& icon, quint32 colour,
                       std::function<void()> action) {
    auto* button = withKey(new PaintedButton, key);
    // The look is a function that holds the colour by value, so it does not depend on this call's
    // parameters still existing.
    button->setLook([colour] {
        ButtonLook look;
        look.background = withOpacity(colour, 0.06);
        look.foreground = colour;
        look.border = withOpacity(colour, 0.5);
        look.borderWidth = 1.2;
        look.overlay = colour;
        look.radius = AppRadius::rMedium;
        look.minHeight = 60;
        look.iconSize = 22;
        look.label = TarvoFonts::ui({.fontSize = 13, .fontWeight = 800});
        // Three of these share one row, so on a narrow card a label may have less room than its
        // text needs.
        look.shrinkToFit = true;
        return look;
    });
    button->setIcon(materialIcon(icon, [colour] { return colour; }));
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    bindText(button, ar, en);
    button->setOnPressed(std::move(action));
    return button;
}

}  // namespace

// Takes the first shipment that is out for delivery, so the list's order decides between several:
// for rescheduled, out A, out B it returns A. The result refers to an element of the list and is
// valid only while the list lives and is not changed.
const Shipment& courierNextStop(const QList<Shipment>& ordered) {
    for (const Shipment& shipment : ordered)
        if (shipment.status == ShipmentStatus::outForDelivery) return shipment;
    // With none out for delivery the head of the list is the next stop. The list must not be
    // empty, as first() requires an element.
    return ordered.first();
}

QString courierRemainingText(qsizetype count) {
    const QString number = QString::number(count);
    return trText(u"المتبقي في خط السير: "_s + number, u"Remaining on route: "_s + number);
}

// The phrase comes before the distance in Arabic and after it in English, "3 km away", so each
// language builds its whole sentence.
QString courierDistanceAwayText(const QString& distance) {
    return trText(u"على بعد "_s + distance, distance + u" away"_s);
}

// Area and city as one line, each trimmed before it is judged. An area "Maadi" and a city " Cairo
// " give both names joined by the Arabic comma, which serves both languages; with both blank the
// result is empty and the card leaves the line out.
QString courierNextStopPlace(const Shipment& shipment) {
    const QString area = shipment.customerArea.value_or(QString()).trimmed();
    const QString city = shipment.customerCity.trimmed();
    QStringList parts;
    if (!area.isEmpty()) parts << area;
    // A city equal to the area is not repeated. The comparison is exact, so names that differ in
    // case or spelling both appear.
    if (!city.isEmpty() && city != area) parts << city;
    return parts.join(u"، "_s);
}

CourierNearestFirstToggle::CourierNearestFirstToggle(bool on, bool busy, std::function<void(bool)> onChange, QWidget* parent)
    : View(parent) {
    setObjectName(u"courier-nearest-first-toggle"_s);
    auto* chip = new CourierChip(u"courier-nearest-first-chip"_s, bilingual(u"الأقرب أولا"_s, u"Nearest First"_s),
                                 std::move(onChange));
    bindToolTip(chip, u"ترتيب الشحنات حسب المسافة من موقعك الحالي"_s, u"Sort shipments by distance from your current location"_s);
    // The icon is the same in both states; the selection and the colours tell them apart. The
    // colours are read now, when the chip is built.
    if (on) {
        chip->setSelected(true, {u"near_me"_s, AppPalette::blue600, AppPalette::blue600, AppPalette::blue600,
                                 withOpacity(AppPalette::blue600, 0.10)});
    } else {
        chip->setSelected(false, {u"near_me"_s, AppColors::textSubOn(), AppColors::textOn(), AppColors::borderColor(), 0});
    }
    chip->setBusy(busy);
    Column{chip}.attachTo(this);
}

// The sentence for each ordering state. In the states where no sorting was possible it gives the
// reason and says that the usual order is shown, so the courier does not take the list for a
// sorted one.
QString CourierOrderingNote::textFor(CourierOrderingState state) {
    switch (state) {
    case CourierOrderingState::off: return {};
    case CourierOrderingState::locating:
        return trText(u"جاري تحديد موقعك لترتيب الشحنات..."_s, u"Locating you to sort shipments..."_s);
    case CourierOrderingState::sorted:
        return trText(u"الشحنات مرتبة حسب المسافة من موقعك الحالي"_s, u"Shipments sorted by distance from your location"_s);
    case CourierOrderingState::sortedPartial:
        return trText(u"مرتبة حسب المسافة، والشحنات اللي ملهاش مكان على الخريطة في الآخر"_s,
                      u"Sorted by distance. Shipments without a map pin are listed last"_s);
    case CourierOrderingState::roadOptimized:
        return trText(u"مرتبة على الطريق الفعلي وزحمة دلوقتي (خرائط جوجل)"_s,
                      u"Ordered along real roads with live traffic (Google Maps)"_s);
    case CourierOrderingState::noCoordinates:
        return trText(u"الشحنات دي ملهاش مكان على الخريطة، فالترتيب زي ما هو"_s,
                      u"These shipments have no map pins, so the usual order is shown"_s);
    case CourierOrderingState::permissionNotGranted:
        return trText(u"الموقع مش متفعل، فالترتيب زي ما هو. هيتفعل لما تخلي حالتك متصل."_s,
                      u"Location permission is off, so the usual order is shown. It is granted when you go Online."_s);
    case CourierOrderingState::serviceDisabled:
        return trText(u"الموقع مقفول على الموبايل، فالترتيب زي ما هو"_s, u"Device location is off, so the usual order is shown"_s);
    case CourierOrderingState::unavailable:
        return trText(u"مقدرناش نعرف مكانك، فالترتيب زي ما هو"_s, u"Could not get your location, so the usual order is shown"_s);
    }
    // Reached only by a value outside the cases above, which then gets an empty text like the off
    // state.
    return {};
}

CourierOrderingNote::CourierOrderingNote(CourierOrderingState state, QWidget* parent) : View(parent) {
    setObjectName(u"courier-ordering-note"_s);
    // With ordering off the note stays a view without content: no icon, text or layout is created.
    if (state == CourierOrderingState::off) return;
    const NoteLook look = noteLook(state);
    // Used by both the text and the icon so that they match. It copies the accent flag because
    // look ends with this constructor, and it picks the theme colour at each call.
    const auto colour = [accent = look.accent] { return accent ? AppPalette::blue600 : AppColors::textSubOn(); };
    auto* text = courierText(u"courier-ordering-note-text"_s, [colour] {
        return TarvoFonts::Options{.color = colour(), .fontSize = 12, .fontWeight = 700};
    }, 2);
    text->setText(textFor(state));
    Row{Align{Qt::AlignTop, courierIcon(look.icon, 14, colour)}, Flex{1, text}}.spacing(AppSpace::s6).attachTo(this);
}

CourierNextStopCard::CourierNextStopCard(CourierNextStopInputs inputs, QWidget* parent) : View(parent) {
    setObjectName(u"courier-next-stop-card"_s);
    // A reference into the constructor's own parameter, good only until the constructor returns.
    // Widgets therefore get copies of the texts, and a function that runs later must capture its
    // value, as the distance pill does.
    const Shipment& s = inputs.shipment;

    // Header.
    auto* flag = new FilledBox([] { return FilledBox::Look{AppPalette::blue600, 0, 18}; });
    // The look's radius of 18 is half of 36, which makes the square a circle; the two have to
    // change together.
    flag->setFixedSize(36, 36);
    Center{courierIcon(u"flag"_s, 20, [] { return AppPalette::white; })}.attachTo(flag);
    auto* title = bindText(courierText(u"courier-next-stop-title"_s, [] {
                               return TarvoFonts::Options{.color = AppColors::textOn(), .fontSize = 16, .fontWeight = 800};
                           }),
                           bilingual(u"المحطة التالية"_s, u"Next Stop"_s));
    auto* remaining = courierText(u"courier-next-stop-remaining"_s,
                                  [] { return TarvoFonts::Options{.color = AppColors::textSubOn(), .fontSize = 13}; }, 2);
    remaining->setText(courierRemainingText(inputs.remaining));
    // The switch counts as busy only when nearest-first is on and the position is still being
    // sought, so locating alone does not mark a switch that is off.
    std::vector<LayoutItem> header{Row{flag, Flex{1, Column{title, remaining}.spacing(AppSpace::s2)},
                                       Align{Qt::AlignTop, new CourierNearestFirstToggle(
                                                               inputs.nearestFirst, inputs.nearestFirst && inputs.locating,
                                                               inputs.onNearestFirst)}}
                                       .spacing(AppSpace::s12)};
    // The note is optional; without one the header is just the title row.
    if (inputs.note) header.emplace_back(new CourierOrderingNote(*inputs.note));
    auto* headerBand = courierTintedBox(Column{std::move(header)}.spacing(AppSpace::s8).build(), AppPalette::blue600,
                                        0.08, 0, 0, QMargins(16, 12, 16, 12));

    // Details.
    auto* name = courierText(u"courier-next-stop-customer"_s, [] {
        return TarvoFonts::Options{.color = AppColors::textOn(), .fontSize = 20, .fontWeight = 900};
    }, 2);
    name->setText(s.customerName);
    std::vector<LayoutItem> nameRow{Flex{1, name}};
    // The name takes the free width and the distance pill stands at its end, aligned to the top in
    // case the name wraps. The pill's function copies the distance, since inputs is gone when the
    // label is next asked for.
    if (inputs.distance)
        nameRow.emplace_back(Align{Qt::AlignTop, courierPill(u"courier-next-stop-distance"_s,
                                                             [distance = *inputs.distance] { return courierDistanceAwayText(distance); },
                                                             AppPalette::blue600, u"near_me"_s)});
    auto* tracking = courierText(u"courier-next-stop-tracking"_s,
                                 [] { return TarvoFonts::Options{.color = AppColors::textSubOn(), .fontSize = 13}; });
    tracking->setText(s.trackingNumber);
    // The number is set left to right in an Arabic interface too, so that its letters and digits
    // are not laid out from the other side.
    tracking->setLayoutDirection(Qt::LeftToRight);
    std::vector<LayoutItem> trackingRow{tracking};
    if (s.isExchange())
        trackingRow.emplace_back(courierPill(u"courier-next-stop-exchange"_s, bilingual(u"شحنة استبدال"_s, u"Exchange"_s),
                                             AppPalette::cyan600, u"swap_horiz"_s));
    // Takes the rest of the row, so the number and the exchange pill stay together at the start
    // side.
    trackingRow.emplace_back(Stretch{});
    std::vector<LayoutItem> details{Row{std::move(nameRow)}.spacing(AppSpace::s8),
                                    Row{std::move(trackingRow)}.spacing(AppSpace::s8)};
    // Place and address are collected first, because the location icon belongs to both: it is
    // added once if at least one line exists, and not at all if both are blank.
    std::vector<LayoutItem> placeLines;
    const QString place = courierNextStopPlace(s);
    if (!place.isEmpty()) {
        auto* line = courierText(u"courier-next-stop-place"_s, [] {
            return TarvoFonts::Options{.color = AppColors::textOn(), .fontSize = 14, .fontWeight = 700};
        });
        line->setText(place);
        placeLines.emplace_back(line);
    }
    const QString address = s.customerAddress.trimmed();
    if (!address.isEmpty()) {
        auto* line = courierText(u"courier-next-stop-address"_s,
                                 [] { return TarvoFonts::Options{.color = AppColors::textSubOn(), .fontSize = 13}; }, 3);
        line->setText(address);
        placeLines.emplace_back(line);
    }
    if (!placeLines.empty())
        details.emplace_back(Row{Align{Qt::AlignTop, courierIcon(u"location_on"_s, 18, [] { return AppColors::textSubOn(); })},
                                 Flex{1, Column{std::move(placeLines)}.spacing(AppSpace::s2)}}
                                 .spacing(AppSpace::s8));
    // Missing notes and notes of blanks alike end up empty here, and then no amber box is built.
    const QString notes = s.adminNotes.value_or(QString()).trimmed();
    if (!notes.isEmpty()) {
        auto* line = courierText(u"courier-next-stop-notes-text"_s,
                                 [] { return TarvoFonts::Options{.color = AppColors::textOn(), .fontSize = 13}; }, 4);
        line->setText(notes);
        details.emplace_back(withKey(courierTintedBox(Row{Align{Qt::AlignTop, courierIcon(u"sticky_note_2"_s, 18, [] {
                                                                                      return AppPalette::amber500;
                                                                                  })},
                                                          Flex{1, line}}
                                                          .spacing(AppSpace::s8)
                                                          .build(),
                                                      AppPalette::amber500, 0.10, 0.30, AppRadius::rMedium,
                                                      QMargins(12, 10, 12, 10)),
                                     u"courier-next-stop-notes"_s));
    }
    // Takes the spare height when the actions beside are taller, so the details stay at the top
    // and do not spread out.
    details.emplace_back(Stretch{});
    auto* detailsBox = Column{std::move(details)}.spacing(AppSpace::s10).build();

    // Actions.
    auto* amountCaption = bindText(courierText(u"courier-next-stop-amount-caption"_s,
                                               [] { return TarvoFonts::Options{.color = AppColors::textOn(), .fontSize = 13}; }),
                                   bilingual(u"المطلوب تحصيله"_s, u"Amount to Collect"_s));
    auto* amount = courierText(u"courier-next-stop-amount"_s, [] {
        return TarvoFonts::Options{.color = amountColour(), .fontSize = 22, .fontWeight = 900};
    });
    amount->setText(AppCurrencyBuildContext().formatMoney(s.amountToCollect));
    // The strip is tinted with a tenth of the amount's own colour, worked out inside the function
    // so that it follows the theme together with the amount.
    auto* amountStrip = new FilledBox([] { return FilledBox::Look{withOpacity(amountColour(), 0.10), 0, AppRadius::rMedium}; });
    Row{courierIcon(u"payments"_s, 20, [] { return amountColour(); }), Flex{1, amountCaption}, amount}
        .spacing(AppSpace::s8)
        .padding(AppSpace::s12, AppSpace::s10)
        .attachTo(amountStrip);
    // Labels on one line, shrunk to fit: a phone's width leaves the second button too little for a word.
    auto* deliver = courierFilledButton(u"courier-next-stop-deliver"_s, bilingual(u"تسليم الشحنة"_s, u"Deliver Shipment"_s),
                                        u"check_circle"_s, AppPalette::emerald500, 56, 16, inputs.deliver, true);
    auto* notDelivered = courierOutlinedButton(u"courier-next-stop-unavailable"_s,
                                               bilingual(u"ماتسلمتش"_s, u"Not delivered"_s), u"close"_s, std::nullopt,
                                               56, 14, inputs.notDelivered, true);
    // Kept as a member because arrange changes its width. The three contact buttons share their
    // row equally, while delivering gets twice the width of not delivered; the closing stretch
    // keeps everything at the top.
    actions_ = Column{amountStrip,
                      Row{Flex{1, contactButton(u"courier-next-stop-call"_s, u"اتصال"_s, u"Call"_s, u"phone"_s,
                                                AppPalette::blue600, inputs.call)},
                          Flex{1, contactButton(u"courier-next-stop-whatsapp"_s, u"واتساب"_s, u"WhatsApp"_s, u"chat"_s,
                                                AppPalette::whatsAppGreen, inputs.whatsApp)},
                          Flex{1, contactButton(u"courier-next-stop-map"_s, u"الخريطة"_s, u"Map"_s, u"directions"_s,
                                                AppPalette::blue600, inputs.map)}}
                          .spacing(AppSpace::s8),
                      Row{Flex{2, deliver}, Flex{1, notDelivered}}.spacing(AppSpace::s8),
                      Stretch{}}
                   .spacing(AppSpace::s10)
                   .build();

    auto* bodyHost = new QWidget;
    // Starts side by side; arrange then measures the first change against this direction.
    body_ = new QBoxLayout(QBoxLayout::LeftToRight, bodyHost);
    body_->setContentsMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16);
    // Side by side, the details take all the width left by the actions, which have no stretch and
    // keep the width that arrange gives them.
    body_->addWidget(detailsBox, 1);
    body_->addWidget(actions_, 0);
    Column{headerBand, bodyHost}.attachTo(this);
    // Settles the arrangement before the first resize event. It uses body_ and actions_, so both
    // must exist by now.
    arrange();
}

// The direction of the body layout is the only record of the arrangement; there is no flag to keep
// in step with it.
bool CourierNextStopCard::actionsBeside() const { return body_->direction() == QBoxLayout::LeftToRight; }

void CourierNextStopCard::resizeEvent(QResizeEvent* event) {
    View::resizeEvent(event);
    arrange();
}

// Chooses between two columns and one from the current width. It can be run any number of times:
// the same width gives the same result, and the parent is told only when the arrangement flips.
void CourierNextStopCard::arrange() {
    // The body's margins on both sides are taken off first, so besideFrom is compared with the
    // usable room and not with the card's full width.
    const int room = width() - 2 * AppSpace::s16;
    const bool beside = room >= besideFrom;
    // Compared before setDirection below, because actionsBeside reads the direction that is about
    // to be replaced.
    const bool changed = beside != actionsBeside();
    body_->setDirection(beside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    body_->setSpacing(beside ? AppSpace::s20 : AppSpace::s12);
    if (beside) {
        actions_->setFixedWidth(actionsWidth);
    } else {
        // setFixedWidth sets the minimum and the maximum alike, so both are released here.
        // Otherwise the actions would keep their side-column width when stacked under the details;
        // QWIDGETSIZE_MAX is Qt's value for no limit.
        actions_->setMinimumWidth(0);
        actions_->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    if (changed) updateGeometry();  // the height the card needs changes with the arrangement
}

void CourierNextStopCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half of the 1.5 wide border falls on each side of the path, so the inset of 0.75 keeps all
    // of it inside the widget.
    const QRectF box = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
    QPainterPath path;
    path.addRoundedRect(box, AppRadius::rLarge, AppRadius::rLarge);
    painter.fillPath(path, QColor::fromRgba(AppColors::cardSurface()));
    // The border is drawn over the fill, whose edge runs along the middle of the line and is
    // covered by it.
    painter.setPen(QPen(QColor::fromRgba(AppPalette::blue600), 1.5));
    painter.drawPath(path);
}

}  // namespace tarvo
