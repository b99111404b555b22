/*
 * Builds the label settings page and moves values between its controls, the form struct and the
 * settings controller. Picks and switches are kept in chosen_ and the copies in defaultCopies_,
 * while the typed texts stay in their widgets; form() gathers them all into one snapshot for Save,
 * Preview and the print desk. The loaded record enters through initialize(), which fills the
 * controls and ends in showChoices(). Picks, switches, copies and the one-line fields report to
 * formChanged(), which renews the paper guidance and the desk. The constructor's order matters,
 * because these handlers use widgets made in earlier steps.
 */
#include "features/awb_settings/presentation/screens/awb_settings_screen.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/printing/print_options.h"
#include "core/router/page_routes.h"
#include "features/awb_settings/presentation/providers/awb_config_providers.h"
#include "core/router/router_provider.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/glyph_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_copies_selector.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/fields/field_error_line.h"
#include "core/widgets/fields/form_field.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/page_frame/app_action_cluster.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/text/tinted_notice.h"
#include "features/awb_settings/presentation/providers/awb_config_providers.h"
#include "features/awb_settings/presentation/providers/awb_settings_controller.h"
#include "features/awb_settings/presentation/screens/awb_display_flags.h"
#include "features/awb_settings/presentation/screens/awb_paper_texts.h"
#include "features/awb_settings/presentation/screens/awb_preview_shipment.h"
#include "features/awb_settings/presentation/widgets/awb_print_desk.h"
#include "features/awb_settings/presentation/widgets/awb_switch_tile.h"
#include "features/shipment/data/documents/awb_printing.h"
#include "framework/async/launch.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"
#include "framework/view/row_when_wide.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

namespace tarvo {

namespace {

constexpr int settingsTwoColumnsFrom = 760;  // the form's width from which its fields go two abreast
constexpr int settingsCardPadding = 18;      // the design's inner margin of the settings cards
constexpr int settingsNoteLines = 2;
constexpr double settingsGuidanceTint = 0.08;

// The size is taken from the label's own font, so the title grows with the application font: 10
// points become 12.
QLabel* settingsSectionTitle(const QString& ar, const QString& en) {
    auto* title = bindText(new QLabel, ar, en);
    QFont font = title->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.2);
    title->setFont(font);
    return title;
}

AppSectionCard* settingsCard(QWidget* content) {
    auto* card = new AppSectionCard(content);
    card->setContentPadding(
        QMargins(settingsCardPadding, settingsCardPadding, settingsCardPadding, settingsCardPadding));
    return card;
}

// The items two abreast while the form is wide enough, else one under the other.
QWidget* settingsResponsiveFields(const QList<QWidget*>& items) {
    // Items are taken in pairs, and an odd last one is paired with an empty widget so that each
    // row has two children: nine fields make five rows.
    std::vector<LayoutItem> rows;
    for (int i = 0; i < items.size(); i += 2)
        rows.emplace_back(new RowWhenWide(settingsTwoColumnsFrom, AppSpace::s16,
                                          {items[i], i + 1 < items.size() ? items[i + 1] : new QWidget}));
    return Column{std::move(rows)}.spacing(AppSpace::s16).build();
}

QLineEdit* settingsLine(const QString& key, bool leftToRight) {
    auto* field = withKey(new QLineEdit, key);
    // Addresses, prefixes and numbers read left to right even when the interface is in Arabic.
    if (leftToRight) field->setLayoutDirection(Qt::LeftToRight);
    return field;
}

QPlainTextEdit* settingsNote(const QString& key) {
    auto* field = withKey(new QPlainTextEdit, key);
    // Without this, Tab would type a tab character into the note and keyboard users could not move
    // on to the next field.
    field->setTabChangesFocus(true);
    const int line = field->fontMetrics().lineSpacing();
    // The height is two text lines of the field's font plus room for the frame and margins; longer
    // text scrolls inside it.
    field->setFixedHeight(line * settingsNoteLines + AppSpace::s16);
    return field;
}

}  // namespace

