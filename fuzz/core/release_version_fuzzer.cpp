// A release number and its build as text ("version" or "version\nbuild"): what reads as a version prints
// as one that reads back the same.
#include "core/models/app_release_version.h"
#include "fuzz_check.h"

using namespace tarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype newline = input.indexOf(u'\n');
    const QString text = newline < 0 ? input : input.left(newline);
    const std::optional<QString> build = newline < 0 ? std::nullopt : std::optional(input.mid(newline + 1));

    if (const std::optional<AppReleaseVersion> version = AppReleaseVersion::tryParse(text, build)) {
        const QString printed = version->toString();
        const std::optional<AppReleaseVersion> again = AppReleaseVersion::tryParse(printed);
        fuzz::require(again == version, "a printed version reads back as itself");
    }
    AppReleaseVersion::isCanonical(text);
    if (const std::optional<int> number = readBuildNumber(text))
        fuzz::require(*number >= 0 && readBuildNumber(QString::number(*number)) == number,
                      "a build number is not negative and reads back");
    return 0;
}
