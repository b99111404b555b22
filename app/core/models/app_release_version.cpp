/*
 * Reads release texts by cutting them into pieces: the part before "+" loses what follows its
 * first dash and must then match three numbers, and the build is read apart from it. What stood
 * after the dash is not kept, so "1.2.3-beta" and "1.2.3" compare as equal. A core that does not
 * fit gives nothing, while an unreadable build alone falls back to 0.
 */
#include "core/models/app_release_version.h"

#include <QtCore/QRegularExpression>
#include <tuple>

namespace tarvo {

namespace {

const QRegularExpression& coreShape() {
    static const QRegularExpression shape(QRegularExpression::anchoredPattern(u"v?([0-9]+)\\.([0-9]+)\\.([0-9]+)"_s));
    return shape;
}

const QRegularExpression& canonicalShape() {
    static const QRegularExpression shape(QRegularExpression::anchoredPattern(u"[0-9]+\\.[0-9]+\\.[0-9]+"_s));
    return shape;
}

QString beforeFirstDash(const QString& text) { return text.section(u'-', 0, 0); }

}  // namespace

std::optional<int> readBuildNumber(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    for (const QChar c : trimmed) {
        if (c < u'0' || c > u'9') return std::nullopt;
    }
    bool ok = false;
    // Digits alone can still exceed an int: "2147483648" gives nothing.
    const int value = trimmed.toInt(&ok);
    if (!ok) return std::nullopt;
    return value;
}

std::optional<AppReleaseVersion> AppReleaseVersion::tryParse(const QString& text,
                                                             const std::optional<QString>& buildValue) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    const qsizetype plus = trimmed.indexOf(u'+');
    const QString core = beforeFirstDash(plus < 0 ? trimmed : trimmed.left(plus));
    const auto match = coreShape().match(core);
    if (!match.hasMatch()) return std::nullopt;
    AppReleaseVersion version;
    bool ok = true;
    int* const parts[] = {&version.major, &version.minor, &version.patch};
    for (int i = 0; i < 3 && ok; ++i) *parts[i] = match.captured(i + 1).toInt(&ok);
    if (!ok) return std::nullopt;  // a run too long for an integer
    std::optional<int> build = buildValue ? readBuildNumber(*buildValue) : std::nullopt;
    // Reached only when no given value could be read; a given "0" does read, so it wins over "+7"
    // in the text.
    if (!build && plus >= 0) build = readBuildNumber(beforeFirstDash(trimmed.mid(plus + 1)));
    version.build = build.value_or(0);
    return version;
}

bool AppReleaseVersion::isCanonical(const QString& text) {
    return canonicalShape().match(text.trimmed()).hasMatch();
}

int AppReleaseVersion::compareTo(const AppReleaseVersion& other) const {
    // Tuples compare from the left, as numbers: 1.10.0 is newer than 1.9.9, and the build decides
    // only between otherwise equal releases.
    const auto mine = std::tie(major, minor, patch, build);
    const auto theirs = std::tie(other.major, other.minor, other.patch, other.build);
    if (mine == theirs) return 0;
    return mine < theirs ? -1 : 1;
}

QString AppReleaseVersion::toString() const {
    return u"%1.%2.%3+%4"_s.arg(major).arg(minor).arg(patch).arg(build);
}

}  // namespace tarvo
