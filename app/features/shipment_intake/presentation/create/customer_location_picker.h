#pragma once

#include "core/widgets/map/map_coordinates.h"
#include "framework/view/view.h"

#include <QtCore/QList>
#include <chrono>
#include <optional>
#include <qcoro/qcorotask.h>

namespace tarvo {

class AppButton;
class AppIconButton;
class ImageFetcher;
class TapPinMap;

struct CustomerLocationPickerSetup {
    std::optional<GeoPoint> initialPoint;  // the form's point, if it has one
    GeoPoint fallbackCentre;               // where the pin starts without one: the country's capital
    int mapHeight = 360;
    std::chrono::milliseconds fixLimit = std::chrono::seconds(10);
    ImageFetcher* tiles = nullptr;  // the default fetcher when none
};

// The body of the dialog that pins the consignee's delivery point: a map on which a tap moves the pin,
// and "my location", which asks the device for one position and moves pin and camera there. Confirm
// closes the dialog with the pin's point; Cancel and the close button with nothing.
class CustomerLocationPicker : public View {
    Q_OBJECT
public:
    static constexpr int startZoom = 13;
    static constexpr int locatedZoom = 15;

    explicit CustomerLocationPicker(CustomerLocationPickerSetup setup, QWidget* parent = nullptr);

    QList<QWidget*> actions() const;
    TapPinMap* map() const { return map_; }
    bool isLocating() const { return locating_; }

    // Asks the device for its position; a second ask while one runs is refused. The pin stays where it
    // was on every failure, which a snackbar names.
    QCoro::Task<> goToCurrentLocation();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setLocating(bool locating);
    void placeFloatingButton();

    std::chrono::milliseconds fixLimit_;
    bool locating_ = false;
    TapPinMap* map_;
    AppIconButton* locate_;
    AppIconButton* floatingLocate_;
    AppButton* cancel_;
    AppButton* confirm_;
};

// Opens the picker over `context`; the confirmed point, nothing when it was dismissed.
QCoro::Task<std::optional<GeoPoint>> showCustomerLocationPicker(QWidget* context, CustomerLocationPickerSetup setup);

}  // namespace tarvo
