/*
 * Builds two reference parts of the portal page as plain widgets: how repeated create requests are
 * answered, and a table of HTTP errors. Both functions assemble a column from the shared docs
 * parts, give it an object name, report it to the context's attach callback if there is one, and
 * return it. They keep no state, and their text callbacks do not hold on to the context, which is
 * used during the call alone.
 */
#include "features/developer_portal/presentation/sections/reference_sections.h"

#include "core/localization/app_locale_registry.h"
#include "core/theme/app_space.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/theme/app_type.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/text/themed_text.h"
#include "features/developer_portal/data/partner_portal_data.h"
#include "features/developer_portal/presentation/sections/auth_section.h"
#include "features/developer_portal/presentation/widgets/code_block_view.h"
#include "features/developer_portal/presentation/widgets/docs_parts.h"
#include "framework/view/layout_builder.h"
#include "framework/view/view.h"

namespace tarvo {

namespace {

// Shared by the two columns of running prose, cause and action, so that they stay equally wide.
constexpr int errorTextColumn = 260;


}  // namespace

// Colours are 0xAARRGGBB with full opacity. The last return is the fallback, so a status without a
// branch, such as 422 or 500, still gets a tint.
quint32 errorStatusColour(int status) {
    if (status == 401 || status == 403) return 0xFFE64A19;
    if (status == 404) return 0xFF7B1FA2;
    return 0xFFC62828;
}

QWidget* idempotencySection(const DocsPageContext& context) {
    // The text describes how the server treats repeats; nothing here enforces it, so wording and
    // sample reply have to follow the server's behaviour together. By the rule as worded, sending
    // source "api" with order "INTL-ORDER-2040" twice for one company, with the same content,
    // yields one shipment, and the second reply returns it with 200.
    auto* section = Column{sectionHeader(u"sync"_s, u"idempotency"_s, u"تطابق العمليات وعدم التكرار (Idempotency)"_s,
                                         u"Idempotency & Safe Retries"_s),
                           docsText(u"docs-idempotency-intro"_s, [] { return AppType::body(); },
                                    u"تضمن ترفو عدم تكرار إنشاء الشحنات أو خصم الرسوم مرتين عند انقطاع الاتصال أو إعادة إرسال الطلب بواسطة أنظمة الشركاء:"_s,
                                    u"Tarvo prevents duplicate shipment creation and double billing during network timeouts or client retries:"_s),
                           infoPill(u"docs-idempotency-info"_s,
                                    u"التحقق المزدوج عبر external_order_id وترويسة Idempotency-Key:"_s,
                                    u"Dual Deduplication via external_order_id & Idempotency-Key:"_s,
                                    u"تعتمد قاعدة البيانات على مؤشر فريد يجمع (company_id, source, external_order_id). إذا استقبل النظام طلبا برقم خارجي مسجل مسبقا لنفس الشركة وبنفس المحتوى، فلن يتم إنشاء شحنة جديدة بل يعاد كائن الشحنة القائم داخل data وبكود 200 OK."_s,
                                    u"The database enforces a unique composite constraint on (company_id, source, external_order_id) alongside the Idempotency-Key ledger. Replaying an identical validated create request returns the existing shipment record inside data with HTTP 200 OK instead of creating a duplicate."_s),
                           new CodeBlockView([] { return PartnerPortalData::idempotencyDuplicateResponse(); },
                                             u"Idempotent Duplicate Execution Response (200 OK)"_s, u"json"_s)}
                        .spacing(AppSpace::s16)
                        .build();
    section->setObjectName(u"docs-idempotency"_s);
    // The anchor can be registered only now, since the widget exists once build() has returned. A
    // context without a callback still gets a complete section.
    if (context.attach) context.attach(DocsAnchor::idempotency, section);
    return section;
}

QWidget* errorsSection(const DocsPageContext& context) {
    QList<QList<QWidget*>> rows;
    for (const PartnerApiErrorItem& item : PartnerPortalData::errors()) {
        // The callbacks capture the item by value because the loop reference is gone by the time
        // they may be read again. They ask docsEnglish() on each call, so the wording is picked
        // when the text is read and not when the row is built.
        auto* meaning = docsText(u"docs-error-meaning"_s, [] { return AppType::secondary(); },
                                 [item] { return item.localizedMeaning(docsEnglish()); });
        auto* action = docsText(u"docs-error-action"_s, [] { return AppType::secondary(); },
                                [item] { return item.localizedDeveloperAction(docsEnglish()); });
        // The cells must come in the order of the headings below: status, condition, cause,
        // action. The stretch takes up the spare width beside the tag, so the tag does not fill
        // the cell. Status 404 with the text "Not Found" would read "404 Not Found".
        rows.append({Row{docsTag(u"docs-error-status"_s, QString::number(item.status) + u' ' + item.statusText,
                                 errorStatusColour(item.status)),
                         Stretch{}}
                         .build(),
                     docsText(u"docs-error-condition"_s, [] { return AppType::body(); },
                              [item] { return item.localizedCondition(docsEnglish()); }),
                     meaning, action});
    }
    // Headings, widths and the cells of a row are matched by position, so a new column needs an
    // entry in all three. The widths add up to 190 + 170 + 260 + 260 = 880.
    FilledBox* card = docsCard(u"docs-errors-card"_s, 12);
    Column{cardTitleRow(u"docs-errors-title"_s, u"جدول الأخطاء الشائعة وإجراءات المعالجة (HTTP Statuses)"_s,
                        u"HTTP Status Codes & Recommended Actions"_s, u"errors"_s),
           docsTable(u"docs-errors-table"_s,
                     {{u"رمز الحالة (HTTP Status)"_s, u"HTTP Status"_s},
                      {u"الحالة المختصرة"_s, u"Condition"_s},
                      {u"السبب والمعنى"_s, u"Root Cause"_s},
                      {u"الإجراء الموصى به للمطور"_s, u"Recommended Action"_s}},
                     {190, 170, errorTextColumn, errorTextColumn}, rows)}
        .spacing(AppSpace::s12)
        .padding(AppSpace::s16)
        .attachTo(card);
    auto* section = Column{sectionHeader(u"error_outline"_s, u"errors"_s, u"دليل رموز وحالات الأخطاء (Error Reference)"_s,
                                         u"HTTP Error Reference"_s),
                           docsText(u"docs-errors-intro"_s, [] { return AppType::body(); },
                                    u"تعتمد واجهة برمجة التطبيقات غلاف استجابة أخطاء موحد بتنسيق JSON: {\"success\": false, \"error\": \"...\"}"_s,
                                    u"Partner API errors return a standardized JSON envelope: {\"success\": false, \"error\": \"...\"} (or Laravel validation errors on 422)."_s),
                           card}
                        .spacing(AppSpace::s16)
                        .build();
    section->setObjectName(u"docs-errors"_s);
    if (context.attach) context.attach(DocsAnchor::errors, section);
    return section;
}

}  // namespace tarvo
