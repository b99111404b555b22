/*
 * Builds widget trees from nested Column, Row, Wrap, Grid, Align, Flex, Key and Center expressions
 * and checks the Qt layouts that come out. Trees are compared as text: describe and describeItem
 * call each other down the nested layouts and write margins, spacing, stretch and alignment in a
 * fixed order. Further tests cover who owns the widgets, which combinations are refused, and the
 * height that wrapped text gets inside a centred block.
 */
#include "framework/view/layout_builder.h"

#include "framework/view/flow_layout.h"
#include "support/view_helpers.h"

#include <gtest/gtest.h>

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>
#include <stdexcept>

using namespace tarvo;

namespace {
// Declared ahead because describeItem calls it for nested layouts, and it calls describeItem for
// its entries.
QString describe(QLayout* layout);

QString marginsAndSpacing(QLayout* layout) {
    const QMargins m = layout->contentsMargins();
    QString text = u" m%1,%2,%3,%4"_s.arg(m.left()).arg(m.top()).arg(m.right()).arg(m.bottom());
    // A flow has two spacings, written horizontal first, so "s6/3" is 6 between items and 3
    // between lines.
    if (auto* flow = dynamic_cast<FlowLayout*>(layout))
        return text + u" s%1/%2"_s.arg(flow->horizontalSpacing()).arg(flow->verticalSpacing());
    return text + u" s%1"_s.arg(layout->spacing());
}

// Flags are written in the fixed order L, R, H, T, B, V whatever order they were combined in, so
// centring on both axes gives "@HV" and no alignment gives an empty text.
QString alignmentOf(Qt::Alignment alignment) {
    QString text;
    if (alignment & Qt::AlignLeft) text += "L";
    if (alignment & Qt::AlignRight) text += "R";
    if (alignment & Qt::AlignHCenter) text += "H";
    if (alignment & Qt::AlignTop) text += "T";
    if (alignment & Qt::AlignBottom) text += "B";
    if (alignment & Qt::AlignVCenter) text += "V";
    return text.isEmpty() ? QString() : "@" + text;
}

// One entry as "name", "column(...)", "space12" or "stretch", then "*factor" and "@alignment" if set.
QString describeItem(QLayout* parent, int index) {
    QLayoutItem* item = parent->itemAt(index);
    QString text;
    // What is neither a widget nor a layout is a spacer. With a stretch factor it is "stretch";
    // without one its width and height are added up, since a gap in a box has a size along one
    // axis only and the sum works for rows and columns alike.
    if (item->widget()) text = item->widget()->objectName();
    else if (item->layout()) text = describe(item->layout());
    else if (auto* box = dynamic_cast<QBoxLayout*>(parent); box && box->stretch(index) > 0) text = "stretch";
    else text = u"space%1"_s.arg(item->spacerItem()->sizeHint().width() + item->spacerItem()->sizeHint().height());
    if (auto* box = dynamic_cast<QBoxLayout*>(parent); box && box->stretch(index) > 0)
        text += u"*%1"_s.arg(box->stretch(index));
    // A nested layout is its own item, so its alignment is already part of its description.
    return item->layout() ? text : text + alignmentOf(item->alignment());
}

QString describe(QLayout* layout) {
    QString kind = dynamic_cast<FlowLayout*>(layout) ? "wrap"
                   : dynamic_cast<QVBoxLayout*>(layout) ? "column"
                   : dynamic_cast<QHBoxLayout*>(layout) ? "row"
                                                         : "other";
    QStringList items;
    for (int i = 0; i < layout->count(); ++i) items << describeItem(layout, i);
    // The layout's own alignment goes before the bracket and a stretch factor given by its parent
    // after it, as in "row m0,0,0,0 s0@T[d]*1".
    return kind + marginsAndSpacing(layout) + alignmentOf(layout->alignment()) + "[" + items.join(", ") + "]";
}

// A host and four named labels for one case. The labels start without a parent and pass to the
// host when a layout containing them is attached.
struct Screen {
    QWidget host;
    QLabel* a = named("a");
    QLabel* b = named("b");
    QLabel* c = named("c");
    QLabel* d = named("d");

