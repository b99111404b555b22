/*
 * Checks a list that makes widgets only for the rows in view and re-binds them to other items,
 * driven through a real window with a scroll area. Page wires the parts together: the model tells
 * the list what there is, the list calls back to make a FixtureRow or bind it, and each bind is
 * logged in binds and bound. Tests change the model, the width or the scroll position, call settle
 * so that pending layout work runs, then compare what is shown with the model. The counts then
 * tell whether rows were reused or bound needlessly.
 */
#include "framework/view/lazy_list.h"

#include "framework/view/lazy_list_model.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtGui/QAccessible>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <functional>
#include <memory>

using namespace tarvo;

namespace {

// Equality covers both fields, and the update test leans on it: an item with the same id but
// another text counts as changed and must be bound again.
struct Item {
    QString id;
    QString text;
    friend bool operator==(const Item&, const Item&) = default;
};

// A row with a wrapping text, an open button and a tick, as the screens' cards have; everything it
// shows comes from its last bind.
class FixtureRow : public QWidget {
public:
    explicit FixtureRow(std::function<void(const QString&)> opened) {
        text_ = new QLabel;
        text_->setWordWrap(true);
        open_ = new QPushButton(u"Open"_s);
        open_->setObjectName(u"open"_s);
        open_->setFocusPolicy(Qt::StrongFocus);
        tick_ = new QCheckBox;
        tick_->setObjectName(u"tick"_s);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(text_);
        layout->addWidget(open_);
        layout->addWidget(tick_);
        // The click handler reads id_ when it runs, not when it is connected, so a row bound to
        // item 3 and later to item 40 reports 40.
        QObject::connect(open_, &QPushButton::clicked, open_, [this, opened] { opened(id_); });
    }
    // Sets every visible part each time, the tick included: a reused row would otherwise keep what
    // its previous item showed. The accessible names carry the id, which lets the tests tell from
    // the focus alone which item they are on.
    void bind(const Item& item, bool ticked) {
        id_ = item.id;
        setObjectName(u"row-"_s + item.id);
        text_->setText(item.text);
        open_->setAccessibleName(u"Open "_s + item.id);
        tick_->setAccessibleName(u"Tick "_s + item.id);
        tick_->setChecked(ticked);
    }
    const QString& id() const { return id_; }
    QPushButton* open() const { return open_; }
    QCheckBox* tick() const { return tick_; }

private:
    // Id of the item last bound, empty before the first bind.
    QString id_;
    QLabel* text_;
    QPushButton* open_;
    QCheckBox* tick_;
};

// The count comes first, then the first number: items(2, 4) gives ids 4 and 5. Every id divisible
// by five gets the long note, here only 5, so rows of two heights are mixed in a fixed pattern.
QList<Item> items(int count, int from = 0) {
    QList<Item> made;
    for (int n = from; n < from + count; ++n)
        made << Item{QString::number(n), n % 5 == 0 ? u"A long note that wraps onto several lines at this width, "
                                                      u"so this row is taller than the others around it."_s
                                                    : u"Short"_s};
    return made;
}

// A page holding a field, the list and a button after it, scrolling as the screens' pages do.
struct Page {
    QWidget window;
    // Only the scroll area is given its parent here; the buttons and the list get theirs when the
    // column layout takes them in.
    QScrollArea* area = new QScrollArea(&window);
    QPushButton* before = new QPushButton(u"Before"_s);
    QPushButton* after = new QPushButton(u"After"_s);
    LazyList* list = new LazyList;
    // Items are told apart by this key, so focus and reuse can follow an item when its index
    // changes.
    LazyListItems<Item> model{[](const Item& item) { return item.id; }};
    // Ticks lie outside Item, so the model can't notice a change here. A row shows it at its next
    // bind, which is why tests hand the items over again after changing this set.
    QSet<QString> ticked;
    QStringList opened;
    // Calls of the bind callback since the page was made; unlike bound, no test clears it.
    int binds = 0;
    QStringList bound;  // the items bound, in order

