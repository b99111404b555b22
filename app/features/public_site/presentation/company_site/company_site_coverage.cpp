/*
 * Shows the delivery areas as a wrapping row of chips, with a button for the rest when the list is
 * long. The constructor puts the still empty row into the section and showChips fills it. A press
 * on the button sets expanded_ and runs showChips again, which empties and refills the same row.
 * Nothing sets expanded_ back, so the short form returns only with a new widget, as when the page
 * is rebuilt.
 */
#include "features/public_site/presentation/company_site/company_site_coverage.h"

#include "core/localization/app_localization_context.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/color_space.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/page_frame/filled_box.h"
#include "features/public_site/presentation/company_site/company_site_blocks.h"
#include "features/public_site/presentation/company_site/company_site_texts.h"
#include "framework/view/layout_builder.h"
#include "framework/view/layout_emptying.h"
#include "framework/view/plain_label.h"

#include <QtWidgets/QLayout>

namespace tarvo {

namespace {

QWidget* coverageChip(const QString& name) {
    auto* chip = withKey(new FilledBox([] {
                             return FilledBox::Look{color_space::withOpacity(themeInForce().scheme.primary, 0.08),
                                                    color_space::withOpacity(themeInForce().scheme.primary, 0.24), 16};
                         }),
                         u"company-site-zone"_s);
    Row{plainLabel(name, QString())}.padding(AppSpace::s12, AppSpace::s6).attachTo(chip);
    return chip;
}

}  // namespace

CompanySiteCoverage::CompanySiteCoverage(QStringList zones, QWidget* parent)
    : View(parent), zones_(std::move(zones)), chips_(Wrap{}.spacing(AppSpace::s8).build()) {
    Column{siteSection(u"company-site-coverage"_s, trText(u"مناطق التوصيل"_s, u"Delivery areas"_s),
                       siteCoverageSubtitle(zones_.size()), chips_)}
        .attachTo(this);
    showChips();
}

void CompanySiteCoverage::showChips() {
    emptyLayout(chips_->layout());
    // Exactly 18 names are shown whole. With 19 the button offers 1 more, with 25 it offers 7.
    const bool cut = !expanded_ && zones_.size() > collapsedZones;
    const qsizetype shown = cut ? collapsedZones : zones_.size();
    for (qsizetype i = 0; i < shown; ++i) chips_->layout()->addWidget(coverageChip(zones_[i]));
    if (!cut) return;
    auto* more = withKey(new AppButton(
                             siteMoreZones(zones_.size() - collapsedZones),
                             [this] {
                                 // Set before the call, because showChips decides from it whether
                                 // to cut the list; otherwise the same 18 chips and button would
                                 // come back.
                                 expanded_ = true;
                                 showChips();
                             },
                             AppButtonVariant::secondary),
                         u"company-site-zones-more"_s);
    more->setCompact(true);
    chips_->layout()->addWidget(more);
}

}  // namespace tarvo
