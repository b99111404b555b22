#pragma once

#include "features/sacks/data/models/sack.h"
#include "framework/view/view.h"

class QLabel;

namespace tarvo {

class HandoverPhoto;
class ImageFetcher;

// One handover of a sack: the kind, its photo (a press opens it large), when, the courier, the
// receiver and, with both coordinates, a link to the place on a map.
class HandoverTile : public View {
    Q_OBJECT
public:
    static constexpr int tileWidth = 240;

    HandoverTile(SackHandover handover, ImageFetcher& fetcher, QWidget* parent = nullptr);

    HandoverPhoto* photo() const { return photo_; }
    // "Delivery" or "Pickup" in the current language.
    QString kindWord() const;

protected:
    void retranslateUi() override;

private:
    void openPhoto();

    SackHandover handover_;
    HandoverPhoto* photo_;
    QLabel* kind_;
    QLabel* caption_;
    QLabel* courier_;
    QLabel* recipient_;
};

}  // namespace tarvo
