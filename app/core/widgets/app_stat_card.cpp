/*
 * Builds a card that shows one figure: a dot in the accent colour, the value and its label,
 * stacked in a column. Everything is set in the constructor.
 */
#include "core/widgets/app_stat_card.h"

#include "core/theme/app_type.h"
#include "core/widgets/colour_dot.h"
#include "core/widgets/themed_text.h"

#include <QtWidgets/QVBoxLayout>

namespace tarvo {

AppStatCard::AppStatCard(const QString& label, const QString& value, quint32 accent, QWidget* parent)
    : CardFrame(parent), accent_(accent) {
    setObjectName(QStringLiteral("app_stat_card"));
    setRadius(14);
    // Mouse events pass through the card and its children to whatever lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* valueText = new ThemedText(QStringLiteral("app_stat_card_value"), [] { return AppType::metric(); }, 1, this);
    valueText->setText(value);
    auto* labelText = new ThemedText(
        QStringLiteral("app_stat_card_label"),
        [] {
            TextStyle s = AppType::secondary();
            s.fontWeight = 700;
            s.fontSize = 13;
            return s;
        },
        2, this);
    labelText->setText(label);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(19, 19, 19, 21);
    column->setSpacing(8);
    column->addWidget(new ColourDot(accent, 10, QStringLiteral("app_stat_card_dot"), this));
    column->addWidget(valueText);
    column->addWidget(labelText);
}

}  // namespace tarvo
