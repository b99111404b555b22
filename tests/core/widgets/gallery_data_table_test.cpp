/*
 * Renders AppDataTable to PNG images in four looks, light and dark in Arabic and English, once
 * with eight rows and a filter panel and once with no rows. The models are built once and outlive
 * the tables, while theme, language and layout direction are set before each pair of tables is
 * created. Each table is checked for its arrangement and then saved.
 */
#include "core/theme/app_theme.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/app_data_table.h"
#include "core/widgets/clamped_text.h"
#include "scoped_language.h"
#include "gallery.h"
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

struct Look {
    const char* name;
    AppThemeData theme;
    QString language;
};

TEST(DataTableGallery, GrabsTheTableFilledAndEmptyInEveryLook) {
    const Look looks[] = {{"light_ar", AppTheme::lightTheme(), QStringLiteral("ar")},
                          {"light_en", AppTheme::lightTheme(), QStringLiteral("en")},
                          {"dark_ar", AppTheme::darkTheme(), QStringLiteral("ar")},
                          {"dark_en", AppTheme::darkTheme(), QStringLiteral("en")}};
    QStandardItemModel rows(0, 5);
    rows.setHorizontalHeaderLabels({QStringLiteral("رقم الشحنة"), QStringLiteral("العميل"), QStringLiteral("المدينة"),
                                    QStringLiteral("الحالة"), QStringLiteral("المبلغ")});
    // Gives TRV-1000 to TRV-1007 with amounts from 150 to 220.
    for (int r = 0; r < 8; ++r)
        rows.appendRow({new QStandardItem(QStringLiteral("TRV-%1").arg(1000 + r)), new QStandardItem(QStringLiteral("أحمد علي")),
                        new QStandardItem(QStringLiteral("القاهرة")), new QStandardItem(QStringLiteral("قيد التوصيل")),
                        new QStandardItem(QStringLiteral("%1 ج.م").arg(150 + r * 10))});
    QStandardItemModel none(0, 5);
    // Zero-based rows, so the second and the fifth are the selected ones.
    const std::set<int> selected{1, 4};

    for (const Look& look : looks) {
        SCOPED_TRACE(look.name);
        applyThemeToApplication(look.theme);
        ScopedLanguage language(look.language);
        // Set for the whole application before the widgets exist, since top-level widgets take
        // their direction from it.
        QApplication::setLayoutDirection(look.language == QStringLiteral("ar") ? Qt::RightToLeft : Qt::LeftToRight);

        auto* panel = new QLabel(look.language == QStringLiteral("ar") ? QStringLiteral("لوحة التصفية") : QStringLiteral("Filters"));
        panel->setMinimumHeight(200);
        // isRowSelected reads selected by reference, so the set has to outlive the table. The
        // toggle callback does nothing, which keeps the selection the same in each image.
        AppDataTable filled(&rows, {.filterPanel = panel,
                                    .showCheckboxColumn = true,
                                    .isRowSelected = [&](int row) { return selected.count(row) > 0; },
                                    .onRowSelectionToggled = [](int, bool) {},
                                    .showDensityToggle = true});
        // Wide enough for the filter panel to sit beside the table, which the next check expects.
        filled.resize(1200, 520);
        filled.show();
        EXPECT_TRUE(filled.isFilterBeside());
        EXPECT_GE(filled.tableView()->horizontalHeader()->length(), AppDataTable::defaultMinTableWidth);
        EXPECT_TRUE(grabToPng(&filled, galleryImagePath(QStringLiteral("data_table_%1").arg(look.name))));

        // No filter panel or checkbox column here, so the image shows the empty state with just
        // the density toggle.
        AppDataTable empty(&none, {.showDensityToggle = true});
        empty.resize(700, 320);
        empty.show();
        EXPECT_TRUE(empty.isShowingEmpty());
        EXPECT_TRUE(empty.findChild<ClampedText*>(QStringLiteral("dataTableEmptyText"))->isVisible());
        EXPECT_TRUE(grabToPng(&empty, galleryImagePath(QStringLiteral("data_table_empty_%1").arg(look.name))));
    }
    applyThemeToApplication(AppTheme::lightTheme());
}

}  // namespace
}  // namespace tarvo
