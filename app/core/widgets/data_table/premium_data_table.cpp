#include "core/widgets/data_table/premium_data_table.h"

#include "core/theme/app_palette.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/app_space.h"
#include "core/theme/color_space.h"
#include "core/theme/style_sheet_values.h"
#include "core/theme/text_style.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/page_frame/card_frame.h"
#include "core/widgets/text/clamped_text.h"
#include "core/widgets/data_table/data_table_accessible.h"
#include "core/widgets/data_table/data_table_cell_delegate.h"
#include "core/widgets/data_table/data_table_row_heights.h"
#include "core/widgets/data_table/data_table_row_widgets.h"
#include "core/widgets/data_table/data_table_rows_in_view.h"
#include "core/widgets/data_table/selection_column_model.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/localization/bound_text.h"
#include "framework/view/layout_builder.h"
#include "framework/view/width_class_watcher.h"

#include <QtCore/QEvent>
#include <QtCore/QScopedValueRollback>
#include <QtGui/QAccessible>
#include <QtGui/QIcon>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTableView>
#include <QtWidgets/QToolButton>
#include <algorithm>

namespace tarvo {

namespace {

constexpr int frameRadius = 10;
constexpr int densityIconSide = 16;
// Measured rows only grow, so the rows in view settle within a pass or two.
constexpr int maxFollowPasses = 4;

// Three bars whose gap grows with the density, so the icons read small, medium, large.
QIcon densityIcon(int gap) {
    QPixmap pixmap(densityIconSide, densityIconSide);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const QColor ink = QColor::fromRgba(themeInForce().scheme.onSurfaceVariant);
    const int top = (densityIconSide - (3 + 2 * gap)) / 2;
    for (int i = 0; i < 3; ++i) painter.fillRect(2, top + i * (gap + 1), 12, 1, ink);
    return QIcon(pixmap);
}

struct DensitySegment {
    PremiumDataTableDensity density;
    const char* key;
    const char* tooltip;
    int iconGap;
};

constexpr DensitySegment densitySegments[] = {
    {PremiumDataTableDensity::compact, "densityCompact", "عرض مضغوط", 2},
    {PremiumDataTableDensity::comfortable, "densityComfortable", "عرض مريح", 4},
    {PremiumDataTableDensity::spacious, "densitySpacious", "عرض واسع", 6},
};

}  // namespace

// The same Arabic words in both languages, as the density tooltips.
QString PremiumDataTable::defaultEmptyMessage() { return u"مفيش بيانات"_s; }

PremiumDataTable::PremiumDataTable(QAbstractItemModel* model, Options options, QWidget* parent)
    : View(parent), model_(model), options_(std::move(options)), density_(options_.initialDensity) {
    static const bool accessible = [] {
        QAccessible::installFactory(&dataTableAccessibleFactory);
        return true;
    }();
    Q_UNUSED(accessible);
    // Its parts are placed by placeFilterPanel(), which also turns it into a row.
    main_ = static_cast<QBoxLayout*>(Column{}.spacing(filterGap).attachTo(this));

    frame_ = withKey(new CardFrame(this), u"dataTableFrame"_s);
    frame_->setRadius(frameRadius);
    table_ = withKey(new QTableView(frame_), u"dataTable"_s);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setShowGrid(false);
    table_->setFrameShape(QFrame::NoFrame);
    table_->setMouseTracking(true);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->horizontalHeader()->setHighlightSections(false);
    if (options_.showCheckboxColumn) {
        selectionModel_ = new SelectionColumnModel(options_.isRowSelected, options_.onRowSelectionToggled, this);
        selectionModel_->setSourceModel(model_);
        table_->setModel(selectionModel_);
    } else {
        table_->setModel(model_);
    }
    dividers_ = new DataTableCellDelegate(table_);
    table_->setItemDelegate(dividers_);
    rowHeights_ = std::make_unique<DataTableRowHeights>(table_);
    rowsInView_ = new DataTableRowsInView(table_);
    connect(rowsInView_, &DataTableRowsInView::changed, this, [this] { followRowsInView(); });
    connect(table_->model(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& from, const QModelIndex& to) {
                rowHeights_->forgetRows(from.row(), to.row());
                followRowsInView();
            });
    table_->viewport()->installEventFilter(this);

    emptyText_ = withKey(new ClampedText(0), u"dataTableEmptyText"_s);
    emptyText_->setFont(AppType::body().toFont(font()));
    empty_ = withKey(Column{emptyText_}.padding(emptyMessagePadding).build(frame_), u"dataTableEmpty"_s);
    std::vector<LayoutItem> frameParts;
    if (options_.showDensityToggle) {
        frameParts.emplace_back(buildToolbar());
        frameParts.emplace_back(new ThemeDivider(Qt::Horizontal, 0, frame_));
    }
    frameParts.emplace_back(Flex{1, table_});
    frameParts.emplace_back(Flex{1, empty_});
    // One pixel inside the card's border.
    Column{std::move(frameParts)}.padding(1).attachTo(frame_);

    connect(model_, &QAbstractItemModel::modelReset, this, [this] { showRowsOrEmpty(); });
    connect(model_, &QAbstractItemModel::layoutChanged, this, [this] { showRowsOrEmpty(); });
    connect(model_, &QAbstractItemModel::rowsInserted, this, [this] { showRowsOrEmpty(); });
    connect(model_, &QAbstractItemModel::rowsRemoved, this, [this] { showRowsOrEmpty(); });
    connect(model_, &QAbstractItemModel::columnsInserted, this, [this] { fitColumns(); });
    connect(model_, &QAbstractItemModel::columnsRemoved, this, [this] { fitColumns(); });

    if (options_.filterPanel) {
        options_.filterPanel->setParent(this);
        new WidthClassWatcher(this, {filterBesideFromWidth},
                              [this](int widthClass) { placeFilterPanel(widthClass == 1); });
        placeFilterPanel(width() >= filterBesideFromWidth);
    } else {
        main_->addWidget(frame_);
    }

    applyDensity();
    showRowsOrEmpty();
    retranslateUi();
}

// The members go before the child widgets: from here on nothing may follow the rows in view.
PremiumDataTable::~PremiumDataTable() { disconnect(rowsInView_, nullptr, this, nullptr); }

void PremiumDataTable::setRowWidgets(int column, std::function<QWidget*(int row)> make) {
    auto widgets =
        std::make_unique<DataTableRowWidgets>(table_, column + (options_.showCheckboxColumn ? 1 : 0), std::move(make));
    auto held = std::find_if(rowWidgets_.begin(), rowWidgets_.end(), [column](const auto& each) { return each.first == column; });
    if (held != rowWidgets_.end()) {
        held->second->place({});
        held->second = std::move(widgets);
    } else {
        rowWidgets_.emplace_back(column, std::move(widgets));
    }
    followRowsInView();
}

void PremiumDataTable::setCellWidget(int row, int column, QWidget* widget) {
    table_->setIndexWidget(table_->model()->index(row, column + (options_.showCheckboxColumn ? 1 : 0)), widget);
    rowHeights_->forgetRows(row, row);
    followRowsInView();
}

QWidget* PremiumDataTable::buildToolbar() {
    auto* toolbar = withKey(new QWidget(frame_), u"dataTableToolbar"_s);
    densityButtons_ = new QButtonGroup(toolbar);
    densityButtons_->setExclusive(true);
    QList<QWidget*> segments;
    for (const DensitySegment& segment : densitySegments) {
        auto* button = withKey(new QToolButton(toolbar), QString::fromLatin1(segment.key));
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setIcon(densityIcon(segment.iconGap));
        button->setIconSize({densityIconSide, densityIconSide});
        bindToolTip(button, QString::fromUtf8(segment.tooltip), QString::fromUtf8(segment.tooltip));
        button->setStyleSheet(
            u"QToolButton { padding: 0px 8px; border: none; border-radius: 6px; }"
            "QToolButton:checked { background: %1; }"_s.arg(cssColor(themeInForce().scheme.primary, 0.14)));
        button->setChecked(segment.density == density_);
        densityButtons_->addButton(button, static_cast<int>(segment.density));
        segments.append(button);
    }
    connect(densityButtons_, &QButtonGroup::idClicked, this,
            [this](int id) { setDensity(static_cast<PremiumDataTableDensity>(id)); });
    Row{Stretch{}, Row{layoutItems(segments)}}
        .padding(QMargins(AppSpace::s14, AppSpace::s12, AppSpace::s14, AppSpace::s10))
        .spacing(AppSpace::s12)
        .attachTo(toolbar);
    return toolbar;
}

void PremiumDataTable::placeFilterPanel(bool beside) {
    QWidget* panel = options_.filterPanel;
    filterBeside_ = beside;
    main_->removeWidget(panel);
    main_->removeWidget(frame_);
    if (beside) {
        // A left-to-right box follows the reading order, so the panel ends up on the left in Arabic.
        main_->setDirection(QBoxLayout::LeftToRight);
        panel->setFixedWidth(filterPanelWidth);
        main_->addWidget(frame_, 3, Qt::AlignTop);
        main_->addWidget(panel, 0, Qt::AlignTop);
    } else {
        main_->setDirection(QBoxLayout::TopToBottom);
        panel->setMinimumWidth(0);
        panel->setMaximumWidth(QWIDGETSIZE_MAX);
        main_->addWidget(panel);
        main_->addWidget(frame_);
    }
    // Arrange now rather than on the next pass of the event loop, so the new place shows in this frame.
    main_->activate();
}

void PremiumDataTable::setDensity(PremiumDataTableDensity density) {
    if (density == density_) return;
    density_ = density;
    if (densityButtons_) densityButtons_->button(static_cast<int>(density))->setChecked(true);
    applyDensity();
}

quint32 PremiumDataTable::emptyMessageColorFor(const AppThemeData& theme) {
    return theme.isDark() ? AppPalette::slate400 : AppPalette::slate600;
}

int PremiumDataTable::columnSpacing() const { return options_.columnSpacing.value_or(metrics().columnSpacing); }
int PremiumDataTable::horizontalMargin() const { return options_.horizontalMargin.value_or(defaultHorizontalMargin); }
int PremiumDataTable::minTableWidth() const { return options_.minTableWidth.value_or(defaultMinTableWidth); }

void PremiumDataTable::setMinTableWidth(int width) {
    if (options_.minTableWidth == width) return;
    options_.minTableWidth = width;
    fitColumns();
}

void PremiumDataTable::applyDensity() {
    const PremiumDataTableMetrics m = metrics();
    const AppThemeData& theme = themeInForce();

    TextStyle heading = AppType::label();
    heading.fontSize = m.headingFontSize;
    heading.fontWeight = 700;
    TextStyle data = AppType::table();
    data.fontSize = m.dataFontSize;
    const QFont dataFont = data.toFont(font());
    const QFont headingFont = heading.toFont(font());
    table_->setFont(dataFont);
    table_->horizontalHeader()->setFont(headingFont);

    table_->horizontalHeader()->setFixedHeight(m.headingRowHeight);
    rowHeights_->setRange(m.dataRowMinHeight, m.dataRowMaxHeight);

    emptyText_->setTone(ClampedText::Tone::fixed, emptyMessageColorFor(theme));
    const quint32 dividerColour = theme.isDark() ? AppPalette::night700 : AppPalette::slate200;
    dividers_->setColors(dividerColour, theme.scheme.primary, theme.scheme.outline,
                         color_space::withOpacity(theme.scheme.primary, 0.04));
    dividers_->setHorizontalMargin(horizontalMargin());
    // A new theme, direction or density: texts are laid out afresh.
    dividers_->forgetTextLayouts();
    const int half = columnSpacing() / 2;
    const quint32 headingColour = theme.isDark() ? AppPalette::night850 : AppPalette::slate100;
    // The margin pads the outer side of the first and last cells: the start is on the right in Arabic.
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    const QString startSide = rightToLeft ? u"right"_s : u"left"_s;
    const QString endSide = rightToLeft ? u"left"_s : u"right"_s;
    const QString outerCells =
        u"%1:first, %1:only-one { padding-%2: %4px; }"
        "%1:last, %1:only-one { padding-%3: %4px; }"_s;
    // The style lays a cell's text a few pixels inside its padding; headings get the same room.
    const int textMargin = table_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table_) + 1;
    // A background makes the style sheet lay out the cell itself, so the padding takes effect.
    table_->setStyleSheet(
        u"QTableView { background: transparent; border: none; %4 }"
        "QTableView::item { background: transparent; padding-left: %1px; padding-right: %1px; }"
        "QHeaderView, QHeaderView::section { %5 }"
        "QHeaderView::section { background: %3; border: none; min-height: 0px;"
        " border-bottom: 1px solid %2; padding-left: %6px; padding-right: %6px; }"_s.arg(half)
            .arg(cssColor(dividerColour))
            .arg(cssColor(headingColour, 0.55))
            .arg(cssFont(dataFont), cssFont(headingFont))
            .arg(half + textMargin) +
        outerCells.arg(u"QTableView::item"_s, startSide, endSide).arg(horizontalMargin()) +
        // A heading's padding is mirrored with the page, so its start is named as the left.
        outerCells.arg(u"QHeaderView::section"_s, u"left"_s, u"right"_s).arg(horizontalMargin() + textMargin));
    // Heading labels are drawn on the side their alignment names, unmirrored: the page's start side.
    table_->horizontalHeader()->setDefaultAlignment(QStyle::visualAlignment(layoutDirection(), Qt::AlignLeading) |
                                                    Qt::AlignAbsolute | Qt::AlignVCenter);
    fitColumns();
}

