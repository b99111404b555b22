/*
 * Shows the outcome of a receiving batch as a list of tinted tiles, one for each result. The owner
 * clears the panel before a batch and appends results as they come; results_ is the model behind
 * the lazy list, which binds tiles to its rows. The panel is hidden while it has no results.
 * Status decides both the icon and the colour of a tile.
 */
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
#include "framework/view/lazy_list.h"

#include <QtCore/QStringList>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

namespace tarvo {

namespace {

// The fill and the border use the same colour at two opacities, 8 and 45 percent, so the edge
// stands out from the fill.
constexpr qreal resultTint = 0.08;
constexpr qreal resultBorder = 0.45;
constexpr int resultIconSize = 20;

AppGlyph receiveResultGlyph(MerchantReceiveStatus status) {
    switch (status) {
    case MerchantReceiveStatus::received: return AppGlyph::checkCircle;
    case MerchantReceiveStatus::alreadyReceived: return AppGlyph::info;
    case MerchantReceiveStatus::failed: return AppGlyph::errorCircle;
    }
    // Reached when the value matches none of the cases; the switch has no default, so a compiler
    // can warn about a status added later.
    return AppGlyph::info;
}

// One result on a light tint of its colour with a stronger border of it.
class ReceiveResultTile : public QWidget {
public:
    ReceiveResultTile() {
        setObjectName(u"receive-result"_s);
        icon_ = withKey(new QLabel, u"receive-result-icon"_s);
        number_ = new ThemedText(u"receive-result-number"_s, [] {
            TextStyle style = AppType::body();
            style.fontWeight = 700;
            return style;
        });
        number_->setLayoutDirection(Qt::LeftToRight);
        details_ = new ThemedText(
            u"receive-result-details"_s, [] { return AppType::secondary(); }, 2);
        Row{icon_, Flex{1, Column{number_, details_}.spacing(AppSpace::s2)}}
            .spacing(AppSpace::s10)
            .padding(AppSpace::s12, AppSpace::s8)
            .attachTo(this);
    }

    // Overwrites the icon, number, details and colour, so a tile bound to another row keeps
    // nothing from the earlier one.
    void setResult(const MerchantReceiveResult& result) {
        colour_ = receiveResultColour(result.status);
        // A local copy lets the lambda capture the value instead of the tile.
        const quint32 colour = colour_;
        icon_->setPixmap(themedGlyphIcon(receiveResultGlyph(result.status), [colour] {
                             return colour;
                         }).pixmap(resultIconSize, resultIconSize));
        number_->setText(result.trackingNumber);
        // The message comes first, and absent parts leave no stray separator: "Received" with no
        // customer and the city Giza gives "Received - Giza".
        QStringList parts{result.message};
        if (result.customerName) parts << *result.customerName;
        if (result.city) parts << *result.city;
        details_->setText(parts.join(u" - "_s));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor::fromRgba(color_space::withOpacity(colour_, resultTint)));
        painter.setPen(QPen(QColor::fromRgba(color_space::withOpacity(colour_, resultBorder)), 1));
        // A one-pixel pen is centred on its path, so the half-pixel inset keeps the border inside
        // the widget: at 100 wide, the path runs from 0.5 to 99.5 and the line covers 0 to 100.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), AppRadius::rMedium, AppRadius::rMedium);
    }

private:
    quint32 colour_ = AppPalette::slate500;
    QLabel* icon_;
    ThemedText* number_;
    ThemedText* details_;
};

}  // namespace

// Declared outside the unnamed namespace, unlike the icon choice, so other code can use the same
// colours.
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
    list_ = withKey(new LazyList, u"receive-results-rows"_s);
    list_->setSpacing(AppSpace::s8);
    list_->setModel(&results_);
    list_->setRows<ReceiveResultTile>([] { return new ReceiveResultTile; },
                                      [this](ReceiveResultTile& tile, int row) { tile.setResult(results_.at(row)); });
    auto* card = new AppSectionCard(list_);
    bindText(card, &AppSectionCard::setTitle, u"نتيجة الاستلام"_s, u"Intake Results"_s);
    Column{card}.attachTo(this);
    // Starts hidden, as there are no results yet; append brings the panel up.
    setVisible(false);
}

void ReceiveResultsPanel::append(const MerchantReceiveResult& result) {
    results_.append(result);
    setVisible(true);
}

void ReceiveResultsPanel::clear() {
    // Empties the model as well as hiding the panel, so the next batch does not start below old
    // rows.
    results_.setItems({});
    setVisible(false);
}

}  // namespace tarvo
