#pragma once

#include <QtCore/QString>
#include <optional>

namespace tarvo {

// A release number: major.minor.patch and a build (0 when none is known), ordered in that sequence.
struct AppReleaseVersion {
    int major = 0;
    int minor = 0;
    int patch = 0;
    int build = 0;

    // Accepts "v1.2.3", "1.2.3-beta", "1.2.3+7" and "1.2.3-beta+7". The build is `buildValue` when that
    // reads as a non-negative integer, else the build after "+" in the text, else 0. Nothing for any other
    // shape ("1.2", "1.2.3.4", "").
    static std::optional<AppReleaseVersion> tryParse(const QString& text, const std::optional<QString>& buildValue = {});
    // Exactly three dot-separated runs of digits, once trimmed: no "v" and no "+" part.
    static bool isCanonical(const QString& text);

    int compareTo(const AppReleaseVersion& other) const;
    bool isNewerThan(const AppReleaseVersion& other) const { return compareTo(other) > 0; }

    // "1.2.50+95".
    QString toString() const;

    friend bool operator==(const AppReleaseVersion&, const AppReleaseVersion&) = default;
};

// A non-negative integer written in decimal digits (blanks around it allowed); nothing otherwise.
std::optional<int> readBuildNumber(const QString& text);

}  // namespace tarvo