AwbSettingsScreen::AwbSettingsScreen(QWidget* parent)
    : ConsumerView(parent),
      paperSize_(withKey(new QComboBox, u"awb-paper-size"_s)),
      layoutStyle_(withKey(new QComboBox, u"awb-layout-style"_s)),
      logoUrl_(settingsLine(u"awb-logo-url"_s, true)),
      templateName_(settingsLine(u"awb-template-name"_s, false)),
      awbPrefix_(settingsLine(u"awb-prefix"_s, true)),
      randomLength_(settingsLine(u"awb-random-length"_s, true)),
      randomLengthError_(fieldErrorLine(u"awb-random-length-error"_s)),
      footerText_(settingsNote(u"awb-footer-text"_s)),
      labelNotes_(settingsNote(u"awb-label-notes"_s)) {
    setObjectName(u"awb-settings-screen"_s);
    // These match the defaults of AwbSettingsForm, so form() gives usable values before a record
    // arrives. They are set before buildLayoutOptions() connects textChanged, because
    // formChanged() needs the desk and the guidance notice, which do not exist yet.
    templateName_->setText(u"default"_s);
    awbPrefix_->setText(u"TRV"_s);
    randomLength_->setText(u"8"_s);
    // The desk gets callbacks instead of values, so it reads the form and the loaded record as
    // they are when it asks. It has to be made before buildForm(), which places it in the page.
    desk_ = new AwbPrintDesk({.form = [this] { return form(); }, .loaded = [this] { return loaded_; }});
    // This also creates save_ and preview_, which the watch below switches on and off.
    QWidget* header = buildHeader();
    auto* scroll = new AppPageBody(buildForm(), AppPageBody::fullWidth);
    // The form is built before this view because a configuration already loaded can be shown from
    // the view's constructor, and initialize() then writes to all the controls at once.
    auto* body =
        withKey(new AsyncValueView(awbConfigProvider, scroll,
                                   {.show = [this](const std::optional<AwbConfig>& c) { initialize(c); },
                                    .loading = bilingual(u"جاري تحميل إعدادات البوليصة"_s, u"Loading AWB settings"_s)}),
                u"awb-settings-body"_s);
    // Until a configuration has arrived the fields hold start values, and a press on Save would
    // store those instead of the company's settings.
    watch(awbConfigProvider, [this](const AsyncValue<std::optional<AwbConfig>>& config) {
        save_->setEnabled(config.hasValue());
        preview_->setEnabled(config.hasValue());
    });
    Column{header, Flex{1, body}}.attachTo(this);
    // The selectors were filled with empty texts, so this first call gives their entries names.
    retranslateUi();
}

QWidget* AwbSettingsScreen::buildHeader() {
    auto* header = new AppPageHeader;
    header->setIcon(glyphIcon(AppGlyph::print));
    bindText(header, &AppPageHeader::setTitle, u"إعداد البوليصة"_s, u"AWB & Label Settings"_s);
    bindText(header, &AppPageHeader::setSubtitle, u"المقاس، الحقول الظاهرة، والقالب الافتراضي للطباعة."_s,
             u"Paper size, visible fields, numbering, and default print template."_s);
    save_ = withKey(
        bindText(new AppButton(
                     QString(), [this] { launch(save(), "Saving the AWB settings"); }, AppButtonVariant::primary),
                 u"حفظ"_s, u"Save"_s),
        u"awb-settings-save"_s);
    preview_ = withKey(bindText(new AppButton(
                                    QString(), [this] { launch(preview(), "Previewing the AWB settings"); },
                                    AppButtonVariant::secondary),
                                u"معاينة"_s, u"Preview"_s),
                       u"awb-settings-preview"_s);
    // Makes one handler for each route. The location is captured by copy because the handler runs
    // long after this function has returned.
    auto open = [this](const QString& location) { return [this, location] { read(routerProvider)->push(location); }; };
    auto* editors = withKey(
        new AppActionCluster(nullptr, {},
                             {{QString(), glyphIcon(AppGlyph::document), open(awbVisualEditorRoute()), false,
                               bilingual(u"محرر البوليصة"_s, u"AWB Visual Editor"_s)},
                              {QString(), glyphIcon(AppGlyph::document), open(runsheetVisualEditorRoute()), false,
                               bilingual(u"محرر الشيت"_s, u"Runsheet Visual Editor"_s)}}),
        u"awb-settings-editors"_s);
    // The menu's entries and tooltip follow a language switch.
    bindToolTip(editors->overflowButton(), u"محررات الطباعة"_s, u"Visual Print Editors"_s);
    header->setPrimaryAction(save_);
    header->setActions({preview_, editors});
    return header;
}

