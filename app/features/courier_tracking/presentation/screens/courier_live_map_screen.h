#pragma once

#include "features/courier_tracking/data/models/courier_live_location.h"
#include "features/courier_tracking/presentation/widgets/courier_map_rules.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QList>
#include <functional>

class QBoxLayout;
class QComboBox;
class QLabel;
class QLineEdit;

namespace tarvo {

class AppButton;
class CourierMapView;
class ImageFetcher;
class RebuiltRegion;

// "/admin/courier-map": the company's couriers on a map beside a panel with the counts, a search, the
// region and status filters and the list of the couriers they let through; a courier's tile or marker
// opens its details. One snapshot per load: the page changes only when it is refreshed or reopened.
// From 980 pixels the panel stands at the start beside the map, below that under it.
class CourierLiveMapScreen : public ConsumerView {
    Q_OBJECT
public:
    static constexpr int splitWidth = 980;
    static constexpr int panelWidth = 380;
    static constexpr int stackedMapHeight = 360;
    static constexpr int stackedPanelHeight = 480;
    using Clock = std::function<LiveMoment()>;

    explicit CourierLiveMapScreen(Clock clock = {}, ImageFetcher* tiles = nullptr, QWidget* parent = nullptr);

    CourierMapView* map() const { return map_; }
    const CourierMapFilters& filters() const { return filters_; }
    bool isSplit() const { return split_; }

protected:
    void retranslateUi() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* buildPanel();
    void refresh();
    void rebuild();
    void fillRegions(const QStringList& regions);
    QWidget* tile(const CourierLiveLocation& courier, LiveMoment now);
    void focusOn(const CourierLiveLocation& courier);
    void centreMap();
    void showSheet(const CourierLiveLocation& courier);
    void applyWidth(int width);

    Clock clock_;
    QList<CourierLiveLocation> couriers_;
    QList<CourierLiveLocation> visible_;
    CourierMapFilters filters_;
    bool split_ = false;
    bool arranged_ = false;
    QWidget* content_ = nullptr;
    QBoxLayout* split_layout_ = nullptr;
    QWidget* panel_ = nullptr;
    CourierMapView* map_ = nullptr;
    QList<QLabel*> figures_;
    QLineEdit* search_ = nullptr;
    QComboBox* region_ = nullptr;
    QList<AppButton*> statuses_;
    RebuiltRegion* list_ = nullptr;
};

}  // namespace tarvo
