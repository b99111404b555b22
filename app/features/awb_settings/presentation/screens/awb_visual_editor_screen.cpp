/*
 * Lets staff design a label by arranging elements on a canvas and storing them as a template. A
 * stack shows a loading view until the first configuration arrives, then the editor with its
 * palette, properties panel and canvas. config_ is the template being edited and the canvas holds
 * its current elements; configToSave() joins the two when something is stored. Loading a default
 * layout or clearing changes the canvas alone, and the stored template stays as it was until a
 * save. The dialogs and saves are coroutines, so they check that the page still exists before they
 * use its members again.
 */
#include "features/awb_settings/presentation/screens/awb_visual_editor_screen.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_confirm_dialog.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_action_cluster.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "features/awb_settings/data/models/awb_label_layout.h"
#include "features/awb_settings/presentation/providers/awb_config_providers.h"
#include "features/awb_settings/presentation/providers/awb_settings_controller.h"
#include "features/awb_settings/presentation/widgets/awb_default_layouts.h"
#include "features/awb_settings/presentation/widgets/awb_element_palette.h"
#include "features/awb_settings/presentation/widgets/awb_element_properties.h"
#include "features/awb_settings/presentation/widgets/awb_label_canvas.h"
#include "features/awb_settings/presentation/widgets/awb_save_as_dialog.h"
#include "features/awb_settings/presentation/widgets/awb_templates_dialog.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QDateTime>
#include <QtCore/QPointer>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QStackedWidget>

