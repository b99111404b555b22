/*
 * Turns a shipment status into what the tracking page shows: words, colour, icon, journey step and
 * help tiles. One switch decides the step, and both the full presentation and the help offer take
 * it from there, so the page's progress and its tiles agree for a given status. Nothing is kept
 * between calls: the language and the theme are read when a presentation is made, so one made
 * earlier keeps its old words and colour until it is made again.
 */
#include "features/public_site/presentation/screens/tracking_status_presentation.h"

#include "core/localization/app_localization_context.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/icons/app_glyph.h"

namespace tarvo {

// Neither switch over the status has a default label, so a compiler that checks enum switches can
// point at a newly added status that has no case. A new status needs a place in both switches.
std::optional<int> trackingJourneyStep(ShipmentStatus status) {
    switch (status) {
    case ShipmentStatus::created:
    case ShipmentStatus::pendingPickup:
        return 1;
    case ShipmentStatus::inWarehouse:
    case ShipmentStatus::processing:
    // This status counts as step 2 like the warehouse ones, although its texts below speak of a
    // parcel on the move.
    case ShipmentStatus::lineInWarehouse:
        return 2;
    case ShipmentStatus::outForDelivery:
    // A postponed delivery stays at step 3 rather than falling back, which also keeps the
    // change-delivery tile on offer.
    case ShipmentStatus::rescheduled:
        return 3;
    case ShipmentStatus::delivered:
    // A partial delivery counts as the end of the journey, so it gets the rating tile just as a
    // full one does.
    case ShipmentStatus::partialDelivered:
        return 4;
    // These statuses have left the path to the customer. They break out to the empty result, which
    // callers must test before reading a number from it.
    case ShipmentStatus::returned:
    case ShipmentStatus::returnInWarehouse:
    case ShipmentStatus::notReceivedFromCourier:
    case ShipmentStatus::returnedToMerchant:
    case ShipmentStatus::lost:
    case ShipmentStatus::damaged:
        break;
    }
    return std::nullopt;
}

TrackingStatusPresentation TrackingStatusPresentation::of(ShipmentStatus status) {
    // Only the normal progress cases use the theme's primary colour. The amber, emerald and red
    // ones come from the palette and are not looked up in the scheme.
    const quint32 primary = themeInForce().scheme.primary;
    // Each case below supplies only words, colour and icon; the captured status supplies the
    // journey step, so no case can state a step that differs from the switch above. The braces
    // fill the struct by position (title, subtitle, colour, glyph, step), so reordering its fields
    // means reordering this line as well.
    const auto make = [status](const QString& titleAr, const QString& titleEn, const QString& subtitleAr,
                               const QString& subtitleEn, quint32 colour, AppGlyph glyph) {
        return TrackingStatusPresentation{trText(titleAr, titleEn), trText(subtitleAr, subtitleEn), colour, glyph,
                                          trackingJourneyStep(status)};
    };
    switch (status) {
    case ShipmentStatus::created:
        return make(u"تم تسجيل شحنتك"_s, u"Your shipment is registered"_s,
                    u"سجل التاجر الشحنة، وهي في انتظار استلامها من شركة الشحن."_s,
                    u"The merchant registered the shipment; it is waiting for pickup."_s, primary, AppGlyph::inbox);
    case ShipmentStatus::pendingPickup:
        return make(u"في انتظار الاستلام من التاجر"_s, u"Waiting for pickup from the merchant"_s,
                    u"سيستلم مندوب شركة الشحن الطرد من التاجر قريبا."_s,
                    u"A carrier courier will collect the parcel from the merchant soon."_s, primary, AppGlyph::inbox);
    case ShipmentStatus::inWarehouse:
    case ShipmentStatus::processing:
        return make(u"شحنتك في المخزن"_s, u"Your shipment is at the warehouse"_s,
                    u"وصلت الشحنة إلى مخزن شركة الشحن، ويجري تجهيزها للتوزيع."_s,
                    u"The shipment reached the carrier warehouse and is being prepared for delivery."_s, primary,
                    AppGlyph::squareOutline);
    // Separate from the other step 2 statuses because the words and the truck icon differ; the
    // step number stays the same.
    case ShipmentStatus::lineInWarehouse:
        return make(u"شحنتك في الطريق إلى مدينتك"_s, u"Your shipment is on its way to your city"_s,
                    u"الشحنة تنتقل إلى فرع شركة الشحن الأقرب إليك."_s,
                    u"The shipment is moving to the carrier branch nearest to you."_s, primary, AppGlyph::truck);
    case ShipmentStatus::outForDelivery:
        return make(u"شحنتك مع المندوب"_s, u"Your shipment is with the courier"_s,
                    u"الشحنة خرجت مع المندوب. خلي تليفونك مفتوح."_s,
                    u"The shipment is out for delivery. Please keep your phone reachable."_s, primary, AppGlyph::truck);
    case ShipmentStatus::rescheduled:
        return make(u"تم تأجيل التسليم"_s, u"Delivery rescheduled"_s,
                    u"تم تحديد موعد جديد لتسليم الشحنة، وسيتواصل معك المندوب."_s,
                    u"A new delivery date was set; the courier will contact you."_s, AppPalette::amber500,
                    AppGlyph::refresh);
    case ShipmentStatus::delivered:
        return make(u"تم تسليم شحنتك"_s, u"Your shipment was delivered"_s,
                    u"شكرا لك. نتمنى أن تكون تجربة التوصيل قد نالت رضاك."_s,
                    u"Thank you. We hope you enjoyed the delivery experience."_s, AppPalette::emerald500,
                    AppGlyph::checkCircle);
    case ShipmentStatus::partialDelivered:
        return make(u"تم تسليم جزء من الشحنة"_s, u"Part of the shipment was delivered"_s,
                    u"استلمت جزءا من الشحنة، وسيعود الجزء المتبقي إلى التاجر."_s,
                    u"You received part of the shipment; the rest returns to the merchant."_s, AppPalette::emerald500,
                    AppGlyph::checkCircle);
    // The three ways back to the merchant read the same to the customer. Once the parcel has
    // arrived there, the next case takes over with its own words.
    case ShipmentStatus::returned:
    case ShipmentStatus::returnInWarehouse:
    case ShipmentStatus::notReceivedFromCourier:
        return make(u"الشحنة في طريق العودة للتاجر"_s, u"The shipment is returning to the merchant"_s,
                    u"لم يكتمل التسليم، وستعود الشحنة إلى التاجر. للاستفسار تواصل مع شركة الشحن."_s,
                    u"Delivery was not completed and the shipment returns to the merchant."_s, AppPalette::red500,
                    AppGlyph::arrowBack);
    case ShipmentStatus::returnedToMerchant:
        return make(u"أعيدت الشحنة إلى التاجر"_s, u"The shipment was returned to the merchant"_s,
                    u"وصلت الشحنة إلى التاجر مرة أخرى. للاستفسار تواصل مع التاجر."_s,
                    u"The shipment is back with the merchant. Contact the merchant for details."_s, AppPalette::red500,
                    AppGlyph::inbox);
    // Both leave the switch for the closing return, so the customer reads of an issue without
    // being told which one. That return also answers for a value outside the enum, so the function
    // has a result on every path.
    case ShipmentStatus::lost:
    case ShipmentStatus::damaged:
        break;
    }
    return make(u"نتابع مشكلة في شحنتك"_s, u"We are following up on an issue"_s,
                u"حدثت مشكلة في الشحنة وتتابعها شركة الشحن مع التاجر. للاستفسار تواصل مع خدمة العملاء."_s,
                u"An issue occurred and the carrier is handling it with the merchant."_s, AppPalette::red500,
                AppGlyph::warningTriangle);
}

// The step alone decides the tiles. For outForDelivery the step is 3, so changeDelivery is true
// and rateDelivery false; for delivered it is 4 and the two swap; for lost there is no step and
// both are false.
TrackingHelpOffer TrackingHelpOffer::of(ShipmentStatus status) {
    const std::optional<int> step = trackingJourneyStep(status);
    // The first test must come before the dereference, because reading an empty optional is
    // undefined. The second needs no such guard: an empty optional compared with 4 is simply
    // unequal.
    return {.changeDelivery = step && *step < 4, .rateDelivery = step == 4};
}

}  // namespace tarvo
