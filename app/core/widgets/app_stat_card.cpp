#include "core/widgets/app_stat_card.h"

#include "core/theme/app_type.h"
#include "core/widgets/themed_text.h"

#include <QtGui/QPainter>
#include <QtWidgets/QVBoxLayout>

namespace tarvo {

namespace {

class AccentDot : public QWidget {
public:
    AccentDot(quint32 colour, QWidget* parent) : QWidget(parent), colour_(colour) {
        setObjectName(QStringLiteral("app_stat_card_dot"));
        setFixedSize(10, 10);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(colour_));
        painter.drawEllipse(QRectF(rect()));
    }

private:
    quint32 colour_;
};

}  // namespace

AppStatCard::AppStatCard(const QString& label, const QString& value, quint32 accent, QWidget* parent)
    : CardFrame(parent), accent_(accent) {
    setObjectName(QStringLiteral("app_stat_card"));
    setRadius(14);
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
    column->addWidget(new AccentDot(accent, this));
    column->addWidget(valueText);
    column->addWidget(labelText);
}

}  // namespace tarvo
