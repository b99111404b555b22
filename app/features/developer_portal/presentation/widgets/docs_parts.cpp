/*
 * Supplies the small building blocks the documentation pages share: bound and monospaced texts,
 * tags, cards, section headers, step cards, tabs and a sideways scroller. The larger blocks are
 * put together from the smaller ones, so a change to docsText, docsCard or anchorCopyButton shows
 * in every block built on it. Texts given in two languages are bound and follow the language;
 * those given as one string are set once. Each function returns a new widget that the caller has
 * to place in a layout.
 */
#include "features/developer_portal/presentation/widgets/docs_parts.h"

#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/theme/monospaced_style.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/developer_portal/presentation/developer_portal_texts.h"
#include "features/developer_portal/presentation/docs_anchors.h"
#include "features/developer_portal/services/docs_clipboard.h"
#include "framework/view/layout_builder.h"
#include "framework/view/painted_area.h"
#include "framework/view/view.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

namespace tarvo {

namespace {

// An icon of 20 centred in the box of 36 leaves 8 on each side.
constexpr int headerIconBox = 36;
constexpr int headerIconSize = 20;
// The opacity of the blue behind a section's icon; the icon itself is drawn in full blue.
constexpr qreal headerTint = 0.12;
constexpr int stepBadgeSize = 26;
constexpr qreal sectionTitleSize = 18;

// Works on its own copy of the style, so the shared style it was given stays as it is.
TextStyle boldOf(TextStyle style) {
    style.fontWeight = 700;
    return style;
}

// Scrolls its content sideways once the room is narrower than the content's least width, and is always
// as tall as the content needs at the width it gets.
class SidewaysScroll : public QScrollArea {
public:
    // widgetResizable is off because arrange() sets the content's size itself; left on, the scroll
    // area would resize the content as well. The vertical policy is Fixed so that a surrounding
    // layout keeps the height arrange() works out. The filter is installed on the content to learn
    // when its layout changes.
    SidewaysScroll(QWidget* content, int minimumWidth) : minimumWidth_(minimumWidth) {
        setFrameShape(QFrame::NoFrame);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setWidgetResizable(false);
        viewport()->setAutoFillBackground(false);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setWidget(content);
        content->installEventFilter(this);
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QScrollArea::resizeEvent(event);
        arrange();
    }
    // A LayoutRequest reaches the content when something inside it changed its size needs, such as
    // a longer text, while this widget's width stays the same and no resize event comes. The event
    // is always passed on, never held back.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == widget() && event->type() == QEvent::LayoutRequest) arrange();
        return QScrollArea::eventFilter(watched, event);
    }

private:
    // Gives the content the larger of the room and its least width, then takes over the height it
    // needs there. With a least width of 600, a room of 400 gives a content of 600 and a scroll
    // bar, while a room of 800 gives 800 and no bar.
    void arrange() {
        QWidget* content = widget();
        if (!content) return;
        const int room = width();
        const int w = std::max(minimumWidth_, room);
        // Content with wrapping text needs more height when narrower, so it is asked for the
        // height at exactly the width it is about to get.
        const int h = content->hasHeightForWidth() ? content->heightForWidth(w) : content->sizeHint().height();
        // Sizes are set only when they differ. Setting the height causes a resize event and so
        // another arrange(), and the comparison is what ends that round.
        if (content->size() != QSize(w, h)) content->resize(w, h);
        // Adds the scroll bar's height only when the content is wider than the room; otherwise the
        // bar would take its space from the lowest part of the content.
        const int bar = w > room ? horizontalScrollBar()->sizeHint().height() : 0;
        if (height() != h + bar) setFixedHeight(h + bar);
    }

    int minimumWidth_;
};

}  // namespace

bool docsEnglish() { return AppLocaleRegistry::isEn(); }

// For texts that are computed: the source is bound, so it can be asked again when the language
// changes. The overload below does the same for a fixed pair.
ThemedText* docsText(const QString& key, std::function<TextStyle()> style, TextSource text, int maxLines) {
    auto* shown = new ThemedText(key, std::move(style), maxLines);
    bindText(shown, &ThemedText::setText, std::move(text));
    return shown;
}

ThemedText* docsText(const QString& key, std::function<TextStyle()> style, const QString& ar, const QString& en,
                     int maxLines) {
    auto* shown = new ThemedText(key, std::move(style), maxLines);
    bindText(shown, &ThemedText::setText, ar, en);
    return shown;
}

// Meant for code and identifiers, which read from left to right in Arabic too, so the direction is
// fixed and the text is not bound to the language. The style function copies size, colour and
// weight, since it is called after this function returns.
ThemedText* docsMono(const QString& key, const QString& text, qreal size, std::optional<quint32> colour, bool bold,
                     int maxLines) {
    auto* shown = new ThemedText(key, [=] { return monospacedStyle(size, colour, bold); }, maxLines);
    shown->setLayoutDirection(Qt::LeftToRight);
    shown->setText(text);
    return shown;
}

// The direction is fixed because the labels are Latin, such as "POST" or "v1.0", and must not be
// rearranged in a right-to-left page.
AppStatusChip* docsTag(const QString& key, const QString& label, quint32 colour) {
    auto* chip = withKey(new AppStatusChip(label), key);
    chip->setColor(colour);
    chip->setDense(true);
    chip->setLayoutDirection(Qt::LeftToRight);
    return chip;
}

