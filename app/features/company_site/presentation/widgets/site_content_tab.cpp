/*
 * Edits the company's tagline and about text together with two growing lists, services and
 * highlights. The inputs belong to `fields_`; this view just places them. Adding or removing
 * changes `fields_` first and then calls `showRows`, which rebuilds both lists and their checks.
 * The fixed inputs use `checks_` and the rows use `rowChecks_`, so a redraw can drop the row
 * checks alone.
 */
#include "features/company_site/presentation/widgets/site_content_tab.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/filled_box.h"
#include "features/company_site/presentation/widgets/company_site_editor_fields.h"
#include "features/company_site/presentation/widgets/site_list_header.h"
#include "framework/view/layout_builder.h"
#include "core/widgets/page_frame/rebuilt_region.h"

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

namespace tarvo {

namespace {

constexpr int siteFieldGap = 14;

QWidget* removeButton(const QString& key, std::function<void()> onRemove) {
    auto* button = withKey(new AppIconButton(materialIcon(u"delete"_s, [] { return AppColors::textSubOn(); }), QString(),
                                             std::move(onRemove)),
                           key);
    bindToolTip(button, u"حذف"_s, u"Remove"_s);
    return button;
}

}  // namespace

SiteContentTab::SiteContentTab(CompanySiteEditorFields& fields, QWidget* parent)
    : View(parent), fields_(fields), services_(new RebuiltRegion), highlights_(new RebuiltRegion) {
    setObjectName(u"company-site-content-tab"_s);
    // Neither the tagline nor the about text is given a check, so both may stay blank.
    QWidget* tagline = checks_.field(fields_.tagline, bilingual(u"الجملة التعريفية"_s, u"Tagline"_s));
    QWidget* about = checks_.field(fields_.about, bilingual(u"نبذة عن الشركة"_s, u"About the company"_s));
    QWidget* servicesHeader = siteListHeader(
        u"site-services"_s, u"الخدمات"_s, u"Services"_s, u"حتى 8 خدمات"_s, u"Up to 8 services"_s,
        [this] {
            // The limit is kept here as well, whatever state the button is in.
            if (fields_.services.size() >= maxServices) return;
            fields_.addService();
            showRows();
        },
        &addService_);
    QWidget* highlightsHeader = siteListHeader(
        u"site-highlights"_s, u"مميزات الشركة"_s, u"Why choose us"_s, u"حتى 6 نقاط قصيرة"_s, u"Up to 6 short points"_s,
        [this] {
            if (fields_.highlights.size() >= maxHighlights) return;
            fields_.addHighlight();
            showRows();
        },
        &addHighlight_);
    Column{tagline, about, Space{AppSpace::s8}, servicesHeader, services_, Space{AppSpace::s8}, highlightsHeader,
           highlights_, Stretch{}}
        .spacing(siteFieldGap)
        .attachTo(this);
    // Must come after both headers are built: `showRows` uses `addService_` and `addHighlight_`,
    // which the headers receive by address.
    showRows();
}

bool SiteContentTab::validate() const {
    // Runs in its own statement so that both sets are validated; joined in one `&&`, a failure in
    // the first would keep the messages of the second from showing.
    const bool fixed = checks_.validate();
    return rowChecks_.validate() && fixed;
}

// `index` must be within `fields_.services`. The inputs are borrowed from `fields_`, and the card
// is just their current frame.
QWidget* SiteContentTab::serviceCard(qsizetype index) {
    const auto [title, body] = fields_.services[index];
    auto* card = withKey(new FilledBox([] { return FilledBox::Look{AppColors::cardSurface(), AppColors::borderColor(), 12}; }),
                         u"site-service-row"_s);
    // The required check trims its text, so a name made of spaces is refused.
    QWidget* name = rowChecks_.field(title, bilingual(u"اسم الخدمة"_s, u"Service name"_s),
                                     siteRequiredCheck(u"اكتب اسم الخدمة"_s, u"Enter a name"_s));
    QWidget* description = rowChecks_.field(body, bilingual(u"وصف مختصر"_s, u"Short description"_s));
    // Finds the service by its title input instead of a remembered index, so the button removes
    // its own service wherever that now stands. The loop stops at the match, since the removal
    // changes the list being walked.
    QWidget* remove = removeButton(u"site-service-remove"_s, [this, title = title] {
        for (qsizetype i = 0; i < fields_.services.size(); ++i)
            if (fields_.services[i].first == title) {
                fields_.removeService(i);
                break;
            }
        showRows();
    });
    Row{Flex{1, Column{name, description}.spacing(AppSpace::s8)}, Align{Qt::AlignTop, remove}}
        .spacing(AppSpace::s8)
        .padding(AppSpace::s12)
        .attachTo(card);
    return card;
}

QWidget* SiteContentTab::highlightRow(qsizetype index) {
    QLineEdit* point = fields_.highlights[index];
    QWidget* field = rowChecks_.field(point, bilingual(u"ميزة"_s, u"Point"_s),
                                      siteRequiredCheck(u"اكتب الميزة أو احذفها"_s, u"Fill in or remove"_s));
    QWidget* remove = removeButton(u"site-highlight-remove"_s, [this, point] {
        // Looks up the current position by pointer; -1 means the point is no longer in the list,
        // and nothing is removed.
        const qsizetype at = fields_.highlights.indexOf(point);
        if (at < 0) return;
        fields_.removeHighlight(at);
        showRows();
    });
    return withKey(Row{Flex{1, field}, Align{Qt::AlignTop, remove}}.spacing(AppSpace::s8).build(), u"site-highlight-row"_s);
}

void SiteContentTab::showRows() {
    // The rows' fields outlive the cards that place them: they go back to their owner before a redraw.
    fields_.gatherRows();
    // The old checks point to error lines of the cards about to be replaced. They are cleared
    // before the rows are built because `serviceCard` and `highlightRow` register fresh ones.
    rowChecks_.clear();
    std::vector<LayoutItem> cards;
    for (qsizetype i = 0; i < fields_.services.size(); ++i) cards.emplace_back(serviceCard(i));
    // An empty list passes null instead of an empty column.
    services_->setContent(cards.empty() ? nullptr : Column{std::move(cards)}.spacing(AppSpace::s12).build());
    std::vector<LayoutItem> points;
    for (qsizetype i = 0; i < fields_.highlights.size(); ++i) points.emplace_back(highlightRow(i));
    highlights_->setContent(points.empty() ? nullptr : Column{std::move(points)}.spacing(AppSpace::s8).build());
    // With 7 services the button is enabled; with 8 it is disabled until one is removed.
    addService_->setEnabled(fields_.services.size() < maxServices);
    addHighlight_->setEnabled(fields_.highlights.size() < maxHighlights);
}

}  // namespace tarvo
