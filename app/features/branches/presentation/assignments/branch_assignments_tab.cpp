/*
 * Puts together the assignments tab of one branch: a header, then either the manager card and two
 * rosters or a refusal, then the rules. The constructor decides once, from the access decision,
 * whether the three content regions exist. After that the permissions and the width drive the
 * content: a change of permissions rebuilds the header actions, the manager card and the rosters,
 * and a change of width class rebuilds the rosters alone. Page numbers live here and not in the
 * sections, because those are replaced on each rebuild.
 */
#include "features/branches/presentation/assignments/branch_assignments_tab.h"

#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/app_error_view.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/branches/presentation/assignments/branch_assignment_dialogs.h"
#include "features/branches/presentation/assignments/branch_assignment_section.h"
#include "features/branches/presentation/assignments/branch_official_manager_card.h"
#include "features/branches/presentation/shared/branch_card_rules.h"
#include "features/branches/presentation/shared/branch_view_parts.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"
#include "framework/view/width_class_watcher.h"

#include <QtWidgets/QLabel>

namespace tarvo {

namespace {

// Minimum height of the refusal, which stands in for the manager card and both rosters.
constexpr int refusalHeight = 320;

// The card depends on neither the branch nor the permissions, so it is built once and shown even
// when access is refused.
QWidget* rulesCard() {
    const std::pair<QString, QString> rules[] = {
        {u"مبدأ الصلاحية والنطاق"_s,
         u"دور الحساب بيحدد هو يقدر يعمل إيه، وعضوية الفرع بتحدد بيشتغل فين. العضوية مبتديش صلاحيات أكتر من الدور."_s},
        {u"مرجعية المدير الرسمي وحفظ التوافق"_s,
         u"المدير الرسمي للفرع يحدد حصريا من حقل hubs.manager_id، وتغييره محكم برمجيا عبر assign_branch_manager لضمان "
         u"التوافق التام مع سجلات العضوية وسجل الرقابة."_s},
        {u"حماية عهدة المناديب في النقل الدائم"_s,
         u"النقل الدائم للمندوب بين الفروع يشترط خلو ذمته من أي شحنات أو شيتات نشطة (p_enforce_workload = true) حماية "
         u"للعهدة والأموال."_s},
        {u"المساعدة المؤقتة والاحتفاظ بالأثر التاريخي"_s,
         u"تحدد المساعدة المؤقتة بنطاق زمني صارم، وتنتهي صلاحيتها تلقائيا عند تاريخ الانتهاء (ended_at)، مع بقاء سجل "
         u"العضوية محفوظا دائما لحفظ الأثر التاريخي للعمليات."_s},
        {u"القوايم بتتحمل صفحة صفحة"_s,
         u"قوايم التعيينات والمساعدة المؤقتة والمرشحين بتتحمل 20 سطر في كل صفحة، علشان الشاشة تفضل سريعة."_s},
    };
    const quint32 blue = AppPalette::blue600;
    std::vector<LayoutItem> items{
        Row{toneIcon(u"policy"_s, blue, 22),
            Flex{1, styledText(u"branch-rules-title"_s, u"قواعد وسياسات تعيينات الفروع المعتمدة"_s,
                               [] { return AppType::cardTitle(); })}}
            .spacing(AppSpace::s8)};
    // Raised before use, so the rule keys run from branch-rule-1 to branch-rule-5 in the order of
    // the array.
    int index = 0;
    for (const auto& [title, text] : rules) {
        // Fixed texts of ours: the bold title may be markup.
        auto* rule = withKey(new QLabel(u"• <b>"_s + title + u"</b>: "_s + text.toHtmlEscaped()),
                             u"branch-rule-%1"_s.arg(++index));
        // Set explicitly so that the bold tags are rendered. The text after the title is escaped,
        // so a markup character in it shows as itself.
        rule->setTextFormat(Qt::RichText);
        rule->setWordWrap(true);
        items.emplace_back(rule);
    }
    return withKey(new AppSectionCard(Column{std::move(items)}.spacing(AppSpace::s10).build()), u"branch-assignments-rules"_s);
}

}  // namespace

// The header and the regions are created and laid out before the watch and the width watcher
// start, since the callbacks of both fill them.
BranchAssignmentsTab::BranchAssignmentsTab(Hub hub, BranchAccessDecision decision, QWidget* parent)
    : ConsumerView(parent), hub_(std::move(hub)), decision_(std::move(decision)),
      header_(withKey(new AppPageHeader, u"branch-assignments-header"_s)) {
    setObjectName(u"branch-assignments-tab"_s);
    header_->setTitle(u"تعيينات الفرع · "_s + hub_.name);
    header_->setSubtitle(u"إدارة التعيينات الأساسية والمساعدة المؤقتة والمدير الرسمي للفرع"_s);
    std::vector<LayoutItem> blocks{header_};
    // In the other branch the three region pointers stay null, and showManager and showSections
    // take that as the sign to do nothing.
    if (isAuthorized()) {
        manager_ = new RebuiltRegion;
        primary_ = new RebuiltRegion;
        helpers_ = new RebuiltRegion;
        blocks.insert(blocks.end(), {manager_, primary_, helpers_});
    } else {
        const QString refused = u"غير مصرح لك بالوصول إلى مساحة عمل هذا الفرع"_s;
        auto* refusal = withKey(new AppErrorView(refused), u"branch-assignments-refused"_s);
        refusal->setTitle(refused);
        refusal->setMinimumHeight(refusalHeight);
        blocks.emplace_back(refusal);
    }
    blocks.emplace_back(rulesCard());
    Column{std::move(blocks)}.spacing(AppSpace::s16).attachTo(this);

    // The key holds both the company and the branch, so the permissions are those for this branch
    // within its company.
    watch(branchAssignmentPermissionsProvider(BranchPermissionsKey{hub_.companyId, hub_.id}),
          [this](const BranchAssignmentPermissions& permissions) {
              // Stored before the three calls, which read permissions_ and take no argument.
              permissions_ = permissions;
              showHeaderActions();
              showManager();
              showSections();
          });
    // The class number passed in is ignored: crossing 600 is only the trigger, and
    // isCompactAssignmentCard decides from the current width. Until the first call compact_ keeps
    // its initial true.
    new WidthClassWatcher(this, {600}, [this](int) {
        compact_ = isCompactAssignmentCard(width());
        showSections();
    });
}

// Runs again on each change of permissions, so it must also take away what an earlier run added.
void BranchAssignmentsTab::showHeaderActions() {
    if (permissions_.canGrantHelp) {
        auto* add = withKey(new AppButton(u"إضافة مساعدة مؤقتة للفرع"_s,
                                          [this] { launch(GrantBranchHelpDialog::show(this, hub_), "Lending staff to a branch"); },
                                          AppButtonVariant::primary),
                            u"branch-assignments-add-help"_s);
        add->setIcon(materialIcon(u"person_add"_s, [] { return AppPalette::white; }));
        header_->setPrimaryAction(add);
    } else {
        // Clears the button of an earlier run when the right to grant help is gone.
        header_->setPrimaryAction(nullptr);
    }
    // Refresh needs no permission. It invalidates the assignments of this branch and leaves both
    // page numbers as they are.
    header_->setActions({withKey(new AppIconButton(materialIcon(u"refresh"_s, [] { return AppColors::textSubOn(); }),
                                                   u"تحديث تعيينات الفرع"_s,
                                                   [this] { invalidateBranchAssignments(container(), hub_.id); }),
                                 u"branch-assignments-refresh"_s)});
}

void BranchAssignmentsTab::showManager() {
    if (!manager_) return;
    // Stays empty without the permission, and the card then leaves out its change button.
    std::function<void(std::optional<QString>)> change;
    if (permissions_.canChangeManager)
        change = [this](std::optional<QString> current) {
            launch(ChangeBranchManagerDialog::show(this, hub_, std::move(current)), "Changing a branch manager");
        };
    manager_->setContent(new BranchOfficialManagerCard(hub_.id, std::move(change)));
}

// Replaces both sections, with the current permissions, width and page numbers built into their
// options. A change to one of those reaches the screen only through another call.
void BranchAssignmentsTab::showSections() {
    if (!primary_) return;
    const auto moveOf = [this](const BranchAssignmentItem& item) -> std::function<void()> {
        // Couriers and other staff have separate permissions, so one list can hold members who can
        // be moved next to members who cannot.
        const bool courier = item.role == u"courier"_s;
        if (!(courier ? permissions_.canMoveCouriers : permissions_.canMoveStaff)) return {};
        // The item is captured by copy because the button is pressed long after the loop over the
        // page has ended.
        return [this, item] { launch(MoveStaffBranchDialog::show(this, hub_, item), "Moving staff to a branch"); };
    };
    primary_->setContent(new BranchAssignmentSection({.kind = BranchAssignmentCard::Kind::primary,
                                                      .query = BranchRosterQuery{.hubId = hub_.id, .page = primaryPage_},
                                                      .compact = compact_,
                                                      .moveOf = moveOf,
                                                      .goToPage = [this](qint64 page) { goToPage(false, page); }}));
    // No moveOf is passed, so helper cards get no move action.
    helpers_->setContent(new BranchAssignmentSection({.kind = BranchAssignmentCard::Kind::helper,
                                                      .query = BranchRosterQuery{.hubId = hub_.id, .page = helperPage_},
                                                      .compact = compact_,
                                                      .goToPage = [this](qint64 page) { goToPage(true, page); }}));
}

// The conditional yields the field itself, so the assignment changes just the page of the chosen
// list. A page below 1 becomes 1: asking for 0 stays on the first page.
void BranchAssignmentsTab::goToPage(bool helpers, qint64 page) {
    (helpers ? helperPage_ : primaryPage_) = std::max<qint64>(page, 1);
    showSections();
}

}  // namespace tarvo
