#pragma once

#include <QtCore/QString>
#include <functional>

class QWidget;

namespace tarvo {

// The small blocks every card of the shipment details page is built from.

// A label over its selectable value, `width` wide; a monospace value for ids.
QWidget* detailsKeyValue(const QString& key, int width, const QString& label, const QString& value,
                         bool monospace = false);
// A titled card around its child.
QWidget* detailsSectionCard(const QString& key, const QString& title, QWidget* child);
// A centred icon, title and message with one button that carries a refresh icon.
QWidget* detailsMessagePanel(const QString& key, const QString& title, const QString& message,
                             const QString& actionLabel, std::function<void()> action);

}  // namespace tarvo
