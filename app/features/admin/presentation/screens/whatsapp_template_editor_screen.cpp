/*
 * Edits the WhatsApp message of one status: it picks that status's record out of a template list,
 * lets the text and its on/off state be changed, and writes them back. The constructor builds the
 * widgets and passes the list provider's states to showTemplates(), which chooses the visible
 * page. Text changes run bodyChanged(), while applyTemplate() and showSettings() carry active_ and
 * default_ to the banner and switch. save() and restoreDefault() go through the controller, then
 * re-read the list with refreshTemplate(). showHeaderActions() turns saving_, restoring_ and
 * listReady_ into button states, so it has to run after any of them changes.
 */
#include "features/admin/presentation/screens/whatsapp_template_editor_screen.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/router/router_provider.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/theme_in_force.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/dialogs/app_confirm_dialog.h"
#include "core/widgets/dialogs/app_feedback_kind.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/fields/dialog_text_fields.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/app_error_view.h"
#include "core/widgets/placeholders/app_loading_view.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/data/models/whatsapp_template.h"
#include "features/admin/data/repositories/notification_repository.h"
#include "features/admin/presentation/admin_pages.h"
#include "features/admin/presentation/providers/notification_providers.h"
#include "features/admin/presentation/providers/wa_groups_controller.h"
#include "features/admin/presentation/whatsapp/whatsapp_parts.h"
#include "features/admin/presentation/whatsapp/whatsapp_texts.h"
#include "core/router/app_page.h"
#include "framework/async/launch.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"
#include "framework/view/row_when_wide.h"
#include "framework/view/view.h"

#include <QtCore/QPointer>
#include <QtGui/QTextCursor>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStackedWidget>

namespace tarvo {

namespace {

// The three page numbers are positions in pages_, so they hold only while the constructor adds the
// loading, error and editor pages in this order.
constexpr int editorLoadingPage = 0;
constexpr int editorFailedPage = 1;
constexpr int editorPageIndex = 2;
constexpr int fewestLines = 6;
constexpr int mostLines = 12;
// The field's own limit counts as the platform does, in UTF-16 units; the rules count code points.
constexpr qsizetype fieldLimit = NotificationRepository::templateLengthLimit;
// Compared with the length in code points, and it only colours the counter: 3600 is still neutral,
// 3601 shows as danger. Whether a text may be saved is decided by validateWhatsAppTemplateBody(),
// not by this number.
constexpr qsizetype warnAbove = 3600;
constexpr std::chrono::seconds editorSavedNoticeTime(4);

QWidget* editorCard(const QString& key, TextSource title, TextSource subtitle, QWidget* content) {
    auto* card = withKey(new AppSectionCard(content), key);
    bindText(card, &AppSectionCard::setTitle, std::move(title));
    // Callers pass {} for a card without a subtitle, and an empty source must not be bound.
    if (subtitle) bindText(card, &AppSectionCard::setSubtitle, std::move(subtitle));
    card->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));
    return card;
}

// The tone, icon and text are fixed by isDefault when the box is built, so a change of default_
// needs a new banner; showSettings() puts one into banner_ each time.
QWidget* statusBanner(bool isDefault) {
    const quint32 tone = isDefault ? AppPalette::blue600 : AppPalette::emerald500;
    auto* text = whatsAppText(u"template-editor-banner-text"_s, [] { return AppType::body().withColor(AppColors::textOn()); },
                              isDefault ? bilingual(u"القالب الافتراضي بتاع النظام، لسه ما اتعدلش"_s,
                                                    u"The system's default template, not edited yet"_s)
                                        : bilingual(u"قالب معدل، إنت اللي عدلته"_s, u"A template you edited"_s),
                              2);
    return whatsAppBorderedBox(u"template-editor-banner"_s,
                               Row{Align{Qt::AlignVCenter, whatsAppIcon(isDefault ? u"layers"_s : u"edit"_s, 22,
                                                                        [tone] { return tone; })},
                                   Flex{1, text}}
                                   .spacing(AppSpace::s10)
                                   .build());
}