    explicit Page(int count, Qt::LayoutDirection direction = Qt::LeftToRight) {
        window.setLayoutDirection(direction);
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        for (QPushButton* button : {before, after}) button->setFocusPolicy(Qt::StrongFocus);
        column->addWidget(before);
        column->addWidget(list);
        column->addWidget(after);
        column->addStretch();
        // The content takes the viewport's width, so resizing the window also changes the list's
        // width.
        area->setWidgetResizable(true);
        area->setWidget(content);
        (new QVBoxLayout(&window))->addWidget(area);
        // Six pixels between lines and ten between columns; the tests repeat both numbers in their
        // sums.
        list->setSpacing(6, 10);
        list->setModel(&model);
        // One callback makes an empty row, the other fills it for an index. Both hold this Page by
        // pointer, so a Page has to stay where it was built.
        list->setRows<FixtureRow>([this] { return new FixtureRow([this](const QString& id) { opened << id; }); },
                                  [this](FixtureRow& row, int index) {
                                      ++binds;
                                      bound << model.at(index).id;
                                      row.bind(model.at(index), ticked.contains(model.at(index).id));
                                  });
        model.setItems(items(count));
        window.resize(420, 500);
        window.show();
        settle();
    }
    void settle() {
        // One turn may not do: a layout pass can post resizes, and those can post more work. Five
        // turns let such a chain run out before anything is compared.
        for (int turn = 0; turn < 5; ++turn) QApplication::processEvents();
    }
    QList<FixtureRow*> rows() const {
        QList<FixtureRow*> shown;
        for (QWidget* widget : list->shownRows()) shown << static_cast<FixtureRow*>(widget);
        return shown;
    }
    void scrollTo(int value) {
        area->verticalScrollBar()->setValue(value);
        settle();
    }
    bool inViewport(QWidget* widget) const {
        // Both rectangles are in viewport coordinates, and overlapping is enough: a half-visible
        // widget counts as in view.
        const QRect box(widget->mapTo(area->viewport(), QPoint(0, 0)), widget->size());
        return area->viewport()->rect().intersects(box);
    }
    static QString nameOf(QWidget* widget) {
        // Asks the accessibility layer, so the tests read what a screen reader would. A widget
        // with no interface, or no widget at all, gives an empty name.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        return face ? face->text(QAccessible::Name) : QString();
    }
};

// Each row shown is bound to the item its key names, shows that item's tick, and is named after it.
void expectRowsMatchTheModel(const Page& page) {
    for (FixtureRow* row : page.rows()) {
        // A row left over for an item that is gone finds no index and stops here. ASSERT leaves
        // only this helper, so the calling test carries on.
        const int index = page.model.indexOf(row->id());
        ASSERT_GE(index, 0) << row->id().toStdString();
        EXPECT_EQ(page.list->rowWidget(index), row);
        EXPECT_EQ(row->objectName(), u"row-"_s + row->id());
        EXPECT_EQ(Page::nameOf(row->open()), u"Open "_s + row->id());
        EXPECT_EQ(row->tick()->isChecked(), page.ticked.contains(row->id())) << row->id().toStdString();
    }
}

}  // namespace

TEST(LazyList, MakesOnlyTheRowsInViewAndRebindsThemAsThePageScrolls) {
    Page page(1000);
    // Baseline for the reuse check at the end: scrolling through a thousand items may add at most
    // ten rows to it.
    const int made = page.list->rowsMade();
    EXPECT_GT(made, 0);
    EXPECT_LT(made, 30) << "a screen of rows, not a thousand";
    EXPECT_EQ(page.rows().first()->id(), u"0"_s);
    expectRowsMatchTheModel(page);

    // Rows take the height their content needs at their width: the wrapping note makes row 0 taller.
    FixtureRow* tall = page.rows().at(0);
    FixtureRow* shortRow = page.rows().at(1);
    EXPECT_EQ(tall->height(), tall->heightForWidth(tall->width()));
    EXPECT_GT(tall->height(), shortRow->height());
    // bottom() is the last pixel inside the row, hence the + 1: a row at 0 and 50 high ends at 49,
    // so the next starts at 49 + 1 + 6 = 56.
    EXPECT_EQ(shortRow->geometry().top(), tall->geometry().bottom() + 1 + 6) << "the spacing between rows";

    page.ticked = {u"3"_s, u"998"_s};
    page.model.setItems(page.model.items());
    for (const int value :
         {page.area->verticalScrollBar()->maximum() / 2, page.area->verticalScrollBar()->maximum(), 0}) {
        SCOPED_TRACE(value);
        page.scrollTo(value);
        ASSERT_FALSE(page.rows().isEmpty());
        expectRowsMatchTheModel(page);
    }
    page.scrollTo(page.area->verticalScrollBar()->maximum());
    EXPECT_EQ(page.rows().last()->id(), u"999"_s) << "the list is as tall as all its rows";
    EXPECT_LE(page.list->rowsMade(), made + 10) << "rows are re-bound, not made for each screen";
}

