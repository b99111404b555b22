/*
 * Builds the webhook part of the portal page: cards for the delivery headers, the signature rule,
 * a tabbed verification helper and the event list, followed by a sample payload. The page state
 * holds the helper's tab, so the choice is kept outside the view; a press stores it and has
 * helper() rebuild the content of its region. The signature rule is explanatory text, and no
 * signature is computed here. The context must carry a valid state pointer, while its attach
 * callback may be empty.
 */
#include "features/developer_portal/presentation/sections/webhooks_section.h"

#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/theme/app_type.h"
#include "core/theme/monospaced_style.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/text/themed_text.h"
#include "features/developer_portal/data/partner_api_address.h"
#include "features/developer_portal/data/partner_portal_data.h"
#include "features/developer_portal/presentation/sections/auth_section.h"
#include "features/developer_portal/presentation/widgets/code_block_view.h"
#include "features/developer_portal/presentation/widgets/docs_parts.h"
#include "features/developer_portal/services/webhook_verification_samples.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {


// English comes before Arabic here, the reverse of the order docsText() takes, so headersCard()
// swaps the two when it passes them on.
struct HeaderRow {
    const char16_t* name;
    const char16_t* en;
    const char16_t* ar;
    const char16_t* example;
};

// The rows appear in this order. The example values are literals for display, and two of them are
// cut short with dots.
constexpr HeaderRow deliveryHeaders[] = {
    {u"Content-Type", u"Payload MIME type and UTF-8 charset", u"نوع المحتوى والترميز", u"application/json; charset=utf-8"},
    {u"X-Tarvo-Event", u"Shipment lifecycle event identifier", u"اسم الحدث الميداني المشغل للإشعار", u"shipment.delivered"},
    {u"X-Tarvo-Delivery-Id", u"Unique UUID for this webhook delivery attempt", u"معرف فريد لمحاولة الإرسال الحالية",
     u"aaaaaaaa-1111-4111-8111..."},
    {u"X-Tarvo-Timestamp", u"Unix epoch timestamp (seconds) for replay protection",
     u"توقيت الإرسال بالثواني Unix Epoch لحماية Replay", u"1788448920"},
    {u"X-Tarvo-Signature", u"HMAC-SHA256 hex digest proving sender authenticity",
     u"توقيع HMAC-SHA256 المشفر للتحقق من المصدر", u"sha256=5257a869e7ecebed..."},
};

QWidget* headersCard() {
    QList<QList<QWidget*>> rows;
    for (const HeaderRow& h : deliveryHeaders) {
        const QString name = QString::fromUtf16(h.name);
        // Two headers are picked out by exact name: the signature is passed docsBlue, and both it
        // and the event name set the last flag of docsMono(). Renaming either one in the table
        // without changing it here would drop its emphasis with no error.
        const bool event = name == u"X-Tarvo-Event";
        const bool signature = name == u"X-Tarvo-Signature";
        rows.append({docsMono(u"docs-webhook-header"_s, name, 12.5, signature ? std::optional<quint32>(docsBlue) : std::nullopt,
                              event || signature),
                     docsText(u"docs-webhook-header-meaning"_s, [] { return AppType::secondary(); },
                              QString::fromUtf16(h.ar), QString::fromUtf16(h.en)),
                     docsMono(u"docs-webhook-header-example"_s, QString::fromUtf16(h.example), 12)});
    }
    // The three widths pair by position with the headings and with the cells of a row. They total
    // 190 + 260 + 230 = 680, the same as in the events table.
    FilledBox* card = docsCard(u"docs-webhook-headers"_s, 12);
    Column{cardTitleRow(u"docs-webhook-headers-title"_s, u"ترويسات طلب الويبهوك (Webhook Headers Contract)"_s,
                        u"Webhook HTTP Headers Contract"_s, u"webhook-signature"_s),
           docsTable(u"docs-webhook-headers-table"_s,
                     {{u"اسم الترويسة"_s, u"Header Name"_s},
                      {u"الوصف والصيغة"_s, u"Description & Purpose"_s},
                      {u"مثال"_s, u"Example Value"_s}},
                     {190, 260, 230}, rows)}
        .spacing(AppSpace::s12)
        .padding(AppSpace::s16)
        .attachTo(card);
    return card;
}