// Cuts what was just typed or pasted past the field's limit, before the cursor, never inside a pair.
bool cutPastLimit(ChunkedTextEdit* field) {
    // The excess is taken from just before the cursor, where typed or pasted text ends. With a
    // limit of 10, a text of 13 and the cursor at 8, units 5 to 8 go and the text on both sides
    // stays. All numbers here are UTF-16 units, which is also what QTextCursor positions count.
    const QString text = field->toPlainText();
    if (text.size() <= fieldLimit) return false;
    QTextCursor cursor = field->textCursor();
    qsizetype end = cursor.position();
    qsizetype start = std::max<qsizetype>(0, end - (text.size() - fieldLimit));
    // A low surrogate at start means the cut would leave half a character behind, so start moves
    // back one and the whole pair goes, one unit more than the excess.
    if (start > 0 && start < text.size() && text.at(start).isLowSurrogate()) --start;
    // With the same limit of 10 and text of 13 but the cursor at 2, start stops at 0 and only 2 of
    // the 3 excess units would go, so units 10 to 13 are cut instead.
    if (end - start < text.size() - fieldLimit) {  // the cursor stood too near the start: cut the end
        start = fieldLimit;
        if (text.at(start).isLowSurrogate()) --start;
        end = text.size();
    }
    // Setting start and then moving to end with KeepAnchor selects the range. The removal raises
    // textChanged at once, so a nested bodyChanged() has already handled the shortened text when
    // the cursor is put back.
    cursor.setPosition(int(start));
    cursor.setPosition(int(end), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    field->setTextCursor(cursor);
    return true;
}

}  // namespace

WhatsAppTemplateEditorScreen::WhatsAppTemplateEditorScreen(std::optional<QString> companyId, QString status,
                                                           QString label, QWidget* parent)
    : ConsumerView(parent), companyId_(std::move(companyId)), status_(std::move(status)), label_(std::move(label)) {
    setObjectName(u"whatsapp-template-editor-screen"_s);
    auto* header = withKey(new AppPageHeader, u"template-editor-header"_s);
    bindText(header, &AppPageHeader::setTitle, [label = label_] { return whatsAppTemplateEditorTitle(label); });
    bindText(header, &AppPageHeader::setSubtitle, u"اكتب الرسالة، وحط البيانات اللي عايزها، وشوف شكلها."_s,
             u"Write the message, add the details you want and see how it looks."_s);
    header->setIcon(materialIcon(u"message"_s, [] { return themeInForce().scheme.primary; }));
    header->setBack([this] { read(routerProvider)->popOr(whatsAppSettingsPage.location()); },
                    u"template-editor-back"_s);
    // Built without a callback; showHeaderActions() supplies one when the list is ready. The
    // header buttons must exist before editorPage() runs, because that ends in showSettings(),
    // which sets their state, and the widget pointers have no initial value.
    saveButton_ = withKey(new AppButton(QString(), {}, AppButtonVariant::primary), u"template-editor-save"_s);
    bindText(saveButton_, u"حفظ القالب"_s, u"Save template"_s);
    saveButton_->setIcon(materialIcon(u"save"_s, [] { return AppPalette::white; }));
    refreshButton_ = withKey(new AppIconButton(materialIcon(u"refresh"_s, [] { return AppColors::textSubOn(); }), QString(),
                                               [this] { launch(reloadTemplate(), "Reloading a WhatsApp template"); }),
                             u"template-editor-refresh"_s);
    bindToolTip(refreshButton_, u"تحديث"_s, u"Refresh"_s);
    header->setPrimaryAction(saveButton_);
    header->setActions({refreshButton_});

    pages_ = new QStackedWidget;
    auto* loading = withKey(new AppLoadingView, u"template-editor-loading"_s);
    bindText(loading, &AppLoadingView::setMessage, u"جاري تحميل القالب"_s, u"Loading the template"_s);
    error_ = withKey(new AppErrorView(QString(), [this] { launch(reloadTemplate(), "Reloading a WhatsApp template"); }),
                     u"template-editor-error"_s);
    bindText(error_, &AppErrorView::setMessage, u"مقدرناش نحمل القالب. جرب تاني."_s,
             u"We couldn't load the template. Try again."_s);
    pages_->addWidget(loading);
    pages_->addWidget(error_);
    pages_->addWidget(editorPage());
    Column{header, Flex{1, pages_}}.attachTo(this);

    // The watch brings later states, and the read after it shows the state the provider is in
    // already, so a list loaded earlier appears at once. Both come after editorPage(), because
    // showTemplates() may write straight into the editor's widgets.
    watch(waTemplatesProvider(companyId_), [this](const AsyncValue<QList<Json>>& value) { showTemplates(value); });
    showTemplates(read(waTemplatesProvider(companyId_)));
}

