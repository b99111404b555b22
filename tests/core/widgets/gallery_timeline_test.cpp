/*
 * Renders the timeline, workspace tabs, brand marks and map tiles to PNG images in each gallery
 * look and checks sizes, texts and colours along the way. The tests build a block, pass it to the
 * fixture's shoot, which borrows it for the length of the call, and then inspect the block they
 * still own. In the map test a local backend answers tile requests with one drawn tile, and
 * GoogleMapTiles is given a test setup that is replaced with the default at the end.
 */
#include "core/models/brand_config.h"
#include "core/providers/brand_providers.h"
#include "core/services/google_map_tiles.h"
#include "core/services/preference_store.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_theme.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/brand/brand_logo.h"
#include "core/widgets/brand/logo_square.h"
#include "core/widgets/brand/public_tenant_logo.h"
#include "core/widgets/brand/tenant_brand_mark.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/map/map_attribution_label.h"
#include "core/widgets/map/osm_attribution.h"
#include "core/widgets/map/tarvo_tile_layer.h"
#include "core/widgets/status/app_status_kind.h"
#include "core/widgets/text/clamped_text.h"
#include "core/widgets/timeline/app_timeline.h"
#include "core/widgets/timeline/app_timeline_marker.h"
#include "core/widgets/workspace_tabs/app_workspace_tab_button.h"
#include "core/widgets/workspace_tabs/app_workspace_tabs.h"
#include "framework/state/root_container.h"
#include "support/fake_backend.h"
#include "support/gallery.h"
#include "support/loopback_image_fetcher.h"
#include "support/png_bytes.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTemporaryDir>
#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <gtest/gtest.h>
#include <memory>

namespace tarvo {
namespace {

class TimelineGallery : public ::testing::Test {
protected:
    // Runs after a failed assertion too, so a dark theme does not carry over into later tests.
    void TearDown() override { applyThemeToApplication(AppTheme::lightTheme()); }