QWidget* eventsCard() {
    QList<QList<QWidget*>> rows;
    // The event is captured by value, since the note callback may be read after the loop has
    // ended. In English every event shows the same fixed sentence; the notes that differ by event
    // come from notesAr and appear in Arabic.
    for (const PartnerWebhookEvent& event : PartnerPortalData::webhookEvents()) {
        auto* notes = Column{docsMono(u"docs-webhook-event-heading"_s, event.heading, 12.5, std::nullopt, true),
                             docsText(u"docs-webhook-event-note"_s, [] { return AppType::secondary(); },
                                      [event] {
                                          return docsEnglish() ? u"Supported webhook subscription event; dispatched asynchronously via signed HTTP POST."_s
                                                           : event.notesAr;
                                      })}
                          .spacing(AppSpace::s4)
                          .build();
        // The state is requested with a constant true instead of docsEnglish(), so this column
        // stays the same when the interface language changes.
        rows.append({Row{docsTag(u"docs-webhook-event"_s, event.event, docsBlue), Stretch{}}.build(),
                     docsMono(u"docs-webhook-event-state"_s, event.localizedDbStatus(true), 12), notes});
    }
    // The rows come from webhookEvents(), but the number nine is written into both titles, so a
    // longer or shorter list needs the titles edited too.
    FilledBox* card = docsCard(u"docs-webhook-events"_s, 12);
    Column{cardTitleRow(u"docs-webhook-events-title"_s, u"قائمة أحداث الويبهوك التسعة المعتمدة (9 Webhook Events)"_s,
                        u"Supported Webhook Lifecycle Events (9 Events)"_s, u"webhook-events"_s),
           docsTable(u"docs-webhook-events-table"_s,
                     {{u"اسم الحدث (Event Name)"_s, u"Event Name"_s},
                      {u"حالة النظام المقابلة"_s, u"Shipment State"_s},
                      {u"وصف الإطلاق والتسليم"_s, u"Delivery Notes"_s}},
                     {220, 160, 300}, rows)}
        .spacing(AppSpace::s12)
        .padding(AppSpace::s16)
        .attachTo(card);
    return card;
}

}  // namespace

// Static and told the language by its argument, so the text can be had without building the
// section.
QString WebhooksSection::signatureSteps(bool english) {
    const QString secret = PartnerApiAddress::signingSecretPrefix() + u"..."_s;
    // The formulas are shared by both languages, so the rule cannot differ between them. With
    // timestamp 1788448920 and body {"a":1} the signed text is 1788448920.{"a":1}, joined by a
    // dot. The body must be the bytes as received: parsing and writing it out again may change
    // spacing or key order and with it the digest.
    const QString payload = u"   signed_payload = \"${timestamp}.${raw_body}\""_s;
    const QString signature = u"   X-Tarvo-Signature = \"sha256=\" + hex(HMAC_SHA256(secret, signed_payload))"_s;
    // The window is described as a difference of more than 300 seconds: for timestamp 1788448920,
    // a clock at 1788449220 is still within it and one at 1788449221 is not. Both language
    // versions carry the 300 and 15 second figures as plain text, so a change has to be made in
    // each, and in the card title for the 300.
    if (english)
        return u"1. Concatenate the timestamp header and raw unparsed UTF-8 request body:\n"_s + payload +
               u"\n2. Compute the HMAC-SHA256 digest using your endpoint signing secret ("_s + secret + u"):\n"_s +
               signature +
               u"\n3. Replay protection window (300 seconds): Reject callbacks whose timestamp differs from server clock by more than 300 seconds."
               u"\n4. Timeout & Retry policy: Respond with HTTP 2xx within 15 seconds; failed deliveries retry with exponential backoff before entering dead-letter."_s;
    return u"1. اربط التوقيت بالنص الخام زي ما وصلك من غير أي تعديل:\n"_s + payload +
           u"\n2. احسب التوقيع بـ HMAC-SHA256 باستخدام المفتاح السري بتاعك ("_s + secret + u"):\n"_s + signature +
           u"\n3. مهلة الوقت (300-second window): ارفض أي طلب فرق وقته أكتر من 300 ثانية، عشان تمنع إعادة إرسال طلبات قديمة."
           u"\n4. مهلة الرد والإعادة: قدامك 15 ثانية ترد بكود 2xx، ولو مردتش هنعيد الإرسال لوحدنا بفترات بتطول كل مرة."_s;
}

