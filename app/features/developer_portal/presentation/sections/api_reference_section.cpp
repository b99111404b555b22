/*
 * Builds the API reference once and afterwards only shows or hides its cards. The constructor
 * makes the header, the filter field, the region for the method chips and a card per catalogue
 * endpoint. A chip press or an edit of the field writes its value into the page state and then
 * calls applyFilter, which reads both values back from there, so the state has to be written
 * first. The chips are the one part made anew, because each is told whether it is selected only
 * when it is built.
 */
#include "features/developer_portal/presentation/sections/api_reference_section.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/text/themed_text.h"
#include "features/developer_portal/data/partner_portal_data.h"
#include "features/developer_portal/presentation/developer_portal_texts.h"
#include "features/developer_portal/presentation/widgets/docs_parts.h"
#include "features/developer_portal/presentation/widgets/endpoint_card_view.h"
#include "framework/view/layout_builder.h"

#include <QtWidgets/QLineEdit>

namespace tarvo {

namespace {

constexpr int filterFieldWidth = 220;

// The value is compared as it stands with the upper-cased method of an endpoint, so it must be in
// capitals; "ALL" is the one value that switches the method test off.
struct MethodChip {
    const char16_t* value;
    const char16_t* ar;
    const char16_t* en;
};

constexpr MethodChip methodChips[] = {
    {u"ALL", u"جميع العمليات", u"All Endpoints"},
    {u"GET", u"GET (قراءة واستعلام)", u"GET (Read)"},
    {u"POST", u"POST (إنشاء وحساب)", u"POST (Write & Quote)"},
};

// The method is not compared, so each endpoint on the shipments path opens whatever its verb. That
// path must match whole, while "cancel" may stand anywhere in the path.
bool startsOpen(const PartnerApiEndpoint& e) {
    return e.canonicalPath == u"/api/v1/partner/shipments" || e.path.contains(u"cancel"_s);
}

}  // namespace

QList<PartnerApiEndpoint> filteredEndpoints(const QList<PartnerApiEndpoint>& endpoints, const QString& methodFilter,
                                            const QString& query) {
    // Only the case is folded here; trimming is left to the caller. With the filter "GET" and the
    // query "Ship", an endpoint with the method "get" and "shipments" in its path is kept.
    const QString q = query.toLower();
    QList<PartnerApiEndpoint> kept;
    for (const PartnerApiEndpoint& e : endpoints) {
        if (methodFilter != u"ALL" && e.method.toUpper() != methodFilter) continue;
        if (!q.isEmpty()) {
            // titleAr and summaryEn are both searched whatever language the page is in, so an
            // English word can find a card on the Arabic page.
            const QString fields[] = {e.path, e.canonicalPath, e.titleAr, e.summaryEn, e.descriptionAr,
                                      e.localizedDescription(false), e.requiredScope};
            if (std::none_of(std::begin(fields), std::end(fields),
                             [&q](const QString& field) { return field.toLower().contains(q); }))
                continue;
        }
        kept.append(e);
    }
    return kept;
}

ApiReferenceSection::ApiReferenceSection(DocsPageContext context, QWidget* parent)
    : View(parent), context_(std::move(context)) {
    setObjectName(u"docs-api"_s);
    auto* header = sectionHeader(u"code"_s, u"api"_s, {}, {});
    // The title carries a count, so it is bound to a function here instead of being given to
    // sectionHeader as two fixed texts. It counts the whole catalogue, not the cards that pass the
    // filter.
    if (auto* title = header->findChild<ThemedText*>(u"docs-section-title-api"_s))
        bindText(title, &ThemedText::setText,
                 [] { return docs_texts::apiReferenceTitle(int(PartnerPortalData::endpoints().size())); });
    filter_ = withKey(new QLineEdit, u"docs-endpoint-filter"_s);
    filter_->setFixedWidth(filterFieldWidth);
    filter_->setClearButtonEnabled(true);
    filter_->addAction(materialIcon(u"filter_alt"_s, [] { return AppColors::textSubOn(); }), QLineEdit::LeadingPosition);
    bindText(filter_, u"تصفية العمليات..."_s, u"Filter endpoints..."_s);
    // The saved query is put back before the signal is connected, so the handler cannot run while
    // the cards and noMatch_ are still unmade.
    filter_->setText(context_.state->endpointQuery);
    connect(filter_, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Blanks at the ends do not count: going from "cancel" to "cancel " trims to the stored
        // query and returns without filtering again.
        const QString trimmed = text.trimmed();
        if (trimmed == context_.state->endpointQuery) return;
        context_.state->endpointQuery = trimmed;
        applyFilter();
    });
    chips_ = new RebuiltRegion;
    cards_ = withKey(cards(), u"docs-endpoint-cards"_s);
    Column{header,
           docsText(u"docs-api-intro"_s, [] { return AppType::body(); },
                    u"استعراض العمليات المعتمدة رسميا في واجهة برمجة تطبيقات ترفو. جميع الطلبات تتطلب ترويسة التخويل Bearer."_s,
                    u"Explore all officially supported Partner API operations. Every endpoint requires Bearer authentication."_s),
           Wrap{chips_, filter_}.spacing(AppSpace::s12), cards_}
        .spacing(AppSpace::s16)
        .attachTo(this);
    chips_->setContent(chips());
    // The state may already hold a filter, so it is applied at once. This comes after attachTo,
    // because in Qt setVisible(true) on a widget without a parent opens it as a window of its own.
    applyFilter();
    if (context_.attach) context_.attach(DocsAnchor::apiReference, this);
}

