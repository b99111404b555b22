/*
 * Plays the user on widgets and audits what a widget tree shows and tells a screen reader. Clicks
 * and typing first check that their target can be reached and throw when it cannot, so a test
 * fails at that step. The audits walk the descendants of a root, not the root itself, pass over
 * those hidden within it, and return lines a test can compare or print. They read geometry as it
 * stands and do not settle layouts themselves, so a page that has just changed needs settleLayouts
 * first.
 */
#include "support/view_helpers.h"

#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/text_selection_area.h"
#include "framework/view/lazy_list.h"
#include "framework/view/lazy_list_model.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStringList>
#include <QtGui/QAccessible>
#include <QtGui/QPixmap>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <algorithm>
#include <set>
#include <stdexcept>

namespace tarvo {

namespace detail {

// Ends in a throw on either path. The message lists the names found under root, so a misspelt key
// can be told from a page that was never built.
void failMissingKey(const QWidget* root, const QString& key, const char* typeName) {
    if (!root) throw std::runtime_error("no root widget to look for key '" + key.toStdString() + "' in");
    QStringList known;
    QString otherType;
    for (const QObject* child : root->findChildren<QObject*>()) {
        if (child->objectName().isEmpty()) continue;
        known.append(child->objectName());
        // The key may sit on an object of another class; the first such class is named, so a wrong
        // type is not taken for a wrong key.
        if (child->objectName() == key && otherType.isEmpty()) otherType = child->metaObject()->className();
    }
    known.removeDuplicates();
    std::string message = "no " + std::string(typeName) + " with key '" + key.toStdString() + "' under " +
                          root->metaObject()->className() + " '" + root->objectName().toStdString() + "'";
    if (!otherType.isEmpty()) message += "; that key is a " + otherType.toStdString();
    message += "; keys there: " + (known.isEmpty() ? std::string("none") : known.join(", ").toStdString());
    throw std::runtime_error(message);
}

}  // namespace detail

namespace {

void requireReachable(QWidget* widget, const char* action) {
    if (!widget) throw std::runtime_error(std::string("cannot ") + action + " a null widget");
    // A window passes even when not shown. For the rest, isVisibleTo asks whether the widget would
    // appear once its window did, so an unshown page can be driven, while a widget inside a hidden
    // parent is refused.
    if (!widget->isWindow() && !widget->isVisibleTo(widget->window()))
        throw std::runtime_error(std::string("cannot ") + action + " hidden widget '" +
                                 widget->objectName().toStdString() + "'");
}

}  // namespace

void click(QWidget* widget, Qt::MouseButton button) {
    requireReachable(widget, "click");
    QTest::mouseClick(widget, button);
}

void click(QWidget* root, const QString& key) { click(findByKey(root, key)); }

void typeText(QWidget* widget, const QString& text, Typing typing) {
    requireReachable(widget, "type into");
    if (typing == Typing::replace) {
        QTest::keySequence(widget, QKeySequence::SelectAll);
        QTest::keyClick(widget, Qt::Key_Delete);
    }
    // QTest::keyClicks drops every character outside Latin-1, Arabic included, so each one goes as
    // its own key event carrying the text (a surrogate pair stays one event).
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A high surrogate at the very end has no partner and goes alone. For a pair at 3 and 4, i
        // moves on to 4 below and the loop's own step takes it to 5.
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        i += length - 1;
        // Only ASCII takes the keyClick path: é is Latin-1, yet at 0xE9 it goes as text too.
        if (character.at(0).unicode() < 0x80)
            QTest::keyClick(widget, character.at(0).toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, character, Qt::NoModifier);
    }
}

namespace {

// Installed on the application object, it sees events on their way to other objects; returning
// false lets them through.
class LayoutRequestCounter : public QObject {
public:
    int delivered = 0;

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::LayoutRequest) ++delivered;
        return false;
    }
};

}  // namespace

// Runs event turns until one delivers no layout request. If the first turn delivers three and the
// second none, it stops after the second and returns true; false means the last allowed turn still
// had some, or that turns was not positive.
bool settleLayouts(int turns) {
    LayoutRequestCounter counter;
    QCoreApplication::instance()->installEventFilter(&counter);
    bool quiet = false;
    for (int turn = 0; turn < turns && !quiet; ++turn) {
        counter.delivered = 0;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        // What the turn's other events (an answer, a timer) asked for counts for this turn.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        quiet = counter.delivered == 0;
    }
    QCoreApplication::instance()->removeEventFilter(&counter);
    return quiet;
}