QWidget* WhatsAppTemplateEditorScreen::editorPage() {
    body_ = multiLineField(u"template-editor-body"_s, fewestLines);
    bindText(body_, u"اكتب الرسالة هنا. تقدر تحط بيانات زي {{name}}."_s,
             u"Write the message here. You can add details like {{name}}."_s);
    const int lineHeight = body_->fontMetrics().lineSpacing();
    // Caps the field at twelve lines plus s12 above and below; longer messages scroll inside it.
    // The line height is read once, so a later font change does not move the cap.
    body_->setMaximumHeight(lineHeight * mostLines + 2 * AppSpace::s12);
    // bodyChanged() uses the pills, unknown_ and preview_, which are created further down, so
    // nothing may change the text before they exist. The explicit call near the end gives them
    // their first values.
    connect(body_, &ChunkedTextEdit::textChanged, this, [this] { bodyChanged(); });
    banner_ = new RebuiltRegion;
    lengthPill_ = withKey(new AppStatusChip, u"template-editor-length"_s);
    lengthPill_->setDense(true);
    lengthPill_->setIcon(materialIcon(u"text_fields"_s, [] { return AppColors::textSubOn(); }));
    variablesPill_ = withKey(new AppStatusChip, u"template-editor-variables"_s);
    variablesPill_->setDense(true);
    variablesPill_->setIcon(materialIcon(u"tag"_s, [] { return AppColors::textSubOn(); }));
    // These sources read the field whenever they run, so a label refreshed through the binding
    // counts the current text. Typing does not run them, which is why bodyChanged() sets the same
    // labels itself.
    bindText(lengthPill_, &AppStatusChip::setLabel,
             [this] { return whatsAppTemplateLengthText(NotificationRepository::whatsappTemplateLength(body_->toPlainText())); });
    bindText(variablesPill_, &AppStatusChip::setLabel, [this] {
        return whatsAppTemplatePlaceholderCount(NotificationRepository::extractPlaceholders(body_->toPlainText()).size());
    });
    unknown_ = new RebuiltRegion;
    preview_ = plainLabel(QString(), u"template-editor-preview"_s);
    preview_->setWordWrap(true);
    preview_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    QList<QWidget*> chips;
    for (const WhatsAppTemplateVariable& variable : whatsAppTemplateVariables()) {
        // The callback and the label sources copy what they need from the loop variable, since
        // they run long after the loop has ended.
        auto* chip = withKey(new AppButton(QString(), [this, key = variable.key] { insertVariable(key); },
                                           AppButtonVariant::secondary),
                             u"template-variable-"_s + variable.key);
        chip->setCompact(true);
        bindText(chip, [variable] { return variable.shownLabel(); });
        bindToolTip(chip, [variable] { return u"{{"_s + variable.key + u"}}: "_s + variable.shownDescription(); });
        chips << chip;
    }

    activeSwitch_ = withKey(new QCheckBox, u"template-editor-active"_s);
    bindText(activeSwitch_, u"مفعل"_s, u"Active"_s);
    // A press changes only active_ here; it is sent with the text at the next save. For a default
    // template the press is ignored, and showSettings() disables the switch as well.
    connect(activeSwitch_, &QCheckBox::toggled, this, [this](bool on) {
        if (!default_) active_ = on;
    });
    activeSubtitle_ = whatsAppText(u"template-editor-active-subtitle"_s, [] { return AppType::caption(); },
                                   [this] {
                                       return default_
                                                  ? trText(u"القالب الافتراضي شغال على طول. عدل واحفظ الأول، وبعدها تقدر توقف قالبك."_s,
                                                           u"The default template is always on. Edit and save first, then you can pause your template."_s)
                                                  : trText(u"لو وقفت القالب مش هيتمسح، والرسايل هترجع للقالب الافتراضي."_s,
                                                           u"Pausing the template doesn't delete it; messages go back to the default template."_s);
                                   },
                                   3);
    restoreButton_ = withKey(new AppButton(QString(), [this] { launch(restoreDefault(), "Restoring a WhatsApp template"); },
                                           AppButtonVariant::secondary),
                             u"template-editor-restore"_s);
    bindText(restoreButton_, u"استعادة الافتراضي"_s, u"Restore default"_s);
    restoreButton_->setIcon(materialIcon(u"restore"_s, [] { return themeInForce().scheme.primary; }));

    // The empty QWidget in the counter row has the only stretch, so in a wide row it takes the
    // spare width and both pills keep their own size.
    auto* content = Column{
        banner_,
        editorCard(u"template-editor-content"_s, bilingual(u"محتوى الرسالة"_s, u"Message content"_s), {},
                   Column{body_,
                          new RowWhenWide(countersSideBySideFrom, AppSpace::s8, {lengthPill_, variablesPill_, new QWidget}, {0, 0, 1}),
                          unknown_}
                       .spacing(AppSpace::s10)
                       .build()),
        editorCard(u"template-editor-variables-card"_s, bilingual(u"المتغيرات المتاحة"_s, u"Available Variables"_s),
                   bilingual(u"اضغط على أي واحد عشان يتحط مكان المؤشر"_s, u"Press any of them to insert it at the cursor"_s),
                   Wrap{layoutItems(chips)}.spacing(AppSpace::s8, AppSpace::s8).build()),
        editorCard(u"template-editor-preview-card"_s, bilingual(u"معاينة"_s, u"Preview"_s),
                   bilingual(u"كده الرسالة هتظهر على واتساب لما الشحنة تتحدث، ببيانات تجريبية. الحفظ مش بيبعت حاجة."_s,
                             u"This is how the message shows on WhatsApp when the shipment is updated, with sample data. Saving sends nothing."_s),
                   preview_),
        editorCard(u"template-editor-settings"_s, bilingual(u"الإعدادات"_s, u"Settings"_s), {},
                   Column{activeSwitch_, activeSubtitle_}.spacing(AppSpace::s4).build()),
        Align{Qt::AlignLeading, restoreButton_},
        Stretch{}}.spacing(AppSpace::s16)
                        .build();
    auto* page = withKey(new AppPageBody(content), u"template-editor-body-scroll"_s);
    page->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));
    // Fills the counters, preview, banner and switch from an empty text and the member defaults,
    // so the page is consistent before a record arrives.
    bodyChanged();
    showSettings();
    return page;
}

