/*
 * Shows one message at a time in a colour that is kept in two places: colour_, which the tint
 * function given to the base class reads for the box, and the palette of the text label.
 * showVerdict turns a scan's tone into a colour and an icon and passes them to showMessage, which
 * updates both places together. The line starts hidden.
 */
#include "features/operations/presentation/runsheets/scan_message_line.h"

#include "core/theme/app_palette.h"
#include "core/widgets/icons/app_glyph.h"
#include "features/operations/presentation/runsheets/runsheet_scan_rules.h"

#include <QtGui/QAccessible>
#include <QtWidgets/QLabel>

namespace tarvo {

namespace {

constexpr qreal messageTint = 0.10;

}  // namespace

ScanMessageLine::ScanMessageLine(const QString& key, QWidget* parent)
    : TintedNotice(
          key, key + u"-text"_s, AppGlyph::info, [this] { return TintedNotice::tinted(colour_, messageTint); }, parent),
      colour_(AppPalette::sky500) {
    if (QLabel* text = findChild<QLabel*>(key + u"-text"_s)) {
        QFont font = text->font();
        font.setWeight(QFont::DemiBold);
        text->setFont(font);
    }
    hide();
}

void ScanMessageLine::showMessage(const QString& text, quint32 colour, AppGlyph glyph) {
    colour_ = colour;
    setGlyph(glyph);
    setText(text);
    if (QLabel* label = findChild<QLabel*>(objectName() + u"-text"_s)) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor::fromRgba(colour));
        label->setPalette(palette);
        // Sent after setText, so a screen reader that asks for the label's name gets the new
        // message.
        QAccessibleEvent changed(label, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
    setVisible(!text.isEmpty());
    // The box takes its tint from colour_, so it needs a repaint even when text and visibility
    // stay the same.
    update();
}

void ScanMessageLine::showVerdict(const ScanVerdict& verdict) {
    switch (verdict.tone) {
    case ScanTone::added:
        return showMessage(verdict.message, AppPalette::emerald500, AppGlyph::checkCircle);
    case ScanTone::notice:
        return showMessage(verdict.message, AppPalette::amber500, AppGlyph::warningTriangle);
    case ScanTone::refused:
        return showMessage(verdict.message, AppPalette::red500, AppGlyph::errorCircle);
    }
}

}  // namespace tarvo
