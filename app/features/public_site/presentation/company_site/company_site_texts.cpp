/*
 * Builds the company site's texts that contain a name or a number, most of them in an Arabic and
 * an English form chosen by trText at the call. The results are plain strings that do not follow a
 * later language switch, so callers ask again when they rebuild.
 */
#include "features/public_site/presentation/company_site/company_site_texts.h"

#include "core/localization/app_localization_context.h"

namespace tarvo {

QString siteServicesTitle(const QString& name) {
    return trText(u"خدمات "_s + name, name + u" services"_s);
}

QString siteCoverageSubtitle(qsizetype zones) {
    const QString n = QString::number(zones);
    return trText(u"بنوصل لـ "_s + n + u" منطقة."_s, u"We deliver to "_s + n + u" areas."_s);
}

QString siteMoreZones(qsizetype more) {
    const QString m = QString::number(more);
    return trText(u"اعرض "_s + m + u" منطقة كمان"_s, u"Show "_s + m + u" more"_s);
}

QString siteAboutTitle(const QString& name) { return trText(u"ليه "_s + name + u"؟"_s, u"Why "_s + name + u"?"_s); }

QString siteJoinTitle(const QString& name) {
    return trText(u"عندك متجر؟ اشحن مع "_s + name, u"Have a store? Ship with "_s + name);
}

QString siteCopyright(int year, const QString& name) { return u"© "_s + QString::number(year) + u" "_s + name; }

QString siteDisplayName(const QString& appName, const QString& brandName) {
    // A name of blanks counts as missing: "  " and " Brand " give "Brand".
    const QString name = appName.trimmed();
    return name.isEmpty() ? brandName.trimmed() : name;
}

}  // namespace tarvo
