/*
 * Wraps a text field with a round preview of the colour typed into it. The text is the single
 * source of truth: painting, `swatch` and the change handler work from the field and store no
 * colour. `siteColourOf` does the parsing for both the painted circle and `swatch`, so the two
 * agree.
 */
#include "features/company_site/presentation/widgets/site_colour_field.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/fields/field_error_line.h"
#include "core/widgets/fields/form_field.h"
#include "framework/view/painted_area.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QPainter>
#include <QtWidgets/QLineEdit>

namespace tarvo {

namespace {

constexpr int colourSwatchSize = 20;

}  // namespace

std::optional<quint32> siteColourOf(const QString& text) {
    static const QRegularExpression shape(u"^#[0-9A-Fa-f]{6}$"_s);
    // Trimming comes first because `$` in the pattern would also accept a final line break.
    const QString trimmed = text.trimmed();
    if (!shape.match(trimmed).hasMatch()) return std::nullopt;
    // The pattern has already proved six hexadecimal digits, so the conversion cannot fail or
    // overflow. "#0F5E9C" gives 0x0F5E9C, and with full alpha 0xFF0F5E9C.
    return 0xFF000000 | trimmed.mid(1).toUInt(nullptr, 16);
}

// The error line and the swatch take their names from the field's object name, so set that name
// before constructing this view.
SiteColourField::SiteColourField(QLineEdit* field, const QString& labelAr, const QString& labelEn,
                                 std::function<QString(const QString&)> check, std::function<void()> onChanged,
                                 QWidget* parent)
    : View(parent), field_(field), error_(fieldErrorLine(field->objectName() + u"-error"_s)), check_(std::move(check)) {
    field_->setLayoutDirection(Qt::LeftToRight);
    field_->setPlaceholderText(u"#0F5E9C"_s);
    auto* swatch = new PaintedArea(
        [field](QPainter& p, const QRectF& box) {
            p.setRenderHint(QPainter::Antialiasing);
            // Insets the circle by one pixel on each side so its smoothed outline is not clipped:
            // a 20-pixel box holds an 18-pixel circle.
            const QRectF round = box.adjusted(1, 1, -1, -1);
            const std::optional<quint32> colour = siteColourOf(field->text());
            p.setPen(QPen(QColor::fromRgba(themeInForce().divider), 1));
            p.setBrush(colour ? QColor::fromRgba(*colour) : QColor(Qt::transparent));
            p.drawEllipse(round);
        },
        QSize(colourSwatchSize, colourSwatchSize));
    swatch->setObjectName(field_->objectName() + u"-swatch"_s);
    // Repaints the swatch, which reads the new text by itself, then tells the owner. With `this`
    // as context, the connection ends with the view.
    connect(field_, &QLineEdit::textChanged, this, [swatch, onChanged = std::move(onChanged)] {
        swatch->update();
        if (onChanged) onChanged();
    });
    FormField{.control = field_,
              .label = bilingual(labelAr, labelEn),
              .error = error_,
              .shown = Row{Align{Qt::AlignVCenter, swatch}, Flex{1, field_}}.spacing(8)}
        .layout()
        .attachTo(this);
}

std::optional<quint32> SiteColourField::swatch() const { return siteColourOf(field_->text()); }

bool SiteColourField::validate() {
    // Uses the same control and error line that the constructor laid out, so the message appears
    // under the field. Without a check the finding is empty, which counts as valid.
    return FormField{.control = field_, .error = error_, .check = [this] { return check_ ? check_(field_->text()) : QString(); }}
        .validate();
}

}  // namespace tarvo
