#pragma once

#include "framework/state/consumer_view.h"

#include <QtCore/QString>

namespace tarvo {

class ImageFetcher;
struct Sack;

// The photos couriers took of a sack when they picked it up and when they handed it over, with time,
// courier, receiver and place; loading, failure (with a retry) and no photos yet have their own views,
// and the refresh button reads the sack again. Given the id of the shipment record that is the sack.
class SackPhotosCard : public ConsumerView {
    Q_OBJECT
public:
    explicit SackPhotosCard(QString sackId, QWidget* parent = nullptr);
    // Photos come through `fetcher` (tests load them from a loopback server).
    SackPhotosCard(QString sackId, ImageFetcher& fetcher, QWidget* parent = nullptr);

private:
    void showTiles(const Sack& sack);

    QString sackId_;
    ImageFetcher& fetcher_;
    QWidget* tiles_;
};

}  // namespace tarvo
