/*
 * Shows the rows of a model through a pool of reused widgets. relayout() is the centre: it works
 * out which rows are in view, binds, measures and places widgets for them and hides the spare
 * ones; model signals, scrolling, resizes and ancestor moves lead to it. Heights are kept by key
 * for one item width, copied per row into heights_ and added up into line positions in tops_.
 * Focus reaches another row through moveToRow(), which first has it made and scrolled into view.
 * Nothing is laid out before both a model and row functions are set.
 */
#include "framework/view/lazy_list.h"

#include "framework/view/lazy_list_model.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QFocusEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>
#include <algorithm>
#include <utility>

namespace tarvo {

namespace {

// Rows just outside the view are made too, so a small scroll shows no row still being bound.
constexpr int overscan = 120;
// Binding measures rows, which can move the range in view; a few passes settle it.
constexpr int settlePasses = 3;
constexpr int minimumEstimate = 16;

// Visibility is asked relative to the row, so a row that is itself off screen is judged by its own
// content. The policy is compared by mask: StrongFocus contains the Tab bit and passes, ClickFocus
// does not.
bool takesTab(const QWidget* widget, const QWidget* row) {
    return widget->isVisibleTo(row) && widget->isEnabled() && !widget->focusProxy() &&
           (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

}  // namespace

LazyList::LazyList(QWidget* parent) : QWidget(parent) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // One stop in the Tab order, handed on to the row in view (rows join the window's chain late).
    setFocusPolicy(Qt::TabFocus);
    // When the list grows at the bottom, only the newly exposed part is repainted.
    setAttribute(Qt::WA_StaticContents);
}

LazyList::~LazyList() {
    for (QWidget* ancestor : std::as_const(ancestors_))
        if (ancestor) ancestor->removeEventFilter(this);
}

void LazyList::setModel(LazyListModel* model) {
    if (model_) disconnect(model_, nullptr, this, nullptr);
    model_ = model;
    if (model_) {
        connect(model_, &LazyListModel::reset, this, &LazyList::onReset);
        connect(model_, &LazyListModel::rowChanged, this, &LazyList::onRowChanged);
        connect(model_, &LazyListModel::rowsAppended, this, [this] {
            // Known rows keep their heights and the new ones start at -1. An empty heights_ is
            // left alone, because computeTops() fills it from measured_ when the sizes differ.
            if (!heights_.empty()) heights_.resize(model_->count(), -1);
            relayout();
        });
    }
    onReset();
}

void LazyList::setRowFunctions(std::function<QWidget*()> make, std::function<void(QWidget*, int)> bind) {
    make_ = std::move(make);
    bind_ = std::move(bind);
    onReset();
}

void LazyList::setSpacing(int vertical, int horizontal) {
    spacing_ = vertical;
    columnSpacing_ = horizontal;
    // No item width is ever -1, so the next relayout() drops the remembered heights and measures
    // the bound rows again.
    measuredWidth_ = -1;
    relayout();
}

void LazyList::setColumns(std::function<int(int)> columns) {
    columns_ = std::move(columns);
    measuredWidth_ = -1;
    relayout();
}

void LazyList::onReset() {
    // One pass over the new keys gives each row the height measured for its key and each bound row its
    // new place (the first row holding its key); a map of every key would cost a keystroke over a long
    // list more than the rows it shows.
    const int count = model_ ? model_->count() : 0;
    QHash<QString, int> rowOfKey;
    for (const Slot& slot : slots_)
        if (slot.bound) rowOfKey.insert(slot.key, -1);
    heights_.assign(count, -1);
    qsizetype placed = 0;
    // The walk goes to the end only while there are remembered heights to hand out; with none, it
    // stops once each bound key has its row.
    for (int row = 0; row < count && (!measured_.isEmpty() || placed < rowOfKey.size()); ++row) {
        const QString key = model_->key(row);
        if (!measured_.isEmpty()) heights_[row] = measured_.value(key, -1);
        if (placed == rowOfKey.size()) continue;
        // A value of -1 means the key has no row yet, so a later duplicate cannot move it.
        if (const auto found = rowOfKey.find(key); found != rowOfKey.end() && *found < 0) {
            *found = row;
            ++placed;
        }
    }
    // Rows keep their last place as a hint; each is bound again by key, unless its item is unchanged.
    for (Slot& slot : slots_) {
        // Without a model rowOfKey holds only -1, so the test on now also keeps model_ from being
        // used while null.
        const int now = rowOfKey.value(slot.key, -1);
        if (slot.bound && now >= 0 && model_->unchanged(now, slot.row))
            slot.row = now;
        else
            slot.bound = false;
    }
    relayout();
}

void LazyList::onRowChanged(int row) {
    if (Slot* slot = slotFor(row)) slot->bound = false;
    relayout();
}

// The slots stand in the order they were taken, hence the sort. Overscan rows and a focused row
// scrolled away count too, so event() checks each row against areaInView() again.
QList<QWidget*> LazyList::shownRows() const {
    std::vector<const Slot*> shown;
    for (const Slot& slot : slots_)
        if (slot.bound && slot.widget->isVisibleTo(this)) shown.push_back(&slot);
    std::sort(shown.begin(), shown.end(), [](const Slot* a, const Slot* b) { return a->row < b->row; });
    QList<QWidget*> widgets;
    for (const Slot* slot : shown) widgets << slot->widget;
    return widgets;
}

QWidget* LazyList::rowWidget(int row) const {
    for (const Slot& slot : slots_)
        if (slot.row == row && slot.bound) return slot.widget;
    return nullptr;
}

// The row is remembered by key, so it is still found after its widget went to another row; only
// then is the whole model walked.
int LazyList::currentRow() const {
    if (currentKey_.isEmpty() || !model_) return -1;
    for (const Slot& slot : slots_)
        if (slot.key == currentKey_ && slot.row >= 0) return slot.row;
    for (int row = 0; row < model_->count(); ++row)
        if (model_->key(row) == currentKey_) return row;
    return -1;
}

// The width is ignored: the answer is the total from the last relayout(), which calls
// updateGeometry() whenever that total changes.
int LazyList::heightForWidth(int) const { return lastTotal_; }

QSize LazyList::sizeHint() const { return {width() > 0 ? width() : 200, lastTotal_}; }

QSize LazyList::minimumSizeHint() const { return {0, 0}; }

bool LazyList::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::LayoutRequest: {
        // A row's content changed its size: measure the rows made again.
        bool changed = false;
        for (Slot& slot : slots_) {
            if (!slot.bound || slot.row < 0 || slot.row >= int(heights_.size())) continue;
            const int height = measure(slot.widget);
            if (height != heights_[slot.row]) {
                // The sum takes only the difference: a row going from 40 to 55 adds 15, while a
                // key not measured before adds its full height.
                measuredSum_ += height - measured_.value(slot.key, 0);
                measured_.insert(slot.key, height);
                heights_[slot.row] = height;
                changed = true;
            }
        }
        if (changed) relayout();
        return true;
    }
    case QEvent::ParentChange:
        followScrollAreas();
        break;
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
            const bool forward = reason == Qt::TabFocusReason;
            // Into the current row when it is in view, else the first (or last) row in view.
            QList<QWidget*> shown = shownRows();
            int target = -1;
            const int current = currentRow();
            for (QWidget* row : std::as_const(shown))
                if (slotOf(row)->row == current && !areaInView().intersected(row->geometry()).isEmpty())
                    target = current;
            // Going forward stops at the first row in view; going backward runs on, so the last
            // one in view remains.
            if (target < 0) {
                for (QWidget* row : std::as_const(shown))
                    if (!areaInView().intersected(row->geometry()).isEmpty()) {
                        target = slotOf(row)->row;
                        if (forward) break;
                    }
            }
            // If no row can take the focus it is passed on beyond the list, and if nothing there
            // takes it either, the list itself keeps it.
            if ((target < 0 || !moveToRow(target, 0, !forward, reason)) && !leaveList(forward)) break;
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::event(event);
}

void LazyList::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    relayout();
}

