/*
 * Checks how a host name is told to be the platform's own or a tenant's, given a public site
 * address and a flag for whether that site's host counts.
 */
#include "core/config/public_site.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace tarvo;

TEST(PublicSite, TellsThePlatformsOwnHostsFromTenantHosts) {
    struct Case {
        std::optional<QString> host;
        bool publicSiteCounts;
        QString base;
        bool platform;
    };
    const Case cases[] = {
        {std::nullopt, false, "https://site.example", true},
        {"LOCALHOST ", false, "", true},
        {"127.0.0.1", false, "", true},
        {"www.tarvo.app", false, "", true},
        {"preview-42.web.app", false, "", true},
        {"fast-courier.com", false, "https://fast-courier.com", false},
        {"Site.Example", true, "https://site.example/path", true},
        {"site.example", true, "http://site.example", true},
        {"site.example", true, "ftp://site.example", false},
        {"site.example", true, "not an address", false},
        {"other.example", true, "https://site.example", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.host.value_or("<none>").toStdString() + " / " + c.base.toStdString());
        EXPECT_EQ(isTarvoPlatformHostname(c.host, c.publicSiteCounts, c.base), c.platform);
    }
}
