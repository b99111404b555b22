/*
 * Checks the branch employees tab as a widget: the counts on its chips, the staff cards in its
 * sections, the manager card, and the error shown when the roster fails to load. open scripts the
 * hub, parity and membership replies, signs in an administrator and shows the tab. To reopen it, a
 * test drops the page, scripts another membership reply, invalidates the roster provider and shows
 * a new tab without signing in again. That order lets the chosen chip carry over while the roster
 * is read anew.
 */
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/branches/branch_screen_fixture.h"
#include "features/branches/presentation/providers/branch_employee_providers.h"
#include "features/branches/presentation/staff/branch_employees_tab.h"
#include "features/branches/presentation/staff/branch_staff_card.h"

using namespace tarvo;

namespace {

class BranchEmployeesTabTest : public BranchScreenTest {
protected:
    // Feeds both the hub list reply and the Hub given to the tab, so a test that changes it has to
    // do so before open, or the two would differ.
    Json hub = hubRow(7);

    BranchEmployeesTab& open(const Json& rows) {
        backend.on("GET", "/api/v1/hubs").clear().reply(200, listAnswer(Json::array({hub})));
        backend.on("GET", "/api/v1/hubs/parity").clear().reply(200, listAnswer(Json::array()));
        backend.on("GET", "/api/v1/branch-memberships").clear().reply(200, listAnswer(rows));
        signInAs(branchUser(UserRole::admin));
        auto& tab = show(new BranchEmployeesTab(Hub::fromJson(hub)));
        // Waits for the figures to appear, so that callers can look up chips and sections right
        // after open.
        EXPECT_TRUE(waitUntil([&] { return page_->findChild<QWidget*>(u"branch-employees-kpis"_s) != nullptr; }));
        return tab;
    }
    // Gives the staff ids in a section by cutting the prefix off each card's object name:
    // branch-staff-card-op becomes op.
    QStringList sectionCards(const char* section) const {
        QStringList cards;
        for (BranchStaffCard* card : findByKey<QWidget>(page_.get(), QString::fromLatin1(section))->findChildren<BranchStaffCard*>())
            cards << card->objectName().mid(QStringLiteral("branch-staff-card-").size());
        return cards;
    }
    QString chip(const char* key) const { return findByKey<AppButton>(page_.get(), QString::fromLatin1(key))->text(); }
};

}  // namespace

