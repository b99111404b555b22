#include "core/widgets/status/app_stat_card.h"

#include "core/theme/app_type.h"
#include "core/widgets/status/colour_dot.h"
#include "core/widgets/text/themed_text.h"

#include <QtWidgets/QVBoxLayout>

namespace tarvo {

AppStatCard::AppStatCard(const QString& label, const QString& value, quint32 accent, QWidget* parent)
    : CardFrame(parent), accent_(accent) {
    setObjectName(u"app_stat_card"_s);
    setRadius(14);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* valueText = new ThemedText(u"app_stat_card_value"_s, [] { return AppType::metric(); }, 1, this);
    valueText->setText(value);
    auto* labelText = new ThemedText(
        u"app_stat_card_label"_s,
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
    column->addWidget(new ColourDot(accent, 10, u"app_stat_card_dot"_s, this));
    column->addWidget(valueText);
    column->addWidget(labelText);
}

}  // namespace tarvo
