/*
 * Builds a sample shipments page from the page, table and status widgets, saves it as PNG images
 * and checks how it arranges itself. blocksPage builds the page in one language; shoot sizes,
 * shows and saves it and reports controls without a name. For each gallery look the test does this
 * at 1200 and at 440 pixels wide, then reads layout flags and texts from the page. Theme and
 * language are set before the page is built. Counts and texts passed in blocksPage return in the
 * expectations, so both sides must change together.
 */
#include "core/theme/app_theme.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/page_frame/app_action_cluster.h"
#include "core/widgets/page_frame/app_detail_panel.h"
#include "core/widgets/data_table/app_filter_bar.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/page_frame/app_info_row.h"
#include "core/widgets/status/app_kpi_strip.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/data_table/app_pager.h"
#include "core/widgets/page_frame/app_screen.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/data_table/app_selection_command_bar.h"
#include "core/widgets/status/app_stat_card.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/buttons/glyph_button.h"
#include "core/widgets/status/shipment_status_badge.h"
#include "core/widgets/status/shipment_status_value_badge.h"
#include "core/widgets/text/themed_text.h"
#include "core/models/shipment_status.h"
#include "support/scoped_language.h"
#include "support/gallery.h"
#include "support/view_helpers.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <memory>

using namespace tarvo;

