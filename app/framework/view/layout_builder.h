#pragma once

#include <QtCore/QList>
#include <QtCore/QMargins>
#include <QtCore/QString>
#include <QtCore/qnamespace.h>
#include <concepts>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

class QLayout;
class QWidget;

namespace tarvo {

// Screen code states its layout as the tree it draws; no view builds a layout by hand:
//
//     Column{ header_ = new AppPageHeader,
//             Key{u"toolbar"_s, Row{ title_, Stretch{}, Flex{1, search_} }.spacing(AppSpace::s8)},
//             Grid{{nameLabel, nameField}, {Span{2, note}}}.spacing(AppSpace::s12, AppSpace::s8),
//             Flex{1, body_ = new QStackedWidget} }.padding(AppSpace::s16).attachTo(this);
//
// Padding and spacing are zero unless given. Paddings, spacings and `Space{}` gaps are given unscaled and
// follow the layout scale in force (framework/view/layout_scale.h), also when it changes later.

class LayoutPlan;
struct Flex;
struct Align;
struct Key;

// Spare room along a Row or Column, shared among stretches and flexed items by factor.
struct Stretch {
    int factor = 1;
};

// A fixed gap along a Row or Column.
struct Space {
    int px = 0;
};

// One entry of a Column, Row or Wrap: a widget, a nested layout, a stretch or a space.
class LayoutItem {
public:
    LayoutItem(QWidget* widget);
    LayoutItem(const LayoutPlan& nested);
    LayoutItem(Stretch stretch);
    LayoutItem(Space space);
    LayoutItem(const Flex& flex);
    LayoutItem(const Align& align);
    LayoutItem(const Key& key);

private:
    friend class LayoutPlan;
    enum class Kind { widget, nested, stretch, space };

    Kind kind_;
    QWidget* widget_ = nullptr;
    std::shared_ptr<const LayoutPlan> nested_;
    int stretch_ = 0;
    int space_ = 0;
    Qt::Alignment alignment_;
};

// The widgets of a list as items, for the list forms of Column, Row and Wrap.
std::vector<LayoutItem> layoutItems(const QList<QWidget*>& widgets);

// Gives a widget or nested layout `factor` shares of the spare room of its Row or Column.
struct Flex {
    int factor;
    LayoutItem item;
};

// Places a widget or nested layout within the room its Row, Column or Grid cell gives it.
struct Align {
    Qt::Alignment alignment;
    LayoutItem item;
};

// Names a widget, or a nested layout, by its element key (its object name), so tests and styles find
// it. A keyed layout becomes a plain widget of that name holding the layout.
struct Key {
    QString name;
    LayoutItem item;
};

// A Grid cell spread over several columns.
struct Span {
    int columns;
    LayoutItem item;
};

// One cell of a Grid row: anything a Column holds but a Flex, or a Span.
class GridCell {
public:
    template <typename T>
    requires std::constructible_from<LayoutItem, T> GridCell(T&& item) : item_(std::forward<T>(item)) {}
    GridCell(const Span& span) : item_(span.item), columns_(span.columns) {}

private:
    friend class LayoutPlan;
    LayoutItem item_;
    int columns_ = 1;
};

// What Column, Row and Wrap have in common: the items and how the layout holding them is set up.
class LayoutPlan {
public:
    // A new layout holding the items. Their widgets are reparented when the layout is installed.
    std::unique_ptr<QLayout> createLayout() const;
    // Installs the layout on `host`, which must not have one yet, and returns it.
    QLayout* attachTo(QWidget* host) const;
    // A new plain widget laid out by this builder.
    QWidget* build(QWidget* parent = nullptr) const;

protected:
    enum class Direction { column, row, wrap, grid, center };
    LayoutPlan(Direction direction, std::initializer_list<LayoutItem> items);
    LayoutPlan(Direction direction, std::vector<LayoutItem> items);
    explicit LayoutPlan(std::initializer_list<std::initializer_list<GridCell>> rows);

