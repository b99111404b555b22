/*
 * Stacks tiles, markers, pills, buttons, a message and the map credit in one view and turns mouse
 * input into camera moves or marker taps. Each camera change goes through setCamera, which limits
 * the zoom and hands the same camera to the tile and marker layers, so they stay aligned. Texts
 * and counts go through retranslateUi, which ends in place() because new text changes the sizes. A
 * press is held in pressedAt_ until release, and dragged_ tells whether it was a pan or a tap.
 */
#include "features/courier_tracking/presentation/widgets/courier_map_view.h"

#include "core/localization/app_localization_context.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/style_sheet_values.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/map/osm_attribution.h"
#include "core/widgets/map/tarvo_tile_layer.h"
#include "features/courier_tracking/presentation/widgets/courier_marker_layer.h"
#include "features/courier_tracking/presentation/widgets/kept_picture.h"
#include "framework/view/plain_label.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QLabel>
#include <algorithm>
#include <cmath>

namespace tarvo {

namespace {

// A press that has moved less than this, horizontal and vertical distance added, still counts as a
// tap.
constexpr qreal dragSlop = 6;
constexpr int edge = 12;

// The label has no parent yet; the constructor gives it one. The colour serves both the text and
// the border.
QLabel* pill(const QString& key, quint32 colour) {
    QLabel* label = plainLabel({}, key);
    label->setStyleSheet(u"QLabel { background: %2; color: %1; border: 1px solid %1; border-radius: %3;"
                         " padding: %4 %5; font-weight: bold; }"_s.arg(cssColor(colour), cssColor(AppPalette::white),
                                                                         cssPx(AppRadius::rLarge), cssPx(AppSpace::s4),
                                                                         cssPx(AppSpace::s10)));
    return label;
}

}  // namespace

// The pills stand in the order online, stale, visible, which the arrays in retranslateUi must
// follow. The button callbacks read actions_ when clicked and skip an empty function, since
// calling one would throw.
CourierMapView::CourierMapView(GeoPoint centre, int zoom, Actions actions, ImageFetcher* fetcher, QWidget* parent)
    : View(parent),
      actions_(std::move(actions)),
      tiles_(new TarvoTileLayer(this, fetcher)),
      markerLayer_(new CourierMarkerLayer(this)),
      credit_(new OsmAttribution(this)),
      pills_{pill(u"courier-map-pill-online"_s, AppPalette::emerald500),
             pill(u"courier-map-pill-stale"_s, AppPalette::amber500),
             pill(u"courier-map-pill-visible"_s, AppPalette::sky500)},
      // The map is light in both themes, so its buttons keep a dark icon.
      centreButton_(new AppIconButton(materialIcon(u"my_location"_s, [] { return AppPalette::slate800; }), {},
                                      [this] {
                                          if (actions_.centre) actions_.centre();
                                      },
                                      20, AppPalette::slate800)),
      refreshButton_(new AppIconButton(AppGlyph::refresh, {},
                                       [this] {
                                           if (actions_.refresh) actions_.refresh();
                                       },
                                       20, AppPalette::slate800)),
      emptyMessage_(plainLabel({}, u"courier-map-empty"_s)),
      centre_(centre),
      zoom_(std::clamp(zoom, minZoom, maxZoom)) {
    setObjectName(u"courier-map"_s);
    setLayoutDirection(Qt::LeftToRight);
    // It fills all of itself, so a frame of its markers never repaints the page under it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    for (QLabel* label : pills_) {
        label->setParent(this);
        // Added in the order of pills_, so one index reaches a pill and its kept picture.
        keptPills_ << new KeptPicture(label);
    }
    centreButton_->setParent(this);
    centreButton_->setObjectName(u"courier-map-center"_s);
    refreshButton_->setParent(this);
    refreshButton_->setObjectName(u"courier-map-refresh"_s);
    emptyMessage_->setParent(this);
    // Presses on the message reach the map beneath it, so it can still be dragged there.
    emptyMessage_->setAttribute(Qt::WA_TransparentForMouseEvents);
    emptyMessage_->setAlignment(Qt::AlignCenter);
    emptyMessage_->setWordWrap(true);
    emptyMessage_->setStyleSheet(u"QLabel { background: %1; border-radius: %2; padding: %3; }"_s.arg(
        cssColor(AppPalette::white), cssPx(AppRadius::rLarge), cssPx(AppSpace::s12)));
    emptyMessage_->hide();
    // The layers know no camera until this call.
    setCamera(centre_, zoom_);
    retranslateUi();
}

