/*
 * Keeps a workbook in memory as sheets of sparse rows. A row's cells stay strictly ascending by
 * column and hold no empty values: the list constructor, ofCells and set all keep this rule,
 * because at and set find a column by binary search. Sheet adds growth and row bounds on top, and
 * Workbook looks sheets up by exact name, with the order of its deque deciding which comes first.
 */
#include "core/spreadsheets/workbook.h"

#include <algorithm>

namespace tarvo {

namespace {

// Gives lookups something to refer to when no cell is stored; being static, it outlives the call.
const CellValue& noCellValue() {
    static const CellValue none;
    return none;
}

}  // namespace

SheetRow::SheetRow(const QList<CellValue>& values) {
    for (int column = 0; column < values.size(); ++column)
        if (!std::holds_alternative<std::monostate>(values[column])) cells_.append({column, values[column]});
}

SheetRow SheetRow::ofCells(QList<std::pair<int, CellValue>> cells) {
    const auto byColumn = [](const auto& a, const auto& b) { return a.first < b.first; };
    // Equal neighbours count as unordered too, so only strictly ascending columns skip the sort.
    const bool ordered =
        std::adjacent_find(cells.cbegin(), cells.cend(), [](const auto& a, const auto& b) {
            return a.first >= b.first;
        }) == cells.cend();
    // Must be stable: the loop below takes the last cell of a column as the latest one given.
    if (!ordered) std::stable_sort(cells.begin(), cells.end(), byColumn);
    // Compacts in place; kept never runs ahead of cell, so no unread cell is overwritten. Cells
    // 2:"a", 2:"b", 5:empty end as just 2:"b".
    auto kept = cells.begin();
    for (auto cell = cells.begin(); cell != cells.end(); ++cell) {
        const auto next = std::next(cell);
        if (next != cells.end() && next->first == cell->first) continue;  // a later one of its column wins
        // Tested after the duplicate check, so an empty last value also drops the earlier values
        // of its column.
        if (std::holds_alternative<std::monostate>(cell->second)) continue;
        if (kept != cell) *kept = std::move(*cell);
        ++kept;
    }
    cells.erase(kept, cells.end());
    SheetRow row;
    row.cells_ = std::move(cells);
    return row;
}

const CellValue& SheetRow::at(int column) const {
    const auto found = std::lower_bound(cells_.cbegin(), cells_.cend(), column,
                                        [](const auto& cell, int wanted) { return cell.first < wanted; });
    return found != cells_.cend() && found->first == column ? found->second : noCellValue();
}

void SheetRow::set(int column, CellValue value) {
    const bool clearing = std::holds_alternative<std::monostate>(value);
    // Filling a row from left to right appends here without a search; clearing past the last cell
    // has nothing to remove.
    if (cells_.isEmpty() || cells_.last().first < column) {
        if (!clearing) cells_.append({column, std::move(value)});
        return;
    }
    const auto found = std::lower_bound(cells_.begin(), cells_.end(), column,
                                        [](const auto& cell, int wanted) { return cell.first < wanted; });
    if (found != cells_.end() && found->first == column) {
        if (clearing)
            cells_.erase(found);
        else
            found->second = std::move(value);
    } else if (!clearing) {
        cells_.insert(found, {column, std::move(value)});
    }
}

const CellValue& Sheet::cell(int row, int column) const {
    if (row < 0 || row >= rows_.size()) return noCellValue();
    return rows_[row].at(column);
}

void Sheet::appendRow(const QList<CellValue>& values) { rows_.append(SheetRow(values)); }

void Sheet::setCell(int row, int column, CellValue value, std::optional<CellStyle> style) {
    // The row must not be negative. Setting row 4 of an empty sheet makes five rows, the first
    // four empty.
    if (rows_.size() <= row) rows_.resize(row + 1);
    rows_[row].set(column, std::move(value));
    // Writing a cell without a style also drops the style it had before.
    if (style)
        styles_[{row, column}] = *style;
    else
        styles_.remove({row, column});
}

void Sheet::putRow(int row, SheetRow cells) {
    if (rows_.size() <= row) rows_.resize(row + 1);
    rows_[row] = std::move(cells);
}

Workbook::Workbook() { sheets_.emplace_back(u"Sheet1"_s); }

// The assignment replaces the "Sheet1" made by the constructor, so an empty deque gives a workbook
// without sheets.
Workbook Workbook::ofSheets(std::deque<Sheet> sheets) {
    Workbook book;
    book.sheets_ = std::move(sheets);
    return book;
}

Sheet& Workbook::sheet(const QString& name) {
    for (Sheet& existing : sheets_)
        if (existing.name() == name) return existing;
    return sheets_.emplace_back(name);
}

const Sheet* Workbook::findSheet(const QString& name) const {
    for (const Sheet& existing : sheets_)
        if (existing.name() == name) return &existing;
    return nullptr;
}

bool Workbook::renameSheet(const QString& from, const QString& to) {
    // A sheet may be renamed to its own name; that counts as success if it exists.
    if (from != to && findSheet(to)) return false;
    for (Sheet& existing : sheets_) {
        if (existing.name() != from) continue;
        existing.rename(to);
        return true;
    }
    return false;
}

bool Workbook::setDefaultSheet(const QString& name) {
    const auto found = std::find_if(sheets_.begin(), sheets_.end(), [&](const Sheet& s) { return s.name() == name; });
    if (found == sheets_.end()) return false;
    // The others keep their order: A, B, C with C chosen becomes C, A, B. The sheets move between
    // places, so a reference taken earlier may now show another sheet.
    std::rotate(sheets_.begin(), found, found + 1);
    return true;
}

}  // namespace tarvo
