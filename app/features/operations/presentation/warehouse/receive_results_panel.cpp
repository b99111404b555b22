#include "features/operations/presentation/warehouse/receive_results_panel.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/text/themed_text.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QStringList>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace tarvo {

namespace {

constexpr qreal resultTint = 0.08;
constexpr qreal resultBorder = 0.45;
constexpr int resultIconSize = 20;

AppGlyph receiveResultGlyph(MerchantReceiveStatus status) {
    switch (status) {
    case MerchantReceiveStatus::received: return AppGlyph::checkCircle;
    case MerchantReceiveStatus::alreadyReceived: return AppGlyph::info;
    case MerchantReceiveStatus::failed: return AppGlyph::errorCircle;
    }
    return AppGlyph::info;
}

// One result on a light tint of its colour with a stronger border of it.
class ReceiveResultTile : public QWidget {
public:
    explicit ReceiveResultTile(const MerchantReceiveResult& result) : colour_(receiveResultColour(result.status)) {
        setObjectName(u"receive-result"_s);
        auto* icon = withKey(new QLabel, u"receive-result-icon"_s);
        const quint32 colour = colour_;
        icon->setPixmap(themedGlyphIcon(receiveResultGlyph(result.status), [colour] { return colour; })
                            .pixmap(resultIconSize, resultIconSize));
        auto* number = new ThemedText(u"receive-result-number"_s, [] {
            TextStyle style = AppType::body();
            style.fontWeight = 700;
            return style;
        });
        number->setText(result.trackingNumber);
        number->setLayoutDirection(Qt::LeftToRight);
        QStringList parts{result.message};
        if (result.customerName) parts << *result.customerName;
        if (result.city) parts << *result.city;
        auto* details = new ThemedText(u"receive-result-details"_s, [] { return AppType::secondary(); }, 2);
        details->setText(parts.join(u" - "_s));
        Row{icon, Flex{1, Column{number, details}.spacing(AppSpace::s2)}}
            .spacing(AppSpace::s10)
            .padding(AppSpace::s12, AppSpace::s8)
            .attachTo(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor::fromRgba(color_space::withOpacity(colour_, resultTint)));
        painter.setPen(QPen(QColor::fromRgba(color_space::withOpacity(colour_, resultBorder)), 1));
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), AppRadius::rMedium, AppRadius::rMedium);
    }

private:
    quint32 colour_;
};

}  // namespace

quint32 receiveResultColour(MerchantReceiveStatus status) {
    switch (status) {
    case MerchantReceiveStatus::received: return AppPalette::emerald500;
    case MerchantReceiveStatus::alreadyReceived: return AppPalette::slate500;
    case MerchantReceiveStatus::failed: return AppPalette::red500;
    }
    return AppPalette::slate500;
}

ReceiveResultsPanel::ReceiveResultsPanel(QWidget* parent) : View(parent) {
    setObjectName(u"receive-results"_s);
    auto* rows = withKey(new QWidget, u"receive-results-rows"_s);
    list_ = new QVBoxLayout(rows);
    list_->setContentsMargins(0, 0, 0, 0);
    list_->setSpacing(AppSpace::s8);
    auto* card = new AppSectionCard(rows);
    bindText(card, &AppSectionCard::setTitle, u"نتيجة الاستلام"_s, u"Intake Results"_s);
    Column{card}.attachTo(this);
    setVisible(false);
}

void ReceiveResultsPanel::append(const MerchantReceiveResult& result) {
    list_->addWidget(new ReceiveResultTile(result));
    ++rows_;
    setVisible(true);
}

void ReceiveResultsPanel::clear() {
    while (QLayoutItem* item = list_->takeAt(0)) {
        if (QWidget* widget = item->widget()) widget->deleteLater();
        delete item;
    }
    rows_ = 0;
    setVisible(false);
}

}  // namespace tarvo