bool grabToPng(QWidget* widget, const QString& path) {
    if (!widget || !QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    // The picture shows the page as the window paints it a moment later, not half laid out.
    settleLayouts();
    return widget->grab().save(path, "PNG");
}

namespace {

// The casts match subclasses too, so a check box or a date edit counts.
bool userActsOn(const QWidget* widget) {
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
           qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget);
}

// The line edit inside a combo box or spin box is spoken for by its owner. The walk stops short of
// root, so a control passed as root does not excuse its own inner parts.
bool partOfAnotherControl(const QWidget* widget, const QWidget* root) {
    for (const QWidget* up = widget->parentWidget(); up && up != root; up = up->parentWidget())
        if (userActsOn(up)) return true;
    return false;
}

// How much of the widget's height its parents leave in sight: a text laid out past the bottom of a row
// too short for it is as cut as one drawn too short. Scrolled content counts as in sight.
int shownHeight(const QWidget* widget, const QWidget* root) {
    // Each step moves the rectangle into the parent's coordinates and clips it there: a label 30
    // high at y 20 in a row 40 high keeps 20. No overlap at all gives 0.
    QRect rect = widget->rect();
    for (const QWidget* at = widget; at != root && at->parentWidget(); at = at->parentWidget()) {
        const QWidget* parent = at->parentWidget();
        const auto* area = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
        // Tested before clipping, since a viewport cuts only what scrolling can bring back;
        // parents further out are not considered either.
        if (area && area->viewport() == parent) break;
        rect = rect.translated(at->pos()).intersected(parent->rect());
    }
    return rect.height();
}

}  // namespace

QStringList unnamedControls(QWidget* root) {
    QStringList unnamed;
    for (QWidget* control : root->findChildren<QWidget*>()) {
        if (control->property("tarvoTappable").toBool() && control->isVisibleTo(root)) {
            // A card that acts is named on the accessibility bus, as a screen reader asks it.
            QAccessibleInterface* card = QAccessible::queryAccessibleInterface(control);
            if (!card || card->text(QAccessible::Name).trimmed().isEmpty())
                unnamed << u"%1 (tappable %2)"_s.arg(control->objectName(),
                                                     QString::fromLatin1(control->metaObject()->className()));
            continue;
        }
        if (!userActsOn(control) || !control->isVisibleTo(root) || partOfAnotherControl(control, root)) continue;
        if (!control->accessibleName().trimmed().isEmpty()) continue;
        // A button's own text serves as its name, so only buttons without text, such as icon
        // buttons, need an accessible name.
        const auto* button = qobject_cast<const QAbstractButton*>(control);
        if (button && !button->text().trimmed().isEmpty()) continue;
        unnamed << u"%1 (%2)"_s.arg(control->objectName(), QString::fromLatin1(control->metaObject()->className()));
    }
    return unnamed;
}

namespace {

void reachAll(QAccessibleInterface* node, std::set<const QObject*>& reached, int depth = 0) {
    // The set both records the visit and ends the walk at an object met before, so a tree that
    // loops back cannot recurse forever; the depth limit bounds it as well.
    if (!node || depth > 200 || !reached.insert(node->object()).second) return;
    for (int i = 0; i < node->childCount(); ++i) reachAll(node->child(i), reached, depth + 1);
}

// Shows the pointing hand, so a mouse user can act on it.
bool pointsToAct(const QWidget* widget) {
    // cursor() falls back to the parent's cursor, so without the attribute test each label inside
    // a clickable card would count as clickable.
    return widget->testAttribute(Qt::WA_SetCursor) && widget->cursor().shape() == Qt::PointingHandCursor;
}

// Whether a reader meets the widget as something to read or use: a control, a card that acts, a text.
bool readOrUsed(const QWidget* widget) {
    if (widget->property("tarvoTappable").toBool() || userActsOn(widget) || pointsToAct(widget)) return true;
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return !label->text().trimmed().isEmpty() && label->pixmap().isNull();
    if (const auto* chip = qobject_cast<const AppStatusChip*>(widget)) return !chip->label().trimmed().isEmpty();
    return !paintedText(widget).trimmed().isEmpty();
}

}  // namespace

