#pragma once

#include <QtCore/QString>
#include <functional>

class QWidget;

namespace tarvo {

enum class AppButtonVariant;
enum class AppGlyph;
struct AsyncErrorPage;

// The small blocks every card of the shipment details page is built from.

// A label over its selectable value, `width` wide; a monospace value for ids.
QWidget* detailsKeyValue(const QString& key, int width, const QString& label, const QString& value,
                         bool monospace = false);
// A titled card around its child.
QWidget* detailsSectionCard(const QString& key, const QString& title, QWidget* child);
// A card whose title opens and closes its child; closed when first shown. Its title is the key's "-toggle".
QWidget* detailsCollapsibleCard(const QString& key, const QString& title, QWidget* child);
// A button with its icon; without an action it shows disabled.
QWidget* detailsButton(const QString& key, const QString& label, std::function<void()> action, AppGlyph glyph,
                       AppButtonVariant variant);
// Takes a replaced block off the page at once and deletes it once the event that led here has
// returned: it may hold the button whose press replaced it.
void retireDetailsBlock(QWidget* block);
// Replaces the one block of a holder made with an empty layout.
void replaceDetailsBlock(QWidget* holder, QWidget* block);
// A centred icon, title and message with one button that carries a refresh icon.
QWidget* detailsMessagePanel(const QString& key, const QString& title, const QString& message,
                             const QString& actionLabel, std::function<void()> action);
// The page's failure as such a panel, for the async-value view to put the friendly message in.
AsyncErrorPage detailsErrorPage(std::function<void()> retry);

}  // namespace tarvo
