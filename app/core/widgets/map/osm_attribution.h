#pragma once

#include "framework/view/view.h"

namespace tarvo {

class GoogleMapsLogo;
class MapAttributionLabel;

// The credit over a map, matching the tiles the tile layer shows: the OpenStreetMap contributors at the
// bottom right, or, with a map-tile session, Google's mark at the bottom of the start side and the
// session's copyright at the end side. Each credit opens its terms in the browser. Only the credits
// take clicks; the rest of the map stays reachable.
class OsmAttribution : public View {
    Q_OBJECT
public:
    explicit OsmAttribution(QWidget* parent = nullptr);

    // "Map data ©" + year + " Google" when the session gives no copyright text.
    static QString googleCopyrightText(const QString& sessionCopyright, int year);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showCurrent();
    // Puts each credit in its corner and lets clicks elsewhere reach the map below.
    void placeCredits();

    MapAttributionLabel* openStreetMapCredit_;
    GoogleMapsLogo* googleLogo_;
    MapAttributionLabel* googleCredit_;
};

}  // namespace tarvo
