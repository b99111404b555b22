/*
 * Checks two fixed mappings behind the shipment list: from a user role to its role groups, and
 * from permission flags plus row width to the buttons and menu entries of a row. Both tests walk a
 * table of literal cases and stream the case into non-fatal checks, so one wrong row does not hide
 * the others.
 */
#include "features/shipment/data/models/shipment_role_groups.h"
#include "features/shipment_management/presentation/list/shipment_row_actions.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

using A = ShipmentRowAction;
using R = UserRole;

}  // namespace

TEST(ShipmentRoleGroups, EachRoleGetsItsGroups) {
    const struct {
        std::optional<UserRole> role;
        bool staff, manager, selection;
    } cases[] = {
        {R::platformOwner, true, true, true},     {R::admin, true, true, true},
        {R::operation, true, true, true},         {R::hubManager, true, false, true},
        {R::customerService, false, false, true}, {R::merchant, false, false, true},
        {R::finance, false, false, false},        {R::courier, false, false, false},
        {R::employee, false, false, false},       {std::nullopt, false, false, false},
    };
    for (const auto& c : cases) {
        const ShipmentRoleGroups groups = ShipmentRoleGroups::of(c.role);
        // The number serves the failure messages alone; -1 stands for no role.
        const int role = c.role ? int(*c.role) : -1;
        EXPECT_EQ(groups.staff, c.staff) << role;
        EXPECT_EQ(groups.manager, c.manager) << role;
        EXPECT_EQ(groups.selection, c.selection) << role;
        // The merchant group needs no column, as it must equal this comparison. An empty optional
        // differs from R::merchant, so no role expects false.
        EXPECT_EQ(groups.merchant, c.role == R::merchant) << role;
    }
}

TEST(ShipmentRowActionPlan, RolesAndCompactRowsChooseButtonsAndMenu) {
    const struct {
        const char* who;
        bool canManage, canDiscount, compact;
        QList<A> buttons, menu;
    } cases[] = {
        {"merchant", false, false, false, {A::details, A::print}, {}},
        {"hub manager", true, false, false, {A::details, A::print, A::status}, {A::edit, A::courier, A::remove}},
        {"admin", true, true, false, {A::details, A::print, A::status}, {A::edit, A::courier, A::discount, A::remove}},
        {"admin, compact",
         true,
         true,
         true,
         {A::details},
         {A::print, A::status, A::edit, A::courier, A::discount, A::remove}},
        {"merchant, compact", false, false, true, {A::details}, {A::print}},
    };
    // Lists are compared in order. A compact row keeps details as its button and puts the
    // displaced actions first in the menu.
    for (const auto& c : cases) {
        const ShipmentRowActionPlan plan = ShipmentRowActionPlan::of(c.canManage, c.canDiscount, c.compact);
        EXPECT_EQ(plan.buttons, c.buttons) << c.who;
        EXPECT_EQ(plan.menu, c.menu) << c.who;
    }
}
