/*
 * Edits the layout of the runsheet with a live preview beside the controls. The control callbacks
 * write into layout_ and call redraw(), which hands the state to both the panel and the preview
 * sheet. Title and subtitle are the exception: their current text lives in the two line edits, and
 * layout() joins it with layout_ for a save. initialize() takes over the first configuration that
 * comes, and save() sends a copy of config_ with the new layout through the settings controller.
 */
#include "features/awb_settings/presentation/screens/runsheet_visual_editor_screen.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "features/awb_settings/presentation/providers/awb_config_providers.h"
#include "features/awb_settings/presentation/providers/awb_settings_controller.h"
#include "features/awb_settings/presentation/widgets/runsheet_controls_panel.h"
#include "features/awb_settings/presentation/widgets/runsheet_preview_sheet.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>

namespace tarvo {

// The order matters: the panel is given the two line edits, buildEditor() places controls_ and
// sheet_, and redraw() writes to both. The last call fills the preview with the starting layout
// before any configuration has been taken over.
RunsheetVisualEditorScreen::RunsheetVisualEditorScreen(QWidget* parent)
    : ConsumerView(parent),
      title_(withKey(new QLineEdit, u"runsheet-title"_s)),
      subtitle_(withKey(new QLineEdit, u"runsheet-subtitle"_s)),
      sheet_(new RunsheetPreviewSheet) {
    setObjectName(u"runsheet-visual-editor-screen"_s);
    controls_ = withKey(new RunsheetControlsPanel(title_, subtitle_,
                                                  {.presetChosen = [this](const QString& name) { applyPreset(name); },
                                                   .fontChosen =
                                                       [this](const QString& family) {
                                                           // An empty family keeps the font in use.
                                                           if (family.isEmpty()) return;
                                                           layout_.fontFamily = family;
                                                           redraw();
                                                       },
                                                   .textEdited = [this] { redraw(); },
                                                   .switchChanged =
                                                       [this](const QString& key, bool on) {
                                                           // The keys must match those the panel sends. One
                                                           // that is not listed changes nothing in layout_, and
                                                           // the redraw then puts the panel back to the stored
                                                           // state.
                                                           if (key == u"landscape")
                                                               layout_.landscape = on;
                                                           else if (key == u"logo")
                                                               layout_.showLogo = on;
                                                           else if (key == u"totals")
                                                               layout_.showTotals = on;
                                                           else if (key == u"signatures")
                                                               layout_.showSignatures = on;
                                                           else if (key == u"zebra")
                                                               layout_.zebraRows = on;
                                                           else if (key == u"pages")
                                                               layout_.showPageNumbers = on;
                                                           redraw();
                                                       },
                                                   .sliderChanged =
                                                       [this](const QString& key, double value) {
                                                           // Values are stored as the slider gives them, with
                                                           // no limits applied here.
                                                           if (key == u"header")
                                                               layout_.headerFontSize = value;
                                                           else if (key == u"table")
                                                               layout_.tableFontSize = value;
                                                           else if (key == u"margin")
                                                               layout_.pageMargin = value;
                                                           redraw();
                                                       },
                                                   .columnToggled =
                                                       [this](const QString& id, bool checked) {
                                                           // The id alone decides which column changes;
                                                           // layout_.columns holds the ids of the checked ones.
                                                           if (checked)
                                                               layout_.columns.insert(id);
                                                           else
                                                               layout_.columns.remove(id);
                                                           redraw();
                                                       }}),
                        u"runsheet-controls"_s);
    // buildEditor() is evaluated here as an argument, not when a configuration arrives, so save_
    // exists from the start. Each value shown is passed to initialize(), which ignores those after
    // the first.
    auto* body = withKey(
        new AsyncValueView(
            awbConfigProvider, buildEditor(),
            {.show = [this](const std::optional<AwbConfig>& c) { initialize(c); },
             .isEmpty = [](const std::optional<AwbConfig>& c) { return !c.has_value(); },
             .empty = {.title = bilingual(u"لسه مفيش إعدادات طباعة"_s, u"No saved print configuration found"_s),
                       .message = {},
                       .icon = glyphIcon(AppGlyph::print)},
             .loading = bilingual(u"جاري تحميل محرر الشيت"_s, u"Loading runsheet visual editor"_s),
             .errorPrefix = bilingual(u"مقدرناش نحمل إعدادات الطباعة: "_s, u"Failed to load print configuration: "_s)}),
        u"runsheet-editor-body"_s);
    Column{Flex{1, body}}.attachTo(this);
    redraw();
}

// Needs controls_ and sheet_ to exist, as it only places them; the splitting of the width between
// controls and preview is left to resizeEvent().
QWidget* RunsheetVisualEditorScreen::buildEditor() {
    auto* header = new AppPageHeader;
    header->setIcon(glyphIcon(AppGlyph::document));
    bindText(header, &AppPageHeader::setTitle, u"تصميم شيت المندوب"_s, u"Runsheet Visual Editor"_s);
    bindText(header, &AppPageHeader::setSubtitle, u"اظبط الأعمدة والخط والهوامش، وبعدين احفظ التصميم."_s,
             u"Configure columns, typography, and margins, then save the layout."_s);
    save_ = withKey(bindText(new AppButton(
                                 QString(), [this] { launch(this->save(), "Saving the runsheet layout"); },
                                 AppButtonVariant::primary),
                             u"حفظ التصميم"_s, u"Save Layout"_s),
                    u"runsheet-save"_s);
    // Applies the preset through the same applyPreset() as the choice in the controls panel, so
    // both have the same effect on the layout and the text fields.
    auto* preset =
        withKey(bindText(new AppButton(
                             QString(), [this] { applyPreset(u"data_run_sheet"_s); }, AppButtonVariant::secondary),
                         u"شكل Data Run Sheet"_s, u"Data Run Sheet Preset"_s),
                u"runsheet-preset-data-run-sheet"_s);
    header->setPrimaryAction(save_);
    header->setActions({preset});
    auto* previewArea = withKey(new QScrollArea, u"runsheet-preview-area"_s);
    // The scroll area takes ownership of the sheet. As it is not set to resize its widget, the
    // sheet keeps its own size, centred when it is smaller than the area and scrolled when it is
    // larger.
    previewArea->setWidget(sheet_);
    previewArea->setAlignment(Qt::AlignCenter);
    previewArea->setFrameShape(QFrame::NoFrame);
    controls_->setFixedWidth(wideControls);
    return Column{header, Flex{1, Row{controls_, Flex{1, previewArea}}}}.build();
}

void RunsheetVisualEditorScreen::resizeEvent(QResizeEvent* event) {
    ConsumerView::resizeEvent(event);
    // The fixed width is renewed on each resize, so the controls switch exactly at wideFrom and
    // the preview takes all the remaining space.
    controls_->setFixedWidth(width() >= wideFrom ? wideControls : narrowControls);
}

// Asks the provider at the time of the call and not config_, so the preview can name the company
// whether or not initialize() has run. While the provider has no value, or holds no configuration,
// the result is empty and the caller's default applies.
std::optional<QString> RunsheetVisualEditorScreen::companyInForce() const {
    const auto& config = read(awbConfigProvider);
    if (config.hasValue() && config.value()) return config.value()->companyName;
    return std::nullopt;
}

void RunsheetVisualEditorScreen::initialize(const std::optional<AwbConfig>& config) {
    // A missing configuration does not use up the one initialization, so a later one can still be
    // taken over. After that, further values are ignored, because reading them into layout_ would
    // wipe out unsaved edits.
    if (initialized_ || !config) return;
    initialized_ = true;
    config_ = config;
    layout_ = RunsheetLayout::read(config->visualLayout, config->companyName);
    title_->setText(layout_.title);
    subtitle_->setText(layout_.subtitle);
    // Needed even if neither text changed, since the columns, fonts, margins and switches have
    // been replaced too.
    redraw();
}

// layout_ keeps the title and subtitle from the last configuration or preset; typing does not
// update them. Anything that needs the layout as edited must therefore call this and not read
// layout_ directly.
RunsheetLayout RunsheetVisualEditorScreen::layout() const {
    RunsheetLayout shown = layout_;
    shown.title = title_->text();
    shown.subtitle = subtitle_->text();
    return shown;
}

// Changes only the state on screen; config_ stays as it was until a save. The two fields must be
// refilled here, because layout() takes its texts from them and would otherwise bring back the
// wording from before the preset. Without a configuration the preset is applied with no company
// name.
void RunsheetVisualEditorScreen::applyPreset(const QString& templateName) {
    layout_.applyPreset(templateName, config_ ? config_->companyName : std::nullopt);
    title_->setText(layout_.title);
    subtitle_->setText(layout_.subtitle);
    redraw();
}

void RunsheetVisualEditorScreen::redraw() {
    // The panel is brought into line with layout_ on every change, so a preset or a newly read
    // configuration moves its controls as well.
    controls_->showLayout(layout_);
    const QString title = title_->text().trimmed();
    const QString company = subtitle_->text().trimmed();
    // Trimming and fallbacks apply to the preview alone and are not written back to the fields. A
    // title of only spaces is previewed as "Data Run Sheet", while layout() still returns the
    // spaces. A blank subtitle gives way to the default made from the company in force.
    sheet_->setPreview(
        {.layout = layout_,
         .title = title.isEmpty() ? u"Data Run Sheet"_s : title,
         .companyLine = company.isEmpty() ? RunsheetLayout::defaultSubtitle(companyInForce()) : company});
}

QCoro::Task<> RunsheetVisualEditorScreen::save() {
    // Before a configuration has been taken over there is nothing to put the layout into, so the
    // call ends without a message.
    if (!config_) co_return;
    // The present visualLayout is passed in as the base for the new one, and the other settings
    // come along unchanged from config_. The copy is a local of this coroutine, so it outlives the
    // change that refers to it, and edits made meanwhile do not alter what is sent.
    const AwbConfig sent = config_->copyWith({.visualLayout = layout().savedInto(config_->visualLayout)});
    AwbSettingsController& controller = read(awbSettingsControllerProvider.notifier());
    const ChangeOutcome<> change = co_await runChange(
        this,
        {.busy = save_,
         .success = bilingual(u"تم حفظ تصميم شيت المندوب"_s, u"Runsheet layout saved successfully"_s),
         .failurePrefix = bilingual(u"التصميم ما اتحفظش: "_s, u"Failed to save design: "_s)},
        [&] { return controller.saveConfig(sent); });
    // The screen may have been destroyed while the change ran, so this is tested before the member
    // is written. Keeping the sent copy makes it the base for the next save.
    if (!change.isViewGone()) config_ = sent;
}

}  // namespace tarvo
