/*
 * Works out the column count and the localized lines of the apps page from plain values, keeping
 * no state. The language is read during each call, so a text must be made again after a language
 * switch.
 */
#include "features/public_site/presentation/apps/apps_texts.h"

#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"

#include <QtCore/QStringList>

namespace tarvo {

namespace {

constexpr int appsTwoColumnsFrom = 750;
constexpr int appsThreeColumnsFrom = 1200;
constexpr int appsFingerprintBytesShown = 4;

}  // namespace

int appsGridColumns(int windowWidth) {
    if (windowWidth >= appsThreeColumnsFrom) return 3;
    return windowWidth >= appsTwoColumnsFrom ? 2 : 1;
}

QString appsReleaseChip(const AppPlatformRelease& release) {
    return u"v"_s + release.version + trText(u" (بناء "_s, u" (Build "_s) + QString::number(release.buildNumber) + u')';
}

QString appsCopiedLinkMessage(const MobileAppInfo& app) {
    return trText(u"تم نسخ رابط تحميل "_s, u"Copied download link for "_s) + app.localizedName(AppLocaleRegistry::isEn());
}

QString appsCertificateLine(const QString& fingerprint) {
    QString hex;
    // Only hexadecimal digits are kept, so colons, spaces and letter case in the fingerprint make
    // no difference.
    for (const QChar c : fingerprint)
        if ((c >= u'0' && c <= u'9') || (c.toLower() >= u'a' && c.toLower() <= u'f')) hex.append(c.toUpper());
    QStringList pairs;
    // The i + 1 bound drops a lone last digit: "ab:cd:e" becomes ABCDE, gives the pairs AB and CD,
    // and is shown as "AB:CD:...".
    for (int i = 0; i + 1 < hex.size() && pairs.size() < appsFingerprintBytesShown; i += 2) pairs.append(hex.mid(i, 2));
    return trText(u"4. كل تطبيقات ترفو الرسمية موقعة بشهادة ترفو (SHA256: "_s,
                  u"4. Every official Tarvo package is digitally signed with our production certificate (SHA256: "_s) +
           (pairs.isEmpty() ? QString() : pairs.join(u':') + u':') + u"...)."_s;
}

}  // namespace tarvo
