#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <optional>

class QWidget;

namespace tarvo {

struct CompanySiteService;
struct PublicCompanySite;

// The building blocks of a company's public site page. Each is built for the language in force; the
// view builds them again on a language switch.

// Widths in logical pixels at which the page changes its arrangement.
inline constexpr int siteNarrowWidth = 640;   // below: narrow
inline constexpr int siteWideWidth = 960;     // from: wide
inline constexpr int siteLinksWidth = 900;    // from: the top bar's section links
inline constexpr int siteContentMaxWidth = 1120;

// The child centred at most 1120 wide, 24 px of side space from 640 px of window, else 16.
QWidget* siteConstrained(QWidget* child, int windowWidth);
// A card with a title, an optional subtitle and the child.
QWidget* siteSection(const QString& key, const QString& title, const std::optional<QString>& subtitle, QWidget* child);

// What the hero offers; an absent action shows no button.
struct SiteHeroActions {
    std::function<void()> track;
    std::function<void()> estimate;
    std::function<void()> join;
};
// White on a primary colour that counts as dark ((L + 0.05)² at most 0.15), else black at 87 %.
quint32 siteHeroTextColor(quint32 primary);
QWidget* siteHero(const PublicCompanySite& site, const QString& displayName, const SiteHeroActions& actions,
                  int windowWidth);

// The icon of the service card at that position: eight icons in turn.
QString siteServiceIcon(qsizetype index);
QWidget* siteServicesSection(const QList<CompanySiteService>& services, const QString& displayName, int columns);
QWidget* siteAboutSection(const QString& displayName, const std::optional<QString>& about, const QStringList& highlights);
QWidget* siteJoinBanner(const QString& displayName, std::function<void()> join);
// "© year name", the two legal links (each replaces the location) and the platform line.
QWidget* siteFooter(const QString& displayName, int year, const std::function<void(const QString&)>& navigate,
                    int windowWidth);
// The page-shaped placeholder while the site loads.
QWidget* siteLoading();

}  // namespace tarvo
