#include "core/widgets/map/osm_attribution.h"

#include "core/config/open_street_map_site.h"
#include "core/services/google_map_tiles.h"
#include "core/theme/app_space.h"
#include "core/widgets/brand/google_maps_logo.h"
#include "core/widgets/map/map_attribution_label.h"
#include "framework/platform/platform_registrar.h"
#include "framework/view/text_binding.h"

#include <QtCore/QDate>
#include <QtCore/QUrl>
#include <QtGui/QRegion>
#include <QtCore/QEvent>

namespace tarvo {

namespace {
constexpr int edgeMargin = AppSpace::s4;

void openInBrowser(const QString& address) { platformRegistrar().linkOpener().openUrl(QUrl(address)); }
}  // namespace

OsmAttribution::OsmAttribution(QWidget* parent)
    : View(parent),
      openStreetMapCredit_(new MapAttributionLabel(this)),
      googleLogo_(new GoogleMapsLogo(this)),
      googleCredit_(new MapAttributionLabel(this)) {
    setObjectName(u"osm_attribution"_s);
    openStreetMapCredit_->setObjectName(u"osm_attribution_openstreetmap"_s);
    // The credit the data's licence asks for, in its own words in either language.
    bindText(openStreetMapCredit_, [] { return u"OpenStreetMap contributors"_s; });
    googleLogo_->setObjectName(u"osm_attribution_google_logo"_s);
    googleCredit_->setObjectName(u"osm_attribution_google_copyright"_s);

    connect(openStreetMapCredit_, &QAbstractButton::clicked, this,
            [] { openInBrowser(OpenStreetMapSite::webBaseUrl() + u"/copyright"_s); });
    connect(googleCredit_, &QAbstractButton::clicked, this,
            [] { openInBrowser(GoogleMapsTermsSite::baseUrl() + u"/intl/ar_EG/help/terms_maps/"_s); });

    connect(&GoogleMapTiles::instance(), &GoogleMapTiles::currentChanged, this, &OsmAttribution::showCurrent);
    showCurrent();
}

QString OsmAttribution::googleCopyrightText(const QString& sessionCopyright, int year) {
    const QString trimmed = sessionCopyright.trimmed();
    if (!trimmed.isEmpty()) return trimmed;
    return u"Map data ©"_s + QString::number(year) + u" Google"_s;
}

void OsmAttribution::showCurrent() {
    const std::optional<GoogleTileSession>& session = GoogleMapTiles::current();
    openStreetMapCredit_->setVisible(!session);
    googleLogo_->setVisible(session.has_value());
    googleCredit_->setVisible(session.has_value());
    if (session) {
        const QString copyright = googleCopyrightText(session->copyright(), QDate::currentDate().year());
        googleCredit_->setText(copyright);
        googleCredit_->setAccessibleName(copyright);
    }
    placeCredits();
}

void OsmAttribution::resizeEvent(QResizeEvent* event) {
    View::resizeEvent(event);
    placeCredits();
}

void OsmAttribution::changeEvent(QEvent* event) {
    View::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange) placeCredits();
}

void OsmAttribution::placeCredits() {
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    // A hidden credit is placed when it is shown: measuring it costs a frame of the live map its fonts.
    const auto atBottom = [this](QWidget* credit, bool onRight) {
        if (credit->isHidden()) return;
        const QSize size = credit->sizeHint();
        const int x = onRight ? width() - edgeMargin - size.width() : edgeMargin;
        credit->setGeometry(x, height() - edgeMargin - size.height(), size.width(), size.height());
    };
    // The standard credit keeps the bottom right corner in either reading direction.
    atBottom(openStreetMapCredit_, true);
    atBottom(googleLogo_, rightToLeft);
    atBottom(googleCredit_, !rightToLeft);

    // An empty mask would mean no mask at all; a one-pixel corner keeps the overlay out of the way.
    const QRegion credits = childrenRegion();
    setMask(credits.isEmpty() ? QRegion(0, 0, 1, 1) : credits);
}

}  // namespace tarvo
