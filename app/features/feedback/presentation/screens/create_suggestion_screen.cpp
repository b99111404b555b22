/*
 * Builds the form for a new suggestion, shows it as a preview card on request and sends it to the
 * feedback repository. The typed state stays in the form's widgets and a few fields; the form is
 * hidden during a preview, not destroyed, so going back to edit loses nothing. A settled title
 * starts a look-up of similar suggestions, and provider watches feed the module list, the user
 * name and the company name. Publishing runs as a coroutine from either the form or the preview.
 * Code that changes preview_, busy_ or confirm_ must call drawPublishButtons afterwards, because
 * the buttons take their text and handlers from there.
 */
#include "features/feedback/presentation/screens/create_suggestion_screen.h"

#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/router/home_routes.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/utils/error_text_form.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/fields/dialog_text_fields.h"
#include "core/widgets/fields/field_error_line.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/text/themed_text.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/feedback/data/repositories/feedback_repository.h"
#include "features/feedback/presentation/providers/feedback_providers.h"
#include "features/feedback/presentation/widgets/feedback_badges.h"
#include "features/feedback/presentation/widgets/feedback_blocks.h"
#include "features/feedback/presentation/widgets/feedback_chip.h"
#include "features/feedback/presentation/widgets/feedback_form_parts.h"
#include "features/feedback/presentation/widgets/feedback_image_picking.h"
#include "features/feedback/presentation/widgets/feedback_nav_bar.h"
#include "features/feedback/presentation/widgets/feedback_pill.h"
#include "features/feedback/presentation/widgets/feedback_texts.h"
#include "features/platform/presentation/providers/current_company_provider.h"
#include "framework/async/launch.h"
#include "framework/routing/app_router.h"
#include "framework/state/consumer.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QDateTime>
#include <QtCore/QPointer>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <chrono>

