#pragma once

#include "support/qt_printers.h"
#include "support/wait_until.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QWidget>
#include <functional>

namespace tarvo {

class LazyList;

namespace detail {
[[noreturn]] void failMissingKey(const QWidget* root, const QString& key, const char* typeName);
}

// The widget (or other object) of that type whose objectName is the key: the root itself or any
// descendant. Throws when there is none, which fails the test with the keys that do exist.
template <typename T = QWidget>
T* findByKey(QWidget* root, const QString& key) {
    if (root && root->objectName() == key)
        if (T* self = qobject_cast<T*>(root)) return self;
    if (root)
        if (T* found = root->findChild<T*>(key)) return found;
    detail::failMissingKey(root, key, T::staticMetaObject.className());
}

// A mouse click in the middle of the widget. Throws when the widget is hidden inside its window, since
// no user could click it; a disabled widget takes the click and ignores it, as for a user.
void click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton);
void click(QWidget* root, const QString& key);

enum class Typing { append, replace };

// Types the text key by key (any script, not only Latin-1); `replace` selects all and deletes first.
void typeText(QWidget* widget, const QString& text, Typing typing = Typing::append);

// The controls a user acts on (buttons, fields, combo boxes, spin boxes, cards that act) shown in `root`
// that a screen reader could not name: no accessible name, and for a button no text either; a card by
// the name the accessibility bus gives it. Each as "key (class)".
// Parts Qt makes inside a control (a field's icons, a combo box's editor) count as the control's.
QStringList unnamedControls(QWidget* root);

// What a screen reader walking the accessibility tree down from `root` misses among the parts shown in
// it: controls, cards that act, labels, painted texts and status chips that the walk never reaches, or
// reaches without a name or with no role of their own, and parts that show the pointing hand without
// being a control or a tappable card (no key or reader can act on them). Each as "key (class): why".
QStringList silentParts(QWidget* root);

// The texts shown in `root` that are drawn in less height than they need at the width they have, so a
// line of them is cut off: wrapping labels, painted texts and buttons whose height for their width is
// above their height, and one-line labels shorter than a line. Each as "key (class): text". Lay the
// root out first (grabToPng, or the event loop) so every widget has its size.
QStringList cutTexts(QWidget* root);

// The parts shown in `box` that stand past its left or right side, where it cuts them (a block of a fixed
// width in a narrower card): each as "key (class)". Only sideways: a box may scroll what is below.
QStringList partsPastTheSides(QWidget* box);

// Every text shown in `root`, as "key: text": labels, painted texts, button texts, tooltips and the
// accessible names of its controls. For finding a text of the wrong language after a switch.
QStringList shownTexts(QWidget* root);

// Whether the text holds an Arabic letter.
bool holdsArabicLetter(const QString& text);

// Brings each row of a lazy list into view in turn and hands its widget to `visit` (a row widget shows
// another row once the list scrolls on, so keep texts, not widgets).
void forEachRow(LazyList* list, const std::function<void(QWidget* row, int index)>& visit);

// Delivers posted layout requests until a turn delivers none, as the event loop does before the window
// is looked at: a block whose hint follows its own width asks again once laid out, so each nesting level
// of such blocks takes a turn more. False when the layouts are still asking after `turns` turns (they
// never settle).
bool settleLayouts(int turns = 60);

// Saves what the widget paints as a PNG, creating missing folders; false when it cannot be written.
bool grabToPng(QWidget* widget, const QString& path);

}  // namespace tarvo