void LazyList::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Moving a higher ancestor to another parent sends this widget no ParentChange, so the chain
    // is read afresh on each show.
    followScrollAreas();
    relayout();
    // Rows that changed while the list was hidden told nobody: measure them again once they are shown.
    QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
}

void LazyList::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    switch (event->type()) {
    case QEvent::LanguageChange:
    case QEvent::FontChange:
    case QEvent::StyleChange:
        // Text wraps anew: every height is measured again, once the rows have re-labelled themselves.
        measuredWidth_ = -1;
        QMetaObject::invokeMethod(
            this, [this] { relayout(); }, Qt::QueuedConnection);
        break;
    case QEvent::LayoutDirectionChange:
        relayout();
        break;
    default:
        break;
    }
}

// Several requests before the next turn of the event loop end in one relayout().
void LazyList::scheduleRelayout() {
    if (std::exchange(relayoutQueued_, true)) return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the call, because relayout() may itself ask for another run when the
            // total height changes.
            relayoutQueued_ = false;
            relayout();
        },
        Qt::QueuedConnection);
}

// Runs on each show and parent change, so the old connections and filters go first; otherwise one
// scroll step would run relayout() several times.
void LazyList::followScrollAreas() {
    for (const QMetaObject::Connection& connection : std::as_const(followed_)) disconnect(connection);
    followed_.clear();
    for (QWidget* ancestor : std::as_const(ancestors_))
        if (ancestor) ancestor->removeEventFilter(this);
    ancestors_.clear();
    for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        // Any ancestor that moves or resizes can change what is in view, the page's viewport among them.
        ancestor->installEventFilter(this);
        ancestors_ << ancestor;
        auto* area = qobject_cast<QAbstractScrollArea*>(ancestor);
        if (!area) continue;
        // Connected after the area's own slot, so the content has moved when the rows are placed.
        followed_ << connect(area->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { relayout(); });
        followed_ << connect(area->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { relayout(); });
    }
}