TEST(LazyList, ANewWidthMeasuresTheRowsShownAgainWithoutBindingThem) {
    QList<Item> shortOnly = items(40);
    for (Item& item : shortOnly) item.text = u"Short"_s;
    for (const bool wrapping : {true, false}) {
        SCOPED_TRACE(wrapping ? "rows whose notes wrap" : "rows of one line, whose content never asks for a new size");
        Page page(40);
        if (!wrapping) {
            page.model.setItems(shortOnly);
            page.settle();
        }
        // Narrower, the long notes wrap onto more lines; wider, onto fewer.
        for (const int width : {260, 700}) {
            SCOPED_TRACE(width);
            QStringList before;
            for (FixtureRow* row : page.rows()) before << row->id();
            // Cleared so that it holds just the binds the resize causes. Rows that come into view
            // may be among them; rows shown before may not.
            page.bound.clear();
            page.window.resize(width, 500);
            page.settle();
            const QList<FixtureRow*> rows = page.rows();
            ASSERT_GE(rows.size(), 2);
            for (FixtureRow* row : rows) {
                EXPECT_EQ(row->width(), page.list->width());
                EXPECT_EQ(row->height(), row->heightForWidth(row->width())) << row->id().toStdString();
                if (before.contains(row->id())) EXPECT_FALSE(page.bound.contains(row->id())) << row->id().toStdString();
            }
            EXPECT_EQ(rows[1]->geometry().top(), rows[0]->geometry().bottom() + 1 + 6);
            expectRowsMatchTheModel(page);
        }
    }
}

TEST(LazyList, FilteringChangesTheModelAndKeepsFocusAndTicksOnTheirItems) {
    Page page(300);
    page.ticked = {u"4"_s};
    page.model.setItems(page.model.items());
    page.list->focusRow(4);
    QWidget* focused = QApplication::focusWidget();
    ASSERT_EQ(Page::nameOf(focused), u"Open 4"_s);
    const int made = page.list->rowsMade();

    // Scrolled far away, the row with the focus stays made and focused.
    page.scrollTo(page.area->verticalScrollBar()->maximum());
    EXPECT_EQ(QApplication::focusWidget(), focused);
    EXPECT_EQ(Page::nameOf(focused), u"Open 4"_s);
    page.scrollTo(0);

    // Each step starts from the state the one before left. Item 4 moves from index 4 to index 1,
    // and when it is dropped index 1 holds item 100, which takes the focus.
    const struct {
        const char* step;
        QList<Item> shown;
        QString focus;  // the accessible name of the focus afterwards
    } steps[] = {
        {"a filter keeping item 4 at another place", items(1, 2) + items(1, 4) + items(50, 100), u"Open 4"_s},
        {"a reload that brings the same items", items(1, 2) + items(1, 4) + items(50, 100), u"Open 4"_s},
        {"a filter without item 4: the row now in its place", items(1, 2) + items(50, 100), u"Open 100"_s},
        {"nothing matches: the focus stays on the list", {}, QString()},
        {"the search erased", items(300), QString()},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        page.model.setItems(step.shown);
        page.settle();
        if (step.focus.isEmpty()) {
            EXPECT_TRUE(QApplication::focusWidget() == page.list ||
                        page.list->isAncestorOf(QApplication::focusWidget()));
        } else {
            EXPECT_EQ(Page::nameOf(QApplication::focusWidget()), step.focus);
        }
        expectRowsMatchTheModel(page);
    }
    EXPECT_LE(page.list->rowsMade(), made + 2) << "filtering re-binds the rows it has";

    // A tick changes one item: only its row is bound again.
    page.ticked.insert(u"1"_s);
    const int binds = page.binds;
    // The same item is set again and no settle follows, so the one bind has to happen within the
    // call.
    page.model.setItem(1, page.model.at(1));
    EXPECT_EQ(page.binds, binds + 1);
    expectRowsMatchTheModel(page);
}