void WhatsAppTemplateEditorScreen::showTemplates(const AsyncValue<QList<Json>>& templates) {
    // True only for a list that is settled: while a reload runs over an older value, the editor
    // stays open, but saving is off and the refresh button is hidden.
    listReady_ = templates.hasValue() && !templates.isLoading() && !templates.hasError();
    // The error is tested before the value, so a failed reload shows the error page even when an
    // older list is still held. The field keeps its text behind that page, until a retry that
    // succeeds replaces it.
    if (templates.hasError()) {
        pages_->setCurrentIndex(editorFailedPage);
    } else if (!templates.hasValue()) {
        pages_->setCurrentIndex(editorLoadingPage);
    } else {
        // loaded_ is set by applyTemplate(), so only the first list with a value fills the editor
        // from here. When the stored text is wanted again, refreshTemplate() calls applyTemplate()
        // itself.
        if (!loaded_) applyTemplate(templateForStatus(templates.value()));
        pages_->setCurrentIndex(editorPageIndex);
    }
    showHeaderActions();
}

Json WhatsAppTemplateEditorScreen::templateForStatus(const QList<Json>& records) const {
    // The first record with this status wins if the list holds several.
    for (const Json& record : records)
        if (WhatsAppTemplateRecord::status(record) == status_) return record;
    // A status the backend does not list starts as an empty default template.
    return Json{{"status", ""}, {"message_template", ""}, {"is_active", true}, {"is_default", true}};
}

void WhatsAppTemplateEditorScreen::applyTemplate(const Json& record) {
    active_ = WhatsAppTemplateRecord::isActive(record);
    default_ = WhatsAppTemplateRecord::isDefault(record);
    // setPlainText() raises textChanged, so the counters, warning and preview follow without a
    // call here, and a stored text over the field's limit is cut like a typed one. active_ and
    // default_ raise no signal, so showSettings() has to be called for them.
    body_->setPlainText(WhatsAppTemplateRecord::body(record));
    loaded_ = true;
    showSettings();
}

