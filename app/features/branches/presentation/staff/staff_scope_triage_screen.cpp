/*
 * Shows the staff scope report behind a check of the signed-in user's profile. A change of the
 * profile runs followProfile(), which fills page_ with either the notice or a view of the report
 * provider. Loaded data goes through showReport() into rows_, where reportRows() draws a heading,
 * the pending people and the finished ones. The button of a pending row opens the classify dialog,
 * and the refresh key invalidates the report while the gate is open.
 */
#include "features/branches/presentation/staff/staff_scope_triage_screen.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/refresh_key.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/text/themed_text.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/branches/data/models/staff_scope_triage.h"
#include "features/branches/presentation/providers/branch_mutation_providers.h"
#include "features/branches/presentation/shared/branch_view_parts.h"
#include "features/branches/presentation/staff/staff_scope_classify_dialog.h"
#include "features/branches/presentation/staff/staff_scope_row.h"
#include "features/branches/presentation/staff/staff_scope_texts.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

QWidget* adminOnlyNotice() {
    auto* text =
        bindText(styledText(
                     u"staff-scope-admin-only"_s, QString(), [] { return AppType::body(); }, 2),
                 u"تصنيف النطاق متاح للإدارة فقط."_s, u"Scope classification is available to administration only."_s);
    text->setHorizontalAlignment(Qt::AlignHCenter);
    return Center{text}.build();
}

}  // namespace

StaffScopeTriageScreen::StaffScopeTriageScreen(QWidget* parent)
    : ConsumerView(parent), page_(withKey(new RebuiltRegion, u"staff-scope-page"_s)) {
    setObjectName(u"staff-scope-screen"_s);
    Column{Flex{1, page_}}.attachTo(this);
    page_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    watch(userProfileProvider, [this](const AsyncValue<std::optional<UserProfile>>&) { followProfile(); });
    // open_ is compared with true because it has three states: neither a closed gate nor one not
    // yet looked at may cause a read of the report.
    onRefreshKey(this, [this] {
        if (open_ == true) container().invalidate(staffScopeReportProvider);
    });
}

// Acts only when the answer of the gate changes, so a profile that reloads with the same rights
// leaves the page and its rows alone. The first call gets past the comparison in any case, since
// an empty open_ equals neither true nor false.
void StaffScopeTriageScreen::followProfile() {
    // The report is read only once the gate passes, and no longer watched when it closes again.
    const bool mayOpen = mayTriageStaffScope(read(userProfileProvider));
    if (open_ == mayOpen) return;
    open_ = mayOpen;
    if (!mayOpen) {
        // rows_ points into the content that is about to be replaced, so it is cleared first and
        // cannot dangle.
        rows_ = nullptr;
        return page_->setContent(adminOnlyNotice());
    }
    container().invalidate(staffScopeReportProvider);  // read on every visit, not left from an earlier one
    // Must exist before the AsyncValueView is created, because the show callback of that view
    // writes into it through showReport(). Only this region is redrawn for new data; the body
    // around it stays.
    rows_ = new RebuiltRegion;
    auto* body = withKey(new AppPageBody(Column{rows_, Stretch{}}.build()), u"staff-scope-body"_s);
    body->setContentPadding(QMargins(AppSpace::s12, AppSpace::s12, AppSpace::s12, AppSpace::s12));
    page_->setContent(
        withKey(new AsyncValueView(staffScopeReportProvider, body,
                                   {.show = [this](const QList<StaffScopeReportEntry>& report) { showReport(report); },
                                    .errorPrefix = bilingual(u"التقرير ماتحملش: "_s, u"The report did not load: "_s)},
                                   nullptr, container()),
                u"staff-scope-report"_s));
}

// Needs rows_, so it may run only while the gate is open. The drawing function holds its own copy
// of the report and does not depend on the caller's list living on.
void StaffScopeTriageScreen::showReport(const QList<StaffScopeReportEntry>& report) {
    rows_->setDrawn([this, report] { return reportRows(report); });
}

// With 3 pending and 5 done entries the column gets 10 items: the heading, 3 rows with a button, a
// divider and 5 rows with a check.
QWidget* StaffScopeTriageScreen::reportRows(const QList<StaffScopeReportEntry>& report) {
    const StaffScopeTriageRows split = splitStaffScopeTriage(report);
    std::vector<LayoutItem> items{
        styledText(u"staff-scope-heading"_s, staffScopeHeading(split.pending.size(), split.done.size()), [] {
            TextStyle style = AppType::body();
            style.fontWeight = 700;
            return style;
        })};
    // Each callback copies its entry, because the button is pressed long after this loop and the
    // split list are gone.
    for (const StaffScopeReportEntry& entry : split.pending)
        items.emplace_back(new StaffScopeRow(entry, false, [this, entry] {
            launch(StaffScopeClassifyDialog::show(this, entry), "Classifying a staff scope");
        }));
    // Depends on the pending rows alone: when there are none, the done rows follow the heading
    // directly.
    if (!split.pending.isEmpty()) items.emplace_back(withKey(new ThemeDivider, u"staff-scope-divider"_s));
    for (const StaffScopeReportEntry& entry : split.done) items.emplace_back(new StaffScopeRow(entry, true, {}));
    return Column{std::move(items)}.spacing(AppSpace::s8).build();
}

}  // namespace tarvo
