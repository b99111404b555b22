#pragma once

#include <QtCore/QString>

class QWidget;

namespace tarvo {

// The title and subtitle at the top of a portal form tab, in a section card; the pair follows a
// language switch.
QWidget* portalHeader(const QString& key, const QString& titleAr, const QString& titleEn, const QString& subtitleAr,
                      const QString& subtitleEn);
// A form tab: its header, then the form in a section card, at most 620 wide, centred and scrolling.
QWidget* portalFormPage(QWidget* header, QWidget* form);

}  // namespace tarvo