void WhatsAppTemplateEditorScreen::bodyChanged() {
    if (cutPastLimit(body_)) return;  // the cut changes the text again, and comes back here
    const QString text = body_->toPlainText();
    // An emoji outside the basic plane adds 1 to this length but 2 towards the limit that
    // cutPastLimit() applies.
    const qsizetype length = NotificationRepository::whatsappTemplateLength(text);
    const QStringList names = NotificationRepository::extractPlaceholders(text);
    // Unknown names do not block typing: they turn the variable counter to danger and are listed
    // under the field until the last one is corrected or removed. The list is captured by value
    // below, so the line's source can run again after this call.
    const QStringList unknown = NotificationRepository::unknownPlaceholders(text);
    lengthPill_->setLabel(whatsAppTemplateLengthText(length));
    lengthPill_->setKind(length > warnAbove ? AppStatusKind::danger : AppStatusKind::neutral);
    variablesPill_->setLabel(whatsAppTemplatePlaceholderCount(names.size()));
    variablesPill_->setKind(unknown.isEmpty() ? AppStatusKind::neutral : AppStatusKind::danger);
    if (unknown.isEmpty())
        unknown_->clear();
    else
        unknown_->setContent(Row{Align{Qt::AlignTop, whatsAppIcon(u"warning"_s, 18, [] { return AppPalette::red500; })},
                                 Flex{1, whatsAppText(u"template-editor-unknown"_s,
                                                      [] { return AppType::caption().withColor(AppPalette::red500); },
                                                      [unknown] { return whatsAppUnknownVariablesLine(unknown); }, 3)}}
                                 .spacing(AppSpace::s6)
                                 .build());
    preview_->setText(NotificationRepository::renderTemplate(text));
}

void WhatsAppTemplateEditorScreen::insertVariable(const QString& key) {
    const QString placeholder = u"{{"_s + key + u"}}"_s;
    // The selection bounds come in order whichever way the user dragged, and insertText() replaces
    // what lies between them. With "Hi " and the cursor at 3, the key name gives "Hi {{name}}"
    // with the cursor at 11.
    QTextCursor cursor = body_->textCursor();
    const int size = int(body_->toPlainText().size());
    const int start = std::clamp(cursor.selectionStart(), 0, size);
    const int end = std::clamp(cursor.selectionEnd(), 0, size);
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.insertText(placeholder);
    // The local cursor now stands after the placeholder; handing it to the field lets typing
    // continue there, and the focus returns from the pressed chip to the text.
    body_->setTextCursor(cursor);
    body_->setFocus();
}

void WhatsAppTemplateEditorScreen::showSettings() {
    banner_->setContent(statusBanner(default_));
    // setChecked() would otherwise raise toggled as if the user had pressed the switch. With
    // signals held back until the function ends, only a press reaches the handler that writes
    // active_.
    const QSignalBlocker quiet(activeSwitch_);
    activeSwitch_->setChecked(active_);
    activeSwitch_->setEnabled(!default_);
    // The same two texts stand in editorPage() as this label's source. Change them together, or
    // the wording will depend on which of the two ran last.
    activeSubtitle_->setText(default_ ? trText(u"القالب الافتراضي شغال على طول. عدل واحفظ الأول، وبعدها تقدر توقف قالبك."_s,
                                               u"The default template is always on. Edit and save first, then you can pause your template."_s)
                                      : trText(u"لو وقفت القالب مش هيتمسح، والرسايل هترجع للقالب الافتراضي."_s,
                                               u"Pausing the template doesn't delete it; messages go back to the default template."_s));
    showHeaderActions();
}

void WhatsAppTemplateEditorScreen::showHeaderActions() {
    saveButton_->setLoading(saving_);
    // A button without a callback is disabled, so null is the off state. Saving also waits for a
    // settled list; restoring asks only that neither action is running.
    saveButton_->setOnPressed(!saving_ && listReady_ ? std::function<void()>([this] {
        launch(save(), "Saving a WhatsApp template");
    })
                                                     : nullptr);
    refreshButton_->setVisible(listReady_);
    restoreButton_->setLoading(restoring_);
    restoreButton_->setOnPressed(saving_ || restoring_ ? nullptr : std::function<void()>([this] {
        launch(restoreDefault(), "Restoring a WhatsApp template");
    }));
}