void PremiumDataTable::fitColumns() {
    QAbstractItemModel* shown = table_->model();
    const int columns = shown ? shown->columnCount() : 0;
    if (columns == 0) return;
    const int margin = horizontalMargin();
    const int content = std::max(table_->viewport()->width(), minTableWidth());
    int first = 0;
    int room = content;
    if (options_.showCheckboxColumn) {
        table_->setColumnWidth(0, checkboxColumnWidth + margin);
        room -= checkboxColumnWidth + margin;
        first = 1;
    }
    // A cell pads its content with half the spacing on each side, or the margin on the table's outer sides.
    const int half = columnSpacing() / 2;
    const auto padding = [&](int column) {
        return (column == 0 ? margin : half) + (column == columns - 1 ? margin : half);
    };
    const auto sharesRoom = [&](int column) {
        return !options_.columnWidths.contains(column - first) && !options_.contentWidthColumns.contains(column - first);
    };
    int shared = 0;
    int lastShared = -1;
    for (int column = first; column < columns; ++column) {
        if (sharesRoom(column)) {
            ++shared;
            lastShared = column;
            continue;
        }
        const auto given = options_.columnWidths.constFind(column - first);
        // A cell's own size hint carries its padding.
        const int width = given != options_.columnWidths.cend() ? *given + padding(column)
                                                                : static_cast<QAbstractItemView*>(table_)->sizeHintForColumn(column);
        table_->setColumnWidth(column, width);
        room -= width;
    }
    // The others share the room evenly, the last of them taking what the division leaves.
    const int share = shared > 0 ? std::max(room, 0) / shared : 0;
    for (int column = first; column < columns; ++column)
        if (sharesRoom(column))
            table_->setColumnWidth(column, column == lastShared ? std::max(room, 0) - share * (shared - 1) : share);
    rowHeights_->remeasure();
    followRowsInView();
}

