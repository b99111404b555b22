/*
 * Checks which notification sources each role gets, and in which order, by comparing the kinds
 * that the sources report. No source is ever polled, so no backend is needed.
 */
#include "features/notifications/data/sources/notification_sources_factory.h"

#include "core/services/preference_store.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

using namespace tarvo;

namespace {

// Keeps one inner list for each source, so comparing the result checks the order of the sources as
// well as their kinds.
QList<QList<AppNotificationKind>> kindsOf(const NotificationSources& sources) {
    QList<QList<AppNotificationKind>> kinds;
    for (const auto& source : sources) kinds.append(source->kinds());
    return kinds;
}

}  // namespace

TEST(NotificationSourcesFactory, EachRoleHasItsSourcesInMergeOrder) {
    QTemporaryDir dir;
    PreferenceStore store(dir.filePath(u"prefs.sqlite"_s));
    // The backend getter throws, so the test also shows that building the sources does not call
    // it.
    const NotificationSourceContext context{[]() -> LaravelTarvoBackend& { throw std::runtime_error("unused"); },
                                            [] { return QDateTime::currentDateTime(); }};
    const LaravelNotificationSources rest(context, store, true);
    using K = AppNotificationKind;
    struct Case {
        UserRole role;
        QList<QList<K>> kinds;
    };
    const Case cases[] = {
        {UserRole::admin, {{K::merchantJoin}, {K::courierJoin}, {K::customerRequest}}},
        {UserRole::operation, {{K::customerRequest}}},
        {UserRole::hubManager, {{K::customerRequest}}},
        {UserRole::customerService, {{K::customerRequest}, {K::complaint}}},
        {UserRole::merchant, {{K::shipment}}},
        {UserRole::courier, {{K::assignment}}},
        {UserRole::platformOwner, {}},
        {UserRole::finance, {}},
        {UserRole::employee, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(userRoleText(c.role).toStdString());
        EXPECT_EQ(kindsOf(rest.forRole(c.role, u"c1"_s, u"u1"_s)), c.kinds);
        // Without a company, whether absent or empty, no role gets a source.
        EXPECT_TRUE(rest.forRole(c.role, std::nullopt, u"u1"_s).isEmpty());
        EXPECT_TRUE(rest.forRole(c.role, u""_s, u"u1"_s).isEmpty());
    }
    // With the last argument false even an admin, who has three sources above, gets none.
    const LaravelNotificationSources retired(context, store, false);
    EXPECT_TRUE(retired.forRole(UserRole::admin, u"c1"_s, u"u1"_s).isEmpty());
}