    // A label a case leaves out of its layout has no parent to take it.
    ~Screen() {
        // This body runs before the host member is destroyed, so labels owned by the host are
        // still alive when their parent is read. The host deletes those afterwards; deleting them
        // here is not needed.
        for (QLabel* label : {a, b, c, d})
            if (!label->parent()) delete label;
    }

    static QLabel* named(const char* name) {
        auto* label = new QLabel;
        label->setObjectName(name);
        return label;
    }
};
}  // namespace

TEST(LayoutBuilder, BuildsTheTreeItStates) {
    struct Case {
        const char* name;
        std::function<void(Screen&)> build;
        QString tree;
    };
    const Case cases[] = {
        {"plain column", [](Screen& s) { Column{s.a, s.b}.attachTo(&s.host); },
         "column m0,0,0,0 s0[a, b]"},
        {"padding, spacing, stretch and space",
         [](Screen& s) {
             // One padding value covers all four sides, and a Stretch without a number has factor
             // 1.
             Column{s.a, Space{12}, s.b, Stretch{}}.padding(16).spacing(8).attachTo(&s.host);
         },
         "column m16,16,16,16 s8[a, space12, b, stretch*1]"},
        {"nested row with flex, stretch factor and alignment",
         [](Screen& s) {
             // Two padding values are horizontal, then vertical, hence "m1,2,1,2". Align around a
             // widget marks the item, "c@R", while around a nested row it marks the row's layout,
             // "s0@T[d]".
             Column{Row{s.a, Stretch{2}, Flex{3, s.b}}.padding(1, 2).spacing(4),
                    Align{Qt::AlignRight, s.c},
                    Flex{1, Align{Qt::AlignTop, Row{s.d}}}}
                 .attachTo(&s.host);
         },
         "column m0,0,0,0 s0[row m1,2,1,2 s4[a, stretch*2, b*3], c@R, row m0,0,0,0 s0@T[d]*1]"},
        {"whole layout aligned", [](Screen& s) { Row{s.a}.align(Qt::AlignTop).attachTo(&s.host); },
         "row m0,0,0,0 s0@T[a]"},
        {"wrap with a nested row",
         [](Screen& s) { Wrap{s.a, Row{s.b, s.c}, s.d}.spacing(6, 3).padding(QMargins(1, 2, 3, 4)).attachTo(&s.host); },
         "wrap m1,2,3,4 s6/3[a, row m0,0,0,0 s0[b, c], d]"},
        {"one spacing for a wrap", [](Screen& s) { Wrap{s.a}.spacing(7).attachTo(&s.host); },
         "wrap m0,0,0,0 s7/7[a]"},
        {"items given at run time",
         [](Screen& s) {
             // Items can be gathered in a vector before the row exists, and one appended later
             // still keeps its flex factor, "c*2".
             std::vector<LayoutItem> items = layoutItems({s.a, s.b});
             items.emplace_back(Flex{2, s.c});
             Column{Row{std::move(items)}, Wrap{layoutItems({s.d})}}.attachTo(&s.host);
         },
         "column m0,0,0,0 s0[row m0,0,0,0 s0[a, b, c*2], wrap m0,0,0,0 s0/0[d]]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Screen screen;
        c.build(screen);
        // Stops here if nothing was attached, because describe would dereference the null layout.
        ASSERT_NE(screen.host.layout(), nullptr);
        // Compared as std::string so that a mismatch is printed as readable text.
        EXPECT_EQ(describe(screen.host.layout()).toStdString(), c.tree.toStdString());
    }
}

TEST(LayoutBuilder, NestedWidgetsBelongToTheHost) {
    Screen screen;
    // In Qt a widget's parent is a widget, not a layout, so a label two layouts deep must still
    // end up as a child of the host.
    Column{Row{screen.a, Wrap{screen.b}}}.attachTo(&screen.host);
    EXPECT_EQ(screen.a->parentWidget(), &screen.host);
    EXPECT_EQ(screen.b->parentWidget(), &screen.host);
}

TEST(LayoutBuilder, BuildMakesAContainer) {
    QWidget parent;
    auto* a = Screen::named("a");
    // Without a host to attach to, build creates the widget that carries the layout. The parent
    // owns that container and the container owns the label, so the whole chain is deleted with the
    // parent.
    QWidget* container = Row{a, Stretch{}}.padding(2).build(&parent);
    EXPECT_EQ(container->parentWidget(), &parent);
    EXPECT_EQ(a->parentWidget(), container);
    EXPECT_EQ(describe(container->layout()).toStdString(), "row m2,2,2,2 s0[a, stretch*1]");
}

TEST(LayoutBuilder, RefusesWhatCannotBeLaidOut) {
    Screen screen;
    EXPECT_THROW(Column{static_cast<QWidget*>(nullptr)}, std::invalid_argument);
    // Flex and Align need a widget or a layout to act on; around a gap they are refused before any
    // host is involved.
    EXPECT_THROW(LayoutItem(Flex{1, Stretch{}}), std::invalid_argument);
    EXPECT_THROW(LayoutItem(Align{Qt::AlignTop, Space{2}}), std::invalid_argument);
    // A wrap accepts neither gaps nor flex factors. The host must be left without a layout after
    // these refusals, or the attach further down would fail too.
    EXPECT_THROW(Wrap{Stretch{}}.attachTo(&screen.host), std::logic_error);
    EXPECT_THROW(Wrap{Space{4}}.attachTo(&screen.host), std::logic_error);
    // The extra parentheses are needed because the preprocessor would take the comma inside the
    // braces as the end of the macro's first argument.
    EXPECT_THROW((Wrap{Flex{1, screen.a}}.attachTo(&screen.host)), std::logic_error);
    EXPECT_EQ(screen.host.layout(), nullptr);

    Column{screen.b}.attachTo(&screen.host);
    QLayout* first = screen.host.layout();
    // A host that already has a layout keeps it. The label c may be left without a parent by this,
    // in which case the destructor of Screen deletes it.
    EXPECT_THROW(Column{screen.c}.attachTo(&screen.host), std::logic_error);
    EXPECT_EQ(screen.host.layout(), first);
}

namespace {
// Each grid item as "name@row,column+span", in insertion order.
QString describeGrid(QGridLayout* grid) {
    QStringList items;
    for (int i = 0; i < grid->count(); ++i) {
        // getItemPosition fills in all four numbers, but the row span is left out of the text.
        // "c@1,0+2" therefore means row 1, column 0, two columns wide.
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        QLayoutItem* item = grid->itemAt(i);
        const QString name = item->widget() ? item->widget()->objectName() : item->layout() ? u"layout"_s : u"spacer"_s;
        items << u"%1@%2,%3+%4%5"_s.arg(name).arg(row).arg(column).arg(columnSpan).arg(alignmentOf(item->alignment()));
    }
    return items.join(u", "_s);
}
}  // namespace

TEST(LayoutBuilder, GridPlacesRowsOfCellsWithSpansSpacingAndColumnStretch) {
    Screen screen;
    // Each inner brace is one row. The Span fills both columns of row 1, and the Stretch in the
    // last row takes its cell as a spacer, so the grid has five items.
    Grid{{screen.a, screen.b}, {Span{2, screen.c}}, {Align{Qt::AlignRight, screen.d}, Stretch{}}}
        .spacing(12, 8)
        .stretchColumn(1)
        .padding(4)
        .attachTo(&screen.host);
    auto* grid = qobject_cast<QGridLayout*>(screen.host.layout());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(describeGrid(grid), u"a@0,0+1, b@0,1+1, c@1,0+2, d@2,0+1@R, spacer@2,1+1"_s);
    EXPECT_EQ(grid->horizontalSpacing(), 12);
    EXPECT_EQ(grid->verticalSpacing(), 8);
    EXPECT_EQ(grid->columnStretch(0), 0);
    EXPECT_EQ(grid->columnStretch(1), 1);
    EXPECT_EQ(grid->contentsMargins(), QMargins(4, 4, 4, 4));
    EXPECT_THROW((Grid{{Flex{1, screen.a}}}.attachTo(&screen.host)), std::logic_error);
}

TEST(LayoutBuilder, CenterAndKeysInsideTheTree) {
    Screen screen;
    // A Key around a row needs a widget to carry the name, so the row gets a container of its own
    // that becomes the labels' parent. Around a widget it sets the object name directly, and c is
    // renamed to "status".
    Column{Key{u"toolbar"_s, Row{screen.a, screen.b}}, Key{u"status"_s, screen.c}, Center{screen.d}}.attachTo(
        &screen.host);
    auto* toolbar = screen.host.findChild<QWidget*>(u"toolbar"_s);
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(screen.a->parentWidget(), toolbar);
    EXPECT_EQ(describe(toolbar->layout()).toStdString(), "row m0,0,0,0 s0[a, b]");
    EXPECT_EQ(screen.c->objectName(), u"status"_s);
    // Center shows up as a nested grid with a single cell whose item is centred on both axes.
    auto* centred = qobject_cast<QGridLayout*>(screen.host.layout()->itemAt(2)->layout());
    ASSERT_NE(centred, nullptr);
    EXPECT_EQ(describeGrid(centred), u"d@0,0+1@HV"_s);
    // A gap has no object that could hold a name.
    EXPECT_THROW(LayoutItem(Key{u"gap"_s, Space{2}}), std::invalid_argument);
}

TEST(LayoutBuilder, ACentredBlockNarrowerThanItsRoomGivesItsWrappedTextTheLinesItNeeds) {
    // A grid measured the block at the whole room's width, where the text takes fewer lines than at the
    // block's own: the page scrolled it in too little height and cut its last lines.
    struct Case {
        const char* what;
        int room;
        int blockMaximum;  // the block never grows past it (0: only its hint's width holds it)
    };
    // With a room of 260 the padding leaves less than 228 or so for the block, which is under its
    // maximum of 300, so there the room sets the width instead of the maximum.
    const Case cases[] = {
        {"held by its maximum width", 1000, 300},
        {"held by its hint's width", 1000, 0},
        {"narrower than its maximum", 260, 300},
    };
    const QString text = u"A sentence long enough to wrap onto several lines in a narrow block. "_s.repeated(4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* label = new QLabel(text);
        label->setWordWrap(true);
        // Built without a parent: Center takes the block in, and the scroll area owns the widget
        // passed to setWidget, so everything is deleted with the page.
        auto* block = Column{label}.build();
        if (c.blockMaximum) block->setMaximumWidth(c.blockMaximum);
        QScrollArea page;
        // Lets the scroll area size its content from the viewport and the content's size demands,
        // which is how too small a height would reach the label.
        page.setWidgetResizable(true);
        page.setWidget(Center{block}.padding(16).build());
        page.resize(c.room, 60);  // shorter than the text, so the page scrolls it
        page.show();
        // Sizes are final only once the pending layout work is done, so nothing is measured before
        // this.
        ASSERT_TRUE(settleLayouts());
        // The 32 is the padding of 16 on both sides. A block wider than that would make the height
        // check below meaningless, so the test stops.
        ASSERT_LE(block->width(), page.viewport()->width() - 32);
        // heightForWidth at the label's final width is the height its wrapped lines need. Had the
        // block been measured at the full room, the label would be shorter than this.
        EXPECT_GE(label->height(), label->heightForWidth(label->width()));
        EXPECT_TRUE(cutTexts(&page).isEmpty()) << cutTexts(&page).join(u"; "_s).toStdString();
    }
}