    // Shows the block with a margin on the page background and saves what it paints.
    static void shoot(QWidget* block, QSize size, const QString& name) {
        QWidget page;
        page.setAutoFillBackground(true);
        auto* layout = new QVBoxLayout(&page);
        layout->setContentsMargins(16, 16, 16, 16);
        layout->addWidget(block);
        page.resize(size);
        page.show();
        ASSERT_TRUE(waitUntil([&] { return page.isVisible() && block->isVisible(); }));
        const QString path = galleryImagePath(name);
        EXPECT_TRUE(grabToPng(&page, path)) << path.toStdString();
        // The layout made the local page the block's parent, and a QWidget deletes its children.
        // Detaching hands the block back to the caller's unique_ptr before page is destroyed;
        // without it the block would be deleted twice.
        layout->removeWidget(block);
        block->setParent(nullptr);
    }
};

// Covers the optional parts in different mixes: an entry without an icon, one without a second
// line, a complete one, and one with a plain colour in place of a status and no time.
QList<AppTimelineEntry> history(bool en) {
    const auto t = [en](const char* ar, const char* english) { return en ? QString(english) : QString::fromUtf8(ar); };
    AppTimelineEntry created{t("تم إنشاء الشحنة", "Shipment created"), t("بواسطة أحمد", "By Ahmed"), "09:12",
                             std::nullopt, std::nullopt, AppStatusKind::neutral};
    AppTimelineEntry onWay{t("خرجت مع المندوب للتوصيل إلى العنوان المسجل في الطلب", "Out with the courier for delivery to the address on the order"),
                           std::nullopt, "11:40", glyphIcon(AppGlyph::info), std::nullopt, AppStatusKind::inTransit};
    AppTimelineEntry delivered{t("تم التسليم", "Delivered"), t("استلمها العميل بنفسه", "Received by the customer"),
                               "14:05", glyphIcon(AppGlyph::checkCircle), std::nullopt, AppStatusKind::delivered};
    AppTimelineEntry note{t("ملاحظة", "Note"), std::nullopt, std::nullopt, std::nullopt, 0xFF8B5CF6, std::nullopt};
    return {created, onWay, delivered, note};
}

TEST_F(TimelineGallery, TimelineAndWorkspaceTabsInLightAndDarkArabicAndEnglish) {
    for (const GalleryLook& look : galleryLooks) {
        SCOPED_TRACE(look.name);
        applyThemeToApplication(look.theme());
        ScopedLanguage language(look.language);
        const bool en = QLatin1String(look.language) == u"en";
        const QString suffix = QString::fromLatin1(look.name);

        for (const bool dense : {false, true}) {
            auto timeline = std::make_unique<AppTimeline>(history(en), dense);
            shoot(timeline.get(), {420, 320}, (dense ? u"timeline_dense_"_s : u"timeline_"_s) + suffix);
            EXPECT_EQ(timeline->findChildren<AppTimelineMarker*>().size(), 4);
            EXPECT_EQ(timeline->layoutDirection(), en ? Qt::LeftToRight : Qt::RightToLeft);
            EXPECT_EQ(findByKey(timeline.get(), "app_timeline_entry_0")->findChild<ClampedText*>("app_timeline_title")->text(),
                      history(en)[0].title);
        }

        const auto tab = [en](const char* ar, const char* english) {
            return en ? QString(english) : QString::fromUtf8(ar);
        };
        QList<AppWorkspaceTab> tabList;
        for (const auto& [ar, english] : {std::pair{"الشحنات", "Shipments"}, std::pair{"المناديب", "Couriers"},
                                          std::pair{"المرتجعات المنتظرة", "Waiting returns"}}) {
            const QString label = tab(ar, english);
            // The label is captured by value because the builder can run after this loop pass has
            // ended, when the local label is gone. The new content is created under the parent it
            // is given, which then owns it.
            tabList.append({label, [label](QWidget* parent) {
                              auto* content = new QLabel(label, parent);
                              content->setObjectName("gallery_tab_content");
                              return content;
                          }});
        }
        // Index 1 selects the second tab, so the content and the shown label must be those of
        // Couriers.
        auto tabs = std::make_unique<AppWorkspaceTabs>(tabList, 1);
        shoot(tabs.get(), {520, 200}, u"workspace_tabs_"_s + suffix);
        EXPECT_EQ(qobject_cast<QLabel*>(tabs->content())->text(), tabList[1].label);
        EXPECT_EQ(tabs->tabButton(1)->shownLabel(), tabList[1].label);
        EXPECT_GE(tabs->tabButton(0)->height(), 30);
    }
}

TEST_F(TimelineGallery, BrandMarksAndTenantLogos) {
    for (const GalleryLook& look : galleryLooks) {
        SCOPED_TRACE(look.name);
        applyThemeToApplication(look.theme());
        ScopedLanguage language(look.language);
        const QString suffix = QString::fromLatin1(look.name);

        auto row = std::make_unique<QWidget>();
        auto* layout = new QHBoxLayout(row.get());
        layout->setSpacing(12);
        auto* plain = new BrandLogo(56);
        auto* white = new BrandLogo(56);
        // White painting is requested in each look, but the test expects it only in the dark ones.
        white->setWhiteOnDark(true);
        auto* rounded = new PublicTenantLogo(std::nullopt, 56);
        BrandConfig brand;
        brand.id = "b";
        brand.code = "NL-204";
        brand.primaryColor = "#0E7490";
        auto* letters = new PublicTenantLogo(brand, 56);
        // brand is reused after letters was built from it. The checks expect letters to keep NL
        // from the code NL-204, while building, made with an empty code and a colour that does not
        // parse, shows no letters.
        brand.code.clear();
        brand.primaryColor = "not a colour";
        auto* building = new PublicTenantLogo(brand, 56);
        BrandConfig tenant;
        tenant.id = "t";
        tenant.code = "T-0042";
        tenant.name = "fast cargo express";
        tenant.primaryColor = "#0F5E9C";
        // Set up before the mark is created so that the mark finds this tenant as the active
        // brand. It is expected to show FC, from the first two words of the name fast cargo
        // express, and not a letter from the code T-0042.
        ProviderScope scope({activeBrandProvider.overrideWithValue(std::optional<BrandConfig>(tenant))});
        auto* mark = new TenantBrandMark(56, 14);
        for (QWidget* w : {static_cast<QWidget*>(plain), static_cast<QWidget*>(white), static_cast<QWidget*>(rounded),
                           static_cast<QWidget*>(letters), static_cast<QWidget*>(building), static_cast<QWidget*>(mark)})
            layout->addWidget(w);
        layout->addStretch(1);
        shoot(row.get(), {540, 110}, u"brand_marks_"_s + suffix);
        EXPECT_EQ(plain->size(), QSize(62, 56));
        EXPECT_EQ(white->paintsWhite(), look.dark);
        EXPECT_EQ(letters->square()->look().letters, "NL");
        EXPECT_EQ(building->square()->look().letters, "");
        EXPECT_EQ(letters->square()->size(), QSize(56, 56));
        EXPECT_EQ(mark->square()->look().letters, "FC");
        EXPECT_EQ(mark->square()->look().colour, AppColors::readableOn(0xFF0F5E9C, look.theme().scheme.surface));
    }
}

TEST_F(TimelineGallery, MapTilesWithTheirCredit) {
    QTemporaryDir dir;
    // Declared after dir, so the store is destroyed before the temporary directory that holds its
    // file is removed.
    PreferenceStore store(dir.filePath("prefs.sqlite"));
    GoogleMapTiles::overrideForTests({.now = &QDateTime::currentDateTime,
                                      .loadConfig = []() -> QCoro::Task<Json> { co_return Json::object(); },
                                      .store = &store});
    FakeBackend backend;
    QImage tile(256, 256, QImage::Format_ARGB32);
    tile.fill(QColor(0xE8, 0xEE, 0xE4));
    {
        // The inner scope ends the painter before the image is saved, so the drawing is finished
        // when the tile is encoded.
        QPainter painter(&tile);
        painter.setPen(QPen(QColor(0xFF, 0xFF, 0xFF), 6));
        painter.drawLine(0, 128, 256, 100);
        painter.drawLine(90, 0, 140, 256);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    tile.save(&buffer, "PNG");
    backend.setDefaultReply(FakeReply(200, bytes, "image/png"));
    LoopbackImageFetcher fetcher(backend.baseUrl());

    for (const GalleryLook& look : galleryLooks) {
        SCOPED_TRACE(look.name);
        applyThemeToApplication(look.theme());
        ScopedLanguage language(look.language);
        auto map = std::make_unique<QWidget>();
        map->setMinimumSize(400, 260);
        auto* layer = new TarvoTileLayer(map.get(), &fetcher);
        layer->setView(30.0444, 31.2357, 13);
        // Created after the layer and given the same geometry, so Qt stacks the credit above the
        // tiles.
        auto* credit = new OsmAttribution(map.get());
        layer->setGeometry(0, 0, 400, 260);
        credit->setGeometry(0, 0, 400, 260);
        map->resize(400, 260);
        map->show();
        ASSERT_TRUE(waitUntil([&] { return layer->isReady(); }));
        // Painting comes between the two waits: the layer has to be ready first, and the grab
        // draws it even if no paint event has come yet. With 256 pixel tiles, a 400 by 260 view is
        // wider and higher than one tile, so it touches at least two columns and two rows, hence
        // 4.
        layer->grab();
        ASSERT_TRUE(waitUntil([&] { return layer->loadedTileCount() >= 4; }));
        // The size is 400 by 260 plus the 16 pixel margins on both sides.
        shoot(map.get(), {432, 292}, u"map_tiles_"_s + QString::fromLatin1(look.name));
        EXPECT_EQ(findByKey<MapAttributionLabel>(credit, "osm_attribution_openstreetmap")->text(),
                  "OpenStreetMap contributors");
    }
    // The test setup points to the local store, so it is replaced before that store goes out of
    // scope.
    GoogleMapTiles::overrideForTests(GoogleMapTiles::defaultSetup());
}

}  // namespace
}  // namespace tarvo
