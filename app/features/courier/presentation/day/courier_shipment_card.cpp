#include "features/courier/presentation/day/courier_shipment_card.h"

#include "core/localization/app_currency_build_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/painted_button.h"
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

constexpr int stripeWidth = 5;
constexpr int toolHeight = 54;
constexpr int deliveryHeight = 54;
constexpr int partialHeight = 48;

QWidget* infoLine(const QString& key, const QString& icon, const QString& text) {
    auto* line = courierText(key, [] { return TarvoFonts::Options{.color = AppColors::textSubOn(), .fontSize = 14}; }, 3);
    line->setText(text);
    return Row{Align{Qt::AlignTop, courierIcon(icon, 18, [] { return AppColors::textSubOn(); })}, Flex{1, line}}
        .spacing(AppSpace::s8)
        .build();
}

QWidget* signalChip(const CourierCustomerSignal& signal) {
    auto* label = courierText(u"courier-card-signal-text"_s, [colour = signal.colour] {
        return TarvoFonts::Options{.color = colour, .fontSize = 12, .fontWeight = 700};
    });
    label->setText(signal.label);
    const quint32 colour = signal.colour;
    auto* content = Row{courierIcon(signal.icon, 14, [colour] { return colour; }), label}.spacing(AppSpace::s4).build();
    return withKey(courierTintedBox(content, colour, 0.10, 0.0, 999, QMargins(8, 3, 8, 3)), u"courier-card-signal"_s);
}

}  // namespace