TEST_F(BranchEmployeesTabTest, TheChipsCountTheRosterAndEachChoiceShowsItsSectionsRememberedForTheBranch) {
    // One row per kind. The account "off" is a primary member like "op" but inactive, so it counts
    // as disabled and not as an operator. The three section chips show 1 each, while the chip for
    // all shows 4 because it includes the viewer.
    const Json rows = Json::array({
        branchStaffRow("op", {{"is_primary", true}}, {{"full_name", "Sara"}, {"staff_scope", "branch"}}),
        branchStaffRow("helper", {{"assignment_function", "helper"}, {"reason", "peak"}}, {{"full_name", "Omar"}}),
        branchStaffRow("viewer", {{"is_primary", true}, {"assignment_function", "viewer"}}, {{"full_name", "Nada"}}),
        branchStaffRow("off", {{"is_primary", true}}, {{"full_name", "Off"}, {"is_active", false}}),
    });
    open(rows);
    EXPECT_EQ(chip("branch-employees-chip-all"), u"الكل (4)"_s) << "the viewer is counted in all, shown nowhere";
    EXPECT_EQ(chip("branch-employees-chip-operators"), u"مشغلو الفرع (1)"_s);
    EXPECT_EQ(chip("branch-employees-chip-helpers"), u"المساعدون المؤقتون (1)"_s);
    EXPECT_EQ(chip("branch-employees-chip-disabled"), u"حسابات معطلة (1)"_s);
    EXPECT_EQ(sectionCards("branch-employees-operators"), QStringList{u"op"_s});
    EXPECT_EQ(sectionCards("branch-employees-helpers"), QStringList{u"helper"_s});
    EXPECT_EQ(sectionCards("branch-employees-disabled"), QStringList{u"off"_s});
    BranchStaffCard* helper = findByKey<BranchStaffCard>(page_.get(), u"branch-staff-card-helper"_s);
    EXPECT_TRUE(findByKey<ThemedText>(helper, u"branch-staff-period"_s)->text().endsWith(u" (مفتوحة)"_s));
    EXPECT_EQ(findByKey<ThemedText>(helper, u"branch-staff-reason"_s)->text(), u"سبب الإسناد: peak"_s);
    EXPECT_EQ(findByKey<AppStatusChip>(helper, u"branch-staff-membership"_s)->label(), u"إسناد مؤقت"_s);
    EXPECT_EQ(findByKey<AppStatusChip>(findByKey<QWidget>(page_.get(), u"branch-staff-card-off"_s), u"branch-staff-disabled"_s)->label(),
              u"حساب معطل"_s);

    click(shownByKey(page_.get(), u"branch-employees-chip-disabled"_s));
    // The operators section disappearing shows that the choice has taken effect; the disabled
    // section was there before the click and would prove nothing.
    ASSERT_TRUE(waitUntil([&] { return page_->findChildren<QWidget*>(u"branch-employees-operators"_s).isEmpty(); }));
    EXPECT_EQ(sectionCards("branch-employees-disabled"), QStringList{u"off"_s});
    click(shownByKey(page_.get(), u"branch-employees-chip-disabled"_s));
    EXPECT_TRUE(shownByKey<AppButton>(page_.get(), u"branch-employees-chip-disabled"_s)->isChecked())
        << "pressed again, the chosen chip stays chosen";

    // Reopened without disabled accounts: the choice stays, with no chip for it and an empty section.
    page_.reset();
    // Just the first row, the active operator, is left, so the remembered choice now points at a
    // group without accounts.
    backend.on("GET", "/api/v1/branch-memberships").clear().reply(200, listAnswer(Json::array({rows[0]})));
    // Makes the provider read the roster again, so the new tab works with the reply scripted above
    // instead of the four rows loaded before.
    root().invalidate(branchEmployeesRosterProvider(7));
    show(new BranchEmployeesTab(Hub::fromJson(hub)));
    // Waits for the empty state inside the section, not just for the section, because the
    // remembered choice has to outlive the loss of its chip.
    ASSERT_TRUE(waitUntil([&] {
        const QList<QWidget*> sections = page_->findChildren<QWidget*>(u"branch-employees-disabled"_s);
        return !sections.isEmpty() && !sections.first()->findChildren<QWidget*>(u"branch-employees-section-empty"_s).isEmpty();
    }));
    EXPECT_TRUE(page_->findChildren<QWidget*>(u"branch-employees-chip-disabled"_s).isEmpty());
    EXPECT_EQ(emptyTitle(findByKey<QWidget>(page_.get(), u"branch-employees-section-empty"_s)), u"مفيش حسابات موقوفة على الفرع."_s);
}

TEST_F(BranchEmployeesTabTest, TheManagerCardStatesTheParityOfTheRosterAndAFailedRosterOffersARetry) {
    // The id matches the roster row below, which is how the card can show the name Boss. The
    // headline says assigned while the chip still reads Warning.
    hub["manager_id"] = "mgr";
    open(Json::array({branchStaffRow("mgr", {{"assignment_function", "manager"}}, {{"full_name", "Boss"}, {"role", "hub_manager"}, {"phone", "0100"}})}));
    EXPECT_EQ(findByKey<ThemedText>(page_.get(), u"branch-employees-banner-headline"_s)->text(),
              u"Official manager: assigned"_s);
    EXPECT_EQ(findByKey<AppStatusChip>(page_.get(), u"branch-employees-manager-chip"_s)->label(), u"Warning"_s);
    EXPECT_EQ(findByKey<ThemedText>(page_.get(), u"branch-employees-manager-name"_s)->text(), u"Boss"_s);
    EXPECT_EQ(findByKey<ThemedText>(page_.get(), u"branch-employees-manager-id"_s)->text(), u"معرف المدير: mgr"_s);

    page_.reset();
    backend.on("GET", "/api/v1/branch-memberships").clear().reply(500, R"({"message":"down"})");
    root().invalidate(branchEmployeesRosterProvider(7));
    show(new BranchEmployeesTab(Hub::fromJson(hub)));
    QWidget* error = nullptr;
    // The error widget may exist while hidden, so it must also be visible. The found pointer is
    // stored from within the condition for the title check that follows.
    ASSERT_TRUE(waitUntil([&] { return (error = page_->findChild<QWidget*>(u"async_error"_s)) && error->isVisible(); }));
    EXPECT_EQ(errorTitle(error), u"بيانات فريق الفرع ماتحملتش"_s);
}
