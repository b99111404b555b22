/*
 * Supplies the fixed tables and the checks that the webhook tab and its dialog share. The event
 * and filter tables are built at first use and handed out by reference, carrying both languages so
 * that callers can translate again later. Status labels and check messages are instead made in the
 * language of the moment, so they have to be asked for again after a switch. A new secret is made
 * from the prefix and random bytes, and is long enough to pass the length check for a new
 * endpoint.
 */
#include "features/admin/presentation/integrations/webhook_rules.h"

#include "core/localization/app_localization_context.h"
#include "core/theme/app_palette.h"

#include <QtCore/QRandomGenerator>
#include <array>

namespace tarvo {

namespace {

// 16 bytes become 32 hexadecimal digits; with the 6 characters of the prefix a generated secret
// has 38, well over the minimum below.
constexpr int signingSecretBytes = 16;
// Counts the whole trimmed text, prefix included. The message in `checkSigningSecret` spells out
// the number 16, so the two must change together.
constexpr int minimumSigningSecretLength = 16;

}  // namespace

// The order here is the order of the dialog's check boxes, and the codes are what is stored in an
// endpoint's subscriptions. The static lives until the program ends, so the returned reference
// stays valid.
const QList<WebhookEvent>& webhookEvents() {
    static const QList<WebhookEvent> events{
        {u"shipment.created"_s, u"إنشاء شحنة جديدة"_s, u"A new shipment is created"_s, true},
        {u"shipment.picked_up"_s, u"استلام الشحنة من التاجر"_s, u"The shipment is picked up from the merchant"_s, false},
        {u"shipment.in_transit"_s, u"الشحنة في الطريق للمخزن أو بين الفروع"_s,
         u"On its way to the warehouse or between branches"_s, false},
        {u"shipment.out_for_delivery"_s, u"خرجت للتوصيل مع المندوب"_s, u"Out for delivery with the courier"_s, false},
        {u"shipment.delivered"_s, u"اتسلمت واتحصلت"_s, u"Delivered and collected"_s, true},
        {u"shipment.partial_delivered"_s, u"اتسلم جزء منها"_s, u"Partly delivered"_s, false},
        {u"shipment.failed"_s, u"محاولة التسليم ما نجحتش"_s, u"A delivery attempt failed"_s, false},
        {u"shipment.returned"_s, u"الشحنة رجعت للمخزن أو التاجر"_s, u"Returned to the warehouse or the merchant"_s, true},
        {u"shipment.cancelled"_s, u"الشحنة اتلغت"_s, u"The shipment was cancelled"_s, false},
    };
    return events;
}

// With the present table this gives `shipment.created`, `shipment.delivered` and
// `shipment.returned`.
QStringList defaultWebhookEvents() {
    QStringList codes;
    for (const WebhookEvent& event : webhookEvents())
        if (event.tickedForNew) codes << event.code;
    return codes;
}

// The match is exact and case-sensitive: "Delivered" would fall through and be shown as it stands,
// without a colour.
DeliveryStatusLook deliveryStatusLook(const QString& status) {
    if (status == u"delivered"_s) return {trText(u"اتبعت"_s, u"Sent"_s), AppPalette::emerald500};
    if (status == u"pending"_s) return {trText(u"مستني"_s, u"Waiting"_s), AppPalette::blue600};
    if (status == u"failed"_s) return {trText(u"ما اتبعتش"_s, u"Not sent"_s), AppPalette::amber500};
    if (status == u"dead_letter"_s) return {trText(u"اترفض"_s, u"Refused"_s), AppPalette::red500};
    return {status, std::nullopt};
}

// Uses the same four codes as `deliveryStatusLook`, so a new status belongs in both. The "all
// statuses" entry is not here; the tab puts it in front itself.
const QList<DeliveryFilterEntry>& deliveryFilterEntries() {
    static const QList<DeliveryFilterEntry> entries{
        {u"delivered"_s, u"اتبعت (2xx)"_s, u"Sent (2xx)"_s},
        {u"pending"_s, u"مستني الإرسال"_s, u"Waiting to be sent"_s},
        {u"failed"_s, u"ما اتبعتش (هيتعاد)"_s, u"Not sent (will be retried)"_s},
        {u"dead_letter"_s, u"اترفض نهائي"_s, u"Refused for good"_s},
    };
    return entries;
}

QString checkEndpointName(const QString& name) {
    return name.trimmed().isEmpty() ? trText(u"الاسم مطلوب"_s, u"The name is required"_s) : QString();
}

QString checkEndpointUrl(const QString& url) {
    const QString trimmed = url.trimmed();
    if (trimmed.isEmpty()) return trText(u"الرابط مطلوب"_s, u"The link is required"_s);
    if (!trimmed.startsWith(u"https://"_s, Qt::CaseSensitive))
        return trText(u"الرابط لازم يبدأ بـ https:// عشان الأمان"_s, u"The link must begin with https:// for safety"_s);
    return {};
}

QString checkSigningSecret(const QString& secret, bool adding) {
    if (adding && secret.trimmed().size() < minimumSigningSecretLength)
        return trText(u"مفتاح التوقيع لازم يكون 16 حرف على الأقل"_s, u"The signing key must be at least 16 characters"_s);
    return {};
}

QString signingSecretPrefix() { return u"whsec_"_s; }

QString newSigningSecret() {
    // 16 bytes make 4 words of 32 bits. The byte count must stay a multiple of 4: with 18 the
    // division would still give 4 words, and the copy below would read 2 bytes past them.
    std::array<quint32, signingSecretBytes / sizeof(quint32)> words{};
    QRandomGenerator::system()->fillRange(words.data(), qsizetype(words.size()));
    const QByteArray bytes(reinterpret_cast<const char*>(words.data()), signingSecretBytes);
    return signingSecretPrefix() + QString::fromLatin1(bytes.toHex());
}

}  // namespace tarvo