namespace {

// Texts the gallery's own screen passes; the blocks' own defaults are left alone.
QString pick(bool en, const char* ar, const char* english) { return QString::fromUtf8(en ? english : ar); }

// A shipments page built only from the blocks, the way a screen would.
std::unique_ptr<AppScreen> blocksPage(bool en) {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setSpacing(14);

    // Five tiles, and the test counts them: one row of 5 on the wide page, rows of 2, 2 and 1 on
    // the narrow one.
    column->addWidget(new AppKpiStrip({{pick(en, "الشحنات", "Shipments"), u"1,240"_s, {}, 0xFF2563EB},
                                       {pick(en, "تم التسليم", "Delivered"), u"986"_s, {}, 0xFF10B981},
                                       {pick(en, "مرتجع", "Returned"), u"41"_s, {}, 0xFFEF4444},
                                       {pick(en, "مع المندوب", "Out"), u"120"_s, {}, {}},
                                       {pick(en, "التحصيل", "Collected"), u"EGP 84,300"_s, {}, 0xFFF59E0B}}));
    column->addWidget(new AppFilterBar({.searchHint = pick(en, "ابحث برقم الشحنة", "Search by tracking number"),
                                        .onSearchChanged = [](const QString&) {},
                                        .filters = {new QPushButton(pick(en, "الحالة", "Status")),
                                                    new QPushButton(pick(en, "التاريخ", "Date"))},
                                        .actions = {new QPushButton(pick(en, "تصدير", "Export"))}}));
    column->addWidget(new AppSelectionCommandBar(2, {new QPushButton(pick(en, "تغيير الحالة", "Change status"))}, [] {}));

    auto* chips = new QWidget;
    auto* chipRow = new QHBoxLayout(chips);
    chipRow->setContentsMargins({});
    // Delivered comes first because the test fetches a single ShipmentStatusBadge from these three
    // and expects the delivered label; another order could change which badge it finds.
    for (ShipmentStatus s : {ShipmentStatus::delivered, ShipmentStatus::outForDelivery, ShipmentStatus::partialDelivered})
        chipRow->addWidget(new ShipmentStatusBadge(s));
    // Takes a raw status string instead of the enum. The test expects the label in_transit
    // unchanged in both Arabic and English.
    chipRow->addWidget(new ShipmentStatusValueBadge(u"in_transit"_s));
    auto* override = new AppStatusChip(pick(en, "مخصص", "Custom"), AppStatusKind::neutral);
    override->setColor(0xFF0D9488);
    chipRow->addWidget(override);
    chipRow->addStretch();

    auto* details = new QWidget;
    auto* detailColumn = new QVBoxLayout(details);
    detailColumn->setContentsMargins({});
    detailColumn->addWidget(chips);
    detailColumn->addWidget(
        new AppInfoRow(pick(en, "المستلم", "Recipient"), u"أحمد محمود"_s, glyphIcon(AppGlyph::info)));
    auto* cod = new AppInfoRow(pick(en, "التحصيل", "Cash on delivery"), u"EGP 350.00"_s);
    cod->setValueColor(0xFF10B981);
    detailColumn->addWidget(cod);
    auto* card = new AppSectionCard(details);
    card->setTitle(pick(en, "بيانات الشحنة", "Shipment details"));
    card->setTrailing(new AppStatusChip(pick(en, "عاجل", "Urgent"), AppStatusKind::danger));

    auto* side = new QWidget;
    auto* sideColumn = new QVBoxLayout(side);
    sideColumn->setContentsMargins({});
    sideColumn->addWidget(new AppStatCard(pick(en, "متوسط وقت التسليم", "Average delivery time"), u"1.8"_s));
    // The last value of each overflow entry is false for Archive and true for Delete. With these
    // two entries the test expects to find the overflow button.
    sideColumn->addWidget(new AppActionCluster(
        new QPushButton(pick(en, "طباعة", "Print")), {},
        {{pick(en, "أرشفة", "Archive"), {}, [] {}, false}, {pick(en, "حذف", "Delete"), {}, [] {}, true}}));
    column->addWidget(new AppDetailPanel(card, side, pick(en, "ملخص", "Summary")));
    // Starts at 0 with 25 rows a page out of 60, so the range reads 1 – 25 of 60.
    column->addWidget(new AppPager({0, 25, 60, true}, [] {}, [] {}));
    // A total of 0 has no range to show; this pager supplies the No results found text that the
    // test looks for.
    column->addWidget(new AppPager({0, 25, 0, false}, [] {}, [] {}));
    // Takes up the height the blocks leave over, so they stay at the top instead of spreading down
    // a 1300 or 2400 pixel page.
    column->addStretch();

    auto page = std::make_unique<AppScreen>(content);
    page->header()->setEyebrow(pick(en, "العمليات", "Operations"));
    page->setTitle(pick(en, "الشحنات", "Shipments"));
    page->setSubtitle(pick(en, "كل الشحنات المسجلة في فرعك", "Every shipment registered at your branch"));
    page->header()->setPrimaryAction(new QPushButton(pick(en, "شحنة جديدة", "New shipment")));
    page->setActions({new QPushButton(pick(en, "تحديث", "Refresh"))});
    page->setContentPadding(QMargins(20, 16, 20, 20));
    return page;
}

class BlocksGallery : public ::testing::Test {
protected:
    // Puts the light theme back for later tests in the same process, since the theme is
    // application-wide. The fixture is destroyed after a failed test as well, so the reset still
    // happens.
    ~BlocksGallery() override { applyThemeToApplication(AppTheme::lightTheme()); }

    // Returns void because ASSERT_TRUE leaves the function with a plain return; a failed wait
    // therefore ends only this call, and the test body goes on.
    static void shoot(QWidget* page, QSize size, const QString& name) {
        page->resize(size);
        page->show();
        // A page whose minimum size is larger than the request cannot reach that size. The wait
        // then fails, and the message prints the actual size next to the minimum, which shows the
        // dimension that did not fit.
        ASSERT_TRUE(waitUntil([&] { return page->isVisible() && page->size() == size; }))
            << page->width() << "x" << page->height() << ", at least " << page->minimumSizeHint().width() << "x"
            << page->minimumSizeHint().height();
        // Blocks that switch their arrangement on a resize ask their parents for a new layout; let it settle.
        for (int pass = 0; pass < 3; ++pass) QCoreApplication::processEvents();
        const QString path = galleryImagePath(name);
        EXPECT_TRUE(grabToPng(page, path)) << path.toStdString();
        EXPECT_EQ(unnamedControls(page), QStringList()) << "controls a screen reader cannot name";
    }

