/*
 * Assembles the merchant's shipment page as one column of cards from a single Shipment. Three
 * lists of key and value blocks are gathered first, each is moved into a wrapping box by
 * merchantFacts(), and the boxes go into section cards between a back button on top and a notice
 * at the bottom. Labels and formatted values are strings fixed while building, so a changed
 * shipment or language needs the page built again. The page is returned without a parent, for the
 * caller to place.
 */
#include "features/shipment_management/presentation/details/merchant_shipment_details.h"

#include "core/localization/app_currency.h"
#include "core/localization/app_localization_context.h"
#include "core/presentation/shipment_slots.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/status/shipment_status_badge.h"
#include "core/widgets/text/themed_text.h"
#include "core/widgets/text/tinted_notice.h"
#include "features/shipment/data/models/shipment.h"
#include "features/shipment_management/presentation/details/details_blocks.h"
#include "features/shipment_management/presentation/shared/shipment_details_format.h"
#include "framework/view/layout_builder.h"

#include <QtGui/QGuiApplication>
#include <QtWidgets/QFrame>

namespace tarvo {

namespace {

// Gives package inspection and partial delivery the same wording for the same answer.
QString merchantAllowedText(bool allowed) {
    return allowed ? trText(u"مسموح"_s, u"Allowed"_s) : trText(u"غير مسموح"_s, u"Not Allowed"_s);
}

// Takes the list by value and moves it into the layout, so callers hand it over with std::move and
// must have added every fact by then. The box has no parent until a card or column takes it in.
QWidget* merchantFacts(std::vector<LayoutItem> facts) {
    auto* box = new QWidget;
    Wrap{std::move(facts)}.spacing(AppSpace::s16, AppSpace::s12).attachTo(box);
    return box;
}

}  // namespace

QWidget* merchantShipmentDetails(const Shipment& shipment, std::function<void()> goBack) {
    auto* tracking = new ThemedText(u"merchant-tracking-number"_s, [] { return AppType::metric(); });
    tracking->setText(shipment.trackingNumber);
    std::vector<LayoutItem> status;
    status.emplace_back(detailsKeyValue(u"merchant-created"_s, 210, trText(u"تاريخ الإنشاء"_s, u"Created At"_s),
                                        formatDetailsDateTime(shipment.createdAt)));
    status.emplace_back(detailsKeyValue(u"merchant-service"_s, 210, trText(u"نوع الخدمة"_s, u"Service Type"_s),
                                        serviceTypeLabel(shipment.serviceType)));
    // This fact and the next exist only for some shipments; they come last so that the two facts
    // above keep their places.
    if (shipment.rescheduledDate)
        status.emplace_back(detailsKeyValue(u"merchant-next-attempt"_s, 210,
                                            trText(u"موعد المحاولة التالية"_s, u"Next Attempt Date"_s),
                                            formatDetailsDateTime(shipment.rescheduledDate)));
    // An unset reason and one made only of spaces both skip the block. Passing the test also
    // proves that the optional holds a value, which the dereference relies on. Trimming serves the
    // test alone: the reason is passed on with any outer spaces it has.
    if (!shipment.failureReason.value_or(QString()).trimmed().isEmpty())
        status.emplace_back(detailsKeyValue(u"merchant-failure"_s, 300,
                                            trText(u"سبب عدم التسليم"_s, u"Delivery Exception Reason"_s),
                                            *shipment.failureReason));
    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    auto* statusBody = new QWidget;
    // Flex gives the tracking number the spare width of its row, which leaves the badge at the far
    // end. The status list is moved away here, so later facts cannot be added to it.
    Column{Row{Flex{1, tracking}, new ShipmentStatusBadge(shipment.status)}.spacing(AppSpace::s12), divider,
           merchantFacts(std::move(status))}
        .spacing(AppSpace::s12)
        .attachTo(statusBody);

    // These four facts are added whatever the fields hold, so the card has the same blocks for
    // every shipment.
    std::vector<LayoutItem> consignee;
    consignee.emplace_back(detailsKeyValue(u"merchant-customer-name"_s, 220, trText(u"اسم العميل"_s, u"Consignee Name"_s),
                                           shipment.customerName));
    consignee.emplace_back(
        detailsKeyValue(u"merchant-customer-phone"_s, 200, trText(u"الهاتف"_s, u"Phone"_s), shipment.customerPhone));
    consignee.emplace_back(detailsKeyValue(u"merchant-customer-address"_s, 320, trText(u"العنوان"_s, u"Address"_s),
                                           shipment.customerAddress));
    consignee.emplace_back(
        detailsKeyValue(u"merchant-customer-city"_s, 180, trText(u"المدينة"_s, u"City"_s), cityAndArea(shipment)));

    std::vector<LayoutItem> payment;
    payment.emplace_back(detailsKeyValue(u"merchant-cod"_s, 220,
                                         trText(u"المبلغ المطلوب تحصيله"_s, u"Amount to Collect"_s),
                                         AppCurrency::format(shipment.amountToCollect)));
    payment.emplace_back(detailsKeyValue(u"merchant-shipping"_s, 220,
                                         trText(u"رسوم الشحن المعتمدة"_s, u"Approved Shipping Fee"_s),
                                         AppCurrency::format(shipment.shippingCost)));
    // Two fixed decimals: a weight of 1.5 reads 1.50 kg and 2 reads 2.00 kg. QString::number
    // ignores the locale, so the digits and the decimal point are the same in both languages.
    payment.emplace_back(detailsKeyValue(u"merchant-weight"_s, 180, trText(u"الوزن"_s, u"Weight"_s),
                                         QString::number(shipment.weight, 'f', 2) + u' ' + trText(u"كجم"_s, u"kg"_s)));
    payment.emplace_back(detailsKeyValue(u"merchant-open-package"_s, 220,
                                         trText(u"فتح الشحنة"_s, u"Open Package Inspection"_s),
                                         merchantAllowedText(shipment.openPackageAllowed)));
    // Unlike openPackageAllowed, this field is optional, and an unset one reads Not Allowed.
    payment.emplace_back(detailsKeyValue(u"merchant-partial"_s, 220, trText(u"التسليم الجزئي"_s, u"Partial Delivery"_s),
                                         merchantAllowedText(shipment.allowPartialDelivery.value_or(false))));

    auto* note = new TintedNotice(u"merchant-note"_s, u"merchant-note-text"_s, AppGlyph::info,
                                  [] { return TintedNotice::tinted(AppPalette::slate400, 0.12); });
    note->setText(trText(u"هذه الصفحة تعرض بيانات الشحنة المتاحة للتاجر فقط. تفاصيل التشغيل الداخلية لا تظهر هنا."_s,
                         u"This view displays merchant-accessible shipment details only. Internal operational logs "
                         u"are hidden."_s));

    // The button comes back as a QWidget pointer and is cast to AppButton below to replace its
    // icon. That cast is not checked at run time, so it holds only as long as detailsButton()
    // makes an AppButton.
    auto* back = detailsButton(u"merchant-back"_s, trText(u"العودة للشحنات"_s, u"Back to Shipments"_s),
                               std::move(goBack), AppGlyph::arrowBack, AppButtonVariant::tertiary);
    // Made again on a language switch, so its arrow points back along the reading direction in force.
    static_cast<AppButton*>(back)->setIcon(glyphIcon(AppGlyph::arrowBack, QGuiApplication::isRightToLeft()));
    auto* page = withKey(new QWidget, u"merchant-details"_s);
    std::vector<LayoutItem> sections;
    // The stretch takes up the rest of the row, so the button keeps its own width instead of
    // spanning the page.
    sections.emplace_back(Row{back, Stretch{}});
    sections.emplace_back(
        detailsSectionCard(u"merchant-status"_s, trText(u"حالة الشحنة"_s, u"Shipment Status"_s), statusBody));
    sections.emplace_back(detailsSectionCard(u"merchant-consignee"_s,
                                             trText(u"بيانات العميل"_s, u"Consignee Details"_s),
                                             merchantFacts(std::move(consignee))));
    sections.emplace_back(detailsSectionCard(u"merchant-payment"_s,
                                             trText(u"التحصيل والخدمة"_s, u"Payment & Service"_s),
                                             merchantFacts(std::move(payment))));
    // The comparison is exact and case-sensitive. Only this service type adds the photos card,
    // which then stands between the payment card and the closing note; it is given the shipment's
    // id, not the whole shipment.
    if (shipment.serviceType == u"sack"_s) sections.emplace_back(sackPhotosCardFor(shipment.id));
    sections.emplace_back(note);
    Column{std::move(sections)}
        .spacing(AppSpace::s12)
        .attachTo(page);
    return page;
}

}  // namespace tarvo