void CourierMapView::retranslateUi() {
    const QString texts[] = {trText(u"أونلاين"_s, u"Online"_s), trText(u"متأخر"_s, u"Stale"_s),
                             trText(u"ظاهر على الخريطة"_s, u"Visible on Map"_s)};
    const int counts[] = {online_, stale_, visible_};
    const QString marks[] = {u"●"_s, u"◷"_s, u"◉"_s};
    for (int i = 0; i < 3; ++i) {
        const QString text = u"%1 %2 %3"_s.arg(marks[i]).arg(counts[i]).arg(texts[i]);
        // The kept picture is dropped only when the text differs; otherwise the next paint can
        // reuse it.
        if (text != pills_[i]->text()) {
            pills_[i]->setText(text);
            keptPills_[i]->invalidate();
        }
        pills_[i]->adjustSize();
    }
    centreButton_->setToolTip(trText(u"توسيط الخريطة"_s, u"Center Map"_s));
    // The buttons carry only an icon, so the tooltip also serves as the name for screen readers.
    centreButton_->setAccessibleName(centreButton_->toolTip());
    refreshButton_->setToolTip(trText(u"تحديث البيانات"_s, u"Refresh Data"_s));
    refreshButton_->setAccessibleName(refreshButton_->toolTip());
    emptyMessage_->setText(trText(u"الخريطة جاهزة. ستظهر مواقع المناديب هنا فور تفعيل الاتصال."_s,
                                  u"Map ready. Active couriers will appear here as soon as they go online."_s));
    place();
}

void CourierMapView::setCamera(GeoPoint centre, int zoom) {
    centre_ = centre;
    // A zoom of 25 becomes 19 and one of 0 becomes 2, so callers may pass a step beyond the range.
    zoom_ = std::clamp(zoom, minZoom, maxZoom);
    tiles_->setView(centre_.latitude, centre_.longitude, zoom_);
    markerLayer_->setCamera(centre_, zoom_);
}

void CourierMapView::setMarkers(QList<CourierMarker> markers) {
    if (markers == markers_) return;
    markers_ = std::move(markers);
    markerLayer_->setMarkers(markers_);
}

void CourierMapView::setCounts(int online, int stale, int visible) {
    online_ = online;
    stale_ = stale;
    visible_ = visible;
    // The counts are part of the pill texts, so these are built again and the pills laid out anew.
    retranslateUi();
}

void CourierMapView::setEmptyMessageShown(bool shown) {
    emptyMessage_->setVisible(shown);
    place();
}

QPointF CourierMapView::badgeCentre(const CourierMarker& marker) const {
    return courier_marker::badgeCentre(centre_, zoom_, size(), marker.point);
}

std::optional<int> CourierMapView::markerAt(const QPointF& pixel) const {
    // Runs from the last marker down, so when markers 2 and 5 share the pixel, 5 is returned. The
    // index is signed, so an empty list ends the loop at once.
    for (qsizetype i = markers_.size() - 1; i >= 0; --i)
        if (courier_marker::hitBox(badgeCentre(markers_[i])).contains(pixel)) return int(i);
    return std::nullopt;
}

void CourierMapView::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), QColor::fromRgba(AppPalette::mapLoadingGrey));
    // The children paint after this: a pill's picture is made here, never while the pill paints.
    for (KeptPicture* pill : keptPills_) pill->prepare();
}

void CourierMapView::resizeEvent(QResizeEvent* event) {
    View::resizeEvent(event);
    place();
}

