#pragma once

#include "core/widgets/data_table/premium_data_table_density.h"
#include "framework/view/view.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QAbstractItemModel;
class QBoxLayout;
class QButtonGroup;
class QTableView;

namespace tarvo {

struct AppThemeData;
class CardFrame;
class ClampedText;
class DataTableCellDelegate;
class DataTableRowHeights;
class DataTableRowWidgets;
class DataTableRowsInView;
class SelectionColumnModel;

// The framed, horizontally scrolling table for wide record lists. Rows come from the caller's model in
// the caller's order; the table never sorts, filters or selects by itself. Selection lives with the
// caller: with the checkbox column the table only reads and toggles it through the callbacks. The table
// is as tall as all its rows and leaves scrolling them to the page around it, which must therefore be a
// scroll area: only the rows it shows are measured and given their widgets.
class PremiumDataTable : public View {
    Q_OBJECT
public:
    static constexpr int defaultHorizontalMargin = 14;
    static constexpr int defaultMinTableWidth = 860;
    static constexpr int filterBesideFromWidth = 901;
    static constexpr int filterPanelWidth = 280;
    static constexpr int filterGap = 14;
    static constexpr int checkboxColumnWidth = 44;
    static constexpr int emptyMessagePadding = 40;
    static QString defaultEmptyMessage();
    // The empty message's muted colour in that theme.
    static quint32 emptyMessageColorFor(const AppThemeData& theme);

    struct Options {
        QWidget* filterPanel = nullptr;
        bool showCheckboxColumn = false;
        std::function<bool(int row)> isRowSelected;
        std::function<void(int row, bool selected)> onRowSelectionToggled;
        std::optional<int> columnSpacing;
        std::optional<int> horizontalMargin;
        std::optional<QString> emptyMessage;
        std::optional<int> minTableWidth;
        // Content widths of some of the caller's columns; the others share what is left evenly.
        QHash<int, int> columnWidths;
        // Columns as wide as their widest cell (a waybill number is never cut while the table has room).
        QSet<int> contentWidthColumns;
        PremiumDataTableDensity initialDensity = PremiumDataTableDensity::comfortable;
        bool showDensityToggle = false;
    };

    // The model stays the caller's; it must outlive the table.
    PremiumDataTable(QAbstractItemModel* model, Options options, QWidget* parent = nullptr);
    ~PremiumDataTable() override;

    // Puts a widget made by `make` into that column of the caller's model, for each row while it is in
    // view; a page of thousands of rows so holds a screenful of them. Several columns may hold widgets; a
    // second call for a column replaces its first.
    void setRowWidgets(int column, std::function<QWidget*(int row)> make);
    // Puts the widget into that cell of the caller's model for as long as the row stands (a short page's
    // cells), the table taking it; its row takes the height the widget needs.
    void setCellWidget(int row, int column, QWidget* widget);

    PremiumDataTableDensity density() const { return density_; }
    void setDensity(PremiumDataTableDensity density);
    PremiumDataTableMetrics metrics() const { return dataTableMetrics(density_); }
    // The density's spacing unless the caller fixed one.
    int columnSpacing() const;
    int horizontalMargin() const;
    int minTableWidth() const;
    // A new width for the caller's list keeps the table and its rows; only the columns are fitted again.
    void setMinTableWidth(int width);

    QTableView* tableView() const { return table_; }
    bool isShowingEmpty() const;
    bool isFilterBeside() const { return filterBeside_; }
    // The caller changed its selection from outside the checkboxes.
    void refreshSelection();

protected:
    void retranslateUi() override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildToolbar();
    void placeFilterPanel(bool beside);
    void applyDensity();
    void fitColumns();
    void fitHeightToRows();
    void followRowsInView();
    void showRowsOrEmpty();

    QAbstractItemModel* model_;
    Options options_;
    PremiumDataTableDensity density_;
    SelectionColumnModel* selectionModel_ = nullptr;
    QBoxLayout* main_;
    CardFrame* frame_;
    QTableView* table_;
    DataTableCellDelegate* dividers_;
    DataTableRowsInView* rowsInView_;
    std::unique_ptr<DataTableRowHeights> rowHeights_;
    std::vector<std::pair<int, std::unique_ptr<DataTableRowWidgets>>> rowWidgets_;  // by model column
    QWidget* empty_;
    ClampedText* emptyText_;
    QButtonGroup* densityButtons_ = nullptr;
    bool filterBeside_ = false;
    bool following_ = false;
    bool followAgain_ = false;
};

}  // namespace tarvo
