/*
 * Builds the parts of update file names from release metadata and recognises a package by its
 * leading bytes, working only on the values passed in.
 */
#include "core/services/update_package_files.h"

#include <QtCore/QUrl>

namespace tarvo {

namespace {
bool isSuffixCharacter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'.' ||
           u == u'_' || u == u'-';
}
}  // namespace

QString updateVersionSuffix(const std::optional<QString>& version, const std::optional<int>& build) {
    // An absent version and an empty one both become "latest"; version "1.2/3" with build 7 gives
    // "1.2_3_b7".
    QString suffix = version.value_or(QString()).isEmpty() ? u"latest"_s : *version;
    for (QChar& c : suffix)
        if (!isSuffixCharacter(c)) c = u'_';
    return suffix + u"_b"_s + QString::number(build.value_or(0));
}

QString updatePackageExtension(const QUrl& address, const std::optional<QString>& packageKind) {
    if (address.path().toLower().endsWith(u".zip"_s)) return u"zip"_s;
    // The comparison is case-sensitive, and an absent kind compares unequal, so it falls through
    // to "exe".
    if (packageKind == u"portable_zip"_s) return u"zip"_s;
    return u"exe"_s;
}

std::optional<UpdatePackageKind> updatePackageKindOf(const QByteArray& head) {
    if (head.startsWith("MZ")) return UpdatePackageKind::windowsProgram;
    if (head.startsWith("PK")) return UpdatePackageKind::zipArchive;
    return std::nullopt;
}

}  // namespace tarvo
