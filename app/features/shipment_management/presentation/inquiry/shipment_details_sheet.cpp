/*
 * Shows one shipment's facts as a column of labelled lines inside a dialog. shipmentDetailsSheet()
 * builds the column from the shipment it is given, and showShipmentDetailsSheet() hands that
 * widget to AppDialog and waits for it. Nothing is fetched along the way.
 */
#include "features/shipment_management/presentation/inquiry/shipment_details_sheet.h"

#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_localization_context.h"
#include "core/theme/app_space.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "features/shipment/data/models/shipment.h"
#include "features/shipment_management/presentation/details/details_blocks.h"
#include "features/shipment_management/presentation/inquiry/shipment_weight_text.h"
#include "framework/view/layout_builder.h"
#include "framework/view/view.h"

namespace tarvo {

namespace {

constexpr int sheetFactWidth = 460;  // one fact a line, across the medium dialog

}  // namespace

// The returned widget has no parent yet, so the caller must place it in a dialog or layout that
// takes it over.
QWidget* shipmentDetailsSheet(const Shipment& shipment) {
    // Gives each line the same width and picks its label in the current language when the sheet is
    // built.
    const auto fact = [](const QString& key, const QString& ar, const QString& en, const QString& value) {
        return detailsKeyValue(key, sheetFactWidth, trText(ar, en), value);
    };
    // One context formats both money lines, so they share the same currency form.
    const AppCurrencyBuildContext money;
    auto* sheet = withKey(new QWidget, u"inquiry-details-sheet"_s);
    Column{fact(u"sheet-tracking"_s, u"رقم التتبع"_s, u"Tracking Number"_s, shipment.trackingNumber),
           fact(u"sheet-consignee"_s, u"بيانات المستلم"_s, u"Consignee Information"_s, shipment.customerName),
           fact(u"sheet-phone"_s, u"رقم الهاتف"_s, u"Phone Number"_s, shipment.customerPhone),
           fact(u"sheet-address"_s, u"موقع التسليم"_s, u"Delivery Location"_s, shipment.customerAddress),
           fact(u"sheet-city"_s, u"المدينة / المنطقة"_s, u"City / Region"_s, shipment.customerCity),
           new ThemeDivider,
           fact(u"sheet-cod"_s, u"مبلغ التحصيل عند الاستلام"_s, u"Cash on Delivery (COD)"_s,
                money.formatMoney(shipment.amountToCollect)),
           fact(u"sheet-total"_s, u"التكلفة الإجمالية"_s, u"Total Amount"_s, money.formatMoney(shipment.shippingCost)),
           fact(u"sheet-weight"_s, u"الوزن"_s, u"Weight"_s, shipmentWeightText(shipment.weight))}
        .spacing(AppSpace::s12)
        .attachTo(sheet);
    return sheet;
}

// Takes the shipment by value: the copy lives in the coroutine's frame, so it stays valid while
// the dialog is open even if the caller's own shipment is gone.
QCoro::Task<> showShipmentDetailsSheet(QWidget* context, Shipment shipment) {
    co_await AppDialog::show(context, trText(u"تفاصيل الشحنة"_s, u"Shipment Details"_s),
                             shipmentDetailsSheet(shipment), {});
}

}  // namespace tarvo