    Direction direction_;
    std::vector<LayoutItem> items_;
    std::vector<std::vector<GridCell>> rows_;  // a Grid's
    std::vector<std::pair<int, int>> columnStretches_;
    std::function<int(int)> tileWidth_;  // a Wrap's
    QMargins padding_;
    int spacing_ = 0;
    int lineSpacing_ = 0;
    Qt::Alignment alignment_;

private:
    std::unique_ptr<QLayout> createWrap() const;
    std::unique_ptr<QLayout> createGrid() const;
    std::unique_ptr<QLayout> createCenter() const;
    std::unique_ptr<QLayout> createBox() const;
};

// The chainable settings; each returns an adjusted copy, so a layout can be described in one expression.
template <typename Self>
class LayoutBuilder : public LayoutPlan {
public:
    Self padding(int all) const { return padding(QMargins(all, all, all, all)); }
    Self padding(int horizontal, int vertical) const {
        return padding(QMargins(horizontal, vertical, horizontal, vertical));
    }
    Self padding(QMargins margins) const {
        Self copy = self();
        copy.padding_ = margins;
        return copy;
    }
    // Gap between neighbouring items (in a Wrap, also between lines).
    Self spacing(int px) const {
        Self copy = self();
        copy.spacing_ = px;
        copy.lineSpacing_ = px;
        return copy;
    }
    // Alignment of the whole layout within the room it is given.
    Self align(Qt::Alignment alignment) const {
        Self copy = self();
        copy.alignment_ = alignment;
        return copy;
    }

protected:
    using LayoutPlan::LayoutPlan;
    const Self& self() const { return static_cast<const Self&>(*this); }
};

// Items top to bottom.
class Column : public LayoutBuilder<Column> {
public:
    Column(std::initializer_list<LayoutItem> items) : LayoutBuilder(Direction::column, items) {}
    // The items a block is given at run time, in order: Column{layoutItems(actions)}.
    explicit Column(std::vector<LayoutItem> items) : LayoutBuilder(Direction::column, std::move(items)) {}
};

// Items in reading order: left to right, or right to left in a right-to-left widget.
class Row : public LayoutBuilder<Row> {
public:
    Row(std::initializer_list<LayoutItem> items) : LayoutBuilder(Direction::row, items) {}
    // The items a block is given at run time, in order: Row{layoutItems(actions)}.
    explicit Row(std::vector<LayoutItem> items) : LayoutBuilder(Direction::row, std::move(items)) {}
};

// Widgets and nested layouts in reading order, wrapping onto new lines (a FlowLayout). Stretches,
// spaces, Flex and Align have no meaning here and are refused.
class Wrap : public LayoutBuilder<Wrap> {
public:
    Wrap(std::initializer_list<LayoutItem> items) : LayoutBuilder(Direction::wrap, items) {}
    // The items a block is given at run time, in order: Wrap{layoutItems(actions)}.
    explicit Wrap(std::vector<LayoutItem> items) : LayoutBuilder(Direction::wrap, std::move(items)) {}

    using LayoutBuilder::spacing;
    Wrap spacing(int betweenItems, int betweenLines) const {
        Wrap copy = *this;
        copy.spacing_ = betweenItems;
        copy.lineSpacing_ = betweenLines;
        return copy;
    }
    // Tiles: each item as wide as `rule` gives for the width the Wrap is offered, the items of a line
    // equally tall; "five to a row from 980, else three": [](int w) { return w >= 980 ? (w - 40) / 5 : ...; }.
    Wrap tileWidth(std::function<int(int available)> rule) const {
        Wrap copy = *this;
        copy.tileWidth_ = std::move(rule);
        return copy;
    }
};

// Rows of cells in columns, each row in reading order (mirrored in a right-to-left widget). A row may be
// shorter than others; a Span covers several columns.
class Grid : public LayoutBuilder<Grid> {
public:
    Grid(std::initializer_list<std::initializer_list<GridCell>> rows) : LayoutBuilder(rows) {}

    using LayoutBuilder::spacing;
    Grid spacing(int betweenColumns, int betweenRows) const {
        Grid copy = *this;
        copy.spacing_ = betweenColumns;
        copy.lineSpacing_ = betweenRows;
        return copy;
    }
    // Gives a column `factor` shares of the spare width.
    Grid stretchColumn(int column, int factor = 1) const {
        Grid copy = *this;
        copy.columnStretches_.emplace_back(column, factor);
        return copy;
    }
};

// One widget or layout, centred in all the room it is given.
class Center : public LayoutBuilder<Center> {
public:
    Center(LayoutItem item) : LayoutBuilder(Direction::center, {std::move(item)}) {}
};

}  // namespace tarvo
