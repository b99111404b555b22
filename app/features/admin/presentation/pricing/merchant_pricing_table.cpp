/*
 * Lays out pricing rules as a table of editable cells, one line for each row and one column for
 * each field. The table keeps no rule values of its own: it asks hooks_.ruleFor and hooks_.marked
 * for what to show and reports typing through hooks_.edited. setRows swaps the rows and builds the
 * first slice at once; a zero-interval timer then builds the rest and deletes the old lines, slice
 * by slice. Until isBuilding turns false, a lookup by key may find no row.
 */
#include "features/admin/presentation/pricing/merchant_pricing_table.h"

#include "core/localization/app_currency_build_context.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/presentation/pricing/merchant_pricing_texts.h"
#include "framework/view/layout_builder.h"
#include "framework/view/painted_area.h"

#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <array>

namespace tarvo {

namespace {

constexpr int zoneColumnWidth = 200;
constexpr int baseColumnWidth = 100;
constexpr int cellColumnWidth = 96;
constexpr int cellWidth = 80;
constexpr int markerSize = 8;
// The loops index pricingFieldKeys up to this count, so it must not exceed the number of keys
// there.
constexpr int fieldCount = 8;
// Columns 0 and 1 hold the zone and the base cost, so field 0 stands in column 2 and field 7 in
// column 9.
constexpr int firstFieldColumn = 2;
constexpr quint32 markerAmber = AppPalette::amber500;
constexpr qreal markedTint = 0.07;
// A dozen rows a turn keeps their widgets, the layout and the paint of one turn well inside what the window
// may be held.
constexpr int rowsPerTurn = 12;

// Header and rows both take their widths from here, which keeps them in line. The ten columns come
// to 200 + 100 + 8 × 96 = 1068 pixels, before the line's side margins.
int columnWidth(int column) {
    if (column == 0) return zoneColumnWidth;
    if (column == 1) return baseColumnWidth;
    return cellColumnWidth;
}

// One line of the table, tinted while its row has an unsaved change.
class PricingLine : public QWidget {
public:
    void setMarked(bool marked) {
        // showValues calls this for every built row, so an unchanged mark must not cost a repaint.
        if (marked == marked_) return;
        marked_ = marked;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (marked_) p.fillRect(rect(), QColor::fromRgba(color_space::withOpacity(AppPalette::blue600, markedTint)));
        // Drawn after the tint, so the dividing line stays visible on a marked row.
        p.fillRect(QRect(0, height() - 1, width(), 1), QColor::fromRgba(AppColors::borderColor()));
    }

private:
    bool marked_ = false;
};

QHBoxLayout* lineLayout(QWidget* line) {
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins(AppSpace::s8, AppSpace::s6, AppSpace::s8, AppSpace::s6);
    // No spacing between cells, so the column widths alone decide where a column starts.
    layout->setSpacing(0);
    return layout;
}

QWidget* fixedCell(QWidget* child, int column, Qt::Alignment alignment = Qt::AlignVCenter) {
    auto* cell = new QWidget;
    cell->setFixedWidth(columnWidth(column));
    auto* layout = new QHBoxLayout(cell);
    layout->setContentsMargins(AppSpace::s4, 0, AppSpace::s4, 0);
    layout->addWidget(child, 1, alignment);
    return cell;
}

}  // namespace

// The widget pointers do not own: the widgets belong to the line they sit in. So setRows can drop
// a RowParts at once while its line lives on in retired_ until its turn to be deleted.
struct MerchantPricingTable::RowParts {
    PricingRow row;
    PricingLine* line = nullptr;
    PaintedArea* marker = nullptr;
    ThemedText* name = nullptr;
    ThemedText* base = nullptr;
    std::array<QLineEdit*, fieldCount> cells{};
};

MerchantPricingTable::MerchantPricingTable(Hooks hooks, QWidget* parent) : View(parent), hooks_(std::move(hooks)) {
    setObjectName(u"merchant-pricing-table"_s);
    content_ = new QWidget;
    lines_ = new QVBoxLayout(content_);
    lines_->setContentsMargins(0, 0, 0, 0);
    lines_->setSpacing(0);
    // Keeps content_ from shrinking below what the columns need. In a narrow window the scroll
    // area then scrolls sideways instead of squeezing the cells.
    lines_->setSizeConstraint(QLayout::SetMinimumSize);
    lines_->addWidget(buildHeader());
    lines_->addStretch(1);
    scroll_ = withKey(new QScrollArea, u"merchant-pricing-table-scroll"_s);
    scroll_->setFrameShape(QFrame::NoFrame);
    // eventFilter makes the scroller as tall as its content, so there is nothing to scroll
    // vertically in here.
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setWidgetResizable(true);
    scroll_->setWidget(content_);
    content_->installEventFilter(this);
    nextSlice_ = new QTimer(this);
    nextSlice_->setSingleShot(true);
    // A zero interval fires on the next pass of the event loop, which lets input and painting in
    // between two slices.
    nextSlice_->setInterval(0);
    connect(nextSlice_, &QTimer::timeout, this, [this] {
        // Takes the lines to delete from the end, so the rest need not move. With 30 retired
        // lines, the first turn deletes 18 to 29 and keeps 18, the next keeps 6 and the third
        // none.
        const qsizetype kept = std::max<qsizetype>(0, qsizetype(retired_.size()) - rowsPerTurn);
        for (qsizetype at = kept; at < qsizetype(retired_.size()); ++at) delete retired_[at];
        retired_.resize(kept);
        // Called even when all rows are built, because it also restarts the timer while retired
        // lines remain.
        buildSlice();
    });
    Column{scroll_}.attachTo(this);
    // Gives the headers their first texts and heights; there are no rows to name yet.
    retranslateUi();
}

// Defined here because the unique_ptrs in parts_ need the complete RowParts to delete it.
MerchantPricingTable::~MerchantPricingTable() = default;

bool MerchantPricingTable::eventFilter(QObject* watched, QEvent* event) {
    // The sideways scroller is as tall as every row, so the page around it scrolls them.
    if (watched == content_ && (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Resize))
        scroll_->setFixedHeight(content_->sizeHint().height() + scroll_->horizontalScrollBar()->sizeHint().height());
    return View::eventFilter(watched, event);
}

QWidget* MerchantPricingTable::buildHeader() {
    auto* line = withKey(new PricingLine, u"merchant-pricing-header"_s);
    QHBoxLayout* layout = lineLayout(line);
    for (int column = 0; column < firstFieldColumn + fieldCount; ++column) {
        auto* header = new ThemedText(
            u"merchant-pricing-column-%1"_s.arg(column), [] { return AppType::label(); }, 3);
        if (column >= firstFieldColumn) header->setHorizontalAlignment(Qt::AlignHCenter);
        // The text gets the column's width less a margin on each side, and the two spacings below
        // put those margins back. The sum is the full column width, the same as fixedCell gives in
        // the rows.
        header->setFixedWidth(columnWidth(column) - 2 * AppSpace::s4);
        headers_ << header;
        layout->addSpacing(AppSpace::s4);
        layout->addWidget(header, 0, Qt::AlignBottom);
        layout->addSpacing(AppSpace::s4);
    }
    layout->addStretch(1);
    return line;
}

QWidget* MerchantPricingTable::buildRow(const PricingRow& row, RowParts& parts) {
    parts.row = row;
    const QString key = row.key();
    parts.line = withKey(new PricingLine, u"merchant-pricing-row-"_s + key);
    QHBoxLayout* layout = lineLayout(parts.line);
    parts.marker = withKey(new PaintedArea(
                               [](QPainter& p, const QRectF& box) {
                                   p.setPen(Qt::NoPen);
                                   p.setBrush(QColor::fromRgba(markerAmber));
                                   p.drawEllipse(box);
                               },
                               QSize(markerSize, markerSize)),
                           u"merchant-pricing-marker"_s);
    // A row without a zone id is the default row, set in bold here and named by
    // defaultPricingRowName.
    const bool isDefault = !row.zoneId.has_value();
    parts.name = new ThemedText(
        u"merchant-pricing-zone"_s,
        [isDefault] {
            TextStyle style = AppType::body().withColor(AppColors::textOn());
            if (isDefault) style.fontWeight = 800;
            return style;
        },
        2);
    auto* nameCell = Row{Align{Qt::AlignVCenter, parts.marker}, Flex{1, parts.name}}.spacing(AppSpace::s6).build();
    // Built without fixedCell as it holds both marker and name, so the width and margins of column
    // 0 are repeated by hand.
    nameCell->setFixedWidth(zoneColumnWidth);
    nameCell->setContentsMargins(AppSpace::s4, 0, AppSpace::s4, 0);
    layout->addWidget(nameCell);
    parts.base = new ThemedText(u"merchant-pricing-base"_s, [] { return AppType::secondary(); });
    layout->addWidget(fixedCell(parts.base, 1));
    for (int field = 0; field < fieldCount; ++field) {
        const char* fieldKey = pricingFieldKeys[field];
        auto* edit = withKey(new QLineEdit, u"merchant-pricing-cell-"_s + QString::fromLatin1(fieldKey));
        edit->setFixedWidth(cellWidth);
        edit->setAlignment(Qt::AlignCenter);
        edit->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        // textEdited fires for the user's changes and not for setText, so the values showRow
        // writes are not reported back as edits. The row is captured by value, so the handler does
        // not depend on rows_, which setRows replaces.
        connect(edit, &QLineEdit::textEdited, this,
                [this, pricingRow = row, fieldKey](const QString& text) { hooks_.edited(pricingRow, fieldKey, text); });
        parts.cells[field] = edit;
        layout->addWidget(fixedCell(edit, firstFieldColumn + field, Qt::AlignCenter));
    }
    layout->addStretch(1);
    // Both calls write to the widgets in `parts`, so they come after all of them are made. A row
    // built in a late slice thus gets the language, values and mark in force at that time.
    nameRow(parts);
    showRow(parts);
    return parts.line;
}

void MerchantPricingTable::setRows(QList<PricingRow> rows) {
    // Drops a slice still waiting for the old rows; buildSlice starts the timer again if there is
    // work left.
    nextSlice_->stop();
    setUpdatesEnabled(false);
    // Deleting a hundred rows holds the window as long as building them: the old rows are hidden now and
    // deleted a dozen a turn beside the new ones.
    for (const auto& parts : parts_) {
        // The old lines must leave the layout before buildSlice, which counts its insert positions
        // from the header on.
        lines_->removeWidget(parts->line);
        parts->line->hide();
        retired_.push_back(parts->line);
    }
    parts_.clear();
    // Its pointers lead into the RowParts just freed, so it is cleared before anything can look up
    // a key.
    byKey_.clear();
    rows_ = std::move(rows);
    built_ = 0;
    buildSlice();
    setUpdatesEnabled(true);
}

// Builds up to rowsPerTurn more rows, then starts the timer if work remains. For 30 rows, built_
// goes from 0 to 12, 24 and 30.
void MerchantPricingTable::buildSlice() {
    // Later slices join below the rows already drawn, which need no redraw, so updates stay on.
    const qsizetype end = std::min(built_ + rowsPerTurn, rows_.size());
    for (; built_ < end; ++built_) {
        const PricingRow& row = rows_[built_];
        auto parts = std::make_unique<RowParts>();
        // After the header and the rows before it, before the closing stretch.
        lines_->insertWidget(int(built_) + 1, buildRow(row, *parts));
        // The pointer stays good after the move below and while parts_ grows, since the unique_ptr
        // moves and the RowParts does not.
        byKey_.insert(row.key(), parts.get());
        parts_.push_back(std::move(parts));
    }
    if (isBuilding()) nextSlice_->start();
}

// Stays true after the last row is built for as long as old lines wait to be deleted.
bool MerchantPricingTable::isBuilding() const { return built_ < rows_.size() || !retired_.empty(); }

void MerchantPricingTable::showRow(const RowParts& parts) {
    const QString key = parts.row.key();
    const std::optional<Json> rule = hooks_.ruleFor(key);
    for (int field = 0; field < fieldCount; ++field) {
        const QString text = pricingCellText(rule, pricingFieldKeys[field]);
        // Only a changed text is set, so a cell's cursor stays where it is.
        if (parts.cells[field]->text() != text) parts.cells[field]->setText(text);
    }
    const bool marked = hooks_.marked(key);
    parts.line->setMarked(marked);
    parts.marker->setVisible(marked);
}

// Refreshes the built rows only; the others read their values from the hooks when their slice
// comes.
void MerchantPricingTable::showValues() {
    setUpdatesEnabled(false);
    for (const auto& parts : parts_) showRow(*parts);
    setUpdatesEnabled(true);
}

// Leaves the cell texts alone, so it can follow a keystroke without touching what is being typed.
// A key with no built row is passed over, and its mark is read when the row is built.
void MerchantPricingTable::showMarker(const QString& key) {
    RowParts* parts = byKey_.value(key);
    if (!parts) return;
    const bool marked = hooks_.marked(key);
    parts->line->setMarked(marked);
    parts->marker->setVisible(marked);
}

QLineEdit* MerchantPricingTable::cell(const QString& key, const char* field) const {
    const RowParts* parts = byKey_.value(key);
    if (!parts) return nullptr;
    for (int i = 0; i < fieldCount; ++i)
        if (qstrcmp(pricingFieldKeys[i], field) == 0) return parts->cells[i];
    return nullptr;
}

// Counts built rows only: after the first slice of a 30-row table it is 12 × 8 = 96. Retired lines
// are not in parts_ and so not counted.
int MerchantPricingTable::cellCount() const { return int(parts_.size()) * fieldCount; }

void MerchantPricingTable::nameRow(const RowParts& parts) {
    const QString name = parts.row.zoneId ? parts.row.zoneName : defaultPricingRowName();
    parts.name->setText(name);
    // The base cost shows as "-" on the default row and wherever it is zero or less.
    parts.base->setText(parts.row.zoneId && parts.row.baseCost > 0
                            ? AppCurrencyBuildContext().formatMoney(parts.row.baseCost)
                            : u"-"_s);
    for (int field = 0; field < fieldCount; ++field)
        parts.cells[field]->setAccessibleName(pricingCellName(name, firstFieldColumn + field));
}

// Remakes the texts that depend on language or currency: headers, row names, base costs and the
// cells' accessible names. The cell values are not rewritten.
void MerchantPricingTable::retranslateUi() {
    const QString currency = AppCurrencyBuildContext().currencyLabel();
    for (int column = 0; column < headers_.size(); ++column) {
        ThemedText* header = headers_[column];
        header->setText(pricingColumnHeader(column, currency));
        // A header takes the height its lines need at its fixed width.
        header->setFixedHeight(header->heightForWidth(header->width()));
    }
    for (const auto& parts : parts_) nameRow(*parts);
}

}  // namespace tarvo
