#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtGui/QRgb>

#include <deque>
#include <optional>
#include <utility>
#include <variant>

namespace tarvo {

// One cell's value. A spreadsheet holds one kind of number; the reader gives whole numbers as integers.
// Date-times are wall-clock values without a time zone (kept in UTC so no daylight gap can move them).
using CellValue = std::variant<std::monostate, QString, qint64, double, bool, QDateTime>;

// The look of a written cell; unset parts keep the writer's defaults.
struct CellStyle {
    bool bold = false;
    bool centered = false;  // horizontally and vertically
    std::optional<QRgb> fontColor;
    std::optional<QRgb> fillColor;
    std::optional<QString> fontName;  // a font family, e.g. "Arial"
    friend bool operator==(const CellStyle&, const CellStyle&) = default;
};

// The cells of one row, by zero-based column. Only cells that exist are stored, so a stray far
// column costs one entry, not a row of padding.
class SheetRow {
public:
    SheetRow() = default;
    explicit SheetRow(const QList<CellValue>& values);
    // A row of these cells in any column order, as if each were set in turn: of the cells of one column
    // the last counts, and an empty value leaves none. Costs a sort, never an insertion per cell.
    static SheetRow ofCells(QList<std::pair<int, CellValue>> cells);

    // One past the last column that holds a cell; 0 for a row without cells.
    int cellCount() const { return cells_.isEmpty() ? 0 : cells_.last().first + 1; }
    bool isEmpty() const { return cells_.isEmpty(); }
    // The value at the column; an empty value for a missing cell or a column out of range.
    const CellValue& at(int column) const;
    // Sets a cell; an empty value removes it.
    void set(int column, CellValue value);
    // The cells in column order.
    const QList<std::pair<int, CellValue>>& cells() const { return cells_; }

    friend bool operator==(const SheetRow&, const SheetRow&) = default;

private:
    QList<std::pair<int, CellValue>> cells_;
};

// A named grid of rows; row 0 is the sheet's first row.
class Sheet {
public:
    explicit Sheet(QString name) : name_(std::move(name)) {}

    const QString& name() const { return name_; }
    void rename(QString name) { name_ = std::move(name); }

    const QList<SheetRow>& rows() const { return rows_; }
    int rowCount() const { return int(rows_.size()); }
    const CellValue& cell(int row, int column) const;
    // Appends a row after the last row (the first appended row is row 0).
    void appendRow(const QList<CellValue>& values);
    // Sets one cell, growing the sheet as needed; a style is kept for the writer.
    void setCell(int row, int column, CellValue value, std::optional<CellStyle> style = std::nullopt);
    // Hands a whole row over (the reader's way in); rows in between stay empty.
    void putRow(int row, SheetRow cells);

    const QMap<std::pair<int, int>, CellStyle>& styles() const { return styles_; }
    // Widths in the spreadsheet's character units.
    void setColumnWidth(int column, double width) { columnWidths_[column] = width; }
    void setDefaultColumnWidth(double width) { defaultColumnWidth_ = width; }
    const QMap<int, double>& columnWidths() const { return columnWidths_; }
    std::optional<double> defaultColumnWidth() const { return defaultColumnWidth_; }

private:
    QString name_;
    QList<SheetRow> rows_;
    QMap<std::pair<int, int>, CellStyle> styles_;
    QMap<int, double> columnWidths_;
    std::optional<double> defaultColumnWidth_;
};

// Sheets in workbook order; the first one is the sheet the file opens on. References to sheets stay
// valid while sheets are added.
class Workbook {
public:
    // A new workbook as spreadsheet programs start one: a single empty sheet "Sheet1".
    Workbook();
    // A workbook of exactly these sheets (what a file holds).
    static Workbook ofSheets(std::deque<Sheet> sheets);

    const std::deque<Sheet>& sheets() const { return sheets_; }
    // The sheet of that name, created after the others the first time it is asked for.
    Sheet& sheet(const QString& name);
    const Sheet* findSheet(const QString& name) const;
    // Renames a sheet; false when there is none of that name or the new name is taken.
    bool renameSheet(const QString& from, const QString& to);
    // Moves the named sheet to the front, so the file opens on it; false when there is none.
    bool setDefaultSheet(const QString& name);

private:
    std::deque<Sheet> sheets_;
};

}  // namespace tarvo
