/*
 * Shows couriers as map markers and as a filterable list, side by side on a wide screen and
 * stacked on a narrow one. The provider's list lands in couriers_, and the search field, region
 * box and status buttons write to filters_; each change ends in rebuild(), which derives visible_
 * and redraws figures, tiles and markers from it. The map reports a tapped marker by its index in
 * visible_, so markers and visible_ must keep the same order. Width changes go through
 * applyWidth(), which only rearranges the two halves.
 */
#include "features/courier_tracking/presentation/screens/courier_live_map_screen.h"

#include "core/localization/app_currency.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/tap_to_open.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "features/courier_tracking/presentation/providers/courier_tracking_providers.h"
#include "features/courier_tracking/presentation/widgets/courier_map_texts.h"
#include "features/courier_tracking/presentation/widgets/courier_map_view.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"
#include "framework/view/text_binding.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace tarvo {

namespace {

// The position matters: the icons in buildPanel() and the segment texts in retranslateUi() follow
// this order, online, stale, all. The values also serve as the filter's status and as part of the
// buttons' keys.
const QString statusValues[] = {u"online"_s, u"stale"_s, u"all"_s};

GeoPoint countryCentre() {
    const SupportedCountry country = AppCurrency::resolveCountry();
    return {country.latitude, country.longitude};
}

// The colour needs its alpha in the top byte, since fromRgba reads it: 0x00FF0000 would be fully
// transparent, 0xFFFF0000 solid red. A pixelSize of 0 keeps the label's own size, as QFont does
// not accept a size of zero.
QLabel* coloured(const QString& text, const QString& key, quint32 colour, bool bold, int pixelSize = 0) {
    QLabel* label = plainLabel(text, key);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgba(colour));
    label->setPalette(palette);
    QFont font = label->font();
    font.setBold(bold);
    if (pixelSize > 0) font.setPixelSize(pixelSize);
    label->setFont(font);
    return label;
}

QWidget* truckAvatar(quint32 colour, int size) {
    // Multiplying before dividing matters in whole numbers: 36 * 3 / 5 gives 21 and 48 * 3 / 5
    // gives 28, while 3 / 5 alone would be 0.
    auto* icon = new TintedIconView(glyphIcon(AppGlyph::truck), size * 3 / 5, [colour] { return colour; });
    auto* box = new QWidget;
    box->setFixedSize(size, size);
    // A plain child widget does not paint its palette's background by itself; without this the
    // tint would not show.
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    QColor tint = QColor::fromRgba(colour);
    tint.setAlphaF(0.14);
    palette.setColor(QPalette::Window, tint);
    box->setPalette(palette);
    Column{Align{Qt::AlignCenter, icon}}.attachTo(box);
    return box;
}

// For information only: no actions, closed by its header button or outside it.
QCoro::Task<> showCourierSheet(QWidget* context, QString title, QWidget* body) {
    co_await AppDialog::show(context, title, body, {}, {.size = AppDialogSize::sm});
}

}  // namespace