CourierShipmentCard::CourierShipmentCard(Shipment shipment, bool active, QString statusLabel,
                                         CourierShipmentActions actions, QWidget* parent)
    : View(parent), shipment_(std::move(shipment)), active_(active) {
    setObjectName(u"courier-shipment-card"_s);
    const Shipment& s = shipment_;

    auto* tracking = courierText(u"courier-card-tracking"_s, [] {
        return TarvoFonts::Options{.color = AppColors::textOn(), .fontSize = 18, .fontWeight = 800};
    });
    tracking->setText(s.trackingNumber);
    auto* customer = courierText(u"courier-card-customer"_s, [] {
        return TarvoFonts::Options{.color = AppColors::textOn(), .fontSize = 16, .fontWeight = 700};
    });
    customer->setText(s.customerName);
    auto* status = withKey(new AppStatusChip(statusLabel, courierStatusChipKind(s.status)), u"courier-card-status"_s);

    auto* amountCaption = bindText(courierText(u"courier-card-amount-caption"_s,
                                               [] { return TarvoFonts::Options{.color = AppColors::textSubOn(), .fontSize = 13}; }),
                                   bilingual(u"المطلوب تحصيله"_s, u"Amount to Collect"_s));
    auto* amount = courierText(u"courier-card-amount"_s, [] {
        return TarvoFonts::Options{.color = AppPalette::cyan500, .fontSize = 30, .fontWeight = 800};
    });
    amount->setText(AppCurrencyBuildContext().formatMoney(s.amountToCollect));
    auto* amountBox = courierTintedBox(Column{amountCaption, amount}.spacing(AppSpace::s2).build(), AppPalette::cyan500,
                                       0.10, 0.22, AppRadius::rMedium, QMargins(12, 10, 12, 10));

    const QString place = s.customerAddress + u"\n"_s + courierCardPlaceLine(s);

    auto* pills = Wrap{courierPill(u"courier-card-inspection"_s,
                                   s.openPackageAllowed ? bilingual(u"فتح الشحنة مسموح"_s, u"Inspection Allowed"_s)
                                                        : bilingual(u"فتح الشحنة غير مسموح"_s, u"No Inspection"_s),
                                   AppPalette::blue600),
                       courierPill(u"courier-card-partial-policy"_s,
                                   courierAllowsPartial(s)
                                       ? bilingual(u"تسليم جزئي مسموح"_s, u"Partial Delivery Allowed"_s)
                                       : bilingual(u"تسليم كامل فقط"_s, u"Full Delivery Only"_s),
                                   AppPalette::blue600),
                       courierPill(u"courier-card-attempts"_s,
                                   [attempts = s.deliveryAttemptCount] { return courierPriorAttemptsText(attempts); },
                                   AppPalette::blue600)}
                      .spacing(AppSpace::s8)
                      .build();

    std::vector<LayoutItem> rows{
        Row{Flex{1, Column{tracking, customer}.spacing(AppSpace::s2)},
            Align{Qt::AlignTop, Column{Align{Qt::AlignTrailing, status},
                                       Align{Qt::AlignTrailing, signalChip(courierCustomerSignal(s))}}
                                    .spacing(AppSpace::s6)}}
            .spacing(AppSpace::s8),
        amountBox,
        infoLine(u"courier-card-phone"_s, u"phone"_s, s.customerPhone),
        infoLine(u"courier-card-place"_s, u"location_on"_s, place),
        pills};
    const QString notes = s.adminNotes.value_or(QString()).trimmed();
    if (!notes.isEmpty()) {
        auto* notesText = courierText(u"courier-card-notes-text"_s, [] {
            return TarvoFonts::Options{.color = AppColors::textOn(), .fontSize = 13, .fontWeight = 700};
        }, 6);
        notesText->setText(notes);
        rows.emplace_back(withKey(courierTintedBox(notesText, AppPalette::amber500, 0.08, 0.22, AppRadius::rMedium,
                                                   QMargins(12, 10, 12, 10)),
                                  u"courier-card-notes"_s));
    }
    rows.emplace_back(Row{Flex{1, courierOutlinedButton(u"courier-card-call"_s, bilingual(u"اتصال"_s, u"Call"_s), u"phone"_s,
                                                        std::nullopt, toolHeight, 14, actions.call)},
                          Flex{1, courierOutlinedButton(u"courier-card-whatsapp"_s, bilingual(u"واتساب"_s, u"WhatsApp"_s),
                                                        u"chat"_s, std::nullopt, toolHeight, 14, actions.whatsApp)},
                          Flex{1, courierOutlinedButton(u"courier-card-map"_s, bilingual(u"خريطة"_s, u"Map"_s), u"map"_s,
                                                        std::nullopt, toolHeight, 14, actions.map)}}
                          .spacing(AppSpace::s8));
    if (active_) {
        rows.emplace_back(new ThemeDivider);
        rows.emplace_back(Row{Flex{2, courierFilledButton(u"courier-card-delivered"_s, bilingual(u"تم التسليم"_s, u"Delivered"_s),
                                                          u"check_circle"_s, AppPalette::emerald500, deliveryHeight, 16,
                                                          actions.delivered)},
                              Flex{1, courierFilledButton(u"courier-card-not-delivered"_s,
                                                          bilingual(u"ماتسلمتش"_s, u"Not delivered"_s), u"close"_s,
                                                          AppPalette::red500, deliveryHeight, 14, actions.notDelivered)}}
                              .spacing(AppSpace::s10));
        if (courierAllowsPartial(s))
            rows.emplace_back(courierOutlinedButton(u"courier-card-partial"_s, bilingual(u"جزئي"_s, u"Partial"_s),
                                                    u"call_split"_s, AppPalette::amber500, partialHeight, 14,
                                                    actions.partial));
    }
    Column{std::move(rows)}
        .spacing(AppSpace::s12)
        .padding(AppSpace::s20, AppSpace::s16)  // room for the stripe on either side
        .attachTo(this);
}

void CourierShipmentCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath frame;
    frame.addRoundedRect(box, AppRadius::rLarge, AppRadius::rLarge);
    painter.fillPath(frame, QColor::fromRgba(AppColors::cardSurface()));
    painter.save();
    painter.setClipPath(frame);
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    const QRectF stripe(rightToLeft ? box.right() - stripeWidth : box.left(), box.top(), stripeWidth, box.height());
    painter.fillRect(stripe, QColor::fromRgba(courierCardStripe(shipment_, active_)));
    painter.restore();
    painter.setPen(QPen(QColor::fromRgba(AppColors::borderColor()), 1));
    painter.drawPath(frame);
}

}  // namespace tarvo