// Clips the list's rectangle by each ancestor up to the window, in the list's own coordinates. A
// list 5000 high whose top lies 1200 above a viewport 600 high gives y from 1200 to 1799.
QRect LazyList::areaInView() const {
    QRect area = rect();
    const QWidget* child = this;
    for (QWidget* ancestor = parentWidget(); ancestor && !child->isWindow();
         child = ancestor, ancestor = ancestor->parentWidget())
        area &= QRect(mapFrom(ancestor, QPoint(0, 0)), ancestor->size());
    return area;
}

// Turns heights into line positions, each line as high as its tallest row. A row not measured
// counts as the mean: a sum of 300 over 6 keys gives 50, while 30 over 3 gives 10 and is raised to
// 16.
void LazyList::computeTops() {
    const int count = model_ ? model_->count() : 0;
    if (int(heights_.size()) != count) {
        heights_.assign(count, -1);
        if (!measured_.isEmpty())
            for (int row = 0; row < count; ++row) heights_[row] = measured_.value(model_->key(row), -1);
    }
    // Never near zero, so an empty-looking row cannot make every row count as in view.
    const int estimate =
        measured_.isEmpty() ? minimumEstimate : std::max(minimumEstimate, int(measuredSum_ / measured_.size()));
    const int columns = columnsNow_;
    // Rounded up, so 7 rows in 3 columns make 3 lines. With no rows there are no lines and tops_
    // holds a single 0.
    const int lines = (count + columns - 1) / columns;
    tops_.assign(lines + 1, 0);
    int y = 0;
    for (int line = 0; line < lines; ++line) {
        int height = 0;
        for (int row = line * columns; row < std::min(count, (line + 1) * columns); ++row)
            height = std::max(height, heights_[row] >= 0 ? heights_[row] : estimate);
        tops_[line] = y;
        // Spacing goes between lines only. Two lines of 40 with a spacing of 10 give tops_ of 0,
        // 50 and the total 90.
        y += height + (line + 1 < lines ? spacing_ : 0);
    }
    tops_[lines] = y;
}

int LazyList::lineAt(int y) const {
    // The last line starting at or above y.
    const auto after = std::upper_bound(tops_.begin(), tops_.end() - 1, y);
    return std::max(0, int(after - tops_.begin()) - 1);
}