namespace tarvo {

namespace {

// The text ends in a colon and a space so that the reason can follow it. Both ways of saving share
// it.
TextSource editorSaveFailed() { return bilingual(u"القالب ما اتحفظش: "_s, u"Failed to save template: "_s); }

}  // namespace

AwbVisualEditorScreen::AwbVisualEditorScreen(QWidget* parent)
    : ConsumerView(parent), pages_(new QStackedWidget), canvas_(new AwbLabelCanvas) {
    setObjectName(u"awb-visual-editor-screen"_s);
    // The panel's actions go through the canvas to whichever element is selected at that moment,
    // so these callbacks hold no element that could be removed meanwhile.
    properties_ = new AwbElementProperties(
        {.deleteRequested = [this] { canvas_->removeSelected(); },
         .textEdited = [this](const QString& text) { canvas_->changeSelected([&](AwbElement& e) { e.label = text; }); },
         .fontSizeChanged =
             [this](double size) { canvas_->changeSelected([size](AwbElement& e) { e.fontSize = size; }); },
         .boldToggled =
             [this] {
                 // The text and size handlers receive a new value, but this one flips the
                 // element's own flag. The panel is therefore shown the element again, after a
                 // check that one is still selected.
                 canvas_->changeSelected([](AwbElement& e) { e.isBold = !e.isBold; });
                 if (const AwbElement* chosen = canvas_->selected()) properties_->showElement(*chosen, false);
             }});
    properties_->setFixedHeight(propertiesHeight);
    connect(canvas_, &AwbLabelCanvas::selectionChanged, this, [this] { showSelection(); });
    // The page (and its header) exists before the loading view: a configuration already loaded is shown
    // from the view's constructor.
    QWidget* page = buildPage();
    // The view gets an empty widget as its content because the real editor is the second page of
    // the stack. With no configuration it shows the empty message and the stack stays on this
    // page.
    auto* loading = withKey(
        new AsyncValueView(awbConfigProvider, new QWidget,
                           {.show = [this](const std::optional<AwbConfig>& c) { tryInitialize(c); },
                            .isEmpty = [](const std::optional<AwbConfig>& c) { return !c.has_value(); },
                            .empty = {.title = bilingual(u"لسه مفيش إعدادات بوليصة"_s, u"No label settings yet"_s),
                                      .message = {},
                                      .icon = materialIcon(u"design_services"_s, {})},
                            .loading = bilingual(u"جاري تحميل محرر البوليصة"_s, u"Loading the label editor"_s),
                            .errorPrefix = bilingual(u"مقدرناش نحمل إعدادات البوليصة: "_s,
                                                     u"We could not load the label settings: "_s)}),
        u"awb-editor-loading"_s);
    // The order sets the indexes: 0 is the loading view and 1 the editor, as tryInitialize()
    // expects.
    pages_->addWidget(loading);
    pages_->addWidget(page);
    // A configuration already loaded runs tryInitialize() while the stack is still empty, and its
    // switch to page 1 has no effect then. The flag it leaves behind makes up for that here.
    pages_->setCurrentIndex(initialized_ ? 1 : 0);
    // Nothing has been selected yet, so this hides the properties panel at the start.
    showSelection();
    Column{Flex{1, pages_}}.attachTo(this);
    retranslateUi();
}

// save_ is more than a button: the save methods read its loading state to tell whether a change is
// already running.
QWidget* AwbVisualEditorScreen::buildHeader() {
    header_ = new AppPageHeader;
    header_->setIcon(materialIcon(u"design_services"_s, {}));
    bindText(header_, &AppPageHeader::setSubtitle, u"اسحب العناصر لمساحة التصميم، وبعدين احفظ القالب."_s,
             u"Drag elements onto the design area, then save the template."_s);
    save_ =
        withKey(new AppButton(
                    QString(), [this] { launch(saveLayout(), "Saving the label layout"); }, AppButtonVariant::primary),
                u"awb-editor-save"_s);
    bindText(save_, u"حفظ التعديلات"_s, u"Save Changes"_s);
    save_->setIcon(materialIcon(u"save"_s, {}));
    auto* templates = withKey(
        new AppButton(
            QString(), [this] { launch(showTemplatesDialog(), "Opening templates"); }, AppButtonVariant::secondary),
        u"awb-editor-templates"_s);
    bindText(templates, u"القوالب"_s, u"Templates"_s);
    auto* clear =
        withKey(new AppButton(
                    QString(), [this] { launch(confirmClearAll(), "Clearing the label"); }, AppButtonVariant::danger),
                u"awb-editor-clear"_s);
    bindText(clear, u"مسح الكل"_s, u"Clear All"_s);
    // Each menu entry gets its own handler with a copy of the layout name, which has to outlive
    // this function.
    auto layout = [this](const QString& name) { return [this, name] { loadDefaultLayout(name); }; };
    auto* defaults = withKey(
        new AppActionCluster(
            nullptr, {},
            {{.onSelected = layout(u"thermal_10x15"_s), .boundLabel = bilingual(u"حراري 10x15"_s, u"Thermal 10x15"_s)},
             {.onSelected = layout(u"a4_classic"_s), .boundLabel = bilingual(u"A4 كلاسيك"_s, u"A4 Classic"_s)},
             {.onSelected = layout(u"compact"_s), .boundLabel = bilingual(u"مضغوط"_s, u"Compact"_s)}}),
        u"awb-editor-defaults"_s);
    bindToolTip(defaults->overflowButton(), u"تحميل شكل افتراضي"_s, u"Load a Default Layout"_s);
    auto* saveOptions =
        withKey(new AppActionCluster(nullptr, {},
                                     {{.icon = materialIcon(u"save_as"_s, {}),
                                       .onSelected = [this] { launch(showSaveAsDialog(), "Saving a new template"); },
                                       .boundLabel = bilingual(u"حفظ كقالب جديد"_s, u"Save as New Template"_s)}}),
                u"awb-editor-save-options"_s);
    bindToolTip(saveOptions->overflowButton(), u"خيارات الحفظ"_s, u"Save Options"_s);
    header_->setPrimaryAction(save_);
    header_->setActions({templates, clear, defaults, saveOptions});
    return header_;
}

QWidget* AwbVisualEditorScreen::buildPage() {
    side_ =
        withKey(Column{Flex{1, new AwbElementPalette}, new ThemeDivider, properties_}.build(), u"awb-editor-side"_s);
    side_->setFixedWidth(wideSide);
    // The scroll area keeps its widget at the widget's own size, so a label larger than the window
    // is scrolled rather than squeezed, and a smaller one is centred.
    auto* area = withKey(new QScrollArea, u"awb-canvas-area"_s);
    area->setFrameShape(QFrame::NoFrame);
    area->setAlignment(Qt::AlignCenter);
    area->setWidget(Center{canvas_}.padding(AppSpace::s16).build());
    return Column{buildHeader(), Flex{1, Row{side_, Flex{1, area}}}}.build();
}

void AwbVisualEditorScreen::resizeEvent(QResizeEvent* event) {
    ConsumerView::resizeEvent(event);
    // A page exactly wideFrom wide still counts as wide. The constructor's width is a first value
    // that the first resize corrects.
    side_->setFixedWidth(width() >= wideFrom ? wideSide : narrowSide);
}

// The title carries the template's name, as in "Label Design (Main)", so open() calls this too,
// besides a language switch. Before a configuration is open the brackets are empty.
void AwbVisualEditorScreen::retranslateUi() {
    const QString name = config_ ? config_->name : QString();
    header_->setTitle(trText(u"تصميم البوليصة ("_s, u"Label Design ("_s) + name + u")"_s);
}

void AwbVisualEditorScreen::tryInitialize(const std::optional<AwbConfig>& config) {
    // The first configuration wins. Later reloads, such as one after a save, must not replace the
    // elements being edited.
    if (initialized_ || !config) return;
    initialized_ = true;
    open(*config);
    pages_->setCurrentIndex(1);
}

// Makes a configuration the one being edited, both at the start and from the templates dialog.
// Elements on the canvas are replaced without a question, so unsaved changes are gone.
void AwbVisualEditorScreen::open(const AwbConfig& config) {
    config_ = config;
    const AwbLabelElements read = readLabelElements(config.visualLayout);
    canvas_->setElements(read.elements);
    // The readable elements are still shown; the warning tells the user that the design on screen
    // is incomplete.
    if (read.skippedUnreadable)
        AppSnackbars::warning(this, trText(u"شوية عناصر في التصميم المحفوظ مقدرناش نقراها، ومش هتظهر."_s,
                                           u"Some elements of the saved design could not be read and are left out."_s));
    retranslateUi();
}

// selected() is null when nothing is chosen, and the panel is hidden then because its controls
// would have no element to act on.
void AwbVisualEditorScreen::showSelection() {
    const AwbElement* chosen = canvas_->selected();
    properties_->setVisible(chosen != nullptr);
    if (chosen) properties_->showElement(*chosen, true);
}

// config_ stays the same, so a following Save stores this layout in the template that was already
// open.
void AwbVisualEditorScreen::loadDefaultLayout(const QString& name) {
    canvas_->setElements(awbDefaultLayout(name, QDateTime::currentMSecsSinceEpoch()));
}

// config_ must hold a value; both callers check that first. The layout object already stored is
// passed in with the elements, and the other settings of the template are kept.
AwbConfig AwbVisualEditorScreen::configToSave() const {
    return config_->copyWith({.visualLayout = labelElementsSavedInto(canvas_->elements(), config_->visualLayout)});
}

QCoro::Task<> AwbVisualEditorScreen::saveLayout() {
    // Both ways of saving use save_ as their busy button, so this also holds off a save while a
    // new template is being stored.
    if (!config_ || save_->isLoading()) co_return;
    // System templates are turned away before anything is sent; saving a copy under a new name
    // remains open to them.
    if (config_->isSystemDefault) {
        AppSnackbars::error(this, trText(u"مينفعش تعدل القوالب الأساسية بتاعة النظام. استخدم \"حفظ كقالب جديد\"."_s,
                                         u"System default templates cannot be modified directly. Use \"Save as New "
                                         u"Template\"."_s));
        co_return;
    }
    // The configuration is fixed before the wait, so elements moved during the save are not part
    // of it and config_ matches what was sent.
    const AwbConfig sent = configToSave();
    AwbSettingsController& controller = read(awbSettingsControllerProvider.notifier());
    const ChangeOutcome<> change =
        co_await runChange(this,
                           {.busy = save_,
                            .success = bilingual(u"تعديلات القالب اتحفظت"_s, u"Template changes saved."_s),
                            .failurePrefix = editorSaveFailed()},
                           [&] { return controller.saveConfig(sent); });
    // When the page has been closed during the wait its members no longer exist, so config_ must
    // not be touched.
    if (!change.isViewGone()) config_ = sent;
}

QCoro::Task<> AwbVisualEditorScreen::showSaveAsDialog() {
    if (!config_ || save_->isLoading()) co_return;
    // The page can be closed while the dialog is open. The pointer then turns null, and the check
    // after the wait ends the coroutine before it uses this.
    QPointer self(this);
    const std::optional<QString> name = co_await askNewTemplateName(this);
    if (!self || !name) co_return;
    AwbSettingsController& controller = read(awbSettingsControllerProvider.notifier());
    // The success text keeps its own copy of the name. config_ is not changed here, so a later
    // Save still goes to the template that was open before.
    co_await runChange(
        this,
        {.busy = save_,
         .success =
             [name = *name] {
                 return trText(u"القالب الجديد \"%1\" اتحفظ"_s, u"Saved new template \"%1\"."_s).arg(name);
             },
         .failurePrefix = editorSaveFailed()},
        [&] { return controller.saveAsNewTemplate(configToSave(), *name); });
}

// A choice either opens a template on the canvas, which stores nothing, or makes it the active one
// by its id, which leaves the canvas as it is. Closing the dialog without a choice does neither.
QCoro::Task<> AwbVisualEditorScreen::showTemplatesDialog() {
    QPointer self(this);
    const std::optional<AwbTemplateChoice> choice = co_await askTemplateChoice(this);
    if (!self || !choice) co_return;
    if (choice->action == AwbTemplateChoice::Action::open) {
        open(choice->config);
        co_return;
    }
    AwbSettingsController& controller = read(awbSettingsControllerProvider.notifier());
    co_await runChange(this, {.success = [] { return u"القالب اتفعل"_s; }},
                       [&] { return controller.setTemplateAsActive(choice->config.id); });
}

QCoro::Task<> AwbVisualEditorScreen::confirmClearAll() {
    QPointer self(this);
    const bool confirmed = co_await AppConfirmDialog::show(
        this, u"مسح الكل"_s, u"متأكد إنك عايز تمسح كل عناصر التصميم؟ مش هتقدر ترجعها."_s,
        materialIcon(u"delete"_s, {}), u"مسح كل العناصر"_s, {.destructive = true});
    if (!self || !confirmed) co_return;
    // This empties the canvas alone; the stored template keeps its elements until the user saves.
    canvas_->setElements({});
}

}  // namespace tarvo
