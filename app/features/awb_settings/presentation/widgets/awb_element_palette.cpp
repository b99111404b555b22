/*
 * Lists the palette entries as draggable rows and starts a drag that names an entry instead of
 * carrying an element. A row remembers where it was pressed, waits until the pointer has moved far
 * enough, then packs its entry index and that point into the mime data. The label canvas unpacks
 * both on drop and creates the element, so nothing here knows about the label being edited.
 */
#include "features/awb_settings/presentation/widgets/awb_element_palette.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "features/awb_settings/presentation/widgets/awb_palette_entries.h"
#include "framework/view/layout_builder.h"

#include <QtGui/QDrag>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

namespace tarvo {

namespace {

constexpr int paletteIconSide = 20;

// One entry; a press and a move past the drag distance carry it off as a palette drag.
class AwbPaletteRow : public View {
public:
    // `entry` indexes awbPaletteEntries() unchecked and must be in range. The same index goes into
    // the drag data, so it has to mean the same entry when the canvas reads it.
    explicit AwbPaletteRow(int entry) : entry_(entry) {
        const AwbPaletteEntry& shown = awbPaletteEntries()[entry];
        setObjectName(u"awb-palette-"_s + QString::number(entry));
        setCursor(Qt::OpenHandCursor);
        auto* icon =
            new TintedIconView(materialIcon(shown.icon, {}), paletteIconSide, [] { return AppColors::textSubOn(); });
        auto* handle = new TintedIconView(materialIcon(u"drag_indicator"_s, {}), paletteIconSide,
                                          [] { return AppColors::textSubOn(); });
        Row{icon, Flex{1, bindText(new QLabel, shown.label, shown.labelEn)}, handle}
            .spacing(AppSpace::s8)
            .padding(AppSpace::s8, AppSpace::s6)
            .attachTo(this);
        setAutoFillBackground(true);
    }

protected:
    // The event is not passed on to the base class, so it stays accepted and the row keeps
    // receiving the moves that follow. Other buttons leave the stored point alone.
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) pressedAt_ = event->position().toPoint();
    }
    // The distance is counted from the press, not from the last move, so slow drags start too.
    // With a start distance of 10, an offset of (6, 3) does nothing and (6, 4) starts the drag.
    void mouseMoveEvent(QMouseEvent* event) override {
        if (!(event->buttons() & Qt::LeftButton) ||
            (event->position().toPoint() - pressedAt_).manhattanLength() < QApplication::startDragDistance())
            return;
        auto* drag = new QDrag(this);
        // The grab point travels along so that the canvas can subtract it from the drop position
        // and put the element's corner where the card's corner was.
        drag->setMimeData(awbPaletteMimeData({entry_, pressedAt_}));
        drag->setPixmap(grab());
        drag->setHotSpot(pressedAt_);
        // Blocks in Qt's drag loop until the drop or cancel. Qt deletes the drag object
        // afterwards, which is why it is created on the heap and not deleted here.
        drag->exec(Qt::CopyAction);
    }

private:
    int entry_;
    QPoint pressedAt_;
};

}  // namespace

AwbElementPalette::AwbElementPalette(QWidget* parent) : View(parent) {
    setObjectName(u"awb-palette"_s);
    std::vector<LayoutItem> rows;
    for (int i = 0; i < awbPaletteEntries().size(); ++i) rows.emplace_back(new AwbPaletteRow(i));
    // Takes up the spare height below the last row, so the rows stay together at the top.
    rows.emplace_back(Stretch{});
    auto* list = new AppPageBody(Column{std::move(rows)}.spacing(AppSpace::s2).build(), AppPageBody::fullWidth);
    auto* title = bindText(new QLabel, u"العناصر المتاحة"_s, u"Available Elements"_s);
    QFont bold = title->font();
    bold.setWeight(QFont::Bold);
    title->setFont(bold);
    auto* hint =
        bindText(new QLabel, u"(اسحب العنصر إلى المساحة البيضاء)"_s, u"(Drag an element onto the white area)"_s);
    hint->setWordWrap(true);
    Column{Column{title, hint}.spacing(AppSpace::s2).padding(AppSpace::s12, AppSpace::s10), new ThemeDivider,
           Flex{1, list}}
        .attachTo(this);
}

}  // namespace tarvo
