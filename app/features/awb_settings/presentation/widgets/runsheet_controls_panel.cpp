/*
 * Lays out the runsheet designer's controls and reports what the user changes. The constructor
 * creates the combos, switches, sliders and column checks, files most of them in hashes under
 * string keys, and connects each to one of the callbacks. showLayout() runs the other way: it
 * looks the controls up by those keys and sets them with their signals blocked, so showing a
 * design never reports a change. Slider captions are built from remembered values, which lets
 * retranslateUi() write them again in another language.
 */
#include "features/awb_settings/presentation/widgets/runsheet_controls_panel.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_space.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "framework/view/layout_builder.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSlider>

namespace tarvo {

namespace {

// A range of 7 to 14 becomes 70 to 140 slider steps, and step 105 stands for 10.5. Both directions
// of the conversion use this constant, so it can be changed here alone.
constexpr int sliderStepsPerPoint = 10;  // the slider moves in tenths, as near continuous as the screen shows

// The size is scaled from the label's own font: 10 points become 12.
QLabel* panelTitle(const QString& ar, const QString& en) {
    auto* title = bindText(new QLabel, ar, en);
    QFont font = title->font();
    font.setWeight(QFont::Black);
    font.setPointSizeF(font.pointSizeF() * 1.2);
    title->setFont(font);
    return title;
}

// The value is the language-neutral name kept as the combo's item data and compared with the
// layout's templateName; the other two are display texts.
struct SheetStyleEntry {
    QString value;
    QString ar;
    QString en;
};

// Built once, on first use. The order here is the order of the combo's items, and retranslateUi()
// relies on it to match texts to indexes.
const QList<SheetStyleEntry>& sheetStyleEntries() {
    static const QList<SheetStyleEntry> entries{
        {u"data_run_sheet"_s, u"Data Run Sheet"_s, u"Data Run Sheet"_s},
        {u"standard"_s, u"تفصيلي"_s, u"Standard Detailed"_s},
        {u"compact"_s, u"مختصر"_s, u"Compact"_s},
        {u"cash_review"_s, u"حسابات"_s, u"Cash Reconciliation"_s},
    };
    return entries;
}

}  // namespace

RunsheetControlsPanel::RunsheetControlsPanel(QLineEdit* title, QLineEdit* subtitle, Callbacks callbacks,
                                             QWidget* parent)
    : View(parent),
      callbacks_(std::move(callbacks)),
      sheetStyle_(withKey(new QComboBox, u"runsheet-sheet-style"_s)),
      fontFamily_(withKey(new QComboBox, u"runsheet-font-family"_s)) {
    // Items start with an empty text that retranslateUi() fills in at the end of the constructor.
    // The value travels as item data, so choosing and finding a style does not depend on the
    // language.
    for (const SheetStyleEntry& entry : sheetStyleEntries()) sheetStyle_->addItem(QString(), entry.value);
    for (const QString& family : runsheetFontFamilies()) {
        fontFamily_->addItem(family, family);
        // The font role makes the popup draw each family's name in that family.
        fontFamily_->setItemData(fontFamily_->count() - 1, QFont(family), Qt::FontRole);
    }
    // activated comes from a user's choice and not from setCurrentIndex(), and it also comes when
    // the current item is picked again.
    connect(sheetStyle_, &QComboBox::activated, this, [this](int index) {
        if (index >= 0) callbacks_.presetChosen(sheetStyle_->itemData(index).toString());
    });
    connect(fontFamily_, &QComboBox::activated, this, [this](int index) {
        if (index >= 0) callbacks_.fontChosen(fontFamily_->itemData(index).toString());
    });
    // textEdited is emitted for typing but not for setText(), so the owner can fill these fields
    // without being called back.
    for (QLineEdit* field : {title, subtitle})
        connect(field, &QLineEdit::textEdited, this, [this] { callbacks_.textEdited(); });

    std::vector<LayoutItem> columnLines;
    for (const RunsheetColumnDef& column : runsheetColumnDefs()) {
        auto* check =
            withKey(bindText(new QCheckBox, column.headerAr, column.headerEn), u"runsheet-column-"_s + column.id);
        // toggled also fires when code calls setChecked(), which is why showLayout() blocks
        // signals. The id is copied into the handler because the loop's column is gone when it
        // runs.
        connect(check, &QCheckBox::toggled, this,
                [this, id = column.id](bool checked) { callbacks_.columnToggled(id, checked); });
        columns_.insert(column.id, check);
        columnLines.emplace_back(check);
    }

    auto* content =
        Column{panelTitle(u"القالب"_s, u"Template"_s),
               bindLabel(new QLabel, sheetStyle_, u"شكل الشيت"_s, u"Sheet Style"_s),
               sheetStyle_,
               bindLabel(new QLabel, fontFamily_, u"الخط"_s, u"Font Family"_s),
               fontFamily_,
               bindLabel(new QLabel, title, u"عنوان الشيت"_s, u"Sheet Title"_s),
               title,
               bindLabel(new QLabel, subtitle, u"السطر اللي فوق (اسم الشركة)"_s, u"Header Subtitle / Company Name"_s),
               subtitle,
               panelTitle(u"إعدادات الصفحة"_s, u"Page Settings"_s),
               switchLine(u"landscape"_s, u"Landscape A4"_s, u"Landscape A4"_s),
               switchLine(u"logo"_s, u"إظهار الشعار"_s, u"Show Logo"_s),
               switchLine(u"totals"_s, u"إظهار الإجماليات"_s, u"Show Totals"_s),
               switchLine(u"signatures"_s, u"إظهار التوقيعات"_s, u"Show Signatures"_s),
               switchLine(u"zebra"_s, u"تلوين صفوف بالتبادل"_s, u"Alternating Row Shading"_s),
               switchLine(u"pages"_s, u"أرقام الصفحات"_s, u"Page Numbers"_s),
               sliderLine(u"header"_s, u"خط الترويسة"_s, u"Header Font Size"_s, 7, 14),
               sliderLine(u"table"_s, u"خط الجدول"_s, u"Table Font Size"_s, 6, 12),
               sliderLine(u"margin"_s, u"هوامش الصفحة"_s, u"Page Margins"_s, 8, 28),
               panelTitle(u"الأعمدة"_s, u"Columns"_s),
               Column{std::move(columnLines)}.spacing(AppSpace::s4),
               Stretch{}}
            .spacing(AppSpace::s8)
            .padding(AppSpace::s16)
            .build();
    Column{new AppPageBody(content, AppPageBody::fullWidth)}.attachTo(this);
    // Gives the style items their first texts. No slider value is remembered yet, so the slider
    // captions stay blank until showLayout() or a move supplies one.
    retranslateUi();
}

// One key serves as the widget key's suffix, the hash key and the callback argument. showLayout()
// uses what it finds under its own keys without a null check, so a key renamed here must be
// renamed there and in the callback's receiver.
QWidget* RunsheetControlsPanel::switchLine(const QString& key, const QString& ar, const QString& en) {
    auto* toggle = withKey(bindText(new QCheckBox, ar, en), u"runsheet-switch-"_s + key);
    connect(toggle, &QCheckBox::toggled, this, [this, key](bool on) { callbacks_.switchChanged(key, on); });
    switches_.insert(key, toggle);
    return toggle;
}

QWidget* RunsheetControlsPanel::sliderLine(const QString& key, const QString& ar, const QString& en, int minimum,
                                           int maximum) {
    auto* slider = withKey(new QSlider(Qt::Horizontal), u"runsheet-slider-"_s + key);
    // The range is set before the signal is connected: raising the minimum above 0 moves the
    // slider, and that move must not reach the callback.
    slider->setRange(minimum * sliderStepsPerPoint, maximum * sliderStepsPerPoint);
    auto* text = withKey(new QLabel, u"runsheet-slider-"_s + key + u"-value"_s);
    sliders_.insert(key, slider);
    sliderTexts_.insert(key, text);
    sliderNames_.insert(key, {ar, en});
    // Steps turn back into a value, 105 giving 10.5. The caption is updated before the callback,
    // so it is already current if the receiver calls showLayout().
    connect(slider, &QSlider::valueChanged, this, [this, key](int steps) {
        const double value = double(steps) / sliderStepsPerPoint;
        showSliderText(key, value);
        callbacks_.sliderChanged(key, value);
    });
    return Column{text, slider}.spacing(AppSpace::s2).build();
}

// Remembers the value, then writes a caption such as "Page Margins: 12.5" with one decimal. The
// slider, its label and its names must already be filed under the key. The accessible name is set
// here as well, because a slider has no text of its own and the name changes with the language.
void RunsheetControlsPanel::showSliderText(const QString& key, double value) {
    sliderValues_[key] = value;
    const auto& [ar, en] = sliderNames_.value(key);
    sliderTexts_.value(key)->setText(trText(ar, en) + u": "_s + QString::number(value, 'f', 1));
    sliders_.value(key)->setAccessibleName(trText(ar, en));
}

void RunsheetControlsPanel::showLayout(const RunsheetLayout& layout) {
    // The blocker lives until this lambda returns, so the setter runs with the control silent.
    // Without it a switch, column or slider changed here would call back while the rest still show
    // the previous design.
    auto quietly = [](QObject* control, const auto& set) {
        const QSignalBlocker quiet(control);
        set();
    };
    // findData() gives -1 for a style that is not in the list, which leaves the combo with nothing
    // selected instead of a wrong entry.
    quietly(sheetStyle_, [&] { sheetStyle_->setCurrentIndex(sheetStyle_->findData(layout.templateName)); });
    quietly(fontFamily_, [&] { fontFamily_->setCurrentIndex(fontFamily_->findData(layout.fontFamily)); });
    const QList<std::pair<QString, bool>> flags{
        {u"landscape"_s, layout.landscape},       {u"logo"_s, layout.showLogo},   {u"totals"_s, layout.showTotals},
        {u"signatures"_s, layout.showSignatures}, {u"zebra"_s, layout.zebraRows}, {u"pages"_s, layout.showPageNumbers}};
    for (const auto& flag : flags) {
        QCheckBox* toggle = switches_.value(flag.first);
        quietly(toggle, [&] { toggle->setChecked(flag.second); });
    }
    const QList<std::pair<QString, double>> sizes{
        {u"header"_s, layout.headerFontSize}, {u"table"_s, layout.tableFontSize}, {u"margin"_s, layout.pageMargin}};
    for (const auto& [key, value] : sizes) {
        QSlider* slider = sliders_.value(key);
        // A stored size outside the range shows at the slider's end; its text keeps the stored value.
        const double steps = qBound(double(slider->minimum()), value * sliderStepsPerPoint, double(slider->maximum()));
        // A stored margin of 30 gives 300 steps, held to 280 by the 8 to 28 range. With the signal
        // blocked, the slider's handler cannot report 28 back as a change.
        quietly(slider, [&] { slider->setValue(int(qRound(steps))); });
        // Called directly because the blocked slider does not update its caption; it gets the
        // stored value, not the limited one.
        showSliderText(key, value);
    }
    // Each check depends only on its own id being in the layout, so the hash's unordered walk does
    // not matter.
    for (auto it = columns_.cbegin(); it != columns_.cend(); ++it)
        quietly(it.value(), [&] { it.value()->setChecked(layout.columns.contains(it.key())); });
}

// Covers the texts made here with trText(); the labels and checks made with bindText() or
// bindLabel() are not touched.
void RunsheetControlsPanel::retranslateUi() {
    const QList<SheetStyleEntry>& entries = sheetStyleEntries();
    for (int i = 0; i < entries.size(); ++i) sheetStyle_->setItemText(i, trText(entries[i].ar, entries[i].en));
    // showSliderText() writes into the hash being walked, but under a key already in it, so
    // nothing is inserted during the loop.
    for (auto it = sliderValues_.cbegin(); it != sliderValues_.cend(); ++it) showSliderText(it.key(), it.value());
}

}  // namespace tarvo
