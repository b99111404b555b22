#include "framework/view/language_change.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace tarvo {

void applyLanguageChange(Qt::LayoutDirection direction) {
    // Direction first, so views that re-label themselves already see the new one.
    QApplication::setLayoutDirection(direction);
    // A widget hands the event on to its children, so sending it to each window reaches every widget
    // exactly once. Guarded, because re-labelling one window may close another.
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) windows.append(window);
    for (const auto& window : windows) {
        if (!window) continue;
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(window, &change);
    }
}

}  // namespace tarvo