    static QString textOf(QWidget* root, const char* key) { return findByKey<ThemedText>(root, key)->text(); }
};

TEST_F(BlocksGallery, PageBlocksInLightAndDarkArabicAndEnglish) {
    for (const GalleryLook& look : galleryLooks) {
        SCOPED_TRACE(look.name);
        applyThemeToApplication(look.theme());
        // Lives until the end of the pass. The pages are declared after it and so are destroyed
        // first, while this language is still in force.
        ScopedLanguage language(QString::fromLatin1(look.language));
        const bool en = QLatin1String(look.language) == u"en";

        auto wide = blocksPage(en);
        shoot(wide.get(), {1200, 1300}, u"blocks_page_"_s + QLatin1String(look.name));
        EXPECT_EQ(wide->layoutDirection(), en ? Qt::LeftToRight : Qt::RightToLeft);
        EXPECT_FALSE(wide->header()->isStacked());
        // The box spans the full 1200 pixels although blocksPage set side paddings of 20, so this
        // width includes the padding.
        EXPECT_EQ(wide->body()->contentBox()->width(), 1200);
        EXPECT_TRUE(findByKey<AppDetailPanel>(wide.get(), "app_detail_panel")->isSideBySide());
        EXPECT_EQ(findByKey<AppKpiStrip>(wide.get(), "app_kpi_strip")->rowSizes(), QList<int>{5});
        EXPECT_TRUE(findByKey<AppFilterBar>(wide.get(), "app_filter_bar")->isOneRow());
        EXPECT_EQ(textOf(wide.get(), "app_page_header_title"), pick(en, "الشحنات", "Shipments"));
        EXPECT_EQ(textOf(wide.get(), "app_selection_count"), pick(en, "تم تحديد 2", "2 selected"));
        EXPECT_EQ(textOf(wide.get(), "app_pager_range"), pick(en, "1 – 25 من 60", "1 – 25 of 60"));
        EXPECT_EQ(textOf(wide.get(), "app_pager_empty"), pick(en, "لا توجد نتائج", "No results found"));
        EXPECT_EQ(findByKey<GlyphButton>(wide.get(), "app_action_cluster_overflow")->toolTip(),
                  pick(en, "المزيد من الإجراءات", "More actions"));
        auto* badge = findByKey<ShipmentStatusBadge>(wide.get(), "shipment_status_badge");
        EXPECT_EQ(badge->label(), pick(en, "تم التسليم", "Delivered"));
        // The stretch at the end of the chip row takes the spare width, so the badge is expected
        // to keep its hinted size.
        EXPECT_EQ(badge->size(), badge->sizeHint());
        EXPECT_EQ(findByKey<ShipmentStatusValueBadge>(wide.get(), "shipment_status_value_badge")->label(), u"in_transit"_s);

        // A fresh page rather than the wide one resized, so the narrow state does not depend on an
        // earlier arrangement.
        auto narrow = blocksPage(en);
        shoot(narrow.get(), {440, 2400}, u"blocks_narrow_"_s + QLatin1String(look.name));
        EXPECT_TRUE(narrow->header()->isStacked());
        EXPECT_FALSE(findByKey<AppDetailPanel>(narrow.get(), "app_detail_panel")->isSideBySide());
        EXPECT_FALSE(findByKey<AppFilterBar>(narrow.get(), "app_filter_bar")->isOneRow());
        // The extra parentheses keep the commas in the braces from splitting the macro's
        // arguments; the one-element list in the wide check needs none.
        EXPECT_EQ(findByKey<AppKpiStrip>(narrow.get(), "app_kpi_strip")->rowSizes(), (QList<int>{2, 2, 1}));
        EXPECT_FALSE(findByKey<AppSelectionCommandBar>(narrow.get(), "app_selection_command_bar")->isOneRow());
    }
}

}  // namespace