FilledBox* docsCard(const QString& key, qreal radius) {
    return withKey(new FilledBox([radius] {
                       return FilledBox::Look{AppColors::cardSurface(), AppColors::borderColor(), radius};
                   }),
                   key);
}

QWidget* anchorCopyButton(const QString& id) {
    // The press function needs the button it belongs to, which does not exist yet when that
    // function is written. Both share this holder, which is empty until the button is stored in it
    // below; that must happen before the first press.
    auto self = std::make_shared<QWidget*>(nullptr);
    auto* button = withKey(new AppIconButton(materialIcon(u"link"_s, [] { return AppColors::textSubOn(); }), QString(),
                                             [self, id] {
                                                 DocsClipboard::copyWithNotice(*self, docsSectionLink(id),
                                                                               docs_texts::anchorLinkCopied(id));
                                             },
                                             18),
                           u"docs-link-"_s + id);
    *self = button;
    // Bound through a function because the tooltip contains the section's id and is put together
    // anew for the current language.
    bindToolTip(button, [id] { return docs_texts::anchorLinkTooltip(id); });
    return button;
}

QWidget* sectionHeader(const QString& icon, const QString& id, const QString& ar, const QString& en) {
    // The icon is painted together with its tinted square, so the two stay one fixed-size widget
    // in the row.
    auto* box = new PaintedArea(
        [icon](QPainter& p, const QRectF& area) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromRgba(color_space::withOpacity(docsBlue, headerTint)));
            p.drawRoundedRect(area, AppRadius::rSmall, AppRadius::rSmall);
            paintTintedIcon(p, materialIcon(icon, [] { return docsBlue; }), area, headerIconSize, docsBlue);
        },
        QSize(headerIconBox, headerIconBox));
    auto* title = docsText(u"docs-section-title-"_s + id, [] {
        TextStyle style = AppType::sectionTitle();
        style.fontSize = sectionTitleSize;
        style.fontWeight = 700;
        return style;
    }, ar, en, 1);
    return withKey(Row{box, Flex{1, title}, anchorCopyButton(id)}.spacing(AppSpace::s12).build(),
                   u"docs-section-"_s + id);
}

// Like sectionHeader but without an icon, and the title may take three lines. The copy button uses
// the anchor's id, which is separate from the title's key.
QWidget* cardTitleRow(const QString& key, const QString& ar, const QString& en, const QString& anchorId) {
    return Row{Flex{1, docsText(key, [] { return boldOf(AppType::cardTitle()); }, ar, en, 3)},
               anchorCopyButton(anchorId)}
        .spacing(AppSpace::s8)
        .build();
}

QWidget* stepCard(int number, const QString& titleAr, const QString& titleEn, const QString& bodyAr,
                  const QString& bodyEn) {
    // The same string is drawn in the badge and ends the key: step 3 shows "3" and is keyed
    // "docs-step-3".
    const QString n = QString::number(number);
    auto* badge = new PaintedArea(
        [n](QPainter& p, const QRectF& area) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromRgba(docsBlue));
            p.drawEllipse(area);
            // Text is drawn with the pen, which was switched off for the circle, so without this
            // line the number would not show.
            p.setPen(Qt::white);
            QFont font = p.font();
            font.setBold(true);
            p.setFont(font);
            p.drawText(area, Qt::AlignCenter, n);
        },
        QSize(stepBadgeSize, stepBadgeSize));
    return withKey(Row{Align{Qt::AlignTop, badge},
                       Flex{1, Column{docsText(u"docs-step-title"_s, [] { return boldOf(AppType::body()); }, titleAr,
                                               titleEn, 3),
                                      docsText(u"docs-step-body"_s, [] { return AppType::secondary(); }, bodyAr, bodyEn)}
                                   .spacing(AppSpace::s4)}}
                       .spacing(AppSpace::s12)
                       .build(),
                   u"docs-step-"_s + n);
}

// `selected` decides the look once, at construction, so a change of choice needs new tabs. It is
// also stored as a property, which lets other code read the state without knowing the button
// variants.
QWidget* languageTab(const QString& key, TextSource label, bool selected, std::function<void()> onTap) {
    auto* tab = withKey(new AppButton(QString(), std::move(onTap),
                                      selected ? AppButtonVariant::secondary : AppButtonVariant::tertiary),
                        key);
    tab->setCompact(true);
    tab->setProperty("selected", selected);
    bindText(tab, std::move(label));
    return tab;
}

QWidget* infoPill(const QString& key, const QString& titleAr, const QString& titleEn, const QString& bodyAr,
                  const QString& bodyEn) {
    FilledBox* box = docsCard(key);
    // The keys of title and body are derived from the pill's own, so several pills on a page keep
    // distinct texts.
    Column{docsText(key + u"-title"_s, [] { return boldOf(AppType::body()); }, titleAr, titleEn, 4),
           docsText(key + u"-body"_s, [] { return AppType::secondary(); }, bodyAr, bodyEn)}
        .spacing(AppSpace::s6)
        .padding(AppSpace::s14)
        .attachTo(box);
    return box;
}

// The only way to the scroller from outside, since its class is local to this source.
QWidget* sidewaysScroll(QWidget* content, int minimumWidth) { return new SidewaysScroll(content, minimumWidth); }

}  // namespace tarvo
