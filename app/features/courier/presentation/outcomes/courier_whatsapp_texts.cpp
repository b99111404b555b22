/*
 * Turns a shipment into the ready-made message texts, and a phone with a chosen text into a
 * click-to-chat link. The texts are plain and unencoded; encoding happens only when the link is
 * built, so a text can be shown on screen and sent from the same string.
 */
#include "features/courier/presentation/outcomes/courier_whatsapp_texts.h"

#include "core/config/public_site.h"
#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_localization_context.h"
#include "core/utils/whatsapp_phone.h"
#include "features/shipment/data/models/shipment.h"

#include <QtCore/QUrl>

namespace tarvo {

QString courierWhatsAppAmount(double amount) { return QString::number(amount, 'f', 2); }

// Both language versions of each text are put together and trText picks one, so a change to a
// message has to be made in both arguments. The list order fixes the order of the cards in the
// sheet.
QStringList courierWhatsAppMessages(const Shipment& shipment) {
    const QString name = shipment.customerName;
    const QString waybill = shipment.trackingNumber;
    // A missing store name and one of only spaces both end up empty here, so both fall back to the
    // general wording on the next line.
    const QString storeName = shipment.merchantStoreName.value_or(QString()).trimmed();
    const QString store = storeName.isEmpty() ? trText(u"شركة الشحن"_s, u"our shipping service"_s) : storeName;
    const QString amount = courierWhatsAppAmount(shipment.amountToCollect);
    const QString currency = AppCurrencyBuildContext().currencyLabel();
    const QString address = shipment.customerAddress;
    // The parts are joined with + and not filled in through arg(), so a "%1" inside a name or
    // address stays as typed instead of being taken for a placeholder.
    return {
        trText(u"أهلا "_s + name + u"،\nمعاك مندوب التوصيل بخصوص شحنتك ("_s + waybill + u") من "_s + store +
                   u".\nالشحنة في الطريق ليك دلوقتي، والمبلغ المطلوب وقت الاستلام: "_s + amount + u" "_s + currency +
                   u".\nلو سمحت أكدلي إنك موجود علشان تستلم."_s,
               u"Hello "_s + name + u",\nThis is your delivery courier regarding waybill ("_s + waybill + u") from "_s +
                   store + u".\nYour shipment is on the way. Amount due on delivery: "_s + amount + u" "_s + currency +
                   u".\nPlease confirm your availability."_s),
        trText(u"أهلا "_s + name + u"، أنا وصلت عند عنوانك ومعايا شحنتك ("_s + waybill + u"). المبلغ المطلوب: "_s +
                   amount + u" "_s + currency + u"."_s,
               u"Hello "_s + name + u", I have arrived at your delivery address with shipment ("_s + waybill +
                   u"). Amount due: "_s + amount + u" "_s + currency + u"."_s),
        trText(u"حاولنا نكلمك علشان نسلمك شحنتك ("_s + waybill +
                   u") ومعرفناش نوصلك. لو سمحت قولنا على ميعاد مناسب للاستلام."_s,
               u"We tried reaching you by phone regarding shipment ("_s + waybill +
                   u"). Please reply with a convenient delivery time."_s),
        trText(u"لو سمحت ابعتلنا اللوكيشن أو أكد العنوان علشان نسلمك شحنتك ("_s + waybill + u"). العنوان المتسجل: "_s +
                   address,
               u"Please share your location pin or confirm address details for shipment ("_s + waybill +
                   u"). Registered address: "_s + address),
        trText(u"هل ترغب في إعادة جدولة استلام الشحنة ("_s + waybill + u") إلى يوم العمل القادم؟"_s,
               u"Would you like to reschedule delivery of shipment ("_s + waybill + u") to the next business day?"_s),
        trText(u"تذكير بتفاصيل التسليم للشحنة ("_s + waybill + u"): المبلغ المطلوب عند الاستلام "_s + amount + u" "_s +
                   currency + u"."_s,
               u"Delivery reminder for shipment ("_s + waybill + u"): Cash on delivery amount is "_s + amount + u" "_s +
                   currency + u"."_s),
    };
}

// toPercentEncoding works on the UTF-8 bytes and yields only ASCII, so fromLatin1 loses nothing,
// Arabic included. For example "a & b" becomes "a%20%26%20b" and a line break becomes "%0A".
// Passing an already encoded message would encode its percent signs again.
QString courierWhatsAppLink(const QString& phone, const QString& countryCode, const QString& message) {
    return PublicSite::whatsAppChatBase() + formatWhatsAppPhone(phone, countryCode) + u"?text="_s +
           QString::fromLatin1(QUrl::toPercentEncoding(message));
}

}  // namespace tarvo
