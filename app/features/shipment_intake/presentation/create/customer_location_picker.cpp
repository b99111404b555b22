/*
 * Lets the user choose a delivery point on a map inside a dialog, by tapping or by asking the
 * device where it is. The map holds the chosen point: Confirm reads its pin at the moment of the
 * press, and a position from the device is written to the same pin. Two buttons start the same
 * locating coroutine, one above the map and one floating on it, and share the locating_ flag so
 * that one request runs at a time. The coroutine can outlive the dialog, so it checks that the
 * view still exists before touching it again.
 */
#include "features/shipment_intake/presentation/create/customer_location_picker.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_dialog_size.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/map/tap_pin_map.h"
#include "framework/async/launch.h"
#include "framework/platform/platform_registrar.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>

namespace tarvo {

namespace {

constexpr int pickerFloatingIcon = 18;  // the small button over the map

QIcon pickerLocateIcon() { return materialIcon(u"my_location"_s, [] { return AppColors::textSubOn(); }); }

}  // namespace

CustomerLocationPicker::CustomerLocationPicker(CustomerLocationPickerSetup setup, QWidget* parent)
    : View(parent),
      fixLimit_(setup.fixLimit),
      map_(new TapPinMap(setup.initialPoint.value_or(setup.fallbackCentre), startZoom, setup.tiles)),
      locate_(withKey(new AppIconButton(pickerLocateIcon(), {},
                                        [this] { launch(goToCurrentLocation(), "Locating the device"); }),
                      u"location-picker-locate"_s)),
      floatingLocate_(withKey(new AppIconButton(
                                  pickerLocateIcon(), {},
                                  [this] { launch(goToCurrentLocation(), "Locating the device"); }, pickerFloatingIcon),
                              u"location-picker-locate-floating"_s)),
      cancel_(bindText(withKey(new AppButton({}, [this] { AppDialog::dismissHolding(this); },
                                             AppButtonVariant::secondary),
                               u"location-picker-cancel"_s),
                       u"إلغاء"_s, u"Cancel"_s)),
      confirm_(bindText(withKey(new AppButton({}, [this] { AppDialog::closeWith(this, map_->pin()); },
                                              AppButtonVariant::primary),
                                u"location-picker-confirm"_s),
                        u"تأكيد الموقع"_s, u"Confirm Location"_s)) {
    setObjectName(u"location-picker"_s);
    map_->setMinimumHeight(setup.mapHeight);
    // The floating button is a child of the map but in no layout, so nothing positions it except
    // placeFloatingButton(), which the event filter installed below triggers.
    floatingLocate_->setParent(map_);
    map_->installEventFilter(this);
    bindToolTip(locate_, u"موقعي الحالي"_s, u"Current Location"_s);
    bindToolTip(floatingLocate_, u"موقعي الحالي"_s, u"Current Location"_s);
    // Set before cancel_'s size hint is read below, so the doubled width given to confirm_ takes
    // the icon into account.
    cancel_->setIcon(glyphIcon(AppGlyph::close));
    confirm_->setIcon(glyphIcon(AppGlyph::checkCircle));
    // Confirm is the wider of the two, as the likelier choice.
    confirm_->setMinimumWidth(2 * cancel_->sizeHint().width());
    Column{Row{Stretch{}, locate_}, Flex{1, map_}}.spacing(AppSpace::s8).attachTo(this);
}

// The two buttons are not part of this view's own layout. They have no parent until the dialog
// that receives this list places them.
QList<QWidget*> CustomerLocationPicker::actions() const { return {cancel_, confirm_}; }

// Watches the map, not the picker, because the button's place depends on the map's size. Qt sends
// a resize event after the new geometry is set, so width() and height() are already current. The
// event is passed on and the map still handles it.
bool CustomerLocationPicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == map_ && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutDirectionChange))
        placeFloatingButton();
    return View::eventFilter(watched, event);
}