// Polished first, since the style can change fonts and margins. A negative heightForWidth() counts
// as no answer and the size hint is used, then the widget's own limits apply: 20 with a minimum of
// 44 gives 44.
int LazyList::measure(QWidget* widget) const {
    widget->ensurePolished();
    int height = widget->hasHeightForWidth() ? widget->heightForWidth(measuredWidth_) : -1;
    if (height < 0) height = widget->sizeHint().height();
    return std::clamp(height, widget->minimumHeight(), widget->maximumHeight());
}

LazyList::Slot* LazyList::slotOf(const QWidget* widget) {
    for (Slot& slot : slots_)
        if (slot.widget == widget || slot.widget->isAncestorOf(widget)) return &slot;
    return nullptr;
}

LazyList::Slot* LazyList::slotFor(int row) {
    for (Slot& slot : slots_)
        if (slot.row == row) return &slot;
    return nullptr;
}

// Finds the slot already holding the key, or makes one from a spare or new widget. A slot whose
// row number changed is bound again, because the binder was given the old number. The reference
// holds only until the next change to slots_.
LazyList::Slot& LazyList::take(int row, const QString& key) {
    for (Slot& slot : slots_)
        if (slot.key == key && !slot.claimed) {
            if (slot.row != row) slot.bound = false;
            slot.row = row;
            slot.claimed = true;
            return slot;
        }
    QWidget* widget = nullptr;
    if (!free_.isEmpty()) {
        widget = free_.takeLast();
    } else {
        widget = make_();
        widget->setParent(this);
        watchRow(widget);
        ++made_;
    }
    slots_.push_back({widget, key, row, false, true});
    return slots_.back();
}

// Only children that exist now get the filter, so make_ has to build them all before it returns;
// arrow keys on a button added later would not move between rows.
void LazyList::watchRow(QWidget* widget) {
    widget->installEventFilter(this);
    for (QWidget* child : widget->findChildren<QWidget*>()) child->installEventFilter(this);
}