// An empty clock falls back to the real current moment; passing one fixes the time that statuses
// and last-seen texts are measured against.
CourierLiveMapScreen::CourierLiveMapScreen(Clock clock, ImageFetcher* tiles, QWidget* parent)
    : ConsumerView(parent), clock_(clock ? std::move(clock) : Clock(&CourierLiveLocation::currentMoment)) {
    setObjectName(u"courier-live-map-screen"_s);
    auto* header = withKey(new AppPageHeader, u"courier-map-header"_s);
    bindText(header, &AppPageHeader::setTitle, u"خريطة المناديب المباشرة"_s, u"Live Courier Map"_s);
    bindText(header, &AppPageHeader::setSubtitle, u"متابعة حالة المناديب وآخر ظهور ومواقع التشغيل لحظيا"_s,
             u"Real-time courier status, last seen timestamps, and active field positions"_s);
    header->setIcon(materialIcon(u"map"_s, [] { return AppColors::textOn(); }));
    header->setActions({bindToolTip(withKey(new AppIconButton(AppGlyph::refresh, {}, [this] { refresh(); }),
                                            u"courier-map-header-refresh"_s),
                                    u"تحديث البيانات"_s, u"Refresh Data"_s)});

    map_ = new CourierMapView(countryCentre(), courierMapZoom,
                              {.centre = [this] { centreMap(); },
                               .refresh = [this] { refresh(); },
                               .markerTapped =
                                   [this](int index) {
                                       // The range check covers a tap whose index no longer fits,
                                       // for example index 4 after a filter has cut visible_ to
                                       // three couriers.
                                       if (index >= 0 && index < visible_.size()) showSheet(visible_[index]);
                                   }},
                              tiles);
    // The panel and the map are made before the async view, whose show callback draws into them
    // through rebuild().
    panel_ = buildPanel();
    content_ = new QWidget;
    split_layout_ = new QBoxLayout(QBoxLayout::TopToBottom, content_);
    split_layout_->setContentsMargins(0, 0, 0, 0);
    split_layout_->setSpacing(AppSpace::s12);
    // Adding both here gives them content_ as parent; applyWidth() later takes them out and puts
    // them back in the order the width calls for.
    split_layout_->addWidget(map_);
    split_layout_->addWidget(panel_);

    // Stacked, the page scrolls so that the panel keeps its room under the map.
    auto* scroller = new AppPageBody(content_, AppPageBody::fullWidth);
    auto* view = withKey(
        new AsyncValueView(courierLiveLocationsProvider, scroller,
                           {.show =
                                [this](const QList<CourierLiveLocation>& couriers) {
                                    // The whole list is kept unfiltered, so a filter change can
                                    // rebuild from it without a new read.
                                    couriers_ = couriers;
                                    rebuild();
                                },
                            .loading = bilingual(u"جاري تحميل مواقع المناديب..."_s, u"Loading live courier locations..."_s),
                            .retry = [this] { refresh(); }},
                           nullptr, container()),
        u"courier-map-body"_s);
    Column{header, Flex{1, view}}.spacing(AppSpace::s12).padding(AppSpace::s16).attachTo(this);
    // Arranges the halves once without waiting for a resize event. The call after it fills in the
    // texts and ends in the first rebuild.
    applyWidth(width());
    retranslateUi();
}

QWidget* CourierLiveMapScreen::buildPanel() {
    // The figures run all, online, stale, which is not the order of the status buttons; the labels
    // in retranslateUi() and the numbers in rebuild() rely on it.
    const quint32 colours[] = {AppPalette::blue600, AppPalette::emerald500, AppPalette::amber500};
    const QString keys[] = {u"courier-map-all"_s, u"courier-map-online"_s, u"courier-map-stale"_s};
    std::vector<LayoutItem> figures;
    for (int i = 0; i < 3; ++i) {
        QLabel* count = coloured(u"0"_s, keys[i], colours[i], true, 22);
        QLabel* label = coloured({}, keys[i] + u"-label"_s, colours[i], false);
        // Counts and labels alternate in one list, so counts sit at 0, 2 and 4 and their labels at
        // 1, 3 and 5.
        figures_ << count << label;
        figures.push_back(Flex{1, Column{count, label}.spacing(AppSpace::s2)});
    }
    search_ = withKey(new QLineEdit, u"courier-map-search"_s);
    search_->setClearButtonEnabled(true);
    connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Only the filter gets the trimmed text; the field keeps what was typed, so a space
        // between two words can still be entered.
        filters_.search = text.trimmed();
        rebuild();
    });
    region_ = withKey(new QComboBox, u"courier-map-region"_s);
    // QComboBox emits activated only for a user's choice, so setting the index from code does not
    // start another rebuild.
    connect(region_, &QComboBox::activated, this, [this](int index) {
        const QString value = region_->itemData(index).toString();
        filters_.region = value.isEmpty() ? allRegions : value;
        rebuild();
    });
    std::vector<LayoutItem> segments;
    const QString icons[] = {u"circle"_s, u"schedule"_s, u"layers"_s};
    for (int i = 0; i < 3; ++i) {
        // One choice at a time, no check mark: the chosen segment is the filled one.
        auto* button = withKey(new AppButton({}, [this, value = statusValues[i]] {
                                                 filters_.status = value;
                                                 rebuild();
                                             },
                                             AppButtonVariant::secondary),
                               u"courier-map-status-"_s + statusValues[i]);
        button->setIcon(materialIcon(icons[i], [] { return AppColors::textSubOn(); }));
        statuses_ << button;
        segments.push_back(Flex{1, button});
    }
    // The tiles live in a region of their own, so rebuild() can replace them while the search
    // field keeps its text and focus.
    list_ = withKey(new RebuiltRegion, u"courier-map-list"_s);
    auto* scroll = new AppPageBody(list_, AppPageBody::fullWidth);
    QLabel* regionLabel = bindLabel(plainLabel({}, u"courier-map-region-label"_s), region_,
                                    bilingual(u"المنطقة"_s, u"Region"_s));
    auto* panel = withKey(Column{Row{std::move(figures)}.spacing(AppSpace::s8), search_,
                                 Column{regionLabel, region_}.spacing(AppSpace::s4),
                                 Row{std::move(segments)}.spacing(AppSpace::s4), Flex{1, scroll}}
                              .spacing(AppSpace::s12)
                              .build(),
                          u"courier-map-panel"_s);
    return panel;
}

