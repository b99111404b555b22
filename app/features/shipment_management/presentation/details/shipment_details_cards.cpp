/*
 * Builds the cards of the shipment details page: a header with optional action buttons, the
 * customer's contact data, the redistribute prompt and the collapsible technical facts. Each
 * function reads the shipment during the call, lays out fresh widgets and returns the card for the
 * caller to place, so the cards share no state and a later change shows only when they are built
 * again. What a press does comes in from the caller, and a button that must rest while the page is
 * busy is built with an empty function.
 */
#include "features/shipment_management/presentation/details/shipment_details_cards.h"

#include "core/localization/app_currency.h"
#include "core/localization/app_localization_context.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/utils/phone_number.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/page_frame/card_frame.h"
#include "core/widgets/status/shipment_status_badge.h"
#include "core/widgets/text/themed_text.h"
#include "core/widgets/text/tinted_notice.h"
#include "features/shipment/data/models/shipment.h"
#include "features/shipment_management/presentation/details/details_blocks.h"
#include "features/shipment_management/presentation/details/shipment_details_actions.h"
#include "features/shipment_management/presentation/shared/shipment_details_format.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"
#include "framework/view/view.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>

namespace tarvo {

namespace {

// Print, assign and COD edit are there at every status; only reopen depends on it. While busy the
// same buttons appear without actions, so the row does not change its shape during a request.
QWidget* headerActionButtons(const Shipment& shipment, const ShipmentDetailsActions& actions) {
    const auto unlessBusy = [&actions](const std::function<void()>& action) { return actions.unlessBusy(action); };
    // An unset courier id and an empty one both count as no courier, which changes only the label:
    // Assign Courier instead of Reassign Courier. The action behind the button is the same.
    const bool hasCourier = !shipment.courierId.value_or(QString()).isEmpty();
    std::vector<LayoutItem> buttons;
    buttons.emplace_back(detailsButton(u"header-print"_s, trText(u"طباعة البوليصة"_s, u"Print Waybill"_s),
                                       unlessBusy(actions.printWaybill), AppGlyph::print, AppButtonVariant::primary));
    buttons.emplace_back(detailsButton(u"header-assign"_s,
                                       hasCourier ? trText(u"نقل لمندوب آخر"_s, u"Reassign Courier"_s)
                                                  : trText(u"تعيين مندوب"_s, u"Assign Courier"_s),
                                       unlessBusy(actions.assignCourier), AppGlyph::truck,
                                       AppButtonVariant::secondary));
    buttons.emplace_back(detailsButton(u"header-edit-cod"_s, trText(u"تعديل التحصيل (COD)"_s, u"Edit COD"_s),
                                       unlessBusy(actions.editCod), AppGlyph::document, AppButtonVariant::secondary));
    if (isTerminalShipmentStatus(shipment.status))
        buttons.emplace_back(detailsButton(u"header-reopen"_s,
                                           trText(u"إعادة فتح الشحنة (عكس القيد)"_s, u"Reopen Shipment (Reverse Entry)"_s),
                                           unlessBusy(actions.reopen), AppGlyph::arrowBack,
                                           AppButtonVariant::secondary));
    auto* row = new QWidget;
    Wrap{std::move(buttons)}.spacing(AppSpace::s8, AppSpace::s8).attachTo(row);
    return row;
}

}  // namespace

// A null actions pointer gives a header to read only, without the button row. The pointer is
// needed just during this call, because unlessBusy() returns each function by value and the
// buttons do not refer back to the struct.
QWidget* detailsHeaderCard(const Shipment& shipment, const ShipmentDetailsActions* actions) {
    auto* card = withKey(new CardFrame, u"details-header"_s);
    auto* tracking = new ThemedText(u"details-tracking-number"_s, [] { return AppType::metric(); });
    tracking->setText(shipment.trackingNumber);
    std::vector<LayoutItem> badges;
    badges.emplace_back(new ShipmentStatusBadge(shipment.status));
    // The exchange badge goes between the status and the creation date, so it must be appended at
    // this point; other shipments simply have one badge fewer.
    if (shipment.isExchange()) {
        auto* exchange = new TintedNotice(u"details-exchange"_s, u"details-exchange-text"_s, AppGlyph::refresh,
                                          [] { return TintedNotice::tinted(AppPalette::sky500, 0.12); });
        exchange->setText(trText(u"استبدال (طرد مقابل طرد PTP)"_s, u"Exchange (Parcel-for-Parcel PTP)"_s));
        badges.emplace_back(exchange);
    }
    badges.emplace_back(
        plainLabel(trText(u"تاريخ الإنشاء"_s, u"Created At"_s) + u": "_s + formatDetailsDateTime(shipment.createdAt),
                   u"details-created-at"_s));
    std::vector<LayoutItem> rows;
    rows.emplace_back(tracking);
    rows.emplace_back(Wrap{std::move(badges)}.spacing(AppSpace::s8, AppSpace::s6));
    // Placed before the divider, so the buttons belong to the upper part and the line still
    // separates the facts when there are none.
    if (actions) rows.emplace_back(headerActionButtons(shipment, *actions));
    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    rows.emplace_back(divider);
    rows.emplace_back(Wrap{detailsKeyValue(u"details-fact-cod"_s, 190, trText(u"التحصيل المطلوب"_s, u"Amount to Collect"_s),
                                AppCurrency::format(shipment.amountToCollect)),
                detailsKeyValue(u"details-fact-city"_s, 280, trText(u"المدينة / الوجهة"_s, u"City / Destination"_s),
                                cityAndArea(shipment)),
                detailsKeyValue(u"details-fact-courier"_s, 190, trText(u"المندوب"_s, u"Courier"_s),
                                shipment.courierDisplayName())}
               .spacing(AppSpace::s16, AppSpace::s8));
    Column{std::move(rows)}
        .spacing(AppSpace::s10)
        .padding(AppSpace::s20)
        .attachTo(card);
    return card;
}

// There is no busy flag here: calling and messaging do not wait for a running change to the
// shipment. What can disable the two buttons is the phone number.
QWidget* detailsCustomerCard(const Shipment& shipment, std::function<void()> call, std::function<void()> whatsApp) {
    // Notes that are unset, empty or only spaces all come out empty here, and the card then says
    // that there are no notes. Other notes are shown trimmed.
    const QString notes = shipment.adminNotes.value_or(QString()).trimmed();
    const bool reachable = isValidInternationalPhone(shipment.customerPhone);
    QWidget* callButton = detailsButton(u"details-call"_s, trText(u"اتصال"_s, u"Call"_s), std::move(call),
                                        AppGlyph::supportAgent, AppButtonVariant::secondary);
    QWidget* whatsAppButton = detailsButton(u"details-whatsapp"_s, trText(u"واتساب"_s, u"WhatsApp"_s),
                                            std::move(whatsApp), AppGlyph::supportAgent, AppButtonVariant::secondary);
    // Both buttons use the same number, so they are switched together. This comes after they were
    // built with their callbacks, so an unusable number turns them off even though they have an
    // action.
    callButton->setEnabled(reachable);
    whatsAppButton->setEnabled(reachable);
    auto* body = new QWidget;
    Column{Wrap{detailsKeyValue(u"customer-name"_s, 220, trText(u"اسم المستلم"_s, u"Consignee Name"_s),
                                shipment.customerName),
                detailsKeyValue(u"customer-phone"_s, 200, trText(u"الهاتف"_s, u"Phone"_s), shipment.customerPhone),
                detailsKeyValue(u"customer-address"_s, 320, trText(u"عنوان التسليم"_s, u"Delivery Address"_s),
                                shipment.customerAddress),
                detailsKeyValue(u"customer-city"_s, 160, trText(u"المدينة / المنطقة"_s, u"City / Region"_s),
                                shipment.customerCity),
                detailsKeyValue(u"customer-notes"_s, 320, trText(u"ملاحظات"_s, u"Notes"_s),
                                notes.isEmpty() ? trText(u"مفيش ملاحظات"_s, u"No notes"_s) : notes)}
               .spacing(AppSpace::s16, AppSpace::s12),
           Row{callButton, whatsAppButton, Stretch{}}.spacing(AppSpace::s8)}
        .spacing(AppSpace::s12)
        .attachTo(body);
    return detailsSectionCard(u"details-customer"_s, trText(u"بيانات العميل والتواصل"_s, u"Consignee & Contact"_s),
                              body);
}

// Nothing here checks that the shipment is a return, although the text says so; the caller decides
// when this card belongs on the page.
QWidget* detailsRedistributeCard(const Shipment& shipment, bool busy, std::function<void()> redistribute) {
    constexpr int textWidth = 620;  // the explanation's widest line
    auto* card = withKey(new QWidget, u"details-redistribute"_s);
    const QString reason = shipment.failureReason.value_or(QString()).trimmed();
    QString text = trText(u"كلم العميل، ولو أكد إنه عايزها اعملها إعادة توزيع. هتاخد محاولة واحدة كمان."_s,
                          u"Call the customer; if they still want it, redistribute it. It gets one more attempt."_s);
    // The reason goes in front of the advice. With the reason Refused, the second line of the
    // notice reads: Reason: Refused. Call the customer; and so on. A blank reason leaves the
    // advice alone, without an empty label.
    if (!reason.isEmpty()) text = trText(u"السبب: "_s, u"Reason: "_s) + reason + u". "_s + text;
    auto* notice =
        new TintedNotice(u"details-redistribute-box"_s, u"details-redistribute-text"_s, AppGlyph::warningTriangle,
                         [] { return TintedNotice::tinted(AppPalette::amber500, 0.08); });
    // The line break keeps the heading apart from the text within one label.
    notice->setText(trText(u"الشحنة دي مرتجعة"_s, u"This shipment is a return"_s) + u'\n' + text);
    notice->setMaximumWidth(textWidth);
    // The notice takes the spare width up to its maximum. The callback is moved only when not
    // busy; otherwise the button gets an empty function.
    Row{Flex{1, notice}, detailsButton(u"details-redistribute-button"_s, trText(u"إعادة توزيع"_s, u"Redistribute"_s),
                                       busy ? std::function<void()>() : std::move(redistribute), AppGlyph::refresh, AppButtonVariant::primary)}
        .spacing(AppSpace::s12)
        .attachTo(card);
    return card;
}

// Facts are gathered in display order, and the optional ones take a block only when they are set,
// so the number of blocks differs between shipments. Each optional is tested before it is
// dereferenced.
QWidget* detailsTechnicalCard(const Shipment& shipment) {
    std::vector<LayoutItem> facts;
    facts.emplace_back(
        detailsKeyValue(u"technical-id"_s, 300, trText(u"معرف الشحنة"_s, u"Shipment ID"_s), shipment.id, true));
    facts.emplace_back(detailsKeyValue(u"technical-merchant"_s, 260, trText(u"معرف التاجر"_s, u"Merchant ID"_s),
                                       shipment.merchantId, true));
    if (shipment.courierId)
        facts.emplace_back(detailsKeyValue(u"technical-courier"_s, 260, trText(u"معرف المندوب"_s, u"Courier ID"_s),
                                           *shipment.courierId, true));
    if (shipment.runsheetId)
        facts.emplace_back(detailsKeyValue(u"technical-runsheet"_s, 160, trText(u"رقم الشيت"_s, u"Runsheet ID"_s),
                                           QString::number(*shipment.runsheetId)));
    if (shipment.zoneId)
        facts.emplace_back(detailsKeyValue(u"technical-zone"_s, 160, trText(u"رقم المنطقة"_s, u"Zone ID"_s),
                                           QString::number(*shipment.zoneId)));
    // Up to 12 significant digits without trailing zeros, so 2.5 stays 2.5. A whole number comes
    // out bare and gets a decimal: 5 becomes 5.0. The test for e leaves exponent notation alone,
    // since 1e+12 with .0 behind it would no longer be a number.
    QString weight = QString::number(shipment.weight, 'g', 12);
    if (!weight.contains(u'.') && !weight.contains(u'e')) weight += u".0"_s;
    facts.emplace_back(detailsKeyValue(u"technical-weight"_s, 180, trText(u"الوزن"_s, u"Weight"_s),
                                       weight + u' ' + trText(u"كجم"_s, u"kg"_s)));
    // Attempts made stand before the limit: one attempt out of three reads 1/3.
    facts.emplace_back(detailsKeyValue(
        u"technical-attempts"_s, 200, trText(u"حد المحاولات"_s, u"Attempts Limit"_s),
        QString::number(shipment.deliveryAttemptCount) + u'/' + QString::number(shipment.maxDeliveryAttempts)));
    if (shipment.pickupRequestId)
        facts.emplace_back(detailsKeyValue(u"technical-pickup"_s, 260,
                                           trText(u"طلب الاستلام"_s, u"Pickup Request ID"_s), *shipment.pickupRequestId,
                                           true));
    // The check for empty text matters as well as the one for a set value; a reason that is set
    // but empty would otherwise give a label with nothing beside it.
    if (shipment.failureReason && !shipment.failureReason->isEmpty())
        facts.emplace_back(detailsKeyValue(u"technical-failure"_s, 320,
                                           trText(u"سبب آخر رفض"_s, u"Last Exception Reason"_s),
                                           *shipment.failureReason));
    auto* body = new QWidget;
    Wrap{std::move(facts)}.spacing(AppSpace::s16, AppSpace::s12).attachTo(body);
    return detailsCollapsibleCard(u"details-technical"_s, trText(u"تفاصيل تقنية"_s, u"Technical Details"_s), body);
}

}  // namespace tarvo