void LazyList::relayout() {
    // Binding, resizing and focus changes can call back in here while slots_ is being walked. Such
    // a call is only noted and becomes another round.
    if (laying_) {
        again_ = true;
        return;
    }
    laying_ = true;
    int rounds = 0;
    // At most three rounds, so rows that keep asking for a new layout cannot hold the loop
    // forever.
    do {
        again_ = false;
        // With the model or a row function unset the count is 0, and the passes below release
        // every slot.
        const int count = model_ && make_ && bind_ ? model_->count() : 0;
        const int width = this->width();
        columnsNow_ = std::max(1, columns_ ? columns_(width) : 1);
        // Three columns in a width of 300 with 10 between them get (300 - 20) / 3 = 93 each.
        const int itemWidth = std::max(0, (width - (columnsNow_ - 1) * columnSpacing_) / columnsNow_);
        if (itemWidth != measuredWidth_) {
            measured_.clear();
            measuredSum_ = 0;
            measuredWidth_ = itemWidth;
            // Left empty so that computeTops() fills it again from the heights measured at the new
            // width.
            heights_.clear();
            // The rows bound keep their binding and are measured at the new width: unmeasured, they
            // would all stand at the estimate, the list too short for them.
            for (const Slot& slot : slots_)
                if (slot.bound && itemWidth > 0 && !measured_.contains(slot.key)) {
                    const int height = measure(slot.widget);
                    measured_.insert(slot.key, height);
                    measuredSum_ += height;
                }
        }

        // The row holding the focus stays made wherever it is; it leaves only with its item.
        QWidget* focus = QApplication::focusWidget();
        Slot* pinned = focus ? slotOf(focus) : nullptr;
        QString pinnedKey = pinned ? pinned->key : QString();
        int pinnedRow = -1;
        int lostFocusAt = -1;
        if (pinned) {
            pinnedRow = pinned->row;
            // The row number may be out of date after a reset, so it is trusted only if the model
            // still has the key there; otherwise the model is searched.
            if (pinnedRow < 0 || pinnedRow >= count || model_->key(pinnedRow) != pinnedKey) {
                pinnedRow = -1;
                for (int row = 0; row < count; ++row)
                    if (model_->key(row) == pinnedKey) pinnedRow = row;
            }
            if (pinnedRow < 0) {
                lostFocusAt = std::max(0, pinned->row);
                pinnedKey.clear();
                setFocus(Qt::OtherFocusReason);  // parked here, so hiding the row moves no focus elsewhere
            }
        }

        for (int pass = 0; pass < settlePasses; ++pass) {
            computeTops();
            std::vector<int> wanted;
            const QRect seen = areaInView().adjusted(0, -overscan, 0, overscan);
            if (count > 0 && itemWidth > 0 && measured_.isEmpty()) {
                wanted.push_back(0);  // one row measured gives the others their estimate
            } else if (count > 0 && itemWidth > 0 && !seen.isEmpty()) {
                const int first = lineAt(std::max(0, seen.top())) * columnsNow_;
                const int last = std::min(count - 1, (lineAt(seen.bottom()) + 1) * columnsNow_ - 1);
                for (int row = first; row <= last; ++row) wanted.push_back(row);
            }
            // The row scrollToRow() is heading for and the row holding the focus are made even
            // when out of view.
            for (int extra : {forcedRow_, pinnedRow})
                if (extra >= 0 && extra < count && std::find(wanted.begin(), wanted.end(), extra) == wanted.end())
                    wanted.push_back(extra);

            QStringList keys;
            for (int row : wanted) keys << model_->key(row);
            // Released before take() runs, so a row scrolling out lends its widget to the one
            // scrolling in.
            for (auto slot = slots_.begin(); slot != slots_.end();) {
                if (keys.contains(slot->key)) {
                    ++slot;
                    continue;
                }
                free_ << slot->widget;
                slot = slots_.erase(slot);
            }
            // Cleared for each pass, so that two wanted rows with the same key claim a slot each.
            for (Slot& slot : slots_) slot.claimed = false;
            bool moved = false;
            for (qsizetype at = 0; at < qsizetype(wanted.size()); ++at) {
                const int row = wanted[at];
                Slot& slot = take(row, keys[at]);
                if (slot.bound) continue;
                bind_(slot.widget, row);
                ++binds_;
                slot.bound = true;
                const int height = measure(slot.widget);
                const int before = measured_.value(slot.key, -1);
                // The key's earlier height leaves the sum before the new one enters, so the mean
                // counts each key once.
                if (before >= 0) measuredSum_ -= before;
                measuredSum_ += height;
                measured_.insert(slot.key, height);
                if (heights_[row] != height) moved = true;
                heights_[row] = height;
            }
            // Once no height differs from what computeTops() used, the range in view stands and
            // further passes would change nothing.
            if (!moved) break;
        }
        // The last pass may have changed heights after its own computeTops(), so the positions are
        // worked out once more before rows are placed.
        computeTops();

        for (Slot& slot : slots_) {
            const int line = slot.row / columnsNow_;
            const int column = slot.row % columnsNow_;
            // The step to the next line includes the spacing, except on the last line: tops_ 0,
            // 50, 90 with a spacing of 10 give 40 for both lines.
            const int lineHeight = tops_[line + 1] - tops_[line] - (line + 1 < int(tops_.size()) - 1 ? spacing_ : 0);
            const QRect box(column * (itemWidth + columnSpacing_), tops_[line], itemWidth, lineHeight);
            // The box is worked out left to right; visualRect() mirrors it within the list for
            // right-to-left layouts.
            const QRect placed = QStyle::visualRect(layoutDirection(), rect(), box);
            if (slot.widget->geometry() != placed) slot.widget->setGeometry(placed);
            if (slot.widget->isHidden()) slot.widget->show();
        }
        // Hidden only after the passes, so a widget released and taken up again in between does
        // not flicker.
        for (QWidget* widget : std::as_const(free_))
            if (!widget->isHidden()) widget->hide();

        const int total = tops_.back();
        if (total != lastTotal_) {
            lastTotal_ = total;
            updateGeometry();
            // Once the page has taken the new height, what is in view is worked out again.
            scheduleRelayout();
        }
        if (lostFocusAt >= 0 && count > 0) {
            // Lifted for the call, since scrollToRow() needs its relayout() calls to run at once
            // rather than be noted for later. If row 9 was lost and 9 rows remain, the focus goes
            // to row 8.
            laying_ = false;
            moveToRow(std::min(lostFocusAt, count - 1), 0, false, Qt::OtherFocusReason);
            laying_ = true;
        }
    } while (again_ && ++rounds < settlePasses);
    laying_ = false;
}