void CourierMapView::place() {
    tiles_->setGeometry(rect());
    markerLayer_->setGeometry(rect());
    credit_->setGeometry(rect());
    int x = edge;
    for (QLabel* label : pills_) {
        label->move(x, edge);
        // Each pill starts 8 pixels after the one before: widths of 80 and 70 put the three at 12,
        // 100 and 178.
        x += label->width() + 8;
        label->raise();
    }
    const QSize button = refreshButton_->sizeHint();
    // Both buttons are placed by the refresh button's size. With 40 by 40 buttons in an 800 by 600
    // view, refresh lands at (748, 532) and centre at (700, 532).
    refreshButton_->move(width() - edge - button.width(), height() - edge - button.height() - 16);
    centreButton_->move(refreshButton_->x() - 8 - button.width(), refreshButton_->y());
    const int messageWidth = std::min(width() - 2 * edge, 360);
    // A view narrower than 24 pixels would give a negative width, hence the floor of 1. The width
    // is fixed before adjustSize so that the height follows the wrapped text.
    emptyMessage_->setFixedWidth(std::max(messageWidth, 1));
    emptyMessage_->adjustSize();
    emptyMessage_->move((width() - emptyMessage_->width()) / 2, (height() - emptyMessage_->height()) / 2);
    // Each raise puts its widget above all siblings, so this order is the stacking: markers over
    // tiles, then message, pills, buttons and, on top, the credit.
    markerLayer_->raise();
    emptyMessage_->raise();
    for (QLabel* label : pills_) label->raise();
    centreButton_->raise();
    refreshButton_->raise();
    credit_->raise();
}

void CourierMapView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return View::mousePressEvent(event);
    pressedAt_ = event->position();
    dragged_ = false;
}

void CourierMapView::mouseMoveEvent(QMouseEvent* event) {
    // No press is held, so this is only hovering: the cursor shows whether a marker is under it.
    if (!pressedAt_) {
        setCursor(markerAt(event->position()) ? Qt::PointingHandCursor : Qt::OpenHandCursor);
        return View::mouseMoveEvent(event);
    }
    const QPointF moved = event->position() - *pressedAt_;
    if (!dragged_ && moved.manhattanLength() < dragSlop) return;
    // Stays set until release, so a drag that returns to its start is not taken for a tap.
    dragged_ = true;
    const QPointF middle(width() / 2.0, height() / 2.0);
    // The map follows the pointer, so the centre moves the other way: a move of 10 to the right
    // takes the point 10 pixels left of the middle as the new centre.
    setCamera(map_view::pointAtPixel(centre_, zoom_, size(), middle - moved), zoom_);
    // The next move is measured from here; without this, each event would add the whole distance
    // again.
    pressedAt_ = event->position();
}

void CourierMapView::mouseReleaseEvent(QMouseEvent* event) {
    // Releasing another button leaves the held press as it is.
    if (!pressedAt_ || event->button() != Qt::LeftButton) return View::mouseReleaseEvent(event);
    if (!dragged_)
        if (const std::optional<int> index = markerAt(event->position()); index && actions_.markerTapped)
            actions_.markerTapped(*index);
    pressedAt_.reset();
    dragged_ = false;
}

void CourierMapView::mouseDoubleClickEvent(QMouseEvent* event) {
    // The place under the pointer stays where it is.
    const GeoPoint under = map_view::pointAtPixel(centre_, zoom_, size(), event->position());
    // At the highest zoom this stays the same, and the steps below lead back to the current
    // centre.
    const int zoom = std::clamp(zoom_ + 1, minZoom, maxZoom);
    const QPointF offset = event->position() - QPointF(width() / 2.0, height() / 2.0);
    // Projected around itself, the point falls in the middle of the view. If the pointer was 100
    // pixels right of the middle, the new centre is then the point 100 pixels to its left.
    const QPointF underAfter = map_view::pixelOfPoint(under, zoom, size(), under);
    setCamera(map_view::pointAtPixel(under, zoom, size(), underAfter - offset), zoom);
}

void CourierMapView::wheelEvent(QWheelEvent* event) {
    // Qt reports 120 for one notch of a common wheel. The division is whole: 240 gives two steps,
    // 60 gives none.
    const int steps = event->angleDelta().y() / 120;
    if (steps != 0) setCamera(centre_, zoom_ + steps);
    // Accepted even without a step, so the wheel does not scroll a parent as well.
    event->accept();
}

}  // namespace tarvo
