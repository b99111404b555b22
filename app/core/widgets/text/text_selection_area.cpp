/*
 * Puts one event filter on the root and on each widget found below it. follow() walks the tree and
 * hands each widget to makeCopyable(), which turns on mouse selection for a label or a copy menu
 * for a painted text. Later parts arrive through eventFilter(): ChildAdded sends a new child
 * through follow(), and Polish looks at a widget again once its real type is known.
 */
#include "core/widgets/text/text_selection_area.h"

#include "core/localization/app_localization_context.h"
#include "core/widgets/text/clamped_text.h"
#include "core/widgets/text/themed_text.h"

#include <QtCore/QEvent>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>

namespace tarvo {

namespace {

const char* copyMenuMark = "tarvoCopyMenu";

}  // namespace

QString paintedText(const QWidget* widget) {
    if (const auto* themed = qobject_cast<const ThemedText*>(widget)) return themed->text();
    if (const auto* clamped = qobject_cast<const ClampedText*>(widget)) return clamped->text();
    return {};
}

TextSelectionArea::TextSelectionArea(QWidget* root) : QObject(root), root_(root) { follow(root); }

void TextSelectionArea::follow(QObject* object) {
    if (!object->isWidgetType()) return;
    object->installEventFilter(this);
    makeCopyable(object);
    for (QObject* child : object->children()) follow(child);
}

// The walk starts at the parent and stops before root_, so a root that is itself a button does not
// count.
bool TextSelectionArea::onButton(const QWidget* widget) const {
    for (const QWidget* w = widget->parentWidget(); w && w != root_; w = w->parentWidget())
        if (qobject_cast<const QAbstractButton*>(w)) return true;
    return false;
}

// Runs more than once for the same widget, from follow() and again at its polish. Adding the label
// flag twice changes nothing; the property mark keeps a painted text from getting a second menu
// connection.
void TextSelectionArea::makeCopyable(QObject* object) {
    if (auto* label = qobject_cast<QLabel*>(object)) {
        if (!onButton(label)) label->setTextInteractionFlags(label->textInteractionFlags() | Qt::TextSelectableByMouse);
        return;
    }
    auto* painted = qobject_cast<QWidget*>(object);
    if (!painted || !(qobject_cast<ThemedText*>(painted) || qobject_cast<ClampedText*>(painted))) return;
    if (onButton(painted) || painted->property(copyMenuMark).toBool()) return;
    painted->setProperty(copyMenuMark, true);
    painted->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(painted, &QWidget::customContextMenuRequested, painted, [painted](const QPoint& at) {
        auto* menu = new QMenu(painted);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        // The text is read as the menu opens, so a later setText() does not change what this menu
        // copies.
        menu->addAction(trText(u"نسخ"_s, u"Copy"_s),
                        [text = paintedText(painted)] { QGuiApplication::clipboard()->setText(text); });
        menu->popup(painted->mapToGlobal(at));
    });
}

bool TextSelectionArea::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ChildAdded) {
        // A widget made with its parent is not yet a label here: its polish, before it shows, is.
        follow(static_cast<QChildEvent*>(event)->child());
    } else if (event->type() == QEvent::Polish) {
        makeCopyable(watched);
    }
    // False lets the widget still handle the event itself.
    return false;
}

}  // namespace tarvo
