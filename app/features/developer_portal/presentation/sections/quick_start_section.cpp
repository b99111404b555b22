/*
 * Builds the quick-start part of the portal page as one column: a header, an intro, numbered step
 * cards and a card with a tabbed code sample. The chosen tab lives in the shared page state rather
 * than in the view, so a section built again from the same state opens on the same tab. A press on
 * a tab stores its index there and has sample() build fresh tabs and code for the region inside
 * the card, leaving the steps as they are. The context must carry a valid state pointer, while its
 * attach callback may be empty.
 */
#include "features/developer_portal/presentation/sections/quick_start_section.h"

#include "core/localization/app_localization_context.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/utils/json.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/text/themed_text.h"
#include "features/developer_portal/data/partner_api_address.h"
#include "features/developer_portal/data/partner_portal_data.h"
#include "features/developer_portal/presentation/widgets/code_block_view.h"
#include "features/developer_portal/presentation/widgets/docs_parts.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

// Texts are char16_t pointers so that the table below can be constexpr; QString::fromUtf16
// converts them at use. The two labels go through trText, Arabic first, while title and language
// are passed on untranslated.
struct SampleTab {
    const char16_t* labelAr;
    const char16_t* labelEn;
    const char16_t* title;
    const char16_t* language;
};

// The position in this table is the tab index and has to agree with the cases of sampleCode() and
// with the loop bound of 4 and the clamp to 3 in sample(). Index 2, for instance, pairs "Python
// Requests Example" with quickStartPython().
constexpr SampleTab sampleTabs[] = {
    {u"cURL", u"cURL", u"cURL Example", u"bash"},
    {u"JavaScript (Fetch)", u"JavaScript (Fetch)", u"Node.js / Fetch Example", u"javascript"},
    {u"Python (Requests)", u"Python (Requests)", u"Python Requests Example", u"python"},
    {u"JSON (دولي)", u"JSON (International)", u"International Multi-Country Payload (E.164)", u"json"},
};

// The fourth tab, index 3, has no case of its own and is served by the default branch.
QString sampleCode(int index) {
    switch (index) {
    case 0: return PartnerPortalData::quickStartCurl();
    case 1: return PartnerPortalData::quickStartJs();
    case 2: return PartnerPortalData::quickStartPython();
    default: return QuickStartSection::internationalPayload();
    }
}

}  // namespace

QString QuickStartSection::internationalPayload() {
    // The amounts agree with one another: one scanner at 320 makes goods_value 320, and cod_amount
    // repeats it, so change them together. Json::array keeps products a list although it holds a
    // single item.
    const Json body{{"external_order_id", "INTL-ORDER-2040"},
                    {"source", "api"},
                    {"customer",
                     {{"name", "Abdullah Al-Harbi"},
                      {"phone", "+966501234567"},
                      {"address", "King Fahd Rd, Al Olaya District, Building 14"}}},
                    {"city", "Riyadh"},
                    {"cod_amount", 320},
                    {"goods_value", 320},
                    {"weight", 1.5},
                    {"products", Json::array({{{"name", "Wireless Barcode Scanner"}, {"quantity", 1}, {"price", 320}}})}};
    return QString::fromStdString(body.dump(2));
}

