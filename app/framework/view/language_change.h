#pragma once

#include <QtCore/qnamespace.h>

namespace tarvo {

// Switches the application's layout direction and sends QEvent::LanguageChange to every widget once, so
// open views re-label themselves in place and keep what was typed. Call it after the active language
// has changed, with Qt::RightToLeft for Arabic.
void applyLanguageChange(Qt::LayoutDirection direction);

}  // namespace tarvo
