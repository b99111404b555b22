/*
 * Shows the COD and shipping fee taken from the card's own copy of the shipment, and below them a
 * block that follows two providers, one for custody and one for merchant settlement. Both watches
 * and retranslateUi() end in refresh(), which reads the providers again instead of using the value
 * handed to the callback, so the order in which they report does not matter. The custody provider
 * decides what the block is: an error text, a spinner or the rows. The settlement only affects the
 * last of those rows.
 */
#include "features/shipment_management/presentation/details/shipment_money_card.h"

#include "core/localization/app_currency.h"
#include "core/localization/app_localization_context.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/style_sheet_values.h"
#include "core/utils/friendly_error_message.h"
#include "core/utils/json_record_fields.h"
#include "core/widgets/placeholders/progress_spinner.h"
#include "features/shipment/data/models/merchant_settlement_state.h"
#include "features/shipment/presentation/providers/shipment_detail_providers.h"
#include "features/shipment_management/presentation/details/details_blocks.h"
#include "features/shipment_management/presentation/details/shipment_money_labels.h"
#include "features/shipment_management/presentation/shared/shipment_details_format.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"
#include "framework/view/view.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>

namespace tarvo {

namespace {

constexpr int moneySpinnerSide = 22;

// Needs custody that has loaded; settlements may still be loading or have failed, which changes
// only the text of the last row.
QWidget* moneyCustodyRows(const Shipment& shipment, const ShipmentMoneyCustody& custody,
                          const AsyncValue<QHash<QString, MerchantSettlementState>>& settlements) {
    std::vector<LayoutItem> facts;
    facts.emplace_back(detailsKeyValue(u"money-custody"_s, 240, trText(u"حالة الحيازة"_s, u"Custody Status"_s),
                                       custodyTypeLabel(custody.custody.custodyType)));
    facts.emplace_back(detailsKeyValue(u"money-state"_s, 260, trText(u"حالة المال"_s, u"Financial State"_s),
                                       moneyStateLabel(custody.custody.moneyState)));
    // Without a recorded event the row is left out, not shown with a dash.
    if (const std::optional<Json>& event = custody.custody.latestCustodyEvent) {
        // A key the event lacks becomes a null pointer. Otherwise the pointer leads into the Json
        // that custody holds, so it must not be kept beyond this call.
        const auto field = [&event](const char* key) -> const Json* {
            const auto found = event->find(key);
            return found == event->end() ? nullptr : &*found;
        };
        // The event type is shown as the backend wrote it, joined to its date by " · "; when no
        // text can be had from it, "-" takes its place.
        facts.emplace_back(detailsKeyValue(u"money-latest-event"_s, 280,
                                           trText(u"آخر حدث حيازة"_s, u"Latest Custody Event"_s),
                                           anyTextField(field("event_type")).value_or(u"-"_s) + u" · "_s +
                                               formatDetailsDate(lenientDateTimeField(field("created_at")))));
    }
    // The flag decides, not the amount: a recorded collection of 0 still gets its row, while a
    // missing one is not passed off as zero. The commission below follows the same rule.
    if (custody.money.hasCashCollection)
        facts.emplace_back(detailsKeyValue(u"money-courier-collection"_s, 240,
                                           trText(u"تحصيل مسجل للمندوب"_s, u"Courier Recorded Collection"_s),
                                           AppCurrency::format(custody.money.cashCollected)));
    if (custody.money.hasCommission)
        facts.emplace_back(detailsKeyValue(u"money-courier-commission"_s, 240,
                                           trText(u"عمولة مسجلة للمندوب"_s, u"Courier Recorded Commission"_s),
                                           AppCurrency::format(custody.money.commission)));
    std::optional<MerchantSettlementState> settlement;
    // contains() has to come before value(), because QHash::value() returns a default-constructed
    // state for a missing id, which would then read as a real settlement.
    if (settlements.hasValue() && !settlements.hasError() && settlements.value().contains(shipment.id))
        settlement = settlements.value().value(shipment.id);
    // The loading flag is passed beside the optional because an empty settlement alone cannot tell
    // "still loading" from "on no invoice".
    facts.emplace_back(detailsKeyValue(u"money-settlement"_s, 300, trText(u"تسوية التاجر"_s, u"Merchant Settlement"_s),
                                       settlementLabel(shipment, settlement, settlements.isLoading())));
    auto* box = new QWidget;
    Wrap{std::move(facts)}.spacing(AppSpace::s16, AppSpace::s12).attachTo(box);
    return box;
}

}  // namespace

// The parameter has been moved from once the initializers have run, so the body reads shipment_
// throughout.
ShipmentMoneyCard::ShipmentMoneyCard(Shipment shipment, QWidget* parent)
    : ConsumerView(parent), shipment_(std::move(shipment)), custody_(new QWidget) {
    setObjectName(u"details-money"_s);
    // custody_ stays the same widget for the card's whole life. refresh() changes only what it
    // holds, so the amounts and the divider above it are not rebuilt.
    Column{}.attachTo(custody_);
    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    auto* body = new QWidget;
    Column{Wrap{detailsKeyValue(u"money-cod"_s, 200, trText(u"المبلغ التحصيلي (COD)"_s, u"COD Amount"_s),
                                AppCurrency::format(shipment_.amountToCollect)),
                detailsKeyValue(u"money-shipping"_s, 200, trText(u"رسوم الشحن"_s, u"Shipping Fee"_s),
                                AppCurrency::format(shipment_.shippingCost))}
               .spacing(AppSpace::s16, AppSpace::s12),
           divider, custody_}
        .spacing(AppSpace::s12)
        .attachTo(body);
    Column{detailsSectionCard(u"details-money-card"_s,
                              trText(u"المال والحيازة (قراءة فقط)"_s, u"Finance & Custody (Read-Only)"_s), body)}
        .attachTo(this);
    // The watches come last, so custody_ already has its layout and its place in the card when a
    // callback reaches refresh().
    watch(shipmentMoneyCustodyProvider(shipment_.id), [this](const AsyncValue<ShipmentMoneyCustody>&) { refresh(); });
    watch(shipmentMerchantSettlementStatesProvider(shipment_.id),
          [this](const AsyncValue<QHash<QString, MerchantSettlementState>>&) { refresh(); });
}

// trText() picks the language when a row is built, so the block has to be built again to change
// it.
void ShipmentMoneyCard::retranslateUi() { refresh(); }

void ShipmentMoneyCard::refresh() {
    const AsyncValue<ShipmentMoneyCustody>& custody = read(shipmentMoneyCustodyProvider(shipment_.id));
    QWidget* next = nullptr;
    // The error is tested before the value, so a failure wins even if the provider still holds an
    // earlier value.
    if (custody.hasError()) {
        QLabel* failure = plainLabel(trText(u"حالة العهدة ماتحملتش: "_s, u"Custody status did not load: "_s) +
                                         friendlyErrorMessage(custody.error()),
                                     u"money-error"_s);
        failure->setWordWrap(true);
        failure->setStyleSheet(u"QLabel { color: %1; }"_s.arg(cssColor(AppPalette::red500)));
        next = failure;
    } else if (!custody.hasValue()) {
        next = withKey(new ProgressSpinner(moneySpinnerSide, 2, AppPalette::blue600), u"money-loading"_s);
    } else {
        // The settlement is read only here because no other state shows it. While custody loads or
        // has failed, a settlement update just builds the same spinner or error again.
        next = moneyCustodyRows(shipment_, custody.value(), read(shipmentMerchantSettlementStatesProvider(shipment_.id)));
    }
    replaceDetailsBlock(custody_, next);
}

}  // namespace tarvo
