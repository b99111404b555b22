/*
 * Compares the cell delegate's text painting with the style's own, pixel for pixel. The same table
 * view is grabbed three times: by a fresh delegate, by that delegate again once it has layouts to
 * reuse, and by a subclass that draws everything through the style. View, selection, colours and
 * size stay the same between grabs, so a difference can come only from how the cells are drawn.
 * Both layout directions are run, since leading and trailing alignment swap sides with them.
 */
#include "core/widgets/data_table/data_table_cell_delegate.h"
#include "core/widgets/data_table/premium_data_table.h"

#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTableView>

using namespace tarvo;

namespace {

// The same cells with every text drawn the style's whole way, as the delegate drew them before it kept
// layouts: what the kept layouts must match pixel for pixel.
class StyleDrawnCells : public DataTableCellDelegate {
public:
    using DataTableCellDelegate::DataTableCellDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        option.widget->style()->drawControl(QStyle::CE_ItemViewItem, &item, painter, option.widget);
        // The images are compared whole, so the reference also needs the one-pixel line along the
        // cell's bottom, in the same red that drawnWith passes as the first colour.
        painter->fillRect(QRect(option.rect.left(), option.rect.bottom(), option.rect.width(), 1), Qt::red);
    }
};

QImage drawnWith(QTableView* view, DataTableCellDelegate* delegate) {
    delegate->setColors(0xFFFF0000, 0xFF0000FF, 0xFF00FF00, 0);
    // The view does not take ownership of a delegate, so the caller keeps it alive for as long as
    // it is set.
    view->setItemDelegate(delegate);
    return view->viewport()->grab().toImage();
}

TEST(DataTableCellDelegate, KeptTextLayoutsDrawTheStylesPixelsInEitherDirection) {
    // Arabic, English and mixed lines, digits, a text that must be cut short and one of two lines, each in
    // a column of its own alignment, a selected row among them.
    const QStringList texts{u"شحنة ١٢٣ إلى القاهرة"_s, u"Cairo Gadgets"_s, u"طلب AWB-0042 جاهز"_s, u"+20 100 123 4567"_s,
                            u"عنوان طويل جدا لا يسعه عمود ضيق في الجدول مهما اتسع"_s, u"first line\nsecond"_s};
    const Qt::Alignment alignments[] = {Qt::AlignLeading | Qt::AlignVCenter, Qt::AlignTrailing | Qt::AlignVCenter,
                                        Qt::AlignHCenter | Qt::AlignVCenter, Qt::AlignLeft | Qt::AlignVCenter,
                                        Qt::AlignLeading | Qt::AlignVCenter, Qt::AlignLeading | Qt::AlignTop};
    QStandardItemModel model(3, int(texts.size()));
    for (int row = 0; row < model.rowCount(); ++row)
        for (int column = 0; column < model.columnCount(); ++column) {
            // Shifting by the row brings each text under several alignments: the first text lands
            // in column 0, then 5, then 4.
            auto* item = new QStandardItem(texts[(row + column) % texts.size()]);
            item->setData(int(alignments[column]), Qt::TextAlignmentRole);
            model.setItem(row, column, item);
        }
    for (const Qt::LayoutDirection direction : {Qt::RightToLeft, Qt::LeftToRight}) {
        SCOPED_TRACE(direction == Qt::RightToLeft ? "rtl" : "ltr");
        PremiumDataTable table(&model, {.minTableWidth = 900});
        table.setLayoutDirection(direction);
        table.resize(900, 300);
        table.show();
        QTableView* view = table.tableView();
        view->selectRow(1);
        // Settles the layout before the first grab, so that all three see the same column widths.
        QCoreApplication::processEvents();
        // Remembered because the delegates below live on the stack; the view must get its own back
        // before they are destroyed.
        QAbstractItemDelegate* own = view->itemDelegate();
        DataTableCellDelegate kept;
        StyleDrawnCells reference;
        // The order matters: the first grab meets an empty delegate, and the second finds the
        // layouts the first one left.
        const QImage first = drawnWith(view, &kept);
        const QImage again = drawnWith(view, &kept);
        const QImage expected = drawnWith(view, &reference);
        view->setItemDelegate(own);
        // Null images compare equal, so failed grabs would otherwise pass as a match.
        ASSERT_FALSE(expected.isNull());
        EXPECT_EQ(first, expected) << "the first paint lays each text out as the style does";
        EXPECT_EQ(again, expected) << "a paint from the kept layouts is the same";
    }
}

}  // namespace
