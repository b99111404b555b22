/*
 * Builds the app bar shared by the employee tabs: brand mark, two-line title, trailing controls.
 * The subtitle is bound to its text source, while the company line is written by retranslateUi,
 * which runs at construction, on a language change and whenever the watched company changes.
 */
#include "features/hr/presentation/screens/employee/employee_app_bar.h"

#include "core/localization/app_localization_context.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/widgets/brand/tenant_brand_mark.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/text/themed_text.h"
#include "features/hr/presentation/widgets/hr_view_parts.h"
#include "features/platform/presentation/providers/current_company_provider.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

constexpr int barHeight = 68;
constexpr int markSize = 36;
constexpr int markRadius = 10;

}  // namespace

EmployeeAppBarTitle::EmployeeAppBarTitle(TextSource subtitle, QWidget* parent) : ConsumerView(parent) {
    setObjectName(u"employee-app-bar-title"_s);
    company_ = hrText(u"employee-app-bar-company"_s, [] {
        return TarvoFonts::Options{.color = AppColors::textOn(), .fontSize = 15, .fontWeight = 800};
    });
    subtitle_ = bindText(hrText(u"employee-app-bar-subtitle"_s, [] {
                             return TarvoFonts::Options{.color = AppColors::textSubOn(), .fontSize = 12};
                         }),
                         std::move(subtitle));
    Column{company_, subtitle_}.spacing(AppSpace::s2).align(Qt::AlignVCenter).attachTo(this);
    watch(currentShippingCompanyProvider, [this](const AsyncValue<std::optional<ShippingCompany>>& company) {
        // Loading, failure and a loaded but absent company all clear the stored name, so
        // companyLine falls back to the translated default.
        companyName_ = company.hasValue() && company.value() ? std::optional(company.value()->name) : std::nullopt;
        retranslateUi();
    });
    // Fills the company line during construction, without depending on when the watcher first
    // reports.
    retranslateUi();
}

QString EmployeeAppBarTitle::companyLine() const {
    return companyName_ ? *companyName_ : trText(u"شركة الشحن"_s, u"Shipping Company"_s);
}

void EmployeeAppBarTitle::retranslateUi() { company_->setText(companyLine()); }

// Builds a bar under the given key. The title takes the free width, which pushes the trailing
// controls to the far end in the order of the list.
QWidget* employeeAppBar(const QString& key, TextSource subtitle, QList<QWidget*> trailing) {
    auto* bar = withKey(new FilledBox([] { return FilledBox::Look{AppColors::cardSurface(), AppColors::borderColor(), 0}; }),
                        key);
    bar->setMinimumHeight(barHeight);  // taller only when the text scale needs it
    std::vector<LayoutItem> items{new TenantBrandMark(markSize, markRadius),
                                  Flex{1, new EmployeeAppBarTitle(std::move(subtitle))}};
    for (QWidget* control : trailing) items.emplace_back(control);
    Row{std::move(items)}.spacing(AppSpace::s12).padding(AppSpace::s16, AppSpace::s4).attachTo(bar);
    return bar;
}

}  // namespace tarvo
