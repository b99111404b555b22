/*
 * Tests that request paths are built from ids and action names without either changing the shape
 * of the path. One table of builders is run with a plain id, with awkward ids, with an empty id
 * and with dot segments. The segment functions beneath the builders are then tested directly, and
 * action names are put through the same checks as ids.
 */
#include "core/network/laravel/apis/laravel_api_endpoints.h"
#include "core/network/laravel/laravel_api_resource.h"
#include "core/network/laravel/laravel_path.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QtCore/QString>
#include <QtCore/QUrl>

#include <functional>

using namespace tarvo;

namespace {
using Builder = QString (*)(const QString&);

struct NamedBuilder {
    const char* name;
    Builder build;
    const char* pathOf42;
    // True where the id ends the path through trailingMember: an empty id then leaves the
    // collection path with a closing slash. The other builders refuse an empty id.
    bool emptyIdIsCollection;
};

// The lambdas capture nothing, which lets them convert to the plain function pointer in Builder. A
// new builder added here is covered by all the loops below.
const NamedBuilder kBuilders[] = {
    {"shipment", [](const QString& id) { return endpoints::shipments.trailingMember(id); }, "/api/v1/shipments/42",
     true},
    {"shipmentTimeline", [](const QString& id) { return endpoints::shipments.memberAction(id, u"timeline"_s); },
     "/api/v1/shipments/42/timeline", false},
    {"shipmentStatus", [](const QString& id) { return endpoints::shipments.memberAction(id, u"status"_s); },
     "/api/v1/shipments/42/status", false},
    {"shipmentDelivery", [](const QString& id) { return endpoints::shipments.memberAction(id, u"delivery"_s); },
     "/api/v1/shipments/42/delivery", false},
    {"shipmentAttempts", [](const QString& id) { return endpoints::shipments.memberAction(id, u"attempts"_s); },
     "/api/v1/shipments/42/attempts", false},
    {"shipmentAssignCourier",
     [](const QString& id) { return endpoints::shipments.memberAction(id, u"assign-courier"_s); },
     "/api/v1/shipments/42/assign-courier", false},
    {"shipmentUnassignCourier",
     [](const QString& id) { return endpoints::shipments.memberAction(id, u"unassign-courier"_s); },
     "/api/v1/shipments/42/unassign-courier", false},
    {"runsheet", [](const QString& id) { return endpoints::runsheets.trailingMember(id); }, "/api/v1/runsheets/42",
     true},
    {"integrationStoreSync",
     [](const QString& id) { return endpoints::integrationStores.memberAction(id, u"sync"_s); },
     "/api/v1/integrations/stores/42/sync", false},
    {"member", [](const QString& id) { return endpoints::zones.member(id); }, "/api/v1/zones/42", false},
    {"memberAction of a member's own resource",
     [](const QString& id) {
         // The same id is used at both levels, so this path holds "42" twice and both places are
         // checked for encoding.
         return endpoints::integrationStores.memberResource(id, u"orders"_s).memberAction(id, u"delegate"_s);
     },
     "/api/v1/integrations/stores/42/orders/42/delegate", false},
};

// The path of "42" with the id's place holding `segment` instead.
QString withSegment(const NamedBuilder& builder, const QString& segment) {
    // replace changes every occurrence, which the nested path with two ids needs. Matching the
    // slash as well limits it to the start of a segment.
    return QString::fromLatin1(builder.pathOf42).replace(u"/42"_s, QLatin1Char('/') + segment);
}
}  // namespace

TEST(LaravelApiEndpoints, EveryBuilderPutsTheIdBetweenItsFixedSegments) {
    for (const auto& builder : kBuilders) {
        SCOPED_TRACE(builder.name);
        EXPECT_EQ(builder.build(u"42"_s), QString::fromLatin1(builder.pathOf42));
    }
}

TEST(LaravelApiEndpoints, AnIdIsEncodedAsExactlyOneSegment) {
    struct Case {
        QString id;
        QString segment;
    };
    // A slash inside an id becomes %2F, so "a/b" stays one segment. The percent sign is encoded
    // too, as %25. Letters, digits and "-", ".", "_" and "~" pass unchanged. "..." is an ordinary
    // name, since only one or two dots have a special meaning in a path.
    const Case cases[] = {
        {u"a/b"_s, u"a%2Fb"_s},
        {u"x?y#z %"_s, u"x%3Fy%23z%20%25"_s},
        {u"../admin"_s, u"..%2Fadmin"_s},
        {u"شحنة"_s, u"%D8%B4%D8%AD%D9%86%D8%A9"_s},
        {u"AWB-1_2.3~x"_s, u"AWB-1_2.3~x"_s},
        {u"..."_s, u"..."_s},
    };
    for (const auto& builder : kBuilders) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(builder.name) + " " + c.id.toStdString());
            const auto path = builder.build(c.id);
            EXPECT_EQ(path, withSegment(builder, c.segment));
            // The client parses the joined text as an address: nothing may turn into a query or fragment.
            const QUrl url(u"https://backend.test"_s + path);
            EXPECT_TRUE(url.isValid());
            EXPECT_FALSE(url.hasQuery());
            EXPECT_FALSE(url.hasFragment());
            // The address parser must hand back the same text, which shows that it neither decoded
            // nor shortened the path.
            EXPECT_EQ(url.path(QUrl::FullyEncoded), path);
        }
    }
}