void CustomerLocationPicker::placeFloatingButton() {
    // At the end side of the reading direction, though the map itself is never mirrored.
    const QSize size = floatingLocate_->sizeHint();
    floatingLocate_->resize(size);
    const int y = map_->height() - AppSpace::s16 - size.height();
    // On a map 600 wide and 360 high, with a 34 by 34 button and a margin of 16, y is 310 and x is
    // 550, or 16 when reading right to left. The direction asked is the picker's own, not the
    // map's.
    const int x = layoutDirection() == Qt::RightToLeft ? AppSpace::s16 : map_->width() - AppSpace::s16 - size.width();
    floatingLocate_->move(x, y);
    floatingLocate_->raise();
}

void CustomerLocationPicker::setLocating(bool locating) {
    locating_ = locating;
    locate_->setLoading(locating);
    floatingLocate_->setLoading(locating);
}

// Goes through service, permission and position in turn, and the first step that fails sets the
// text for the snackbar. locating_ is set before the first co_await, so a second press finds it
// set and returns. Success, failure and exception all meet after the try block, where the spinners
// are stopped in one place.
QCoro::Task<> CustomerLocationPicker::goToCurrentLocation() {
    if (locating_) co_return;
    QPointer self(this);
    setLocating(true);
    // Copied out of the member because the view may be destroyed during an await; from here to the
    // check of `self` only locals are used.
    const std::chrono::milliseconds limit = fixLimit_;
    const QString couldNotLocate = trText(u"مقدرناش نحدد موقعك دلوقتي"_s, u"Could not get your current location"_s);
    QString failure;
    std::optional<GeoPosition> fix;
    try {
        LocationPlugin& location = platformRegistrar().location();
        if (!co_await location.isServiceEnabled()) {
            failure = trText(u"خدمة الموقع غير مفعلة على الجهاز"_s, u"Location services are disabled on this device"_s);
        } else {
            LocationPermission permission = co_await location.checkPermission();
            // A plain denial may still be turned into a grant by asking, so it is asked once.
            // deniedForever skips the request, and the test below catches it along with a refusal
            // just given.
            if (permission == LocationPermission::denied) permission = co_await location.requestPermission();
            if (permission == LocationPermission::denied || permission == LocationPermission::deniedForever) {
                failure = trText(u"التطبيق مش مسموح له يوصل للموقع"_s, u"Location permission was denied"_s);
            } else {
                fix = co_await location.currentPosition(limit);
                if (!fix) failure = couldNotLocate;
            }
        }
    } catch (...) {
        // Falls through instead of returning, so an exception from the plugin also stops the
        // spinners and shows a message.
        fix.reset();
        failure = couldNotLocate;
    }
    if (!self) co_return;  // the dialog was closed meanwhile
    setLocating(false);
    if (!fix) {
        AppSnackbars::error(this, failure);
        co_return;
    }
    const GeoPoint point{fix->latitude, fix->longitude};
    // Pin and camera move together, or the new pin could lie outside the visible part. Zoom 15 is
    // closer than the 13 the map opens with.
    map_->setPin(point);
    map_->setCamera(point, locatedZoom);
}

QCoro::Task<std::optional<GeoPoint>> showCustomerLocationPicker(QWidget* context, CustomerLocationPickerSetup setup) {
    auto* content = new CustomerLocationPicker(std::move(setup));
    AppDialogParts parts;
    parts.title = trText(u"اختيار موقع العميل"_s, u"Select Customer Location"_s);
    parts.subtitle = trText(u"اضغط على الخريطة لتحديد نقطة التسليم."_s, u"Tap on the map to pin the delivery point."_s);
    parts.content = content;
    parts.actions = content->actions();
    parts.size = AppDialogSize::lg;
    parts.scrollable = false;
    parts.headerIcon = materialIcon(u"location_on"_s, [] { return AppColors::textSubOn(); });
    // The type given to run() has to match what Confirm hands to closeWith(), which is the map's
    // pin. A dismissal gives an empty optional.
    return AppDialog::run<GeoPoint>(context, std::move(parts));
}

}  // namespace tarvo