WebhooksSection::WebhooksSection(DocsPageContext context, QWidget* parent)
    : View(parent), context_(std::move(context)) {
    setObjectName(u"docs-webhooks"_s);
    FilledBox* signature = docsCard(u"docs-webhook-signature"_s, 12);
    // The language is asked for inside the callback, so reading the text again after a switch
    // gives the other version.
    auto* steps = docsText(u"docs-webhook-signature-steps"_s, [] { return AppType::body(); },
                           [] { return signatureSteps(docsEnglish()); }, 30);
    Column{cardTitleRow(u"docs-webhook-signature-title"_s, u"خوارزمية التحقق من التوقيع HMAC-SHA256 ونافذة الـ 300 ثانية"_s,
                        u"HMAC-SHA256 Signature Verification & 300s Replay Window"_s, u"webhook-signature"_s),
           steps}
        .spacing(AppSpace::s12)
        .padding(AppSpace::s16)
        .attachTo(signature);
    FilledBox* helperCard = docsCard(u"docs-webhook-helper"_s, 12);
    // Created empty so that it can take its place in the card's layout; the content follows once
    // the whole section is assembled.
    helper_ = new RebuiltRegion;
    Column{docsText(u"docs-webhook-helper-label"_s, [] { return AppType::label(); }, u"كود التحقق من التوقيع:"_s,
                    u"Signature Verification Helper:"_s, 2),
           helper_}
        .spacing(AppSpace::s12)
        .padding(AppSpace::s16)
        .attachTo(helperCard);
    // Held in a variable, unlike the headers card built inline below, because its anchor is
    // registered at the end.
    QWidget* events = eventsCard();
    Column{sectionHeader(u"webhook"_s, u"webhooks"_s, u"إشعارات الويبهوك الفورية (Webhooks)"_s, u"Real-Time Webhooks"_s),
           docsText(u"docs-webhooks-intro"_s, [] { return AppType::body(); },
                    u"تتيح الويبهوك لنظامك استقبال إشعارات HTTP POST فورية عند حدوث أي تغيير في دورة حياة الشحنة، دون الحاجة للاستعلام الدوري المتكرر (Polling)."_s,
                    u"Webhooks deliver immediate signed HTTP POST notifications to your server whenever a shipment transitions state, eliminating repetitive polling."_s),
           headersCard(), signature, helperCard, events,
           new CodeBlockView([] { return WebhookVerificationSamples::samplePayload(); },
                             u"Sample Webhook Payload (shipment.delivered)"_s, u"json"_s)}
        .spacing(AppSpace::s16)
        .attachTo(this);
    helper_->setContent(helper());
    // One check covers the four anchors. The first marks the whole section and the others mark
    // cards inside it, so the cards must already exist at this point.
    if (context_.attach) {
        context_.attach(DocsAnchor::webhooks, this);
        context_.attach(DocsAnchor::webhookSignature, signature);
        context_.attach(DocsAnchor::webhookRetry, helperCard);
        context_.attach(DocsAnchor::webhookEvents, events);
    }
}

// The state is written first because helper() reads the tab from it. After selectTab(1) it finds
// 1, treats that as not Node.js and builds the Python sample. The field is separate from the quick
// start's, so the two sections do not change each other's tab.
void WebhooksSection::selectTab(int index) {
    context_.state->webhookSampleTab = index;
    helper_->setContent(helper());
}

QWidget* WebhooksSection::helper() {
    // A single test decides both the highlighted tab and the sample, so they cannot disagree.
    // Index 0 is Node.js, and every other value falls to Python.
    const bool node = context_.state->webhookSampleTab == 0;
    auto* tabs = Wrap{languageTab(u"docs-webhook-tab-0"_s, [] { return u"Node.js (Crypto)"_s; }, node, [this] { selectTab(0); }),
                      languageTab(u"docs-webhook-tab-1"_s, [] { return u"Python (HMAC)"_s; }, !node, [this] { selectTab(1); })}
                     .spacing(AppSpace::s8)
                     .build();
    auto* code = node ? new CodeBlockView([] { return WebhookVerificationSamples::nodeJs(docsEnglish()); },
                                          u"verifyTarvoWebhook (Node.js)"_s, u"javascript"_s)
                      : new CodeBlockView([] { return WebhookVerificationSamples::python(docsEnglish()); },
                                          u"verify_tarvo_webhook (Python)"_s, u"python"_s);
    return Column{tabs, code}.spacing(AppSpace::s12).build();
}

}  // namespace tarvo