TEST(LaravelApiEndpoints, AnEmptyIdNamesTheCollectionOnlyWhereTheIdEndsThePath) {
    for (const auto& builder : kBuilders) {
        SCOPED_TRACE(builder.name);
        // For trailing builders the expected text comes from swapping "42" for nothing:
        // "/api/v1/shipments/42" becomes "/api/v1/shipments/". For the rest an empty id would
        // leave two slashes in a row, so they throw.
        if (builder.emptyIdIsCollection)
            EXPECT_EQ(builder.build(QString()), withSegment(builder, QString()));
        else
            EXPECT_THROW(builder.build(QString()), InvalidPathSegment);
    }
    EXPECT_EQ(endpoints::shipments.trailingMember(QString()), u"/api/v1/shipments/"_s);
    EXPECT_EQ(endpoints::runsheets.trailingMember(QString()), u"/api/v1/runsheets/"_s);
}

// "." and ".." must be refused and not encoded: dots need no encoding, so they would stay as they
// are and be resolved away, pointing the request at another path. "../admin" is accepted above
// because its slash is encoded.
TEST(LaravelApiEndpoints, DotSegmentsAreRefusedByEveryBuilder) {
    for (const auto& builder : kBuilders) {
        for (const auto* id : {".", ".."}) {
            SCOPED_TRACE(std::string(builder.name) + " " + id);
            try {
                builder.build(QString::fromLatin1(id));
                ADD_FAILURE() << "no exception";
            } catch (const InvalidPathSegment& e) {
                // The message has to quote the refused id; searching with the quotation marks
                // keeps "." from matching just any full stop in the text.
                EXPECT_NE(std::string(e.what()).find(std::string("\"") + id + "\""), std::string::npos) << e.what();
            }
        }
    }
}

// The two functions differ only on an empty id: pathSegment throws, while trailingPathSegment
// returns it empty. Both refuse dot segments.
TEST(LaravelPath, PathSegmentRefusesAnEmptyIdAndTrailingSegmentKeepsIt) {
    EXPECT_THROW(pathSegment(QString()), InvalidPathSegment);
    EXPECT_EQ(trailingPathSegment(QString()), QString());
    EXPECT_THROW(trailingPathSegment(u".."_s), InvalidPathSegment);
    EXPECT_EQ(trailingPathSegment(u"a b"_s), u"a%20b"_s);
    // Callers can tell a refused id from other failures yet catch it as a bad argument.
    EXPECT_THROW(pathSegment(u"."_s), std::invalid_argument);
}

TEST(ApiResource, ActionNamesTravelAsOneSegmentLikeIds) {
    // Callers pass action names through (runsheet and manifest actions), so they get the ids' treatment.
    const ApiResource things{u"/api/v1/things"_s};
    struct ActionBuilder {
        const char* name;
        // These lambdas capture the resource, so a plain function pointer like Builder cannot hold
        // them.
        std::function<QString(const QString&)> build;
        QString pathBeforeAction;
    };
    // memberResource gives another resource and not a path, so collection() is called to get its
    // text. With member "7" and action "run" it reads "/api/v1/things/7/run", the same as
    // memberAction.
    const ActionBuilder builders[] = {
        {"collectionAction", [&](const QString& action) { return things.collectionAction(action); },
         u"/api/v1/things/"_s},
        {"memberAction", [&](const QString& action) { return things.memberAction(u"7"_s, action); },
         u"/api/v1/things/7/"_s},
        {"memberResource", [&](const QString& action) { return things.memberResource(u"7"_s, action).collection(); },
         u"/api/v1/things/7/"_s},
    };
    for (const auto& builder : builders) {
        SCOPED_TRACE(builder.name);
        EXPECT_EQ(builder.build(u"run"_s), builder.pathBeforeAction + u"run"_s);
        EXPECT_EQ(builder.build(u"../admin?x#y"_s), builder.pathBeforeAction + u"..%2Fadmin%3Fx%23y"_s);
        // An empty action is refused even by collectionAction, where it would end the path; the
        // leniency of trailingMember is for ids alone.
        for (const QString& action : {QString(), u"."_s, u".."_s})
            EXPECT_THROW(builder.build(action), InvalidPathSegment);
    }
}
