/*
 * Builds the framed containers that the report widgets fill: plain and tinted boxes, a titled
 * card, a gradient banner and a card with an icon heading. Colours reach the boxes as functions or
 * captured values instead of being painted here, so a box can work out its look after the builder
 * has returned. reportIconSection starts from reportBox and lays its heading and body out inside
 * it.
 */
#include "features/admin/presentation/widgets/report_box.h"

#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "features/admin/presentation/widgets/report_text_styles.h"
#include "core/theme/app_radius.h"
#include "core/theme/color_space.h"
#include "core/theme/app_palette.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/text/themed_text.h"
#include "framework/view/layout_builder.h"
#include "framework/view/view.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace tarvo {

FilledBox* reportBox(const QString& key) {
    return withKey(new FilledBox([] {
                       return FilledBox::Look{AppColors::cardSurface(), AppColors::borderColor(), AppRadius::rSmall};
                   }),
                   key);
}

FilledBox* tintedReportBox(const QString& key, quint32 colour, double fill, double border) {
    // The three values are captured by copy because the look is worked out after this call
    // returns. The colour is the caller's own and doesn't follow the theme.
    return withKey(new FilledBox([colour, fill, border] {
                       return FilledBox::Look{color_space::withOpacity(colour, fill),
                                              color_space::withOpacity(colour, border), AppRadius::rSmall};
                   }),
                   key);
}

AppSectionCard* reportSectionCard(const QString& key, const QString& title, QWidget* body, int gap) {
    auto* card = withKey(new AppSectionCard(body), key);
    card->setRadius(AppRadius::rSmall);
    card->setContentPadding(QMargins(AppSpace::s14, AppSpace::s14, AppSpace::s14, AppSpace::s14));
    // The styles are passed as functions, not as finished styles, so the header can read the theme
    // again. Only a title is set here; the subtitle values merely complete the header.
    card->setPlainHeader({.title = reportStrongStyle(17),
                          .subtitle = [] { return AppType::caption(); },
                          .titleLines = 2,
                          .subtitleGap = AppSpace::s2,
                          .gap = gap});
    card->setTitle(title);
    return card;
}

PaintedArea* gradientReportBox(const QString& key, quint32 from, quint32 to) {
    auto* box = new PaintedArea([from, to](QPainter& painter, const QRectF& area) {
        // The gradient is mirrored in right-to-left layouts so that `from` stays at the start
        // side. For an area of 300 by 100 it runs from (0, 0) to (300, 100), or from (300, 0) to
        // (0, 100) when mirrored.
        const bool rightToLeft = painter.layoutDirection() == Qt::RightToLeft;
        QLinearGradient gradient(rightToLeft ? area.topRight() : area.topLeft(),
                                 rightToLeft ? area.bottomLeft() : area.bottomRight());
        gradient.setColorAt(0, QColor::fromRgba(from));
        gradient.setColorAt(1, QColor::fromRgba(to));
        QPainterPath shape;
        shape.addRoundedRect(area, AppRadius::rMedium, AppRadius::rMedium);
        painter.fillPath(shape, gradient);
    });
    return withKey(box, key);
}

QWidget* reportIconSection(const QString& key, const QString& icon, const QString& title, QWidget* body) {
    auto* card = reportBox(key);
    auto* mark = new TintedIconView(materialIcon(icon, [] { return AppPalette::blue600; }), 20,
                                    [] { return AppPalette::blue600; });
    auto* heading = new ThemedText(key + u"-title"_s, reportStrongStyle(17), 2);
    heading->setText(title);
    // The flexed heading takes the width left beside the icon and its gap, and may use two lines
    // there.
    Column{Row{mark, Space{AppSpace::s8}, Flex{1, heading}}.align(Qt::AlignVCenter), Space{AppSpace::s12}, body}
        .padding(AppSpace::s14)
        .attachTo(card);
    return card;
}

}  // namespace tarvo