void ApiReferenceSection::setMethodFilter(const QString& method) {
    if (method == context_.state->methodFilter) return;
    context_.state->methodFilter = method;
    chips_->setContent(chips());
    applyFilter();
}

QWidget* ApiReferenceSection::chips() {
    std::vector<LayoutItem> items;
    for (const MethodChip& chip : methodChips) {
        const QString value = QString::fromUtf16(chip.value);
        items.emplace_back(languageTab(u"docs-method-"_s + value,
                                       [chip] { return trText(QString::fromUtf16(chip.ar), QString::fromUtf16(chip.en)); },
                                       value == context_.state->methodFilter, [this, value] { setMethodFilter(value); }));
    }
    return Wrap{std::move(items)}.spacing(AppSpace::s8).build();
}

// Besides returning the column, this fills noMatch_ and cardList_, which applyFilter needs, so it
// must run before the first filtering and only once.
QWidget* ApiReferenceSection::cards() {
    noMatch_ = docsText(u"docs-no-endpoints"_s, [] { return AppType::secondary(); }, u"مفيش عمليات زي اللي بتدور عليها"_s,
                        u"No endpoints match your filter criteria"_s, 3);
    std::vector<LayoutItem> items{Align{Qt::AlignHCenter, noMatch_}};
    for (const PartnerApiEndpoint& e : PartnerPortalData::endpoints()) {
        auto* card = new EndpointCardView(e, startsOpen(e));
        if (const auto anchor = keyForEndpointPath(e.path, e.method); anchor && context_.attach) context_.attach(*anchor, card);
        cardList_.append(card);
        items.emplace_back(card);
    }
    return Column{std::move(items)}.spacing(AppSpace::s16).build();
}

void ApiReferenceSection::applyFilter() {
    const QList<PartnerApiEndpoint> shown =
        filteredEndpoints(PartnerPortalData::endpoints(), context_.state->methodFilter, context_.state->endpointQuery);
    for (QWidget* card : cardList_) {
        // The cast is unchecked and holds because cards() appends nothing but EndpointCardView to
        // cardList_.
        const PartnerApiEndpoint& e = static_cast<EndpointCardView*>(card)->endpoint();
        // Method and canonical path together identify an endpoint: with the POST chip chosen, a
        // GET card on the same path stays hidden.
        card->setVisible(std::any_of(shown.begin(), shown.end(), [&e](const PartnerApiEndpoint& kept) {
            return kept.method == e.method && kept.canonicalPath == e.canonicalPath;
        }));
    }
    noMatch_->setVisible(shown.isEmpty());
}

}  // namespace tarvo
