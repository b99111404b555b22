/*
 * Shows JSON report rows as a read-only table whose cells are computed from each column's
 * functions when asked for. reportDataTable first measures the texts to fix the widths of the
 * columns after the first, then moves the columns into a ReportTableModel and gives that model to
 * a PremiumDataTable, which also becomes its owner. No cell text is stored, so a request made
 * after a language switch gets the new text.
 */
#include "features/admin/presentation/accounting/report_table_model.h"

#include "core/localization/app_localization_context.h"
#include "core/widgets/data_table/premium_data_table.h"
#include "framework/view/view.h"

#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QApplication>
#include <algorithm>

namespace tarvo {

ReportTableModel::ReportTableModel(QList<ReportTableColumn> columns, QList<Json> rows,
                                   std::function<std::optional<quint32>(const Json&)> tint, QObject* parent)
    : QAbstractTableModel(parent), columns_(std::move(columns)), rows_(std::move(rows)), tint_(std::move(tint)) {}

// A valid parent is a cell, and cells of a table have no children, so it gets 0 rows; columnCount
// keeps the same rule.
int ReportTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

int ReportTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(columns_.size());
}

QVariant ReportTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_.size() || index.column() >= columns_.size()) return {};
    const ReportTableColumn& column = columns_[index.column()];
    const Json& row = rows_[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return column.text(row);
    case Qt::TextAlignmentRole:
        // Qt mirrors leading and trailing in a right-to-left layout, so figures stay at the line's
        // end in Arabic as well.
        return int((column.numeric ? Qt::AlignTrailing : Qt::AlignLeading) | Qt::AlignVCenter);
    case Qt::FontRole:
        if (column.bold) {
            QFont font;
            font.setBold(true);
            return font;
        }
        return {};
    case Qt::ForegroundRole:
        // A column without a colour function is skipped here, since calling an empty std::function
        // throws. An empty result also falls through to the invalid variant, which leaves the
        // view's own colour.
        if (column.colour)
            if (const std::optional<quint32> colour = column.colour(row)) return QColor::fromRgba(*colour);
        return {};
    case Qt::BackgroundRole:
        if (tint_)
            if (const std::optional<quint32> colour = tint_(row)) return QColor::fromRgba(*colour);
        return {};
    default:
        return {};
    }
}

QVariant ReportTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columns_.size()) return {};
    if (role == Qt::DisplayRole) return trText(columns_[section].ar, columns_[section].en);
    if (role == Qt::TextAlignmentRole)
        return int((columns_[section].numeric ? Qt::AlignTrailing : Qt::AlignLeading) | Qt::AlignVCenter);
    return {};
}

namespace {

constexpr int minColumnWidth = 56;
constexpr int columnSlack = 8;

}  // namespace

QWidget* reportDataTable(const QString& key, QList<ReportTableColumn> columns, const QList<Json>& rows,
                         std::function<std::optional<quint32>(const Json&)> tint, int columnSpacing) {
    PremiumDataTable::Options options;
    options.columnSpacing = columnSpacing;
    // Every column but the first is as wide as its header or its widest cell, so no header is cut; the
    // first takes the room left, and the table scrolls sideways when the card is narrower.
    QFont bold = QApplication::font();
    // Header and cells are both measured in bold, whatever the column's own `bold` says.
    bold.setBold(true);
    const QFontMetrics measure(bold);
    for (int column = 1; column < columns.size(); ++column) {
        int widest =
            std::max(measure.horizontalAdvance(trText(columns[column].ar, columns[column].en)), minColumnWidth);
        for (const Json& row : rows) widest = std::max(widest, measure.horizontalAdvance(columns[column].text(row)));
        // A widest text of 40 is raised to 56 and gives a column of 64; one of 90 gives 98. The
        // widths come from the texts of this moment and are not measured again here.
        options.columnWidths.insert(column, widest + columnSlack);
    }
    // The columns are moved away here, so the measuring loop above has to come first.
    auto* model = new ReportTableModel(std::move(columns), rows, std::move(tint));
    auto* shown = withKey(new PremiumDataTable(model, options), key);
    // The table needs the model to be constructed, so ownership is set afterwards; the model is
    // then deleted with the table.
    model->setParent(shown);
    return shown;
}

}  // namespace tarvo