// Sets the texts that are not bound to the language elsewhere. The closing rebuild() is needed
// because tiles, region choices and the empty message take their language when they are made.
void CourierLiveMapScreen::retranslateUi() {
    const QString labels[] = {trText(u"كل المناديب"_s, u"All Couriers"_s), trText(u"أونلاين الآن"_s, u"Online Now"_s),
                              trText(u"متأخر"_s, u"Stale"_s)};
    for (int i = 0; i < 3 && 2 * i + 1 < figures_.size(); ++i) figures_[2 * i + 1]->setText(labels[i]);
    if (search_) {
        search_->setPlaceholderText(trText(u"بحث باسم المندوب أو رقم الهاتف"_s, u"Search by courier name or phone"_s));
        // No label is bound to the search field, so assistive tools get the placeholder as its
        // name.
        search_->setAccessibleName(search_->placeholderText());
    }
    const QString segments[] = {trText(u"أونلاين"_s, u"Online"_s), trText(u"متأخر"_s, u"Stale"_s),
                                trText(u"الكل"_s, u"All"_s)};
    for (int i = 0; i < statuses_.size(); ++i) statuses_[i]->setText(segments[i]);
    rebuild();
}

void CourierLiveMapScreen::resizeEvent(QResizeEvent* event) {
    ConsumerView::resizeEvent(event);
    applyWidth(width());
}

void CourierLiveMapScreen::applyWidth(int width) {
    // A resize event may come before the constructor has made the layout.
    if (!split_layout_) return;
    const bool split = width >= splitWidth;
    // Rearranges only when the width crosses splitWidth, which itself counts as split. arranged_
    // lets the first call through even when split_ already holds the right value.
    if (arranged_ && split == split_) return;
    arranged_ = true;
    split_ = split;
    // Taking both out leaves them as children of content_; adding them again sets the new order,
    // panel first when split and map first when stacked.
    split_layout_->removeWidget(map_);
    split_layout_->removeWidget(panel_);
    if (split) {
        // The start side: the layout follows the language's direction.
        split_layout_->setDirection(QBoxLayout::LeftToRight);
        split_layout_->addWidget(panel_);
        split_layout_->addWidget(map_, 1);
        panel_->setFixedWidth(panelWidth);
        content_->setMinimumHeight(0);
        // setFixedHeight() in the stacked branch sets both minimum and maximum, so both are
        // released here; otherwise the map would keep its stacked height.
        map_->setMinimumHeight(0);
        map_->setMaximumHeight(QWIDGETSIZE_MAX);
    } else {
        split_layout_->setDirection(QBoxLayout::TopToBottom);
        split_layout_->addWidget(map_);
        split_layout_->addWidget(panel_, 1);
        // Likewise releases both bounds that setFixedWidth() set, or the panel would stay at its
        // split width.
        panel_->setMinimumWidth(0);
        panel_->setMaximumWidth(QWIDGETSIZE_MAX);
        map_->setFixedHeight(stackedMapHeight);
        // The sum is map, gap and panel, so a low window makes the page scroll instead of
        // squeezing the panel. The gap must match the spacing given to split_layout_.
        content_->setMinimumHeight(stackedMapHeight + AppSpace::s12 + stackedPanelHeight);
    }
}