QWidget* AwbSettingsScreen::buildForm() {
    // The tint comes from a callback that reads chosen_, so it follows the paper picked later:
    // amber for a size whose guidance is a warning, blue for the others. The notice must exist
    // before the column below takes it in.
    guidance_ = new TintedNotice(u"awb-paper-guidance"_s, u"awb-paper-guidance-text"_s, AppGlyph::info, [this] {
        const quint32 accent = awbPaperGuidance(chosen_.paperSize).warning ? AppPalette::amber500 : AppPalette::blue600;
        return TintedNotice::tinted(accent, settingsGuidanceTint);
    });
    return Column{settingsSectionTitle(u"المقاس والقالب"_s, u"Format & Template"_s),
                  settingsCard(Column{buildLayoutOptions(), guidance_}.spacing(AppSpace::s14).build()),
                  settingsSectionTitle(u"إعدادات ظهور البوليصة"_s, u"Visible Label Fields"_s),
                  settingsCard(buildVisibilityOptions()),
                  desk_,
                  Stretch{}}
        .spacing(AppSpace::s16)
        .padding(AppSpace::s16)
        .build();
}

QWidget* AwbSettingsScreen::buildLayoutOptions() {
    // Each entry carries its untranslated value as item data and starts with no text;
    // retranslateUi() derives the text from the data. Code that needs the choice must read the
    // data, since the text changes with the language.
    for (const QString& size : awbOfferedPaperSizes()) paperSize_->addItem(QString(), size);
    for (const QString& style : awbLayoutStyles()) layoutStyle_->addItem(QString(), style);
    // The activated signal comes from a user's pick and not from setCurrentIndex(), so
    // showChoices() can set the selector without writing back into chosen_.
    connect(paperSize_, &QComboBox::activated, this, [this](int index) {
        const QString value = paperSize_->itemData(index).toString();
        chosen_.paperSize = value.isEmpty() ? u"A4"_s : value;
        formChanged();
    });
    connect(layoutStyle_, &QComboBox::activated, this, [this](int index) {
        const QString value = layoutStyle_->itemData(index).toString();
        chosen_.layoutStyle = value.isEmpty() ? u"classic"_s : value;
        formChanged();
    });
    // Unlike activated, textChanged also fires when code sets the text, so initialize() passes
    // through formChanged() as it fills these fields.
    for (QLineEdit* field : {logoUrl_, templateName_, awbPrefix_, randomLength_})
        connect(field, &QLineEdit::textChanged, this, [this] { formChanged(); });
    // This is a hint for on-screen keyboards and input methods, not a filter. Letters can still be
    // typed or pasted, which is why save() checks the text.
    randomLength_->setInputMethodHints(Qt::ImhDigitsOnly);
    bindText(logoUrl_, u"https://example.com/logo.png"_s, u"https://example.com/logo.png"_s);
    bindText(templateName_, u"default أو اسم التاجر/الخدمة"_s, u"default or custom service profile"_s);
    bindText(awbPrefix_, u"مثال: TRV"_s, u"Example: TRV"_s);
    bindText(randomLength_, u"مثال: 8"_s, u"Example: 8"_s);
    bindText(footerText_, u"مثلا: راجع بيانات الشحنة قبل ما تستلمها"_s,
             u"Example: Please verify package contents upon delivery"_s);
    bindText(labelNotes_, u"مثال: لا يسمح بفتح الشحنة إلا بإذن التاجر"_s,
             u"Example: Package inspection requires merchant authorization"_s);
    // The count is kept as text, the way AwbSettingsForm holds it, so copies go through the same
    // parsing as a typed number. formChanged() comes last so that the desk already reads the new
    // count.
    copies_ = withKey(new AppCopiesSelector(1,
                                            [this](int copies) {
                                                defaultCopies_ = QString::number(copies);
                                                copies_->setCopies(copies);
                                                formChanged();
                                            }),
                      u"awb-default-copies"_s);
    // Builds a labelled field; the error line is optional, and the random length is the one field
    // here that passes one.
    const auto field = [](QWidget* control, const QString& ar, const QString& en, QLabel* error = nullptr) {
        return FormField{.control = control, .label = bilingual(ar, en), .error = error}.layout().build();
    };
    auto* copiesHint = bindText(new QLabel, u"يطبق على الطباعة المفردة والجماعية (1–5)."_s,
                                u"Applies to single and batch printing (1–5 copies)."_s);
    return settingsResponsiveFields({
        field(paperSize_, u"مقاس الطباعة"_s, u"Paper Size"_s),
        field(layoutStyle_, u"شكل القالب"_s, u"Layout Style"_s),
        field(logoUrl_, u"رابط الشعار"_s, u"Company Logo URL"_s),
        field(templateName_, u"اسم قالب البوليصة"_s, u"Template Name"_s),
        field(awbPrefix_, u"بادئة البوليصة"_s, u"AWB Prefix"_s),
        field(randomLength_, u"طول الأحرف العشوائية"_s, u"Random Segment Length"_s, randomLengthError_),
        field(footerText_, u"نص أسفل البوليصة"_s, u"Label Footer Text"_s),
        field(labelNotes_, u"ملاحظات تظهر على البوليصة"_s, u"Printed Label Instructions"_s),
        FormField{.control = copies_,
                  .label = bilingual(u"عدد النسخ الافتراضي"_s, u"Default Print Copies"_s),
                  .shown = LayoutItem(Column{copies_, copiesHint}.spacing(AppSpace::s4))}
            .layout()
            .build(),
    });
}

