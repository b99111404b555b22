#pragma once

#include <QtCore/QMargins>
#include <QtCore/qnamespace.h>
#include <initializer_list>
#include <memory>
#include <vector>

class QLayout;
class QWidget;

namespace tarvo {

// Screen code states its layout as the tree it draws:
//
//     Column{ header_ = new AppPageHeader,
//             Row{ title_, Stretch{}, Flex{1, search_} }.spacing(8),
//             Flex{1, body_ = new QStackedWidget} }.padding(16).attachTo(this);
//
// Padding and spacing are zero unless given.

class LayoutSpec;
struct Flex;
struct Align;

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
    LayoutItem(const LayoutSpec& nested);
    LayoutItem(Stretch stretch);
    LayoutItem(Space space);
    LayoutItem(const Flex& flex);
    LayoutItem(const Align& align);

private:
    friend class LayoutSpec;
    enum class Kind { widget, nested, stretch, space };

    Kind kind_;
    QWidget* widget_ = nullptr;
    std::shared_ptr<const LayoutSpec> nested_;
    int stretch_ = 0;
    int space_ = 0;
    Qt::Alignment alignment_;
};

// Gives a widget or nested layout `factor` shares of the spare room of its Row or Column.
struct Flex {
    int factor;
    LayoutItem item;
};

// Places a widget or nested layout within the room its Row or Column gives it.
struct Align {
    Qt::Alignment alignment;
    LayoutItem item;
};

// What Column, Row and Wrap have in common: the items and how the layout holding them is set up.
class LayoutSpec {
public:
    // A new layout holding the items. Their widgets are reparented when the layout is installed.
    std::unique_ptr<QLayout> createLayout() const;
    // Installs the layout on `host`, which must not have one yet, and returns it.
    QLayout* attachTo(QWidget* host) const;
    // A new plain widget laid out by this builder.
    QWidget* build(QWidget* parent = nullptr) const;

protected:
    enum class Direction { column, row, wrap };
    LayoutSpec(Direction direction, std::initializer_list<LayoutItem> items);

    Direction direction_;
    std::vector<LayoutItem> items_;
    QMargins padding_;
    int spacing_ = 0;
    int lineSpacing_ = 0;
    Qt::Alignment alignment_;
};

// The chainable settings; each returns an adjusted copy, so a layout can be described in one expression.
template <typename Self>
class LayoutBuilder : public LayoutSpec {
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
    using LayoutSpec::LayoutSpec;
    const Self& self() const { return static_cast<const Self&>(*this); }
};

// Items top to bottom.
class Column : public LayoutBuilder<Column> {
public:
    Column(std::initializer_list<LayoutItem> items) : LayoutBuilder(Direction::column, items) {}
};

// Items in reading order: left to right, or right to left in a right-to-left widget.
class Row : public LayoutBuilder<Row> {
public:
    Row(std::initializer_list<LayoutItem> items) : LayoutBuilder(Direction::row, items) {}
};

// Widgets and nested layouts in reading order, wrapping onto new lines (a FlowLayout). Stretches,
// spaces, Flex and Align have no meaning here and are refused.
class Wrap : public LayoutBuilder<Wrap> {
public:
    Wrap(std::initializer_list<LayoutItem> items) : LayoutBuilder(Direction::wrap, items) {}

    using LayoutBuilder::spacing;
    Wrap spacing(int betweenItems, int betweenLines) const {
        Wrap copy = *this;
        copy.spacing_ = betweenItems;
        copy.lineSpacing_ = betweenLines;
        return copy;
    }
};

}  // namespace tarvo
