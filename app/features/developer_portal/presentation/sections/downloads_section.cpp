/*
 * Builds the downloads block from a heading, an introduction and two cards that differ only in
 * their keys, their texts and the service function behind the button. downloadCard makes a single
 * card; downloadsSection makes both, sets them side by side when there is room and registers the
 * anchor. A press goes from the button through the stored function to PartnerDocDownloadService,
 * which is given the card it came from.
 */
#include "features/developer_portal/presentation/sections/downloads_section.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/text/themed_text.h"
#include "features/developer_portal/presentation/widgets/docs_parts.h"
#include "features/developer_portal/services/partner_doc_download_service.h"
#include "framework/view/layout_builder.h"
#include "framework/view/row_when_wide.h"
#include "framework/view/view.h"

namespace tarvo {

namespace {

constexpr int cardsSideBySideFrom = 700;

// The key is also the stem for the parts: "docs-download-postman" gives
// "docs-download-postman-button", "-title" and "-text", so two cards need different keys.
QWidget* downloadCard(const QString& key, const QString& title, const QString& textAr, const QString& textEn,
                      const QString& buttonAr, const QString& buttonEn, std::function<void(QWidget*)> download) {
    FilledBox* card = docsCard(key, 12);
    // What is shared is the pointer, not the card, so this does not keep the card alive. The
    // button stands inside the card, so a press finds the card still there.
    auto self = std::make_shared<QWidget*>(card);
    auto* button = withKey(new AppButton(QString(), [self, download] { download(*self); }, AppButtonVariant::primary),
                           key + u"-button"_s);
    bindText(button, buttonAr, buttonEn);
    auto* heading = new ThemedText(key + u"-title"_s, [] {
        TextStyle style = AppType::cardTitle();
        style.fontWeight = 700;
        return style;
    });
    // The title is the same in both languages, so it is set once and not bound like the other
    // texts.
    heading->setText(title);
    // The stretch above the button row takes the spare height and pushes the button to the bottom,
    // so the buttons of two equally tall cards line up even when their texts differ in length.
    Column{heading, docsText(key + u"-text"_s, [] { return AppType::secondary(); }, textAr, textEn), Stretch{},
           Row{button, Stretch{}}}
        .spacing(AppSpace::s12)
        .padding(AppSpace::s16)
        .attachTo(card);
    return card;
}

}  // namespace

QWidget* downloadsSection(const DocsPageContext& context) {
    // The service function is passed uncalled and runs only on a press; it must accept the card as
    // a QWidget*.
    auto* postman = downloadCard(
        u"docs-download-postman"_s, u"Postman Collection"_s,
        u"مجموعة طلبات جاهزة تتضمن جميع العمليات المعتمدة، والمتغيرات البيئية {{baseUrl}} و {{apiKey}}، واختبارات التحقق الآلي."_s,
        u"Ready-to-import collection containing all Partner API endpoints, {{baseUrl}} and {{apiKey}} variables, and contract assertions."_s,
        u"تحميل مجموعة Postman"_s, u"Download Postman Collection"_s, PartnerDocDownloadService::offerPostmanCollection);
    auto* openApi = downloadCard(
        u"docs-download-openapi"_s, u"OpenAPI 3.0.3 Document"_s,
        u"ملف رسمي متوافق مع معايير OpenAPI 3.0.3 لتوليد عملاء برمجيين (SDKs) آليا بلغات متعددة بواسطة openapi-generator."_s,
        u"Canonical OpenAPI 3.0.3 document suitable for generating typed client SDKs across TypeScript, Python, Go, PHP, and Java."_s,
        u"تحميل ملف openapi.yaml"_s, u"Download openapi.yaml"_s, PartnerDocDownloadService::offerOpenApiYaml);
    auto* section = Column{sectionHeader(u"download"_s, u"downloads"_s, u"ملفات التحميل والمستندات (SDKs & Downloads)"_s,
                                         u"SDK Documents & Downloads"_s),
                           docsText(u"docs-downloads-intro"_s, [] { return AppType::body(); },
                                    u"نزل مستند OpenAPI الرسمي ومجموعة Postman الجاهزة عشان تطور وتختبر أسرع:"_s,
                                    u"Download the official OpenAPI document and Postman collection to accelerate integration and QA testing:"_s),
                           new RowWhenWide(cardsSideBySideFrom, AppSpace::s16, {postman, openApi})}
                        .spacing(AppSpace::s16)
                        .build();
    section->setObjectName(u"docs-downloads"_s);
    // Registered on the whole block, so a jump lands on the heading and not on a card.
    if (context.attach) context.attach(DocsAnchor::downloads, section);
    return section;
}

}  // namespace tarvo
