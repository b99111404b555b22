/*
 * Checks the documentation search as a plain function over the partner portal's index, without any
 * widgets. Each query's record ids are compared as a list, so a change in the order of the index
 * shows up as well as a missing record.
 */
#include "features/developer_portal/data/partner_portal_data.h"
#include "features/developer_portal/services/doc_search.h"

#include <gtest/gtest.h>

namespace tarvo {

// An empty or blank query gives a fixed choice of eight: the six endpoints, authentication and
// webhooks. Other records need a matching text, as errors does with "429". Endpoint ids join path
// and method, which keeps GET and POST on one path apart.
TEST(DocSearch, FindsRecordsByTheirTextsInIndexOrder) {
    const struct {
        QString query;
        QStringList ids;
    } cases[] = {
        {u""_s, {u"/api/v1/partner/shipmentsGET"_s, u"/api/v1/partner/shipmentsPOST"_s,
                 u"/api/v1/partner/shipments/{id}GET"_s, u"/api/v1/partner/shipments/{id}/cancelPOST"_s,
                 u"/api/v1/partner/quotePOST"_s, u"/api/v1/partner/webhooks/{id}/retryPOST"_s, u"authentication"_s,
                 u"webhooks"_s}},
        {u"   "_s, {u"/api/v1/partner/shipmentsGET"_s, u"/api/v1/partner/shipmentsPOST"_s,
                    u"/api/v1/partner/shipments/{id}GET"_s, u"/api/v1/partner/shipments/{id}/cancelPOST"_s,
                    u"/api/v1/partner/quotePOST"_s, u"/api/v1/partner/webhooks/{id}/retryPOST"_s,
                    u"authentication"_s, u"webhooks"_s}},
        {u"webhook"_s, {u"/api/v1/partner/webhooks/{id}/retryPOST"_s, u"webhooks"_s}},
        {u" cancel "_s, {u"/api/v1/partner/shipments/{id}/cancelPOST"_s}},
        {u"429"_s, {u"errors"_s}},
        {u"SHIPMENT"_s, {u"/api/v1/partner/shipmentsGET"_s, u"/api/v1/partner/shipmentsPOST"_s,
                         u"/api/v1/partner/shipments/{id}GET"_s, u"/api/v1/partner/shipments/{id}/cancelPOST"_s}},
        {u"المصادقة"_s, {u"authentication"_s}},
        {u"nothing like it"_s, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query.toStdString());
        QStringList ids;
        for (const DocSearchItem& item : docSearchResults(PartnerPortalData::searchIndex(), c.query)) ids.append(item.id);
        EXPECT_EQ(ids, c.ids);
    }
}

// Each query is a part of "API" in some case, so it matches through the badge: ten records, two
// more than the empty query gives.
TEST(DocSearch, APartOfTheBadgeListsEveryRecord) {
    for (const QString& query : {u"a"_s, u"P"_s, u"pi"_s, u"API"_s})
        EXPECT_EQ(docSearchResults(PartnerPortalData::searchIndex(), query).size(), 10) << query.toStdString();
}

}  // namespace tarvo