TEST(LazyList, AnUpdateBindsOnlyTheRowsWhoseItemChangedAndLeavesTheOthersAsTheyAre) {
    Page page(300);
    page.list->focusRow(4);
    QWidget* focused = QApplication::focusWidget();
    ASSERT_EQ(Page::nameOf(focused), u"Open 4"_s);
    QList<Item> shown = page.model.items();
    const struct {
        const char* step;
        std::function<void(QList<Item>&)> change;
    } steps[] = {
        {"the same items again", [](QList<Item>&) {}},
        {"one item's text changed",
         [](QList<Item>& list) {
             list[2].text =
                 u"Changed, and long enough to wrap "
                 u"onto a second line at this width"_s;
         }},
        {"a filter dropping items 1 and 3",
         [](QList<Item>& list) {
             // The higher index goes first; removing 1 first would shift item 3 to index 2.
             list.removeAt(3);
             list.removeAt(1);
         }},
        {"an item put before the others",
         [](QList<Item>& list) {
             list.prepend(Item{u"new"_s, u"Short"_s});
         }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        QHash<QString, QWidget*> before;
        for (FixtureRow* row : page.rows()) before.insert(row->id(), row);
        const QList<Item> old = shown;
        step.change(shown);
        page.bound.clear();
        const int made = page.list->rowsMade();
        page.model.updateItems(shown);
        page.settle();
        for (FixtureRow* row : page.rows()) {
            const QString& id = row->id();
            const auto was = std::find_if(old.cbegin(), old.cend(), [&](const Item& item) { return item.id == id; });
            // A row counts as kept when its item was shown before the update and compares equal
            // now. The order of the conditions matters: an item new to the list has no old entry
            // to dereference.
            const bool kept = before.contains(id) && was != old.cend() && *was == shown[page.model.indexOf(id)];
            EXPECT_EQ(page.bound.contains(id), !kept) << id.toStdString();
            if (kept) EXPECT_EQ(before.value(id), row) << id.toStdString();
        }
        EXPECT_LE(page.list->rowsMade(), made + 1);
        expectRowsMatchTheModel(page);
        // Rows stand one under the other at the spacing, each as tall as it measures: heights measured
        // before the update stay with their items.
        const QList<FixtureRow*> rows = page.rows();
        // Rows next to each other in this list need not be neighbours in the model, so only
        // consecutive indexes are measured.
        for (qsizetype at = 1; at < rows.size(); ++at)
            if (page.model.indexOf(rows[at]->id()) == page.model.indexOf(rows[at - 1]->id()) + 1)
                EXPECT_EQ(rows[at]->y(), rows[at - 1]->y() + rows[at - 1]->height() + 6) << rows[at]->id().toStdString();
        for (FixtureRow* row : rows) EXPECT_EQ(row->height(), row->heightForWidth(row->width())) << row->id().toStdString();
        EXPECT_EQ(QApplication::focusWidget(), focused) << "the row with the focus is left alone";
    }
    // The changed row took the height of its new text.
    FixtureRow* changed = static_cast<FixtureRow*>(page.list->rowWidget(page.model.indexOf(u"2"_s)));
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->height(), changed->heightForWidth(changed->width()));
}

TEST(LazyList, TabAndArrowsReachEveryRowsControlsInOrderForKeyboardAndScreenReader) {
    Page page(40);
    page.before->setFocus(Qt::TabFocusReason);
    QStringList reached;
    // Two stops for each of the 40 rows and one more to reach After: 81 presses.
    for (int press = 0; press < 2 * 40 + 1; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        page.settle();
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus);
        reached << Page::nameOf(focus);
        if (focus != page.after) EXPECT_TRUE(page.inViewport(focus)) << reached.last().toStdString();
    }
    QStringList expected;
    for (int n = 0; n < 40; ++n) expected << u"Open %1"_s.arg(n) << u"Tick %1"_s.arg(n);
    expected << u"After"_s;
    EXPECT_EQ(reached, expected) << "into the first row, through every row in order, then out";

    // Back in, and up the rows.
    QTest::keyClick(page.after, Qt::Key_Backtab);
    EXPECT_EQ(Page::nameOf(QApplication::focusWidget()), u"Tick 39"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(Page::nameOf(QApplication::focusWidget()), u"Open 39"_s);

    // Up and Down reach the same control of the row above and below; Home and End the ends.
    const struct {
        Qt::Key key;
        QString focus;
    } moves[] = {{Qt::Key_Up, u"Open 38"_s},
                 {Qt::Key_Home, u"Open 0"_s},
                 {Qt::Key_Down, u"Open 1"_s},
                 {Qt::Key_End, u"Open 39"_s}};
    for (const auto& move : moves) {
        QTest::keyClick(QApplication::focusWidget(), move.key);
        page.settle();
        EXPECT_EQ(Page::nameOf(QApplication::focusWidget()), move.focus);
        EXPECT_TRUE(page.inViewport(QApplication::focusWidget()));
    }

    // A screen reader presses the focused row's button through its accessible action.
    page.list->focusRow(17);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
    ASSERT_TRUE(face && face->actionInterface());
    // The press can take effect later, from the event loop, so the result is waited for.
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(waitUntil([&] { return page.opened == QStringList{u"17"_s}; })) << page.opened.join(u',').toStdString();
}

TEST(LazyList, CardsSideBySideFollowTheInterfaceDirection) {
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction);
        Page page(10, direction);
        page.list->setColumns([](int) { return 2; });
        page.settle();
        const QList<FixtureRow*> rows = page.rows();
        ASSERT_GE(rows.size(), 2);
        EXPECT_EQ(rows[0]->y(), rows[1]->y()) << "items 0 and 1 share the first line";
        // One check for both directions: item 0 lies to the right exactly when the interface runs
        // right to left.
        EXPECT_EQ(rows[0]->x() > rows[1]->x(), direction == Qt::RightToLeft);
        EXPECT_EQ(rows[0]->width() * 2 + 10, page.list->width()) << "the column spacing between them";
        rows[0]->open()->setFocus();
        QTest::keyClick(rows[0]->open(), Qt::Key_Down);
        EXPECT_EQ(Page::nameOf(QApplication::focusWidget()), u"Open 2"_s) << "down a line is two items on";
    }
}