// The order is the row itself, then its descendants as findChildren() lists them, not the window's
// Tab chain.
QList<QWidget*> LazyList::focusables(QWidget* row) const {
    QList<QWidget*> found;
    if (takesTab(row, row)) found << row;
    for (QWidget* child : row->findChildren<QWidget*>())
        if (takesTab(child, row)) found << child;
    return found;
}

void LazyList::scrollToRow(int row) {
    if (!model_ || row < 0 || row >= model_->count()) return;
    // Makes relayout() keep a widget for this row although it is not in view yet.
    forcedRow_ = row;
    relayout();
    // The page grows to the list's new height only when its layout runs: run it now, so the scroll
    // area can reach the row.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    relayout();
    Slot* slot = slotFor(row);
    if (slot)
        for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(ancestor)) {
                area->ensureWidgetVisible(slot->widget, 0, 0);
                break;
            }
    // Cleared without another relayout(), so the row's slot is still there when moveToRow() looks
    // it up.
    forcedRow_ = -1;
}

void LazyList::focusRow(int row, Qt::FocusReason reason) { moveToRow(row, 0, false, reason); }

// Returns false when the row is not made or has nothing that takes Tab; the list has been scrolled
// by then all the same. A control index past the end is clamped: index 3 in a row with 2 controls
// gives the second.
bool LazyList::moveToRow(int row, int control, bool last, Qt::FocusReason reason) {
    scrollToRow(row);
    Slot* slot = slotFor(row);
    if (!slot || !slot->bound) return false;
    const QList<QWidget*> own = focusables(slot->widget);
    if (own.isEmpty()) return false;
    currentKey_ = slot->key;
    (last ? own.last() : own.at(std::clamp(control, 0, int(own.size()) - 1)))->setFocus(reason);
    return true;
}

int LazyList::rowOfFocus() const {
    QWidget* focus = QApplication::focusWidget();
    if (!focus) return -1;
    for (const Slot& slot : slots_)
        if (slot.widget == focus || slot.widget->isAncestorOf(focus)) return slot.row;
    return -1;
}

