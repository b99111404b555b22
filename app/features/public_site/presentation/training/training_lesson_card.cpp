/*
 * Draws one training lesson as a rounded card and reports a tap on it or on its play button
 * through the callback given at construction. Two flags govern opening: whether the lesson has a
 * number, fixed for the card's life, and whether the owner has locked the cards, changed through
 * setOpening. Both tap paths test both flags, and the card never locks itself: the owner must do
 * that and later undo it.
 */
#include "features/public_site/presentation/training/training_lesson_card.h"

#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/business_terms.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/tap_to_open.h"
#include "core/widgets/text/themed_text.h"
#include "features/public_site/presentation/training/training_texts.h"
#include "framework/view/layout_builder.h"
#include "framework/view/painted_area.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace tarvo {

namespace {

constexpr int badgeSide = 40;
constexpr qreal lessonCardRadius = 14;

TextStyle lessonTitleStyle() { return AppType::cardTitle(); }
TextStyle lessonSubtitleStyle() { return AppType::secondary(); }

}  // namespace

TrainingLessonCard::TrainingLessonCard(const TrainingLesson& lesson, std::function<void()> onOpen, QWidget* parent)
    : View(parent), onOpen_(std::move(onOpen)), openable_(lesson.number.has_value()) {
    // Without a number the badge stays blank and the object name ends at the hyphen. The library
    // screen compares these names to find the card being opened, so the prefix must match the one
    // used there.
    const QString number = lesson.number ? QString::number(*lesson.number) : QString();
    setObjectName(u"training-lesson-"_s + number);
    auto* badge = new PaintedArea(
        [number](QPainter& p, const QRectF& box) {
            // Read inside the painter rather than captured, so each repaint uses the theme then in
            // force.
            const quint32 primary = themeInForce().scheme.primary;
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromRgba(color_space::withOpacity(primary, 0.12)));
            p.drawEllipse(box);
            // The disc is drawn with no pen to avoid an outline, so the pen has to be set again
            // before the number can show.
            p.setPen(QColor::fromRgba(primary));
            p.setFont(AppType::label().toFont());
            p.drawText(box, Qt::AlignCenter, number);
        },
        QSize(badgeSide, badgeSide));
    const QString title = AppLocaleRegistry::isEn() ? trainingEnglishTitle(lesson.number, lesson.title) : lesson.title;
    auto* titleText = new ThemedText(u"training-lesson-title"_s, lessonTitleStyle, 3);
    titleText->setText(title);
    auto* subtitle = new ThemedText(u"training-lesson-subtitle"_s, lessonSubtitleStyle, 2);
    subtitle->setText(trainingLessonSubtitle(lesson.durationSeconds, lesson.hasUpdateNote));
    const QString tip = BusinessTerms::apply(trText(u"مشاهدة الفيديو"_s, u"Watch video"_s));
    play_ = withKey(new AppIconButton(materialIcon(u"play_arrow"_s, [] { return themeInForce().scheme.primary; }), tip,
                                      [this] {
                                          if (openable_ && !locked_) onOpen_();
                                      }),
                    u"training-lesson-play"_s);
    // The tip is the same on every card; adding the title lets a screen reader tell the buttons
    // apart.
    play_->setAccessibleName(tip + u" "_s + title);
    play_->setEnabled(openable_);
    setAccessibleName(title);
    // Disabling the play button does not stop taps on the rest of the card, so this handler needs
    // the same test. Without it a lesson could be asked for while another one opens.
    tapToOpen(this, [this] {
        if (openable_ && !locked_) onOpen_();
    });
    Row{Align{Qt::AlignTop, badge}, Flex{1, Column{titleText, subtitle}.spacing(AppSpace::s4)},
        Align{Qt::AlignVCenter, play_}}
        .spacing(AppSpace::s12)
        .padding(AppSpace::s14)
        .attachTo(this);
}

void TrainingLessonCard::setOpening(bool opening, bool locked) {
    locked_ = locked;
    play_->setLoading(opening);
    // Unlocking must not enable a lesson that has no number, hence both conditions.
    play_->setEnabled(openable_ && !locked);
}

void TrainingLessonCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // A one-pixel pen is centred on its path, so the shape is inset by half a pixel. On a card 300
    // wide the path runs from 0.5 to 299.5 and the stroke covers 0 to 300, with nothing cut off at
    // the edge.
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), lessonCardRadius, lessonCardRadius);
    painter.fillPath(shape, QColor::fromRgba(AppColors::cardSurface()));
    painter.strokePath(shape, QPen(QColor::fromRgba(AppColors::borderColor()), 1));
}


}  // namespace tarvo