QStringList silentParts(QWidget* root) {
    std::set<const QObject*> reached;
    reachAll(QAccessible::queryAccessibleInterface(root), reached);
    QStringList silent;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(root) || !readOrUsed(widget) || partOfAnotherControl(widget, root)) continue;
        // A text that a part around it speaks for (a chart's centre) is left out of the tree on purpose.
        if (widget->property("tarvoHiddenFromReaders").toBool()) continue;
        const QString what =
            u"%1 (%2): "_s.arg(widget->objectName(), QString::fromLatin1(widget->metaObject()->className()));
        // Having an interface is not enough, as Qt can make one for a widget no reader gets to; it
        // must also have been reached from root. Only the first failing test is reported for a
        // widget.
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(widget);
        if (!reached.count(widget) || !node)
            silent << what + u"not on the tree"_s;
        else if (node->text(QAccessible::Name).trimmed().isEmpty())
            silent << what + u"no name"_s;
        else if (node->role() == QAccessible::NoRole || node->role() == QAccessible::Client)
            silent << what + u"no role"_s;
        else if (pointsToAct(widget) && !userActsOn(widget) && !widget->property("tarvoTappable").toBool())
            silent << what + u"acts on a click but is no control"_s;
    }
    return silent;
}

// Compares the height a text needs at its present width with the height left in sight. Width is
// not judged.
QStringList cutTexts(QWidget* root) {
    QStringList cut;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(root) || widget->width() <= 0) continue;
        QString text;
        int needed = 0;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->text().trimmed().isEmpty() || label->textFormat() == Qt::RichText || !label->pixmap().isNull())
                continue;
            const QMargins margins = label->contentsMargins();
            // A wrapped label needs more height the narrower it is; an unwrapped one is taken as a
            // single line plus its margins.
            needed = label->wordWrap() ? label->heightForWidth(label->width())
                                       : QFontMetrics(label->font()).height() + margins.top() + margins.bottom();
            text = label->text();
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget);
                   button && !button->text().trimmed().isEmpty()) {
            text = button->text();
            needed =
                button->hasHeightForWidth() ? button->heightForWidth(button->width()) : button->sizeHint().height();
        } else if (!paintedText(widget).isEmpty()) {
            text = paintedText(widget);
            needed =
                widget->hasHeightForWidth() ? widget->heightForWidth(widget->width()) : widget->sizeHint().height();
        } else {
            continue;
        }
        const int shown = shownHeight(widget, root);
        // A label that needs 34 pixels and shows 20 is listed with [20 < 34]; equal heights pass.
        if (needed > shown)
            cut << u"%1 (%2): %3 [%4 < %5]"_s
                       .arg(widget->objectName(), QString::fromLatin1(widget->metaObject()->className()), text.left(60))
                       .arg(shown)
                       .arg(needed);
    }
    return cut;
}

QStringList partsPastTheSides(QWidget* box) {
    QStringList past;
    for (QWidget* part : box->findChildren<QWidget*>()) {
        if (!part->isVisibleTo(box) || part->width() <= 0) continue;
        const QRect placed(part->mapTo(box, QPoint(0, 0)), part->size());
        // QRect::right() is the last pixel inside. In a box 300 wide, a part 60 wide fits at x
        // 240, ending at 299, and is listed at x 241.
        if (placed.left() < 0 || placed.right() > box->width() - 1)
            past << u"%1 (%2)"_s.arg(part->objectName(), QString::fromLatin1(part->metaObject()->className()));
    }
    return past;
}

QStringList shownTexts(QWidget* root) {
    QStringList texts;
    // One widget can give several lines, as its tool tip and accessible name count as shown beside
    // its text.
    const auto add = [&texts](const QWidget* widget, const QString& text) {
        if (!text.trimmed().isEmpty()) texts << widget->objectName() + u": "_s + text;
    };
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(root)) continue;
        if (const auto* label = qobject_cast<const QLabel*>(widget)) add(widget, label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) add(widget, button->text());
        add(widget, paintedText(widget));
        add(widget, widget->toolTip());
        add(widget, widget->accessibleName());
    }
    return texts;
}

// The range runs from hamza to yeh, so a text with only Arabic-Indic digits or the Arabic comma
// gives false.
bool holdsArabicLetter(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.unicode() >= 0x0621 && c.unicode() <= 0x064A; });
}

void forEachRow(LazyList* list, const std::function<void(QWidget* row, int index)>& visit) {
    if (!list || !list->model()) throw std::runtime_error("no lazy list with a model");
    // The count is read afresh at each step, because the events run below can change the model.
    for (int index = 0; index < list->model()->count(); ++index) {
        list->scrollToRow(index);
        QCoreApplication::processEvents();
        // The turn may have delivered new items: a walk of the old ones ends where the new ones stop.
        if (index >= list->model()->count()) break;
        QWidget* row = list->rowWidget(index);
        if (!row) {
            // A layout the turn ran may have put the row back out of view before the scroll reached it.
            list->scrollToRow(index);
            // No event turn comes between this scroll and the lookup.
            row = list->rowWidget(index);
        }
        if (!row) throw std::runtime_error("row " + std::to_string(index) + " was not made in view");
        visit(row, index);
    }
}

}  // namespace tarvo
