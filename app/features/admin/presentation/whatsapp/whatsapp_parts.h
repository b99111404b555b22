#pragma once

#include "core/theme/text_style.h"
#include "framework/view/text_binding.h"

#include <QtCore/QString>
#include <functional>

class QWidget;

namespace tarvo {

class AppButton;
class ThemedText;

// The small blocks the WhatsApp pages are made of. Every text is bound: it is read again on a language
// switch.

// A text in a type style, wrapping onto up to `lines` lines.
ThemedText* whatsAppText(const QString& key, std::function<TextStyle()> style, TextSource text, int lines = 4);
// The page's error banner: a box tinted in the error colour with an error icon and the message in the
// error colour.
QWidget* whatsAppErrorBanner(const QString& key, TextSource message);
// A bordered box on the card surface around `content`, tinted green and bordered in WhatsApp green
// while `highlighted` says so (read at every paint).
QWidget* whatsAppBorderedBox(const QString& key, QWidget* content, std::function<bool()> highlighted = {});
// A box tinted in the theme's primary colour.
QWidget* whatsAppPrimaryBox(const QString& key, QWidget* content);
// A one-colour icon in the given colour (the theme's secondary text colour when none).
QWidget* whatsAppIcon(const QString& name, int size, std::function<quint32()> colour = {});
// A small turning spinner.
QWidget* whatsAppSpinner(int diameter = 16, quint32 colour = 0);
// A compact chip that is on or off, filled while on.
AppButton* whatsAppChoiceChip(const QString& key, TextSource label, bool chosen, std::function<void()> onPressed);
// The bold title of a card or section.
ThemedText* whatsAppTitle(const QString& key, TextSource text);

}  // namespace tarvo