QuickStartSection::QuickStartSection(DocsPageContext context, QWidget* parent)
    : View(parent), context_(std::move(context)) {
    // The constructor parameter has been moved from by now, so the body reads context_ instead.
    setObjectName(u"docs-quickstart"_s);
    // The key's prefix followed by dots shows its shape in the step texts without spelling out a
    // whole key. Taking the prefix from PartnerApiAddress keeps the prose in line with that class.
    const QString key = PartnerApiAddress::keyPrefix() + u"..."_s;
    struct Step {
        QString titleAr, titleEn, bodyAr, bodyEn;
    };
    // The cards are numbered by their position here, 1 to 6, so reordering the array renumbers
    // them. The intro below says "six" in both languages and has to be edited when a step is added
    // or dropped.
    const Step steps[] = {
        {u"اعمل مفتاح API جديد"_s, u"Generate a Partner API Key"_s,
         u"ادخل على لوحة تحكم ترفو، وروح \"التكاملات والـ API\" وبعدين \"مفاتيح API\"، واعمل مفتاح جديد بالصلاحيات اللي محتاجها."_s,
         u"Sign in to the Tarvo Console, open Integrations & API > API Keys, and issue a scoped key for your server."_s},
        {u"احفظ المفتاح في الـ Backend بتاعك"_s, u"Store the Key in Server Environment Variables"_s,
         u"احفظ المفتاح السري ("_s + key +
             u") في متغير البيئة TARVO_API_KEY على السيرفر بتاعك. متحطش المفتاح أبدا في المتصفح أو في تطبيقات العملاء."_s,
         u"Store the secret token ("_s + key +
             u") in the backend environment variable TARVO_API_KEY. Never expose partner keys in client-side code."_s},
        {u"ابعت هيدر Authorization"_s, u"Send the Bearer Authorization Header"_s,
         u"حط الهيدر Authorization: Bearer \""_s + key + u"\" في كل طلب HTTP بتبعته للـ API."_s,
         u"Include the header Authorization: Bearer \""_s + key + u"\" on every HTTPS request to the Partner API."_s},
        {u"اعمل أول شحنة برقم طلب مش متكرر"_s, u"Create a Shipment with an Idempotent Order ID"_s,
         u"ابعت POST على /shipments ومعاه رقم طلب خارجي مش متكرر (external_order_id) وهيدر Idempotency-Key، عشان الشحنة متتعملش مرتين."_s,
         u"POST to /shipments with a unique external_order_id and Idempotency-Key header to guarantee exactly-once order creation."_s},
        {u"احفظ رقم الشحنة ورقم التتبع"_s, u"Persist shipment_id & tracking_number"_s,
         u"خزن shipment_id (عشان تستعلم أو تلغي من الـ API) وtracking_number عشان تعرض حالة الشحنة لعميلك."_s,
         u"Store data.shipment_id (for API status lookups and cancellations) alongside data.tracking_number for customer tracking."_s},
        {u"اشترك في إشعارات الويبهوك"_s, u"Subscribe to Real-Time Webhooks"_s,
         u"سجل رابط HTTPS عندك عشان توصلك تحديثات التسليم والتحصيل لوحدها، وموقعة بـ HMAC-SHA256."_s,
         u"Register your HTTPS callback endpoint to receive HMAC-SHA256 signed lifecycle updates automatically without polling."_s},
    };
    std::vector<LayoutItem> items{
        sectionHeader(u"bolt"_s, u"quickstart"_s, u"البدء السريع في 5 دقائق (Quick Start)"_s, u"5-Minute Quick Start"_s),
        docsText(u"docs-quickstart-intro"_s, [] { return AppType::body(); },
                 u"اتبع هذه الخطوات الست لتنفيذ أول عملية إنشاء وتتبع شحنة ناجحة مع ترفو:"_s,
                 u"Follow these six steps to execute your first authenticated shipment creation and tracking workflow:"_s)};
    int number = 1;
    for (const Step& step : steps) items.emplace_back(stepCard(number++, step.titleAr, step.titleEn, step.bodyAr, step.bodyEn));
    FilledBox* card = docsCard(u"docs-quickstart-sample"_s, 12);
    sample_ = new RebuiltRegion;
    Column{docsText(u"docs-quickstart-sample-label"_s, [] { return AppType::label(); }, u"مثال إنشاء شحنة:"_s,
                    u"Create Shipment Example:"_s, 2),
           sample_}
        .spacing(AppSpace::s12)
        .padding(AppSpace::s16)
        .attachTo(card);
    items.emplace_back(card);
    Column{std::move(items)}.spacing(AppSpace::s16).attachTo(this);
    // Filled through the same sample() that a tab press uses, which reads the stored index, so the
    // first drawing already honours an earlier choice.
    sample_->setContent(sample());
    if (context_.attach) context_.attach(DocsAnchor::quickStart, this);
}

// The index is stored before the redraw because sample() takes the selection from the state; the
// other way round, the previous tab would be drawn again.
void QuickStartSection::selectTab(int index) {
    context_.state->quickStartTab = index;
    sample_->setContent(sample());
}

QWidget* QuickStartSection::sample() {
    const int selected = context_.state->quickStartTab;
    std::vector<LayoutItem> tabs;
    for (int i = 0; i < 4; ++i) {
        const SampleTab& tab = sampleTabs[i];
        // The label callback holds its own copy of the table row, and the press callback its own
        // copy of i, so both still mean this tab after the loop has moved on.
        tabs.emplace_back(languageTab(u"docs-quickstart-tab-"_s + QString::number(i),
                                      [tab] { return trText(QString::fromUtf16(tab.labelAr), QString::fromUtf16(tab.labelEn)); },
                                      i == selected, [this, i] { selectTab(i); }));
    }
    const SampleTab& shown = sampleTabs[std::clamp(selected, 0, 3)];
    // The code source captures the index and not the text, so reading it again fetches the sample
    // for the same tab afresh.
    auto* code = new CodeBlockView([selected] { return sampleCode(selected); }, QString::fromUtf16(shown.title),
                                   QString::fromUtf16(shown.language));
    return Column{Wrap{std::move(tabs)}.spacing(AppSpace::s8), code}.spacing(AppSpace::s12).build();
}

}  // namespace tarvo