// Leaves couriers_ alone; the new list comes back through the view's show callback.
void CourierLiveMapScreen::refresh() { container().invalidate(courierLiveLocationsProvider); }

void CourierLiveMapScreen::fillRegions(const QStringList& regions) {
    // Clearing and refilling move the current index; blocking keeps those steps from reaching any
    // listener as choices.
    const QSignalBlocker quiet(region_);
    region_->clear();
    region_->addItem(trText(u"كل المناطق"_s, u"All Regions"_s), allRegions);
    for (const QString& region : regions) region_->addItem(region, region);
    // findData() gives -1 for a region that is not in the box, and the maximum turns that into 0,
    // the "All Regions" entry.
    region_->setCurrentIndex(std::max(0, region_->findData(filters_.region)));
}

void CourierLiveMapScreen::rebuild() {
    if (!list_ || !map_) return;
    // One moment serves the whole pass. With separate readings, a courier at the edge of going
    // stale could be counted online and drawn stale.
    const LiveMoment now = clock_();
    const QStringList regions = courierMapRegions(couriers_);
    // The region filter is matched to the present regions before anything uses it, so the box and
    // visible_ work from the same filter.
    filters_ = withRegionIn(filters_, regions);
    fillRegions(regions);
    for (int i = 0; i < statuses_.size(); ++i)
        statuses_[i]->setVariant(statusValues[i] == filters_.status ? AppButtonVariant::primary
                                                                    : AppButtonVariant::secondary);
    visible_ = visibleCouriers(couriers_, filters_, now);
    // Counted over all couriers, not visible_, so the figures stay put while the user filters.
    const CourierMapCounts counts = courierMapCounts(couriers_, now);
    if (figures_.size() == 6) {
        figures_[0]->setText(QString::number(couriers_.size()));
        figures_[2]->setText(QString::number(counts.online));
        figures_[4]->setText(QString::number(counts.stale));
    }

    std::vector<LayoutItem> tiles;
    for (const CourierLiveLocation& courier : visible_) tiles.push_back(tile(courier, now));
    // Tells two cases apart: no couriers at all, or couriers that the filters hide.
    if (visible_.isEmpty()) {
        QLabel* none = withKey(plainLabel(couriers_.isEmpty() ? trText(u"لسه مفيش مواقع للمناديب."_s,
                                                                       u"No live courier locations available yet."_s)
                                                              : trText(u"مفيش نتايج بالفلاتر دي."_s,
                                                                       u"No couriers match the active filters."_s),
                                          {}),
                               u"courier-map-list-empty"_s);
        none->setAlignment(Qt::AlignCenter);
        // Together with the stretch added last, this centres the message; with tiles, that last
        // stretch alone keeps them at the top.
        tiles.push_back(Stretch{});
        tiles.push_back(none);
    }
    tiles.push_back(Stretch{});
    list_->setContent(Column{std::move(tiles)}.spacing(AppSpace::s8).build());

    QList<CourierMarker> markers;
    // Walks visible_ in order without skipping, which is what lets a marker's index find its
    // courier. A missing heading becomes 0.
    for (const CourierLiveLocation& courier : visible_)
        markers << CourierMarker{{courier.latitude(), courier.longitude()},
                                 courier.courierName(),
                                 courierMapStatusColour(courierMapStatus(courier, now)),
                                 courier.headingDegrees().value_or(0)};
    map_->setMarkers(std::move(markers));
    map_->setCounts(counts.online, counts.stale, int(visible_.size()));
    // Tests couriers_, so filters that hide everyone do not bring up the map's empty message.
    map_->setEmptyMessageShown(couriers_.isEmpty());
}

