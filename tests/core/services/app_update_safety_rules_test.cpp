/*
 * Pins the two gates an update passes before it may start: isAllowedUpdateAddress judges where it
 * comes from, and packageMatchesSha256 compares the bytes read from a device with an expected
 * SHA-256 digest. isSha256Digest is tested on its own for the form of a digest.
 */
#include "core/services/update_address_rule.h"
#include "core/services/update_package_digest.h"

#include <QtCore/QBuffer>
#include <QtCore/QCryptographicHash>
#include <QtCore/QString>
#include <gtest/gtest.h>

namespace tarvo {
namespace {

TEST(AppUpdateAddressRule, AllowsHttpsAndLoopbackHttpOnly) {
    struct Case {
        const char* address;
        bool allowed;
    };
    const Case cases[] = {
        {"https://releases.example.com/tarvo/setup.exe", true},
        {" https://releases.example.com/manifest.json ", true},
        {"HTTPS://releases.example.com/a.zip", true},
        {"http://127.0.0.1:8080/manifest.json", true},
        {"http://localhost/manifest.json", true},
        {"http://[::1]:9000/a.zip", true},
        {"http://releases.example.com/setup.exe", false},
        {"http://127.0.0.1.example.com/setup.exe", false},
        {"http://10.0.0.5/setup.exe", false},
        {"ftp://releases.example.com/setup.exe", false},
        {"file:///C:/setup.exe", false},
        {"https:///setup.exe", false},
        {"releases.example.com/setup.exe", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isAllowedUpdateAddress(QString::fromUtf8(c.address)), c.allowed) << c.address;
}

TEST(AppUpdatePackageDigest, StartsAPackageOnlyWhenItsWellFormedDigestMatches) {
    const QByteArray package = "the package bytes";
    const QString digest = QString::fromLatin1(QCryptographicHash::hash(package, QCryptographicHash::Sha256).toHex());
    const QString otherDigest = QString::fromLatin1(QCryptographicHash::hash("other", QCryptographicHash::Sha256).toHex());
    struct Case {
        const char* what;
        std::optional<QString> expected;
        bool starts;
    };
    // Except for the matching digest, in either letter case and with blanks around it, everything
    // is refused, including an absent digest. The non-hex case swaps the first digit for "g" and
    // so keeps 64 characters, which leaves the character itself as the only reason to refuse.
    const Case cases[] = {
        {"matching digest", digest, true},
        {"upper-case digest with blanks", u"  "_s + digest.toUpper() + u"\n"_s, true},
        {"no digest", std::nullopt, false},
        {"empty digest", u""_s, false},
        {"another package's digest", otherDigest, false},
        {"digest one digit short", digest.left(63), false},
        {"digest one digit long", digest + u"0"_s, false},
        {"non-hex digit", u"g"_s + digest.mid(1), false},
        {"prefixed digest", u"sha256:"_s + digest, false},
    };
    for (const Case& c : cases) {
        // QBuffer works on a byte array it does not own, so the copy is declared first and
        // outlives it. A new buffer for each case also starts reading at the first byte.
        QByteArray bytes = package;
        QBuffer device(&bytes);
        ASSERT_TRUE(device.open(QIODevice::ReadOnly));
        EXPECT_EQ(packageMatchesSha256(device, c.expected), c.starts) << c.what;
    }
}

TEST(AppUpdatePackageDigest, AnUnreadablePackageNeverStarts) {
    const QByteArray package = "bytes";
    const QString digest = QString::fromLatin1(QCryptographicHash::hash(package, QCryptographicHash::Sha256).toHex());
    QByteArray bytes = package;
    // The buffer is never opened. The digest is the right one for its bytes, so only the failed
    // read can make the answer false.
    QBuffer closed(&bytes);
    EXPECT_FALSE(packageMatchesSha256(closed, digest));
}

TEST(AppUpdatePackageDigest, RecognisesDigestsOfSixtyFourHexDigits) {
    EXPECT_TRUE(isSha256Digest(QString(64, u'a')));
    EXPECT_TRUE(isSha256Digest(QString(64, u'F')));
    EXPECT_FALSE(isSha256Digest(QString(64, u'x')));
    EXPECT_FALSE(isSha256Digest(QString(40, u'a')));
}

}  // namespace
}  // namespace tarvo
