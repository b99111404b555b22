/*
 * These tests pin down the plain value types behind access decisions: the role enum with its
 * stored texts, the user profile read from JSON, and the verdict on an employee record. They need
 * no backend and run on tables of cases, with SCOPED_TRACE naming the failing row. Bad input is
 * met in two ways, and the difference matters to callers: an unknown role text quietly becomes
 * merchant, while a profile value of the wrong type throws TypeError.
 */
#include "core/models/user_role.h"
#include "core/utils/type_error.h"
#include "features/auth/data/models/employee_access.h"
#include "features/auth/data/models/user_profile.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace tarvo;

TEST(UserRole, RolesKeepTheirPositionsAndStoredTextsAndAnythingElseIsAMerchant) {
    const struct {
        UserRole role;
        const char* stored;
    } table[] = {
        {UserRole::platformOwner, "platform_owner"}, {UserRole::merchant, "merchant"},
        {UserRole::courier, "courier"},              {UserRole::admin, "admin"},
        {UserRole::operation, "operation"},          {UserRole::hubManager, "hub_manager"},
        {UserRole::customerService, "customer_service"}, {UserRole::finance, "finance"},
        {UserRole::employee, "employee"},
    };
    // The counter follows the table's order, so the rows fix the integer values as well as the
    // texts: platformOwner is 0, merchant 1, and so on up to employee at 8. A role inserted in the
    // middle of the enum fails here.
    int position = 0;
    for (const auto& row : table) {
        SCOPED_TRACE(row.stored);
        EXPECT_EQ(static_cast<int>(row.role), position++);
        EXPECT_EQ(userRoleText(row.role), QString::fromLatin1(row.stored));
        EXPECT_EQ(parseUserRole(QString::fromLatin1(row.stored)), row.role);
    }
    // The match is exact: another letter case, the enumerator's own spelling or a leading blank is
    // enough to lose the role.
    for (const QString& other : {u"HUB_MANAGER"_s, u"hubManager"_s, u" admin"_s, u""_s}) {
        SCOPED_TRACE(other.toStdString());
        EXPECT_EQ(parseUserRole(other), UserRole::merchant);
    }
}

TEST(UserProfile, KeysItDropsAreStillCheckedAndNumbersAreNeverReadFromText) {
    // The integer 5 comes out as the double 5.0, and the hub_id and phone given here do not show
    // up in the expected profile.
    const UserProfile profile = UserProfile::fromJson(Json::parse(
        R"({"id":"u1","full_name":"","role":"operation","wallet_balance":5,"hub_id":3,"email":null,"phone":"0100",
            "store_name":null,"staff_scope":"company"})"));
    EXPECT_EQ(profile, (UserProfile{u"u1"_s, u""_s, UserRole::operation, std::nullopt, 5.0, u"company"_s}));
    // A null name gets a placeholder, and the keys absent from this row are no error.
    EXPECT_EQ(UserProfile::fromJson(Json::parse(R"({"id":"u1","full_name":null})")).fullName, u"Unknown"_s);

    // Each row is sound but for one value, so the throw can only come from that key.
    for (const char* row : {R"({"id":"u1","wallet_balance":"5"})", R"({"id":"u1","hub_id":"3"})",
                            R"({"id":"u1","email":1})", R"({"id":"u1","store_name":true})",
                            R"({"id":"u1","phone":100})", R"({"id":"u1","staff_scope":1})"}) {
        SCOPED_TRACE(row);
        EXPECT_THROW(UserProfile::fromJson(Json::parse(row)), TypeError);
    }
}

TEST(UserProfile, OnlyAdminsTheOwnerAndCompanyWideOperationStaffAreHqBranchAuthorized) {
    // The scope counts for the operation role alone, and only as the exact text "company": admin
    // passes without one, hubManager fails with it.
    const struct {
        UserRole role;
        std::optional<QString> scope;
        bool authorized;
    } cases[] = {
        {UserRole::admin, std::nullopt, true},
        {UserRole::platformOwner, u"branch"_s, true},
        {UserRole::operation, u"company"_s, true},
        {UserRole::operation, u"Company"_s, false},
        {UserRole::operation, u"branch"_s, false},
        {UserRole::operation, std::nullopt, false},
        {UserRole::hubManager, u"company"_s, false},
        {UserRole::finance, u"company"_s, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(userRoleText(c.role).toStdString() + " " + c.scope.value_or(u"none"_s).toStdString());
        const UserProfile profile{u"u1"_s, u"N"_s, c.role, std::nullopt, 0, c.scope};
        EXPECT_EQ(profile.isHqBranchAuthorized(), c.authorized);
    }
}

TEST(EmployeeAccess, OnlyAnActiveRecordLetsTheEmployeeIn) {
    const struct {
        const char* record;  // nullptr: no record
        EmployeeAccessResult result;
    } cases[] = {
        {nullptr, EmployeeAccessResult::missingProfile},
        {R"({"employee_status":"active"})", EmployeeAccessResult::allowed},
        {R"({"employee_status":"Active"})", EmployeeAccessResult::inactive},
        {R"({"employee_status":"suspended"})", EmployeeAccessResult::inactive},
        {R"({"employee_status":true})", EmployeeAccessResult::inactive},
        {R"({})", EmployeeAccessResult::inactive},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record ? c.record : "none");
        // No record and a record without a status are different inputs: the first gives
        // missingProfile, the second inactive.
        const std::optional<Json> record = c.record ? std::optional(Json::parse(c.record)) : std::nullopt;
        EXPECT_EQ(evaluateEmployeeAccess(record), c.result);
    }
}
