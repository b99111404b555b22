/*
 * Checks three conversions at the edge of the host: program arguments to UTF-8, arguments to the
 * links among them, and the reported network state to connection kinds. The tests call the
 * functions directly and share no state.
 */
#include "command_line.h"
#include "plugins/desktop_app_links.h"
#include "connectivity_module/qt_connectivity.h"

#include <gtest/gtest.h>

using namespace tarvo;
using namespace tarvo::host;

TEST(CommandLine, ArgumentsAfterTheProgramBecomeUtf8AndInvalidTextBecomesEmpty) {
    // Half a surrogate pair is not valid UTF-16 and has no UTF-8 form, while the whole pair below
    // has one.
    const QString loneHigh = QString(QChar(0xD800)) + "x";
    const QString loneLow(QChar(0xDC00));
    const QString pair = QString::fromUtf16(u"\U0001F600");
    const QStringList arguments{"tarvo_zazudiz", "--flag", "ترفو", loneHigh, loneLow, pair, ""};
    const QList<QByteArray> expected{"--flag", u"ترفو"_s.toUtf8(), "", "", pair.toUtf8(), ""};
    // Invalid texts stay in the list as empty entries, so positions hold: seven arguments, less
    // the program's name, give six.
    EXPECT_EQ(entryArguments(arguments), expected);
    EXPECT_TRUE(entryArguments({"tarvo_zazudiz"}).isEmpty());
    EXPECT_TRUE(entryArguments({}).isEmpty());
}

TEST(DesktopAppLinks, OnlyAbsoluteLinksAmongTheArgumentsCount) {
    const QList<QUrl> links =
        DesktopAppLinks::linksIn({"--verbose", "tarvo://shipments/42", "C:\\data\\x.xlsx", "https://x.example/t?a=1",
                                  "file:///tmp/a", "plain"});
    // The drive path is dropped although "C:" looks like a scheme, and so is the file link.
    EXPECT_EQ(links, (QList<QUrl>{QUrl("tarvo://shipments/42"), QUrl("https://x.example/t?a=1")}));
}

TEST(QtConnectivity, UnknownCountsAsOnlineAndDisconnectedAsNone) {
    using R = QNetworkInformation::Reachability;
    using M = QNetworkInformation::TransportMedium;
    struct Case {
        R reachability;
        M medium;
        QList<ConnectionKind> kinds;
        bool online;
    } cases[] = {
        {R::Disconnected, M::WiFi, {ConnectionKind::none}, false},
        {R::Unknown, M::Unknown, {ConnectionKind::unknown}, true},
        {R::Online, M::Ethernet, {ConnectionKind::ethernet}, true},
        {R::Online, M::WiFi, {ConnectionKind::wifi}, true},
        {R::Site, M::Cellular, {ConnectionKind::mobile}, true},
        {R::Local, M::Unknown, {ConnectionKind::other}, true},
    };
    // Disconnected wins over the medium, so WiFi there still gives none. Site and Local count as
    // online.
    for (const Case& c : cases) {
        EXPECT_EQ(connectionKindsFor(c.reachability, c.medium), c.kinds);
        EXPECT_EQ(isOnline(connectionKindsFor(c.reachability, c.medium)), c.online);
    }
}