// The page scrolls the rows, so the table is as tall as all of them between its heading and its sideways
// scrollbar.
void PremiumDataTable::fitHeightToRows() {
    table_->setFixedHeight(2 * table_->frameWidth() + table_->horizontalHeader()->height() +
                           table_->verticalHeader()->length() + table_->horizontalScrollBar()->sizeHint().height());
}

// Widgets first, since a row's measure takes in its widget. Measuring rows can push others out of view and
// a new height moves what is watched: such a change while a pass is under way makes it go round again.
void PremiumDataTable::followRowsInView() {
    if (following_) {
        followAgain_ = true;
        return;
    }
    const QScopedValueRollback guard(following_, true);
    for (int pass = 0; pass < maxFollowPasses; ++pass) {
        followAgain_ = false;
        const DataTableRowsInView::Span rows = rowsInView_->rows();
        // A row given a new widget is measured again with it.
        for (const auto& [column, widgets] : rowWidgets_)
            for (const int row : widgets->place(rows)) rowHeights_->forgetRows(row, row);
        rowHeights_->measure(rows);
        fitHeightToRows();
        if (!followAgain_ && rowsInView_->rows() == rows) return;
    }
}

void PremiumDataTable::showRowsOrEmpty() {
    const bool empty = model_->rowCount() == 0;
    table_->setVisible(!empty);
    empty_->setVisible(empty);
    if (!empty) fitColumns();
}

