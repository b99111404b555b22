#pragma once

#include "features/courier/data/models/courier_day_stats.h"
#include "framework/view/view.h"

#include <QtCore/QList>
#include <functional>

class QBoxLayout;

namespace tarvo {

class CourierChip;

// What the day summary shows and what its controls do.
struct CourierDayHeroInputs {
    CourierDayStats stats;
    bool online = false;
    bool busy = false;  // a shipment change runs: the online chip waits
    QString alertText;
    std::function<void(bool online)> onToggleOnline;
    std::function<void()> onStartRoute;  // none while there is no shipment
    std::function<void()> onSupport;
};

// The summary at the top of the courier's day: the online chip, six figures (the report's show a dash
// while it is missing), the report's state, the priority alert, the start-route and support buttons
// and the day's commission. From 700 wide the six tiles share one row, below two to a row; from 360
// wide the buttons stand side by side, below one above the other.
class CourierDayHero : public View {
    Q_OBJECT
public:
    static constexpr int oneRowFrom = 700;
    static constexpr int sideBySideFrom = 360;

    explicit CourierDayHero(CourierDayHeroInputs inputs, QWidget* parent = nullptr);

    // The tile width for a given room.
    static int tileWidthFor(int width);
    int tileWidth() const { return tileWidth_; }
    bool buttonsSideBySide() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void arrange(int width);

    CourierDayHeroInputs inputs_;
    CourierChip* chip_;
    QList<QWidget*> tiles_;
    QBoxLayout* buttons_;
    int tileWidth_ = 0;
};

}  // namespace tarvo
