// Not a test: scripts/look runs it (it is disabled otherwise) to serve the page walk's answers to the
// real program until it is stopped, the signed-in profile in the role TARVO_LOOK_ROLE names, of a
// company in the business mode TARVO_LOOK_BUSINESS_MODE names ("seller"; the courier mode by default).
#include "support/fake_backend.h"
#include "support/walk/page_walk_data.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <cstdio>

using namespace tarvo;

TEST(PageWalkLook, DISABLED_ServeThePageWalkDataForALook) {
    FakeBackend backend;
    installPageWalkData(backend);
    const QString role = qEnvironmentVariable("TARVO_LOOK_ROLE", u"admin"_s);
    const QString mode = qEnvironmentVariable("TARVO_LOOK_BUSINESS_MODE", u"courier"_s);
    // TARVO_LOOK_LINE_HAUL=1 turns the tenant's line-haul mode on, for the sack pages.
    const QString lineHaul = qEnvironmentVariable("TARVO_LOOK_LINE_HAUL") == u"1"_s ? u",\"linehaul_sacks\":true"_s : QString();
    backend.on("GET", u"/api/v1/me"_s)
        .clear()
        .reply(
            200,
            QStringLiteral(
                R"({"id":"%1","email":"pw@x.io","profile":{"id":"%1","full_name":"Look User Margaret Alexandra Whitfield-Henderson",
            "role":"%2","company_id":"co-1","is_active":true},"tenant":{"business_mode":"%3"%4}})")
                .arg(QString::fromUtf16(pageWalkUserId), role, mode, lineHaul)
                .toUtf8());
    std::printf("serving %s\n", qPrintable(backend.baseUrl()));
    std::fflush(stdout);
    QCoreApplication::exec();
}