bool PremiumDataTable::isShowingEmpty() const { return model_->rowCount() == 0; }

void PremiumDataTable::refreshSelection() {
    if (selectionModel_) selectionModel_->refreshSelection();
}

void PremiumDataTable::retranslateUi() { emptyText_->setText(options_.emptyMessage.value_or(defaultEmptyMessage())); }

void PremiumDataTable::changeEvent(QEvent* event) {
    View::changeEvent(event);
    // The colours come from the theme in force, whose switch restyles every widget.
    const QEvent::Type type = event->type();
    if (type == QEvent::LayoutDirectionChange || type == QEvent::PaletteChange || type == QEvent::StyleChange)
        applyDensity();
}

bool PremiumDataTable::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table_->viewport()) {
        // Only a new width asks for new columns; the height follows the rows.
        if (event->type() == QEvent::Resize &&
            static_cast<QResizeEvent*>(event)->size().width() != static_cast<QResizeEvent*>(event)->oldSize().width())
            fitColumns();
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::Leave) {
            const int row = event->type() == QEvent::Leave
                                ? -1
                                : table_->rowAt(static_cast<QMouseEvent*>(event)->position().toPoint().y());
            if (row != dividers_->hoveredRow()) {
                dividers_->setHoveredRow(row);
                table_->viewport()->update();
            }
        }
    }
    return View::eventFilter(watched, event);
}

}  // namespace tarvo
