/*
 * Builds the screen requests that page declarations hold, and derives a page's title, menu label,
 * stem and navigable location from its fields. `stem` and `location` split the same pattern on
 * slashes and share one test for parameters, so they agree on which segments are fixed.
 */
#include "core/router/app_page.h"

#include <QtCore/QUrl>

namespace tarvo {

namespace {

// A lone ":" has no name after the colon and counts as fixed text.
bool isParameterSegment(const QString& segment) { return segment.size() > 1 && segment.startsWith(u':'); }

QString encoded(const QString& value) { return QString::fromUtf8(QUrl::toPercentEncoding(value)); }

}  // namespace

ScreenRequest shell(const ScreenRegistration& screen, TitlePair title) {
    return {.screen = &screen, .frame = PageFrame::Shell, .title = RouteTitle{.fixed = std::move(title)}};
}

ScreenRequest shell(const ScreenRegistration& screen, const Provider<TitlePair>& title) {
    // Only the provider's address is kept, so it must outlive the request; `fixed` stays at its
    // default, which is what AppPage::title() returns for such a page.
    return {.screen = &screen, .frame = PageFrame::Shell, .title = RouteTitle{.live = &title}};
}

ScreenRequest bare(const ScreenRegistration& screen) { return {.screen = &screen, .frame = PageFrame::Bare}; }

TitlePair AppPage::title() const { return opens.title ? opens.title->fixed : TitlePair{}; }

TitlePair AppPage::menuLabel() const { return menu.value_or(title()); }

QString AppPage::stem() const {
    QStringList fixed;
    for (const QString& segment : path.split(u'/', Qt::SkipEmptyParts)) {
        // Stops instead of skipping, so fixed segments after the parameter are left out too:
        // "/a/:id/edit" gives "/a".
        if (isParameterSegment(segment)) break;
        fixed << segment;
    }
    return u'/' + fixed.join(u'/');
}

QString AppPage::location(const QStringList& values, const QueryItems& query) const {
    QStringList segments;
    qsizetype next = 0;
    for (const QString& segment : path.split(u'/', Qt::SkipEmptyParts)) {
        if (!isParameterSegment(segment)) {
            segments << segment;
            continue;
        }
        // Release builds drop this check; `value()` then yields an empty string for a missing
        // value. Surplus values are ignored.
        Q_ASSERT(next < values.size());
        segments << encoded(values.value(next++));
    }
    QString built = u'/' + segments.join(u'/');
    QStringList pairs;
    for (const auto& [key, value] : query) pairs << encoded(key) + u'=' + encoded(value);
    if (!pairs.isEmpty()) built += u'?' + pairs.join(u'&');
    return built;
}

}  // namespace tarvo
