#pragma once

#include <QtCore/QString>

class QWidget;

namespace tarvo {

// The empty notice of the courier's lists: the named icon, a title and a message, in both languages.
QWidget* courierEmptyNotice(const QString& key, const QString& icon, const QString& titleAr, const QString& titleEn,
                            const QString& messageAr, const QString& messageEn);

}  // namespace tarvo
