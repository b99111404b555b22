/*
 * Tests the plain functions behind the setup checklist, with no widget and no backend. Signals
 * about the company go in as optional booleans and come out as an ordered list of steps, where an
 * unknown signal drops its step. The other tests cover how such signals are derived from today's
 * figures, the statistics and the waybill design, and how the key of the hidden flag is built from
 * the profile.
 */
#include "core/models/awb_config.h"
#include "features/auth/data/models/user_profile.h"
#include "features/dashboard/presentation/home/company_setup_steps.h"
#include "features/operations/data/models/operations_today.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

QStringList titlesOf(const QList<CompanySetupStep>& steps) {
    QStringList titles;
    for (const CompanySetupStep& step : steps) titles << step.title + (step.done ? u" ✓"_s : QString());
    return titles;
}

}  // namespace

TEST(CompanySetupSteps, SevenStepsOrFourInSellerModeAndUnknownSignalsLeftOut) {
    // The values stand in the order of the seven steps: zones, rates, waybill, courier, merchant,
    // shipment, WhatsApp. Alternating them makes a swapped pair show up as a misplaced tick.
    const CompanySetupSignals all{true, false, true, false, true, false, true};
    EXPECT_EQ(titlesOf(buildCompanySetupSteps(all, true, false)),
              (QStringList{u"Add delivery zones ✓"_s, u"Set shipping rates"_s, u"Configure waybill settings ✓"_s,
                           u"Add your first courier"_s, u"Add your first merchant ✓"_s, u"Create your first shipment"_s,
                           u"Connect WhatsApp ✓"_s}));
    const QList<CompanySetupStep> seller = buildCompanySetupSteps(all, true, true);
    EXPECT_EQ(titlesOf(seller), (QStringList{u"Configure waybill settings ✓"_s, u"Add your carriers"_s,
                                             u"Enter your first order"_s, u"Connect WhatsApp ✓"_s}));
    EXPECT_EQ(seller[1].route, u"/carriers"_s);
    EXPECT_EQ(seller[2].route, u"/bulk-upload"_s);
    EXPECT_EQ(seller[3].description, u"So messages to your customers come from your number"_s);

    // Two of the seven signals become unknown, so five steps remain and the rates step moves to
    // the front. The second argument is false here, which gives the titles in Arabic.
    CompanySetupSignals whatsAppFailed = all;
    whatsAppFailed.whatsAppConnected.reset();
    whatsAppFailed.zonesExist.reset();
    EXPECT_EQ(buildCompanySetupSteps(whatsAppFailed, false, false).size(), 5);
    EXPECT_EQ(buildCompanySetupSteps(whatsAppFailed, false, false).first().title, u"تحديد أسعار الشحن"_s);
    // With no signal known the list is empty, not seven open steps.
    EXPECT_TRUE(buildCompanySetupSteps(CompanySetupSignals(), true, false).isEmpty());
}

TEST(CompanySetupSteps, ShipmentEvidenceFromTodayThenTheStatisticsTotal) {
    OperationsToday created;
    created.todayCreated = 1;
    OperationsToday backlog;
    backlog.backlogByStatus = {{u"delivered"_s, 0}, {u"in_warehouse"_s, 2}};
    const OperationsToday quiet;
    // Today's figures are asked first, then the statistics, where total stands in for a null
    // total_shipments. A quiet day proves nothing by itself, so without statistics the answer is
    // unknown and not false. The text "5" is not accepted as a number and gives unknown too, while
    // a real 0 gives false.
    const struct {
        const char* name;
        std::optional<OperationsToday> today;
        std::optional<Json> stats;
        std::optional<bool> present;
    } cases[] = {
        {"created today", created, std::nullopt, true},
        {"an open shipment", backlog, Json::object(), true},
        {"a quiet day and a total above 0", quiet, Json{{"total_shipments", 3}}, true},
        {"a total of 0", quiet, Json{{"total", 0}}, false},
        {"a null company-wide total falls back", quiet, Json{{"total_shipments", nullptr}, {"total", 2}}, true},
        {"a total sent as text", quiet, Json{{"total_shipments", "5"}}, std::nullopt},
        {"no statistics", quiet, std::nullopt, std::nullopt},
        {"no picture of today", std::nullopt, Json{{"total", 0}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(companyHasShipment(c.today, c.stats), c.present);
    }
    OperationsToday couriers;
    couriers.couriersActiveWorkload = 1;
    EXPECT_TRUE(todayShowsCouriers(couriers));
    EXPECT_FALSE(todayShowsCouriers(quiet));
    // No picture of today is no evidence of couriers, the same answer as a quiet day.
    EXPECT_FALSE(todayShowsCouriers(std::nullopt));
}

TEST(CompanySetupSteps, OwnLabelDesignsAndTheEscapedKeyOfTheHiddenFlag) {
    const struct {
        const char* id;
        bool systemDefault;
        bool configured;
    } designs[] = {{"a1", false, true}, {"a1", true, false}, {"company-default", false, false}, {"dynamic", false, false}};
    // The ids company-default and dynamic are refused even when the design is not flagged as the
    // system default.
    for (const auto& design : designs) {
        SCOPED_TRACE(design.id);
        AwbConfig config;
        config.id = QString::fromLatin1(design.id);
        config.isSystemDefault = design.systemDefault;
        EXPECT_EQ(isWaybillConfigured(config), design.configured);
    }
    UserProfile profile;
    profile.id = u"u1"_s;
    profile.companyId = u"co-7"_s;
    EXPECT_EQ(setupChecklistStorageKey(profile), u"tarvo.setup_checklist.dismissed.co-7"_s);  // an ordinary id keeps its key
    profile.companyId = u"a.b/../c"_s;
    // The fixed prefix "tarvo.setup_checklist.dismissed." is 32 characters long and has dots of
    // its own, so just the escaped id after it is checked.
    EXPECT_FALSE(setupChecklistStorageKey(profile).mid(32).contains(u'.'));
    EXPECT_FALSE(setupChecklistStorageKey(profile).contains(u'/'));
    // An empty company id counts as a missing one: both fall back to the user's id, u1. Otherwise
    // such users would share one key ending in a dot.
    profile.companyId = u""_s;
    EXPECT_EQ(setupChecklistStorageKey(profile), u"tarvo.setup_checklist.dismissed.u1"_s);
    profile.companyId.reset();
    EXPECT_EQ(setupChecklistStorageKey(profile), u"tarvo.setup_checklist.dismissed.u1"_s);
}