namespace tarvo {

namespace {

using namespace std::chrono_literals;

constexpr int descriptionLines = 6;
// Opaque amber in ARGB order. The similar-suggestions box uses it at full strength for its icon,
// at 0.40 opacity for its border and at 0.10 for its fill.
constexpr quint32 similarAmber = 0xFFF59E0B;

// The icon colour is handed over as a function, so it can be asked for again after a theme change.
// A primary button gets a white icon; the other variants follow the theme's text colour.
AppButton* button(const QString& key, const QString& ar, const QString& en, const QString& icon, AppButtonVariant variant,
                  std::function<void()> onPressed) {
    auto* made = withKey(new AppButton(QString(), std::move(onPressed), variant), key);
    bindText(made, ar, en);
    const bool filled = variant == AppButtonVariant::primary;
    made->setIcon(materialIcon(icon, [filled] { return filled ? AppPalette::white : AppColors::textOn(); }));
    return made;
}

// An empty icon name gives a chip without an icon, and colour is then unused, which is why the
// module chip can pass 0. The text and border colours come from the theme in either case.
QWidget* plainChip(const QString& key, const QString& icon, quint32 colour, const QString& label) {
    auto* pill = new FeedbackPill(key, label, {AppColors::textOn(), color_space::withOpacity(AppColors::textOn(), 0.05),
                                               AppColors::borderColor()});
    if (!icon.isEmpty()) pill->setIcon(materialIcon(icon, [colour] { return colour; }));
    return pill;
}

}  // namespace

// A null titleWait means a real 400 ms wait; a caller can pass its own DebounceWait to control
// when the similar look-up starts.
CreateSuggestionScreen::CreateSuggestionScreen(std::unique_ptr<DebounceWait> titleWait, QWidget* parent)
    : ConsumerView(parent), titleDebounce_(titleWait ? std::move(titleWait) : timedWait(400ms)) {
    setObjectName(u"create_suggestion_screen"_s);

    auto* header = new AppPageHeader;
    bindText(header, &AppPageHeader::setTitle, u"إضافة اقتراح جديد"_s, u"Submit a Suggestion"_s);
    bindText(header, &AppPageHeader::setSubtitle,
             u"اقترح ميزة جديدة أو تحسين في ترفو، والشركات التانية تقدر تصوت عليه وتتابع تنفيذه."_s,
             u"Propose a new feature or enhancement so other companies can upvote and track its implementation."_s);
    // One button serves both directions: preview_ is read when it is pressed, not when it is made.
    // Its text and icon are set later by drawPublishButtons.
    headerAction_ = withKey(new AppButton(QString(), [this] { preview_ ? closePreview() : openPreview(); },
                                          AppButtonVariant::secondary),
                            u"suggestion_header_action"_s);
    header->setActions({headerAction_});

    typeChips_ = withKey(new RebuiltRegion, u"suggestion_types"_s);
    moduleBox_ = withKey(new QComboBox, u"suggestion_module"_s);
    // Qt emits activated for a user's choice and not for changes made in code, so refilling the
    // box in drawModules does not overwrite module_.
    connect(moduleBox_, &QComboBox::activated, this, [this](int index) { module_ = moduleBox_->itemData(index).toString(); });

    title_ = withKey(new QLineEdit, u"suggestion_title"_s);
    bindText(title_, &QLineEdit::setPlaceholderText, u"مثال: إضافة إشعار واتساب تلقائي للتاجر عند تسوية الفاتورة"_s,
             u"e.g., Automated WhatsApp notification to merchant upon invoice settlement"_s);
    title_->addAction(materialIcon(u"title"_s, [] { return AppColors::textSubOn(); }), QLineEdit::LeadingPosition);
    QLabel* titleCounter = characterCounter(title_, feedbackTitleLimit);
    // Edits, cursor moves and selection changes all reach the same debounced call. Those that
    // leave the trimmed text as it was are dropped there by the comparison with debouncedTitle_.
    connect(title_, &QLineEdit::textChanged, this, [this] { onTitleChanged(); });
    connect(title_, &QLineEdit::cursorPositionChanged, this, [this] { onTitleChanged(); });
    connect(title_, &QLineEdit::selectionChanged, this, [this] { onTitleChanged(); });
    // The check returns the error to show, and an empty string means the title is valid.
    titleCheck_ = {.control = title_,
                   .label = bilingual(u"عنوان الاقتراح *"_s, u"Clear Suggestion Title *"_s),
                   .error = fieldErrorLine(u"suggestion_title_error"_s),
                   .shown = LayoutItem(Column{title_, titleCounter}.spacing(AppSpace::s2)),
                   .check = [this] {
                       // Spaces at the ends do not count: " abc " has 3 characters after trimming
                       // and is refused, while "abcd" has 4 and passes.
                       return title_->text().trimmed().size() < 4
                                  ? trText(u"اكتب عنوان واضح (4 حروف على الأقل)."_s,
                                           u"Please enter a clear title (at least 4 characters)."_s)
                                  : QString();
                   }};
    similar_ = withKey(new RebuiltRegion, u"suggestion_similar"_s);

    description_ = multiLineField(u"suggestion_description"_s, descriptionLines);
    bindText(description_, &QPlainTextEdit::setPlaceholderText,
             u"اشرح الفكرة بالتفصيل: هتشتغل إزاي؟ وبتحل أنهي مشكلة لشركتك أو فريق التشغيل؟"_s,
             u"Describe how this capability should work and what operational problem it solves for your team."_s);
    QLabel* descriptionCounter = characterCounter(description_, feedbackDescriptionLimit);
    descriptionCheck_ = {.control = description_,
                         .label = bilingual(u"اشرح الاقتراح وفايدته *"_s, u"Detailed Description && Business Value *"_s),
                         .error = fieldErrorLine(u"suggestion_description_error"_s),
                         .shown = LayoutItem(Column{description_, descriptionCounter}.spacing(AppSpace::s2)),
                         .check = [this] {
                             // The same trimming applies here, so ten spaces count as an empty
                             // description and nine letters are one short.
                             return trimmedText(description_).size() < 10
                                        ? trText(u"اكتب وصف واضح (10 حروف على الأقل)."_s,
                                                 u"Please enter a clear description (at least 10 characters)."_s)
                                        : QString();
                         }};

    // This field has no check of its own and is kept as a local, since just its layout is needed.
    // validateForm looks at the title and the description alone.
    const FormField moduleField{.control = moduleBox_,
                                .label = bilingual(u"الاقتراح ده في أنهي جزء من ترفو؟ *"_s,
                                                   u"Related Platform Module *"_s)};
    auto* attach = button(u"suggestion_attach"_s, u"إرفاق صورة"_s, u"Attach Image"_s, u"attach_file"_s,
                          AppButtonVariant::secondary, [this] { launch(pickImageAttachment(), "Attaching an image"); });
    attachmentChips_ = withKey(new RebuiltRegion, u"suggestion_attachments"_s);
    // Made without text or handler on purpose: both depend on busy_, and drawPublishButtons at the
    // end of the constructor supplies them.
    publish_ = withKey(new AppButton(QString(), nullptr, AppButtonVariant::primary), u"suggestion_publish"_s);
    publish_->setIcon(materialIcon(u"send"_s, [] { return AppPalette::white; }));
    auto* cancel = button(u"suggestion_cancel"_s, u"إلغاء"_s, u"Cancel"_s, u"close"_s, AppButtonVariant::tertiary,
                          [this] { read(routerProvider)->go(feedbackBoardRoute()); });
    auto* preview = button(u"suggestion_preview"_s, u"معاينة المشاركة"_s, u"Preview"_s, u"visibility"_s,
                           AppButtonVariant::secondary, [this] { openPreview(); });

    auto* formCard = withKey(new AppSectionCard, u"suggestion_form"_s);
    // Kept so that openPreview and closePreview can hide and show the whole form while its fields
    // hold their contents.
    formCard_ = formCard;
    bindText(formCard, &AppSectionCard::setTitle, u"بيانات الاقتراح"_s, u"Suggestion Details"_s);
    bindText(formCard, &AppSectionCard::setSubtitle, u"اسمك وشركتك وتاريخ النشر بيتسجلوا لوحدهم."_s,
             u"Your name, company, and submission date are recorded automatically from your active session."_s);
    formCard->setChild(
        Column{Column{feedbackCaption(u"suggestion_type_caption"_s, u"نوع المشاركة *"_s, u"Submission Type *"_s), typeChips_}
                   .spacing(AppSpace::s8),
               moduleField.layout(), titleCheck_.layout(), similar_, descriptionCheck_.layout(),
               Row{Flex{1, feedbackCaption(u"suggestion_attach_caption"_s, u"صور توضيحية (اختياري، لحد 5 ميجا):"_s,
                                   u"Attachments (optional — images up to 5 MB):"_s)},
                   attach}
                   .spacing(AppSpace::s8),
               attachmentChips_, Row{Stretch{}, cancel, preview, publish_}.spacing(AppSpace::s8)}
            .spacing(AppSpace::s16)
            .build());
    previewCard_ = withKey(new RebuiltRegion, u"suggestion_preview_card"_s);

    // The preview region is empty until openPreview has validated the form and drawn into it, so
    // it starts hidden.
    previewCard_->hide();
    body_ = withKey(new AppPageBody(Column{header, formCard, previewCard_, Stretch{}}.spacing(AppSpace::s16).build()),
                         u"create_suggestion_body"_s);
    Column{new FeedbackNavBar(newSuggestionRoute()), Flex{1, body_}}.attachTo(this);

    // The watches are set up after the widgets because their callbacks use moduleBox_ and
    // previewCard_. A result that carries an error counts as no list, even if it still holds an
    // earlier value, and offeredModules then receives nullopt. An open preview is drawn again
    // because the name of its module may have changed.
    watch(feedbackCategoriesProvider, [this](const AsyncValue<QList<FeedbackCategory>>& loaded) {
        modules_ = loaded.hasValue() && !loaded.hasError() ? std::optional(loaded.value()) : std::nullopt;
        drawModules();
        if (preview_) previewCard_->setDrawn([this] { return buildPreviewCard(); });
    });
    // While the profile is loading, has failed or is absent the name stays empty, and the preview
    // puts a general user name in its place.
    watch(userProfileProvider, [this](const AsyncValue<std::optional<UserProfile>>& profile) {
        profileName_ = profile.hasValue() && profile.value() ? profile.value()->fullName : QString();
        if (preview_) previewCard_->setDrawn([this] { return buildPreviewCard(); });
    });
    // The company name follows the same rule as the profile name: empty means unknown, and the
    // preview falls back to a general wording.
    watch(currentShippingCompanyProvider, [this](const AsyncValue<std::optional<ShippingCompany>>& company) {
        companyName_ = company.hasValue() && company.value() ? company.value()->name : QString();
        if (preview_) previewCard_->setDrawn([this] { return buildPreviewCard(); });
    });
    releaseFeedbackReadWith(this, container(), feedbackCategoriesProvider);
    drawTypeChips();
    drawAttachments();
    drawPublishButtons();
    // Starting with an empty title creates similarWatch_, so a later event on a still empty field
    // matches debouncedTitle_ and does no work.
    showSimilar(QString());
}

// The pending debounce is cancelled first because its callback uses this screen. The consumer then
// goes before its provider is released, the same order as in showSimilar, so the look-up is no
// longer watched when it is let go.
CreateSuggestionScreen::~CreateSuggestionScreen() {
    titleDebounce_.cancel();
    if (similarWatch_) {
        similarWatch_.reset();
        container().release(similarSuggestionsProvider(debouncedTitle_));
    }
}

// The title is read when the wait ends, not when the event arrives, so a burst of typing leads to
// a look-up of the final text. Going from "invoice" to "invoice " changes nothing after trimming
// and keeps the present result.
void CreateSuggestionScreen::onTitleChanged() {
    titleDebounce_.call([this] {
        const QString trimmed = title_->text().trimmed();
        if (trimmed == debouncedTitle_ && similarWatch_) return;
        showSimilar(trimmed);
    });
}

// Moves the similar look-up from the earlier title to this one. For example, going from "invoice"
// to "in" drops the watch on "invoice", releases its provider and clears the region, since two
// characters are too few to search for.
void CreateSuggestionScreen::showSimilar(const QString& title) {
    // Copied before debouncedTitle_ is overwritten, because the release below still needs the
    // earlier title as the provider's key.
    const QString previous = debouncedTitle_;
    const bool watched = static_cast<bool>(similarWatch_);
    debouncedTitle_ = title;
    // Assigning the new consumer destroys the old one, which must happen before the earlier
    // provider is released. If the title is unchanged the release is skipped, as the watch below
    // uses that same provider.
    similarWatch_ = std::make_unique<Consumer>(container());
    // The look-up of the earlier title is no longer shown, so its result goes.
    if (watched && previous != title) container().release(similarSuggestionsProvider(previous));
    // Returning here leaves a consumer that watches nothing. similarWatch_ is still set, so
    // onTitleChanged can compare against this short title.
    if (title.size() < 3) {
        similar_->clear();
        return;
    }
    similarWatch_->watch(similarSuggestionsProvider(title), [this](const AsyncValue<QList<FeedbackSuggestion>>& found) {
        // The thin bar is for a first load. A reload that still has a value passes on to the code
        // below and keeps its rows on screen.
        if (found.isLoading() && !found.hasValue()) {
            similar_->setDrawn([] {
                auto* bar = new FilledBox([] {
                    return FilledBox::Look{.fill = color_space::withOpacity(FeedbackChip::accentBlue, 0.5), .radius = 2};
                });
                bar->setObjectName(u"suggestion_similar_loading"_s);
                bar->setFixedHeight(3);
                return bar;
            });
            return;
        }
        // A failed look-up is treated like an empty one: the hint disappears without a message,
        // and the suggestion can still be published.
        if (found.hasError() || !found.hasValue() || found.value().isEmpty()) {
            similar_->clear();
            return;
        }
        // The drawing function captures this list by value, so it does not depend on the found
        // reference, which belongs to the callback.
        const QList<FeedbackSuggestion> rows = found.value();
        similar_->setDrawn([this, rows] {
            std::vector<LayoutItem> items{
                Row{new TintedIconView(materialIcon(u"tips_and_updates"_s, [] { return similarAmber; }), 18,
                                       [] { return similarAmber; }),
                    Flex{1, feedbackTextBlock(u"suggestion_similar_heading"_s,
                                 trText(u"فيه اقتراحات شبه كده موجودة. صوت عليها عشان تتنفذ أسرع بدل ما تكررها:"_s,
                                        u"Similar suggestions already exist. Upvote an existing request to prioritize it faster:"_s),
                                 [] { return AppType::label(); }, 3)}}
                    .spacing(AppSpace::s8)};
            for (const FeedbackSuggestion& row : rows) {
                // The press handler runs long after this loop has ended, so it captures its own
                // copy of the id and not the row.
                const QString id = row.id;
                auto* open = button(u"suggestion_similar_open_"_s + id, u"افتح وصوت"_s, u"View & Vote"_s, u"thumb_up"_s,
                                    AppButtonVariant::tertiary,
                                    [this, id] { read(routerProvider)->push(suggestionDetailRoute(id)); });
                open->setCompact(true);
                items.emplace_back(
                    Row{Flex{1, Column{feedbackTextBlock(u"suggestion_similar_title"_s, row.title,
                                            [] {
                                                TextStyle style = AppType::body();
                                                style.fontWeight = 700;
                                                return style;
                                            }),
                                       feedbackTextBlock(u"suggestion_similar_votes"_s,
                                            similarVotesText(row.votesCount, feedbackLabel(row.status)),
                                            [] { return AppType::caption().withColor(AppColors::textSubOn()); }, 1)}
                                    .spacing(AppSpace::s2)},
                        open}
                        .spacing(AppSpace::s8));
            }
            auto* box = new FilledBox([] {
                return FilledBox::Look{.fill = color_space::withOpacity(similarAmber, 0.10),
                                       .border = color_space::withOpacity(similarAmber, 0.40),
                                       .radius = AppRadius::rMedium};
            });
            box->setObjectName(u"suggestion_similar_box"_s);
            Column{std::move(items)}.spacing(AppSpace::s8).padding(AppSpace::s12).attachTo(box);
            return box;
        });
    });
}

// The chips hold no selection of their own. A press stores the type and draws the whole set again
// from type_, which keeps exactly one chip selected.
void CreateSuggestionScreen::drawTypeChips() {
    typeChips_->setDrawn([this] {
        std::vector<LayoutItem> chips;
        for (SuggestionType type : feedbackEnumValues<SuggestionType>()) {
            const FeedbackEnumEntry& entry = feedbackEnumEntry(type);
            auto* chip = new FeedbackChip(u"suggestion_type_"_s + entry.wire, feedbackLabel(type), entry.icon, [this, type] {
                type_ = type;
                drawTypeChips();
                // Choosing the bug report type is still accepted. The snackbar merely offers the
                // issue form, and a user who ignores it can publish with this type.
                if (type != SuggestionType::bugReport) return;
                AppSnackbars::withAction(
                    this,
                    trText(u"لو عندك مشكلة محتاجة متابعة من الدعم، استخدم بلغ عن مشكلة."_s,
                           u"For private technical issues requiring support follow-up, use Report an Issue."_s),
                    trText(u"بلغ عن مشكلة"_s, u"Open Issue Form"_s), [this] { read(routerProvider)->go(bugReportRoute()); });
            });
            chip->setAccent(entry.color);
            chip->setSelected(type == type_);
            chips.emplace_back(chip);
        }
        return Wrap{std::move(chips)}.spacing(AppSpace::s8).build();
    });
}

// Passes module_ along as the wanted choice, so a list that arrives after the user has picked a
// module is filled with that pick in mind.
void CreateSuggestionScreen::drawModules() { fillModuleBox(moduleBox_, offeredModules(modules_), module_); }

// Chips are keyed by position, so the list must be drawn again after each change. With three
// files, removing index 0 moves the other two to 0 and 1, and the new chips capture those new
// positions.
void CreateSuggestionScreen::drawAttachments() {
    attachmentChips_->setDrawn([this]() -> QWidget* {
        if (attachments_.isEmpty()) return nullptr;
        std::vector<LayoutItem> chips;
        for (qsizetype i = 0; i < attachments_.size(); ++i) {
            const PendingFeedbackAttachment& file = attachments_[i];
            chips.emplace_back(removableChip(u"suggestion_attachment_"_s + QString::number(i), u"image"_s,
                                             attachmentSizeText(file.fileName, file.bytes.size()), [this, i] {
                                                 // The bound check covers a press from a chip whose
                                                 // index no longer exists; the list is then just
                                                 // drawn again.
                                                 if (i < attachments_.size()) attachments_.removeAt(i);
                                                 drawAttachments();
                                             }));
        }
        return Wrap{std::move(chips)}.spacing(AppSpace::s8).build();
    });
}

// Brings the header action and both publishing buttons in line with preview_ and busy_. It can be
// called at any time after the constructor has made the buttons, and repeated calls are harmless
// because it sets texts, icons and handlers afresh.
void CreateSuggestionScreen::drawPublishButtons() {
    bindText(headerAction_, preview_ ? bilingual(u"العودة للتعديل"_s, u"Back to Edit"_s)
                                     : bilingual(u"معاينة قبل الإرسال"_s, u"Preview Submission"_s));
    headerAction_->setIcon(materialIcon(preview_ ? u"edit"_s : u"visibility"_s, [] { return AppColors::textOn(); }));
    for (AppButton* publish : {publish_, confirm_.data()}) {
        // confirm_ is null while no preview card exists, so the loop then handles the form's
        // button alone.
        if (!publish) continue;
        const bool confirm = publish == confirm_;
        bindText(publish, busy_ ? bilingual(u"جاري النشر..."_s, u"Publishing..."_s)
                          : confirm ? bilingual(u"تأكيد وإرسال"_s, u"Confirm & Submit Suggestion"_s)
                                    : bilingual(u"نشر الاقتراح الآن"_s, u"Publish Suggestion"_s));
        // While busy the buttons get an empty handler, so a second press starts nothing. Otherwise
        // the form's button calls submit(true), which validates, and the confirm button calls
        // submit(false), because openPreview has already validated the same fields.
        publish->setOnPressed(busy_ ? std::function<void()>()
                                    : std::function<void()>([this, confirm] { launch(submit(!confirm), "Publishing a suggestion"); }));
    }
}

// Both checks run before their results are combined. Joining the two calls directly with && would
// skip the description whenever the title fails, and the user would learn of the second error one
// attempt later.
bool CreateSuggestionScreen::validateForm() const {
    const bool titleOk = titleCheck_.validate();
    const bool descriptionOk = descriptionCheck_.validate();
    return titleOk && descriptionOk;
}

// What the box displays wins over module_, so the value sent is the one the user sees. Qt returns
// an invalid variant when no item is current, and the stored choice is used then.
QString CreateSuggestionScreen::shownModule() const {
    const QVariant shown = moduleBox_->currentData();
    return shown.isValid() ? shown.toString() : module_;
}

// An invalid form stays on screen with its errors. preview_ is set before drawing because the
// provider callbacks and the button texts rely on it, and the card is drawn before it is shown.
void CreateSuggestionScreen::openPreview() {
    if (!validateForm()) return;
    preview_ = true;
    previewCard_->setDrawn([this] { return buildPreviewCard(); });
    formCard_->hide();
    previewCard_->show();
    drawPublishButtons();
}

void CreateSuggestionScreen::closePreview() {
    preview_ = false;
    // Forgotten before the card is cleared, so drawPublishButtons below does not work on a button
    // that is on its way out.
    confirm_ = nullptr;
    previewCard_->clear();
    previewCard_->hide();
    formCard_->show();
    drawPublishButtons();
}

// Reads the fields as they are now and returns a new card. It also runs again when the categories,
// profile or company change during a preview, so it must not rely on anything from an earlier
// card.
QWidget* CreateSuggestionScreen::buildPreviewCard() {
    const bool isEn = AppLocaleRegistry::isEn();
    const FeedbackEnumEntry& type = feedbackEnumEntry(type_);
    const QString slug = shownModule();
    // The last built-in category supplies the name when the chosen slug is in none of the offered
    // modules; a match in the loop replaces it.
    QString moduleName = FeedbackCategory::builtIn().last().localizedName(isEn);
    for (const FeedbackCategory& module : offeredModules(modules_))
        if (module.slug == slug) moduleName = module.localizedName(isEn);
    const QString name = profileName_.isEmpty() ? trText(u"مستخدم ترفو"_s, u"Tarvo User"_s) : profileName_;
    const QString company = companyName_.isEmpty() ? trText(u"شركتك"_s, u"Your Company"_s) : companyName_;

    // The card shows the state of a suggestion just published: the new status and one supporting
    // company. The submission time is the moment of drawing, and a redraw moves it on.
    std::vector<LayoutItem> parts{
        Wrap{SuggestionStatusBadge(SuggestionStatus::newStatus),
             plainChip(u"suggestion_preview_type"_s, type.icon, type.color, feedbackLabel(type_)),
             plainChip(u"suggestion_preview_module"_s, QString(), 0, moduleName), SupportingCompaniesBadge(1)}
            .spacing(AppSpace::s6),
        feedbackTextBlock(u"suggestion_preview_title"_s, title_->text().trimmed(),
             [] {
                 TextStyle style = AppType::pageTitle();
                 style.fontWeight = 800;
                 return style;
             },
             6),
        feedbackTextBlock(u"suggestion_preview_submitter"_s,
             submitterLine(name, company, feedbackDate(QDateTime::currentDateTime(), u"yyyy/MM/dd - hh:mm AP"_s)),
             [] { return AppType::caption().withColor(AppColors::textSubOn()); }),
        new ThemeDivider,
        feedbackTextBlock(u"suggestion_preview_description"_s, trimmedText(description_), [] { return AppType::body(); }, 200)};
    if (!attachments_.isEmpty()) {
        std::vector<LayoutItem> chips;
        // as_const keeps the loop from detaching the shared Qt list, which would copy the
        // attachments just to read their names.
        for (const PendingFeedbackAttachment& file : std::as_const(attachments_))
            chips.emplace_back(plainChip(u"suggestion_preview_attachment"_s, u"attach_file"_s, AppColors::textSubOn(),
                                         file.fileName));
        parts.emplace_back(Wrap{std::move(chips)}.spacing(AppSpace::s8));
    }
    auto* frame = new FilledBox([] {
        return FilledBox::Look{.fill = AppColors::cardSurface(), .border = AppColors::borderColor(), .radius = AppRadius::rLarge};
    });
    frame->setObjectName(u"suggestion_preview_frame"_s);
    Column{std::move(parts)}.spacing(AppSpace::s12).padding(AppSpace::s16).attachTo(frame);

    auto* edit = button(u"suggestion_preview_edit"_s, u"تعديل البيانات"_s, u"Edit Details"_s, u"edit"_s,
                        AppButtonVariant::secondary, [this] { closePreview(); });
    // Each build replaces confirm_ with its own button, made blank. The drawPublishButtons call
    // before the return gives it a text and handler that fit busy_, so a card redrawn during
    // publishing does not offer a second submission.
    confirm_ = withKey(new AppButton(QString(), nullptr, AppButtonVariant::primary), u"suggestion_confirm"_s);
    confirm_->setIcon(materialIcon(u"check"_s, [] { return AppPalette::white; }));
    auto* card = withKey(new AppSectionCard, u"suggestion_preview"_s);
    card->setTitle(trText(u"شوف الاقتراح قبل ما تبعته"_s, u"Preview Before Publishing"_s));
    card->setSubtitle(trText(u"كده هيظهر اقتراحك للناس أول ما ينزل:"_s,
                             u"Here is how your suggestion will appear to platform users once published:"_s));
    card->setChild(Column{frame, Row{Stretch{}, edit, confirm_.data()}.spacing(AppSpace::s8)}.spacing(AppSpace::s16).build());
    drawPublishButtons();
    return card;
}

QCoro::Task<> CreateSuggestionScreen::pickImageAttachment() {
    // The screen can be closed while the picker is open. The guarded pointer turns null in that
    // case, and the coroutine then ends without touching any member.
    QPointer self(this);
    std::optional<PendingFeedbackAttachment> picked = co_await pickFeedbackImage(
        this, int(attachments_.size()),
        {.fullAr = u"آخرك 5 مرفقات."_s,
         .fullEn = u"Maximum 5 attachments per submission."_s,
         .failedAr = u"مش قادرين نرفق الصورة: "_s,
         .failedEn = u"Failed to attach image: "_s});
    // An empty result means there is nothing to attach, so the list and its chips stay as they
    // are.
    if (!self || !picked) co_return;
    // A second picker finishing later cannot pass the limit either.
    if (attachments_.size() >= FeedbackAttachment::maximumPerSubmission) co_return;
    attachments_.append(std::move(*picked));
    drawAttachments();
}

// Sends the suggestion and then leaves the screen. On failure it reports the error and enables the
// buttons again, with the form's contents still in place for another attempt.
QCoro::Task<> CreateSuggestionScreen::submit(bool fromForm) {
    // Needed besides the empty button handlers, because a launch that was already under way could
    // otherwise create the suggestion twice. busy_ is set before the first co_await, so a later
    // call sees it.
    if (busy_) co_return;
    if (fromForm && !validateForm()) co_return;
    busy_ = true;
    drawPublishButtons();
    QPointer self(this);
    // Taken before the wait, since container() belongs to the screen and the screen may be gone
    // when the answer arrives.
    ProviderContainer& providers = container();
    const auto repository = read(feedbackRepositoryProvider);
    try {
        const QString id = co_await repository->createSuggestion(title_->text().trimmed(), trimmedText(description_), type_,
                                                                 shownModule(), attachments_);
        // Comes before the check of self on purpose: the suggestion now exists, so the board's
        // pages are outdated even if the user has already left this screen.
        providers.invalidate(suggestionsPageProvider);
        if (!self) co_return;
        AppSnackbars::success(this, trText(u"اقتراحك وصلنا. شكرا إنك بتساعدنا نطور ترفو."_s,
                                           u"Suggestion submitted. Thank you for helping improve Tarvo."_s));
        // Without an id there is no detail page to open, so the board is shown. busy_ stays true
        // on this path, which keeps the buttons idle while the route changes.
        read(routerProvider)->go(id.isEmpty() ? feedbackBoardRoute() : suggestionDetailRoute(id));
        co_return;
    } catch (...) {
        if (self)
            AppSnackbars::error(this, failureText(u"الاقتراح ما اتبعتش: "_s, u"Failed to submit suggestion: "_s,
                                                  errorTextForm(std::current_exception())));
    }
    // Reached after a failure alone, as success returns above. The check is repeated because the
    // members below must not be touched once the screen is gone.
    if (!self) co_return;
    busy_ = false;
    drawPublishButtons();
}

// The padding is worked out again at each resize and applied equally to all four sides of the
// scrolled page; the navigation bar lies outside body_ and is unaffected.
void CreateSuggestionScreen::resizeEvent(QResizeEvent* event) {
    ConsumerView::resizeEvent(event);
    const int margin = feedbackPagePadding(*this);
    body_->setContentPadding(QMargins(margin, margin, margin, margin));
}

}  // namespace tarvo