// Reads the list again and puts the stored template back (what was typed goes); false when the read
// failed or the page went meanwhile.
QCoro::Task<bool> WhatsAppTemplateEditorScreen::refreshTemplate() {
    // The page can be destroyed while a coroutine is suspended, so self is checked after the wait
    // and before a member is used. The catch branch returns without touching the page.
    QPointer self(this);
    // The list is invalidated first, so that the read below waits for a fresh one instead of
    // taking the one already held.
    container().invalidate(waTemplatesProvider(companyId_));
    try {
        const QList<Json> records = co_await container().read(waTemplatesProvider(companyId_).future());
        if (!self) co_return false;
        // Called directly, because loaded_ keeps showTemplates() from filling the editor a second
        // time.
        applyTemplate(templateForStatus(records));
        co_return true;
    } catch (...) {
        co_return false;  // the provider holds the failure: the error view shows it
    }
}

QCoro::Task<> WhatsAppTemplateEditorScreen::reloadTemplate() { co_await refreshTemplate(); }

QCoro::Task<> WhatsAppTemplateEditorScreen::save() {
    if (saving_) co_return;
    // Taken once, before the first suspension, so the text that is checked is also the text that
    // is sent, even if the field changes while the request runs.
    const QString body = body_->toPlainText();
    if (const std::optional<QString> refusal = NotificationRepository::validateWhatsAppTemplateBody(body)) {
        AppSnackbars::error(this, *refusal);
        co_return;
    }
    QPointer self(this);
    saving_ = true;
    showHeaderActions();
    auto& controller = read(waGroupsControllerProvider.notifier());
    // The switch has no request of its own: active_ is sent only here, together with the text.
    const ActionOutcome<> outcome = co_await controller.updateTemplate(companyId_, active_, body, status_);
    if (!self) co_return;
    // After a failure the field and the switch stay as they are, so the user can press save again
    // without retyping.
    if (!outcome) {
        saving_ = false;
        showHeaderActions();
        AppSnackbars::error(this, friendlyErrorMessage(outcome.error(), trText(u"القالب ما اتحفظش"_s, u"The template wasn't saved"_s)));
        co_return;
    }
    // The text is stored: that is what the user is told, whether or not the reload after it works.
    co_await refreshTemplate();
    if (!self) co_return;
    // saving_ stays up until the reload ends, so a second save cannot start while the field is
    // about to be replaced by the stored text.
    saving_ = false;
    showHeaderActions();
    AppSnackbars::show(this, trText(u"تم حفظ القالب"_s, u"Template saved"_s), AppFeedbackKind::success, editorSavedNoticeTime);
}

QCoro::Task<> WhatsAppTemplateEditorScreen::restoreDefault() {
    // Checks both flags, since a save and a restore each end by replacing the editor's contents.
    // restoring_ goes up only after the confirmation, so a cancelled dialog leaves the buttons
    // unchanged.
    if (saving_ || restoring_) co_return;
    QPointer self(this);
    const bool confirmed = co_await AppConfirmDialog::show(
        this, trText(u"استعادة القالب الافتراضي"_s, u"Restore the default template"_s),
        whatsAppRestoreTemplateMessage(label_), materialIcon(u"restore"_s, [] { return themeInForce().scheme.primary; }),
        trText(u"استعادة"_s, u"Restore"_s));
    if (!self || !confirmed) co_return;
    restoring_ = true;
    showHeaderActions();
    auto& controller = read(waGroupsControllerProvider.notifier());
    const ActionOutcome<> outcome = co_await controller.restoreDefaultTemplate(companyId_, status_);
    if (!self) co_return;
    // On success the editor takes whatever the list now holds for this status, and the message
    // appears even if that reload failed. On failure the typed text stays.
    if (outcome) {
        co_await refreshTemplate();
        if (!self) co_return;
        AppSnackbars::success(this, trText(u"تمت استعادة القالب الافتراضي"_s, u"The default template is back"_s));
    } else {
        AppSnackbars::error(this, friendlyErrorMessage(outcome.error(), trText(u"القالب الافتراضي ما رجعش. جرب تاني."_s,
                                                                             u"The default template wasn't restored. Try again."_s)));
    }
    // Both outcomes meet here, so the buttons come back after a failure too. The early returns
    // skip this only when the page is gone or this call had not raised the flag.
    restoring_ = false;
    showHeaderActions();
}

}  // namespace tarvo
