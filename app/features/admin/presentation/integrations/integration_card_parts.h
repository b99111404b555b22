#pragma once

#include "core/theme/monospaced_style.h"

#include <QtCore/QString>
#include <QtCore/QtGlobal>
#include <functional>

class QWidget;

namespace tarvo {

class AppStatusChip;
class FilledBox;

// The pieces the key and endpoint cards share.

// The card: the card surface, its border tinted blue while `active`, the plain border otherwise.
FilledBox* integrationCard(const QString& key, bool active);
// The card's icon on a square tinted with its colour.
QWidget* tintedIconTile(const QString& icon, std::function<quint32()> colour);
// A small label in a colour on a faint tint of it.
AppStatusChip* colouredTag(const QString& key, const QString& label, quint32 colour);

}  // namespace tarvo