// Walks the window's focus chain from the list, passing over the list's own descendants, and gives
// up when it comes round to the list again.
bool LazyList::leaveList(bool next) {
    QWidget* widget = next ? nextInFocusChain() : previousInFocusChain();
    while (widget && widget != this) {
        if (!isAncestorOf(widget) && widget->window() == window() && widget->isVisible() && widget->isEnabled() &&
            (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !widget->focusProxy()) {
            widget->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
        widget = next ? widget->nextInFocusChain() : widget->previousInFocusChain();
    }
    return false;
}

// Tab goes to the next control of the same row, then to the neighbouring row, then out of the
// list. With the focus outside the rows, the list itself included, Qt's own handling applies.
bool LazyList::focusNextPrevChild(bool next) {
    QWidget* focus = QApplication::focusWidget();
    Slot* slot = focus ? slotOf(focus) : nullptr;
    if (!slot || !model_) return QWidget::focusNextPrevChild(next);
    const QList<QWidget*> own = focusables(slot->widget);
    qsizetype at = -1;
    // The last match wins: inside a row that takes focus itself, a focused button matches both the
    // row and the button, and the button counts.
    for (qsizetype index = 0; index < own.size(); ++index)
        if (own[index] == focus || own[index]->isAncestorOf(focus)) at = index;
    const Qt::FocusReason reason = next ? Qt::TabFocusReason : Qt::BacktabFocusReason;
    if (at >= 0 && next && at + 1 < own.size()) {
        own[at + 1]->setFocus(reason);
        return true;
    }
    if (at > 0 && !next) {
        own[at - 1]->setFocus(reason);
        return true;
    }
    // Copied out, because moveToRow() runs relayout(), which can change slots_ and leave the slot
    // pointer dangling.
    const int from = slot->row;
    for (int row = from + (next ? 1 : -1); row >= 0 && row < model_->count(); row += next ? 1 : -1) {
        if (moveToRow(row, 0, !next, reason)) return true;
        // Two rows are tried at most: from row 5 going forward, rows 6 and 7.
        if (std::abs(row - from) > 1) break;  // rows alike: one without controls means the rest have none
    }
    return leaveList(next) || QWidget::focusNextPrevChild(next);
}

void LazyList::keyPressEvent(QKeyEvent* event) {
    if (moveByKey(event)) return event->accept();
    QWidget::keyPressEvent(event);
}

// Returns false for a key it does not use, so that the key goes on to whoever handles it next.
// Ctrl and the keypad flag are accepted, while Shift, Alt or Meta leave the key alone.
bool LazyList::moveByKey(const QKeyEvent* event) {
    const int row = rowOfFocus();
    const int count = model_ ? model_->count() : 0;
    if (row < 0 || count == 0 || (event->modifiers() & ~(Qt::ControlModifier | Qt::KeypadModifier))) return false;
    const int columns = columnsNow_;
    int perScreen = columns;
    if (!tops_.empty()) {
        const QRect seen = areaInView();
        perScreen = std::max(1, lineAt(seen.bottom()) - lineAt(seen.top())) * columns;
    }
    int target = -1;
    switch (event->key()) {
    case Qt::Key_Up:
        target = row - columns;
        break;
    case Qt::Key_Down:
        target = row + columns;
        break;
    case Qt::Key_PageUp:
        target = std::max(0, row - perScreen);
        break;
    case Qt::Key_PageDown:
        target = std::min(count - 1, row + perScreen);
        break;
    case Qt::Key_Home:
        target = 0;
        break;
    case Qt::Key_End:
        target = count - 1;
        break;
    default:
        return false;
    }
    // Up from row 1 in 3 columns gives -2 and Home on row 0 gives the same row; both leave the key
    // unused. The page keys were clamped above, so they stop at the ends.
    if (target < 0 || target >= count || target == row) return false;
    // The same control of the other row: Down from a row's map button reaches the next row's.
    QWidget* focus = QApplication::focusWidget();
    // The slot exists, since rowOfFocus() took this row number from one.
    const QList<QWidget*> own = focusables(slotFor(row)->widget);
    int control = 0;
    for (qsizetype index = 0; index < own.size(); ++index)
        if (own[index] == focus || own[index]->isAncestorOf(focus)) control = int(index);
    return moveToRow(target, control, false, Qt::OtherFocusReason);
}

// One filter serves two groups: ancestors, whose moves and resizes change what is in view, and row
// widgets, for keys and focus. slotOf() gives null for ancestors, which keeps their keys and focus
// events out.
bool LazyList::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Move:
        // Queued, because one window resize can reach several ancestors and should cost one
        // relayout().
        if (ancestors_.contains(qobject_cast<QWidget*>(watched))) scheduleRelayout();
        break;
    case QEvent::KeyPress: {
        // Buttons take Up and Down as Shift+Tab and Tab; in a list they move between rows. Fields and
        // other controls keep their arrows and pass on only what they leave.
        const Slot* slot = slotOf(static_cast<QWidget*>(watched));
        if (slot && (qobject_cast<QAbstractButton*>(watched) || slot->widget == watched) &&
            moveByKey(static_cast<QKeyEvent*>(event)))
            return true;
        break;
    }
    case QEvent::FocusIn:
        if (Slot* slot = slotOf(static_cast<QWidget*>(watched))) {
            currentKey_ = slot->key;
            focusInside_ = true;
        }
        break;
    case QEvent::FocusOut: {
        QWidget* now = QApplication::focusWidget();
        focusInside_ = now && (now == this || isAncestorOf(now));
        // With the focus gone, its row is no longer pinned, and the queued relayout() can release
        // it if it is out of view.
        if (!focusInside_)
            QMetaObject::invokeMethod(
                this, [this] { relayout(); }, Qt::QueuedConnection);
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace tarvo
