/*
 * Checks how a shipment query is turned into the list of phrases that tells a user which filters
 * are on. One query with sixteen filters set is described in English and then in Arabic; two more
 * cases cover values that give no phrase and a service code without a label. The language is
 * process-wide state, so a test that compares wording sets it first and the fixture puts Arabic
 * back afterwards.
 */
#include "core/localization/app_locale_registry.h"
#include "features/shipment/data/models/shipment_query.h"
#include "features/shipment_management/presentation/list/shipment_query_description.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

class ShipmentQueryDescription : public ::testing::Test {
protected:
    void TearDown() override { AppLocaleRegistry::update(u"ar"_s); }

    static ShipmentQuery everyFilter() {
        ShipmentQuery query;
        // The padding must not reach the phrase: the expected text is "Search: Mona".
        query.search = u"  Mona  "_s;
        query.statuses = {ShipmentStatus::delivered, ShipmentStatus::returned};
        query.createdFrom = QDateTime(QDate(2024, 5, 1), QTime(12, 0));
        query.createdTo = QDateTime(QDate(2024, 5, 9), QTime(12, 0));
        query.city = u"Giza"_s;
        query.merchantId = u"m1"_s;
        query.courierId = u"c1"_s;
        // Unassigned and assigned exclude each other, yet both are set so that both phrases
        // appear; the query is only described here, not run.
        query.unassignedOnly = true;
        query.assignedOnly = true;
        query.inTransitToBranchOnly = true;
        query.serviceType = u"same_day"_s;
        // The two amounts pin the number format: 250 prints without decimals, while 250.5 keeps
        // its fraction.
        query.minCod = 250;
        query.maxCod = 250.5;
        query.minAttempts = 3;
        query.updatedBefore = QDateTime(QDate(2024, 6, 1), QTime(12, 0));
        query.rescheduledBefore = QDateTime(QDate(2024, 6, 2), QTime(12, 0));
        return query;
    }
};

}  // namespace

TEST_F(ShipmentQueryDescription, NamesEveryFilterInOrderInEitherLanguage) {
    AppLocaleRegistry::update(u"en"_s);
    EXPECT_EQ(describeShipmentQuery(everyFilter()),
              (QStringList{u"Search: Mona"_s, u"Status: Delivered, Returned"_s, u"From 2024/05/01"_s,
                           u"Until 2024/05/09"_s, u"City: Giza"_s, u"Specific merchant"_s, u"Specific courier"_s,
                           u"Unassigned only"_s, u"Assigned only"_s, u"In Transit to Hub"_s, u"Service: Same Day"_s,
                           u"Min COD 250"_s, u"Max COD 250.5"_s, u"3+ attempts"_s, u"Last updated before 2024/06/01"_s,
                           u"Rescheduled before 2024/06/02"_s}));
    AppLocaleRegistry::update(u"ar"_s);
    const QStringList arabic = describeShipmentQuery(everyFilter());
    // Asserted, not expected, because the lines below index up to 13 and a shorter list would be
    // read out of range.
    ASSERT_EQ(arabic.size(), 16);
    EXPECT_EQ(arabic[0], u"بحث: Mona"_s);
    EXPECT_TRUE(arabic[1].contains(u"، "_s));
    EXPECT_EQ(arabic[13], u"محاولات 3 أو أكثر"_s);
}

TEST_F(ShipmentQueryDescription, EmptyTextsSortAndPagingGiveNoPhrase) {
    ShipmentQuery query;
    query.search = u"   "_s;
    query.merchantId = u""_s;
    query.serviceType = u""_s;
    query.sortField = ShipmentSortField::trackingNumber;
    query.rowState = ShipmentRowState::all;
    query.pageSize = 200;
    EXPECT_TRUE(describeShipmentQuery(query).isEmpty());
}

TEST_F(ShipmentQueryDescription, AnUnknownServiceShowsAsStored) {
    AppLocaleRegistry::update(u"en"_s);
    ShipmentQuery query;
    query.serviceType = u"drone"_s;
    EXPECT_EQ(describeShipmentQuery(query), QStringList{u"Service: drone"_s});
}
