/*
 * Lays suggested questions out as chips in a strip that scrolls sideways with its scroll bars
 * hidden. setPrompts() rebuilds the strip, and a pressed chip passes its query to the callback
 * given at construction. Wheel, touch and mouse drag all move the value of the horizontal scroll
 * bar. A mouse drag is followed in eventFilter(), installed on the viewport and on each chip,
 * which keeps the press position, the scroll value at that moment and a dragging flag from press
 * to release.
 */
#include "features/support/presentation/widgets/assistant_prompt_row.h"

#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "features/support/data/models/assistant_quick_prompts.h"
#include "framework/view/layout_emptying.h"
#include "framework/view/view.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QScroller>

namespace tarvo {

namespace {

constexpr int promptRowHeight = 50;

}  // namespace

AssistantPromptRow::AssistantPromptRow(std::function<void(const QString&)> onPrompt, QWidget* parent)
    : QScrollArea(parent), onPrompt_(std::move(onPrompt)), strip_(new QWidget), chips_(new QHBoxLayout(strip_)) {
    setObjectName(u"assistant-prompts"_s);
    setFixedHeight(promptRowHeight);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The strip fills the viewport but never goes below its minimum width, which the chips' own
    // minimum widths make up; what exceeds the viewport becomes the scroll range.
    setWidgetResizable(true);
    chips_->setContentsMargins(AppSpace::s12, AppSpace::s6, AppSpace::s12, AppSpace::s6);
    chips_->setSpacing(AppSpace::s8);
    setWidget(strip_);
    viewport()->setAutoFillBackground(false);
    // Must come after setWidget(), which turns the strip's background filling on.
    strip_->setAutoFillBackground(false);
    QScroller::grabGesture(viewport(), QScroller::TouchGesture);
    viewport()->installEventFilter(this);
}

void AssistantPromptRow::setPrompts(const QList<AssistantQuickPrompt>& prompts) {
    emptyLayout(chips_);
    for (int i = 0; i < prompts.size(); ++i) {
        // Copied into the handler, since the chip outlives this call.
        const QString query = prompts[i].query;
        auto* chip = withKey(new AppButton(prompts[i].label, [this, query] { onPrompt_(query); },
                                           AppButtonVariant::secondary),
                             u"assistant-prompt-%1"_s.arg(i));
        chip->setCompact(true);
        // One line at its own width: the row scrolls rather than squeezing the chips.
        chip->setMinimumWidth(chip->sizeHint().width());
        chip->setAccessibleName(prompts[i].label);
        chip->installEventFilter(this);
        chips_->addWidget(chip);
    }
    // Takes up the spare width when the chips are narrower than the row, so they stay together at
    // its start.
    chips_->addStretch(1);
}

void AssistantPromptRow::wheelEvent(QWheelEvent* event) {
    const QPoint pixels = event->pixelDelta();
    const QPoint angle = event->angleDelta();
    // Pixel deltas are used as they are, angles divided by 4: a usual wheel notch towards the user
    // is -120, so the step is -30 and the value grows by 30.
    int step = !pixels.isNull() ? (pixels.y() != 0 ? pixels.y() : pixels.x())
                                : (angle.y() != 0 ? angle.y() : angle.x()) / 4;
    // The scroll bar keeps the value inside its range, so the row never runs past either end.
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() - step);
    event->accept();
}

bool AssistantPromptRow::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return QScrollArea::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    // Global, because a chip moves with the strip while it is dragged, which would shift positions
    // measured inside it.
    const int x = int(mouse->globalPosition().x());
    if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
        dragFrom_ = x;
        dragValue_ = horizontalScrollBar()->value();
        dragging_ = false;
    } else if (type == QEvent::MouseMove && dragFrom_ >= 0 && (mouse->buttons() & Qt::LeftButton)) {
        // A smaller movement still counts as a press. Once set, the flag stays until release, even
        // if the pointer comes back to where it began.
        if (!dragging_ && qAbs(x - dragFrom_) >= QApplication::startDragDistance()) dragging_ = true;
        if (dragging_) {
            // In a right-to-left row the value grows towards the left, so the sign flips: a drag
            // from x 460 to 500 gives moved = -40 there and adds 40 to the value, as a drag from
            // 500 to 460 does left to right.
            const int moved = isRightToLeft() ? dragFrom_ - x : x - dragFrom_;
            horizontalScrollBar()->setValue(dragValue_ - moved);
            // The chip did receive the press, so it is raised by hand; the cast gives null when
            // the viewport is the one watched.
            if (auto* chip = qobject_cast<QAbstractButton*>(watched)) chip->setDown(false);
            return true;
        }
    } else if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) {
        const bool dragged = dragging_;
        dragFrom_ = -1;
        dragging_ = false;
        if (dragged) {
            if (auto* chip = qobject_cast<QAbstractButton*>(watched)) chip->setDown(false);
            return true;  // a drag is no press of the chip under it
        }
    }
    return QScrollArea::eventFilter(watched, event);
}

}  // namespace tarvo
