/*
 * Saves a picture of the data table, filled and empty, for each gallery look, and checks a few
 * facts that the pictures depend on. Each round applies the look's theme and language first and
 * builds its tables afterwards, so that they start out in that look. The row models are shared by
 * all rounds, while the tables and the filter panel are made anew.
 */
#include "core/theme/app_theme.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/data_table/premium_data_table.h"
#include "core/widgets/text/clamped_text.h"
#include "support/scoped_language.h"
#include "support/gallery.h"
#include "support/view_helpers.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTableView>
#include <set>

namespace tarvo {
namespace {

TEST(DataTableGallery, GrabsTheTableFilledAndEmptyInEveryLook) {
    QStandardItemModel rows(0, 5);
    rows.setHorizontalHeaderLabels({u"رقم الشحنة"_s, u"العميل"_s, u"المدينة"_s,
                                    u"الحالة"_s, u"المبلغ"_s});
    // Eight rows numbered TRV-1000 to TRV-1007, with amounts from 150 to 220 in steps of 10.
    for (int r = 0; r < 8; ++r)
        rows.appendRow({new QStandardItem(u"TRV-%1"_s.arg(1000 + r)), new QStandardItem(u"أحمد علي"_s),
                        new QStandardItem(u"القاهرة"_s), new QStandardItem(u"قيد التوصيل"_s),
                        new QStandardItem(u"%1 ج.م"_s.arg(150 + r * 10))});
    QStandardItemModel none(0, 5);
    // Rows 1 and 4 are drawn as selected. The table asks through a callback that refers to this
    // set, so the set has to outlive the tables.
    const std::set<int> selected{1, 4};

    for (const GalleryLook& look : galleryLooks) {
        SCOPED_TRACE(look.name);
        applyThemeToApplication(look.theme());
        // Holds the look's language until the end of the round, covering both pictures.
        ScopedLanguage language(look.language);

        auto* panel = new QLabel(QLatin1String(look.language) == u"ar" ? u"لوحة التصفية"_s : u"Filters"_s);
        panel->setMinimumHeight(200);
        PremiumDataTable filled(&rows, {.filterPanel = panel,
                                        .showCheckboxColumn = true,
                                        .isRowSelected = [&](int row) { return selected.count(row) > 0; },
                                        .onRowSelectionToggled = [](int, bool) {},
                                        .showDensityToggle = true});
        filled.resize(1200, 520);
        filled.show();
        // At 1200 pixels there is room for the panel next to the table.
        EXPECT_TRUE(filled.isFilterBeside());
        // The header's length is the sum of its column widths, so this checks that the columns did
        // not shrink below the table's minimum beside the panel.
        EXPECT_GE(filled.tableView()->horizontalHeader()->length(), PremiumDataTable::defaultMinTableWidth);
        EXPECT_TRUE(grabToPng(&filled, galleryImagePath(u"data_table_%1"_s.arg(look.name))));

        // A model with columns but no rows brings up the empty text.
        PremiumDataTable empty(&none, {.showDensityToggle = true});
        empty.resize(700, 320);
        empty.show();
        EXPECT_TRUE(empty.isShowingEmpty());
        EXPECT_TRUE(empty.findChild<ClampedText*>(u"dataTableEmptyText"_s)->isVisible());
        EXPECT_TRUE(grabToPng(&empty, galleryImagePath(u"data_table_empty_%1"_s.arg(look.name))));
    }
    // The theme applies to the whole application, so the last look must not carry over into later
    // tests.
    applyThemeToApplication(AppTheme::lightTheme());
}

}  // namespace
}  // namespace tarvo