// Makes one switch for each entry of the flag table. switches_ keeps the table's order, and
// showChoices() relies on that to match switch i with flag i.
QWidget* AwbSettingsScreen::buildVisibilityOptions() {
    QList<QWidget*> tiles;
    for (const AwbDisplayFlag& flag : awbDisplayFlags()) {
        auto* tile = new AwbSwitchTile(u"awb-flag-"_s + flag.key, bilingual(flag.titleAr, flag.titleEn),
                                       bilingual(flag.subtitleAr, flag.subtitleEn));
        // The handler copies the pointer to the flag's member, so the same code serves each switch
        // and needs no lookup by key.
        connect(tile->toggle(), &QCheckBox::toggled, this, [this, field = flag.field](bool on) {
            chosen_.*field = on;
            formChanged();
        });
        switches_ << tile;
        tiles << tile;
    }
    return settingsResponsiveFields(tiles);
}

// Takes a snapshot without trimming or checking; toConfig() and save() do that. The text members
// inside chosen_ may be older than the widgets, so readers should use the form's own texts, as
// toConfig() does.
AwbSettingsForm AwbSettingsScreen::form() const {
    AwbSettingsForm form;
    form.chosen = chosen_;
    form.logoUrl = logoUrl_->text();
    form.footerText = footerText_->toPlainText();
    form.templateName = templateName_->text();
    form.awbPrefix = awbPrefix_->text();
    form.randomLength = randomLength_->text();
    form.defaultCopies = defaultCopies_;
    form.labelNotes = labelNotes_->toPlainText();
    return form;
}

void AwbSettingsScreen::initialize(const std::optional<AwbConfig>& loaded) {
    // A reload after this point, for example one that follows a save, would otherwise overwrite
    // what the user is typing.
    if (initialized_) return;
    initialized_ = true;
    loaded_ = loaded;
    const AwbSettingsForm form = AwbSettingsForm::from(loaded);
    // The picks and copies are set before the texts, because each setText() below that changes a
    // field runs formChanged(), which reads chosen_. The desk may see a half-filled form in
    // between; the last formChanged(), in showChoices(), puts that right.
    chosen_ = form.chosen;
    defaultCopies_ = form.defaultCopies;
    logoUrl_->setText(form.logoUrl);
    footerText_->setPlainText(form.footerText);
    templateName_->setText(form.templateName);
    awbPrefix_->setText(form.awbPrefix);
    randomLength_->setText(form.randomLength);
    labelNotes_->setPlainText(form.labelNotes);
    showChoices();
}