QWidget* CourierLiveMapScreen::tile(const CourierLiveLocation& courier, LiveMoment now) {
    const CourierMapStatus status = courierMapStatus(courier, now);
    const quint32 colour = courierMapStatusColour(status);
    QLabel* name = coloured(courier.courierName(), u"courier-map-tile-name"_s, AppColors::textOn(), true);
    name->setWordWrap(false);
    // Ignoring the name's width hint lets a long name shrink, so it cannot widen the row or push
    // the status out of the panel.
    name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QLabel* chip = coloured(courierStatusShortLabel(status), u"courier-map-tile-status"_s, colour, true);
    QStringList meta;
    // A blank city is left out, so the line holds the last-seen text alone, without a leading
    // bullet.
    if (const QString city = courier.city().value_or(QString()).trimmed(); !city.isEmpty()) meta << city;
    meta << courierLastSeenText(courier.lastSeen(), now, LastSeenForm::tile);
    QLabel* line = coloured(meta.join(u" • "_s), u"courier-map-tile-meta"_s, AppColors::textSubOn(), false);
    auto* row = withKey(Row{truckAvatar(colour, 36), Flex{1, Column{Row{Flex{1, name}, chip}.spacing(AppSpace::s6), line}
                                                                 .spacing(AppSpace::s2)}}
                            .spacing(AppSpace::s8)
                            .build(),
                        u"courier-map-tile"_s);
    // The courier is captured by value, because couriers_ and visible_ may be replaced while the
    // tile still stands.
    tapToOpen(row, [this, courier] {
        focusOn(courier);
        showSheet(courier);
    });
    return row;
}

void CourierLiveMapScreen::focusOn(const CourierLiveLocation& courier) {
    map_->setCamera({courier.latitude(), courier.longitude()}, courierFocusZoom);
}

void CourierLiveMapScreen::centreMap() {
    // Works from visible_, so centring follows the active filters.
    const MapCamera camera = courierMapFocus(visible_, countryCentre());
    map_->setCamera(camera.centre, camera.zoom);
}

void CourierLiveMapScreen::showSheet(const CourierLiveLocation& courier) {
    // Reads the clock anew, so a sheet opened some time after the last rebuild may show a later
    // status than the tile. Once open, its texts stay as they were built.
    const LiveMoment now = clock_();
    const CourierMapStatus status = courierMapStatus(courier, now);
    const quint32 colour = courierMapStatusColour(status);
    const auto line = [](const QString& label, const QString& value, const QString& key) {
        QLabel* shown = coloured(value, key, AppColors::textOn(), true);
        return Row{coloured(label, {}, AppColors::textSubOn(), false), Stretch{}, shown}.build();
    };
    QString region = courier.city().value_or(QString()).trimmed();
    // Unlike the tile, which drops a blank city, the sheet keeps the row and says that the region
    // is unspecified.
    if (region.isEmpty()) region = unspecifiedRegionText();
    QLabel* coordinates = coloured(coordinatesText({courier.latitude(), courier.longitude()}),
                                   u"courier-sheet-coordinates"_s, AppColors::textSubOn(), false);
    coordinates->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Keeps the coordinates' label left to right when the interface runs right to left in Arabic.
    coordinates->setLayoutDirection(Qt::LeftToRight);
    QWidget* body = withKey(
        Column{Row{truckAvatar(colour, 48),
                   Flex{1, Column{coloured(courier.courierName(), u"courier-sheet-name"_s, AppColors::textOn(), true, 18),
                                  coloured(courierStatusLongLabel(status), u"courier-sheet-status"_s, colour, false)}}}
                   .spacing(AppSpace::s12),
               line(trText(u"الهاتف"_s, u"Phone"_s), courier.phone().value_or(u"-"_s), u"courier-sheet-phone"_s),
               line(trText(u"المنطقة"_s, u"Region"_s), region, u"courier-sheet-region"_s),
               line(trText(u"آخر تحديث"_s, u"Last Seen"_s),
                    courierLastSeenText(courier.lastSeen(), now, LastSeenForm::sheet), u"courier-sheet-last-seen"_s),
               line(trText(u"دقة الموقع"_s, u"GPS Accuracy"_s), courierAccuracyText(courier.accuracyMeters()),
                    u"courier-sheet-accuracy"_s),
               line(trText(u"السرعة"_s, u"Speed"_s), courierSpeedText(courier.speedMps()), u"courier-sheet-speed"_s),
               coordinates}
            .spacing(AppSpace::s12)
            .build(),
        u"courier-sheet"_s);
    // The sheet is launched because this method is no coroutine and cannot await its closing;
    // title and body are passed by value into the task.
    launch(showCourierSheet(this, courier.courierName(), body), "Showing a courier's details");
}

}  // namespace tarvo
