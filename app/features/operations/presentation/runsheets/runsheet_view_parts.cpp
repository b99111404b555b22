/*
 * Builds small widgets for the runsheet screens and returns them without a parent, so whoever lays
 * them out takes them over. Text goes through colouredLine, which writes the colour into the
 * label's own palette, and smallPill depends on that: its fill is worked out from the label's
 * WindowText colour. restyleSmallPill finds the label again by the pill's object name plus
 * "-text", so a pill must keep the key it was made with.
 */
#include "features/operations/presentation/runsheets/runsheet_view_parts.h"

#include "core/theme/app_colors.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/color_space.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/filled_box.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"
#include "framework/view/view.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>

namespace tarvo {

namespace {

constexpr int progressLineHeight = 2;
constexpr int placeholderIconSize = 56;
constexpr qreal placeholderFade = 0.45;

}  // namespace

QWidget* thinProgressLine(const QString& key) {
    auto* line = withKey(new QProgressBar, key);
    // Minimum and maximum both 0 put QProgressBar in its busy mode, so no value ever has to be
    // set.
    line->setRange(0, 0);
    line->setTextVisible(false);
    line->setFixedHeight(progressLineHeight);
    return line;
}

QLabel* colouredLine(const QString& text, const QString& key, quint32 argb, bool bold) {
    QLabel* line = plainLabel(text, key);
    line->setWordWrap(true);
    // The colour is written once as a plain value, so the line keeps it through a theme change
    // until someone sets another palette.
    QPalette palette = line->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgba(argb));
    line->setPalette(palette);
    if (bold) {
        QFont font = line->font();
        font.setWeight(QFont::Bold);
        line->setFont(font);
    }
    return line;
}

QLabel* mutedLine(const QString& text, const QString& key) { return colouredLine(text, key, AppColors::textSubOn()); }

QWidget* listPlaceholder(const QString& key, const QString& iconName, const QStringList& lines) {
    // Handed on as a function, so the icon's colour can be worked out again from the current muted
    // colour; the text lines below take theirs once, when they are made.
    const auto faded = [] { return color_space::withOpacity(AppColors::textSubOn(), placeholderFade); };
    std::vector<LayoutItem> items{
        Align{Qt::AlignHCenter, new TintedIconView(materialIcon(iconName, faded), placeholderIconSize, faded)}};
    for (const QString& text : lines) {
        QLabel* line = mutedLine(text, QString());
        line->setAlignment(Qt::AlignHCenter);
        items.push_back(line);
    }
    auto* box = withKey(new QWidget, key);
    Column{std::move(items)}.spacing(AppSpace::s8).padding(AppSpace::s24).attachTo(box);
    return box;
}

}  // namespace tarvo

namespace tarvo {

QWidget* smallPill(const QString& text, const QString& key, quint32 argb) {
    QLabel* label = colouredLine(text, key + u"-text"_s, argb, true);
    // colouredLine turns wrapping on; a pill has to stay on one line.
    label->setWordWrap(false);
    // The fill follows the text's colour, so a restyle changes both.
    const auto look = [label] {
        const quint32 colour = label->palette().color(QPalette::WindowText).rgba();
        return FilledBox::Look{color_space::withOpacity(colour, 0.12), 0, AppRadius::rLarge};
    };
    auto* pill = withKey(new FilledBox(look), key);
    Row{label}.padding(AppSpace::s10, AppSpace::s4).attachTo(pill);
    // Fixed both ways keeps the pill at the size of its text, so a surrounding layout cannot
    // stretch it.
    pill->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return pill;
}

void restyleSmallPill(QWidget* pill, const QString& text, quint32 argb) {
    auto* label = pill->findChild<QLabel*>(pill->objectName() + u"-text"_s, Qt::FindDirectChildrenOnly);
    // A widget without a direct child label of that name is left as it is.
    if (!label) return;
    label->setText(text);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgba(argb));
    label->setPalette(palette);
    // The label repaints itself, but the fill is painted by the pill, which has to be told that
    // the colour it derives from has changed.
    pill->update();
}

}  // namespace tarvo