void AwbSettingsScreen::showChoices() {
    // findData() gives -1 for a stored size or style that is not offered. The selector then shows
    // nothing selected, while chosen_ keeps the stored value and a save carries it on until the
    // user picks another.
    paperSize_->setCurrentIndex(paperSize_->findData(chosen_.paperSize));
    layoutStyle_->setCurrentIndex(layoutStyle_->findData(chosen_.layoutStyle));
    // Copies that cannot be read show as 1, the same fallback that toConfig() uses.
    copies_->setCopies(AwbSettingsForm::wholeNumber(defaultCopies_).value_or(1));
    const QList<AwbDisplayFlag>& flags = awbDisplayFlags();
    for (int i = 0; i < flags.size(); ++i) {
        // The blocker keeps setChecked() from running the toggled handler, which would call
        // formChanged() for each switch that changes. As nothing connected to that signal hears of
        // the change, the tile is asked to repaint below.
        const QSignalBlocker quiet(switches_[i]->toggle());
        switches_[i]->toggle()->setChecked(chosen_.*flags[i].field);
        switches_[i]->update();
    }
    formChanged();
}

// Renews what depends on the form. It needs guidance_, desk_ and chosen_ in place, so no signal
// may reach it before the constructor has built the page.
void AwbSettingsScreen::formChanged() {
    const AwbPaperGuidance guidance = awbPaperGuidance(chosen_.paperSize);
    guidance_->setGlyph(guidance.warning ? AppGlyph::warningTriangle : AppGlyph::info);
    guidance_->setText(awbPaperGuidanceLine(chosen_.paperSize));
    desk_->refresh();
}

// Only the visible texts are replaced; item data, selection and chosen_ stay as they are. The
// closing formChanged() writes the guidance line in the new language.
void AwbSettingsScreen::retranslateUi() {
    for (int i = 0; i < paperSize_->count(); ++i)
        paperSize_->setItemText(i, awbPaperSizeEntry(paperSize_->itemData(i).toString()));
    for (int i = 0; i < layoutStyle_->count(); ++i)
        layoutStyle_->setItemText(i, awbLayoutStyleEntry(layoutStyle_->itemData(i).toString()));
    formChanged();
}

// Checks the random length, then stores the form through the controller. With "21" in the field it
// shows the error and stops before anything is sent.
QCoro::Task<> AwbSettingsScreen::save() {
    // The snapshot lives in the coroutine's frame, so the lambda below can hold it by reference
    // while the save is awaited, and typing in the meantime does not alter what is sent.
    const AwbSettingsForm values = form();
    const bool valid = AwbSettingsForm::isValidRandomLength(values.randomLength);
    // An empty text clears the error left by an earlier attempt.
    showFieldError(randomLengthError_, valid ? QString() : trText(u"من 4 إلى 20"_s, u"Must be 4 to 20"_s));
    if (!valid) co_return;
    AwbSettingsController& controller = read(awbSettingsControllerProvider.notifier());
    co_await runChange(this,
                       {.busy = save_,
                        .success = bilingual(u"تم حفظ إعدادات البوليصة"_s, u"AWB settings saved successfully"_s),
                        .failurePrefix = bilingual(u"القالب ما اتحفظش: "_s, u"Failed to save template: "_s)},
                       [&] { return controller.saveConfig(values.toConfig(u"dynamic"_s)); });
}

// Prints the sample shipment with the form as it stands, stored or not. The random length is not
// checked, because the sample number does not use it.
QCoro::Task<> AwbSettingsScreen::preview() {
    const AwbSettingsForm values = form();
    const AwbConfig config = values.toConfig(u"preview"_s);
    // toConfig() passes on any whole number of copies, so the count is brought into the printable
    // range here.
    const PrintPreviewMeta meta{config.paperSize, PrintOptions::clampedCopies(config.defaultCopies), 1};
    co_await PrinterService::printAWB(this, awbPreviewShipment(values.effectivePrefix()), config, meta);
}

}  // namespace tarvo
