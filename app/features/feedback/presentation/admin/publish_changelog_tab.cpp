/*
 * Builds the form that composes a release and hands it to the publish_ callback. Each release line
 * is a shared ItemEditor in items_, which owns two text fields and remembers the chosen type and
 * link. The boxes around those fields are temporary: drawItems() builds them again when the lines
 * or the suggestions change. submit() reads and checks the form, awaits the callback, then either
 * starts the form over or leaves it as typed. publishing_ spans the request and turns away a
 * second submit() meanwhile.
 */
#include "features/feedback/presentation/admin/publish_changelog_tab.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/utils/error_text_form.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/fields/chunked_text_edit.h"
#include "core/widgets/fields/dialog_text_fields.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/text/themed_text.h"
#include "features/feedback/presentation/widgets/feedback_texts.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"
#include "framework/view/view.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

namespace tarvo {

// The two text fields of a line live as long as the line (or the tab); the box that shows them is
// made again whenever the lines change.
struct PublishChangelogTab::ItemEditor {
    // Starting type of a new line; itemBox() looks it up among the picker's values.
    QString itemType = u"new_feature"_s;
    std::optional<QString> linkedSuggestionId;
    // Guarded pointers, because a field can also be destroyed by the box that is its parent;
    // items() then reads an empty text.
    QPointer<QLineEdit> title = withKey(new QLineEdit, u"publish_item_title"_s);
    QPointer<ChunkedTextEdit> description = multiLineField(u"publish_item_details"_s, 2);

    // A field detached from its box has no parent to delete it, so the line does. One that already
    // went with its box reads as null here, and deleting null does nothing.
    ~ItemEditor() {
        delete title.data();
        delete description.data();
    }
};

namespace {

// With leftToRight the direction is fixed, so version and build keep their order in a
// right-to-left interface; otherwise the field inherits the direction of its parent.
QLineEdit* publishField(const QString& key, bool leftToRight) {
    auto* edit = withKey(new QLineEdit, key);
    if (leftToRight) edit->setLayoutDirection(Qt::LeftToRight);
    return edit;
}

}  // namespace

// The widget pointers in the header have no default, so order matters here: setPublishing() needs
// publishButton_, and addItem() needs itemsRegion_. The fields come before the card because its
// layout takes them as arguments.
PublishChangelogTab::PublishChangelogTab(Publish publish, std::function<void()> onPublished, QWidget* parent)
    : QWidget(parent), publish_(std::move(publish)), onPublished_(std::move(onPublished)) {
    setObjectName(u"publish_changelog_tab"_s);
    version_ = publishField(u"publish_version"_s, true);
    build_ = publishField(u"publish_build"_s, true);
    // Only a hint for on-screen keyboards: other text can still arrive, and draftBuildNumber()
    // deals with it in submit().
    build_->setInputMethodHints(Qt::ImhDigitsOnly);
    title_ = publishField(u"publish_title"_s, false);
    bindText(title_, &QLineEdit::setPlaceholderText, u"مثال: إطلاق نظام الاقتراحات والتطوير والتحديث التلقائي للويندوز"_s,
             u"e.g., Multi-Country Regional Support & Automated Desktop Updates"_s);
    summary_ = multiLineField(u"publish_summary"_s, 2);
    itemsRegion_ = withKey(new RebuiltRegion, u"publish_items"_s);
    auto* heading = new ThemedText(u"publish_items_heading"_s, [] { return AppType::cardTitle(); });
    bindText(heading, &ThemedText::setText, u"عناصر التحديث:"_s, u"Release Items:"_s);
    auto* add = withKey(new AppButton(QString(), [this] { addItem(); }, AppButtonVariant::secondary), u"publish_add_item"_s);
    bindText(add, u"ضيف حاجة تانية للتحديث"_s, u"Add Another Release Item"_s);
    add->setIcon(materialIcon(u"add"_s, [] { return AppColors::textOn(); }));
    publishButton_ = withKey(new AppButton(QString(), [this] { launch(submit(), "Publishing release notes"); },
                                           AppButtonVariant::primary),
                             u"publish_submit"_s);
    publishButton_->setExpand(true);
    // The button was made with an empty text; this call gives it its first label.
    setPublishing(false);

    auto* card = new AppSectionCard;
    bindText(card, &AppSectionCard::setTitle, u"نشر إصدار جديد في سجل التحديثات"_s, u"Publish New Release to Changelog"_s);
    bindText(card, &AppSectionCard::setSubtitle,
             u"اكتب الميزات الجديدة والتحسينات والمشاكل اللي اتصلحت، واربطها باقتراحات العملاء."_s,
             u"Document new features, improvements, and resolved issues and link them to customer requests."_s);
    card->setContentPadding(QMargins(AppSpace::s20, AppSpace::s20, AppSpace::s20, AppSpace::s20));
    card->setChild(Column{Row{Flex{2, labelledField(version_, u"رقم الإصدار (مثال: 1.1.12)"_s, u"Version Number (e.g., 1.1.12)"_s)},
                              Flex{1, labelledField(build_, u"رقم البناء (اختياري)"_s, u"Build Number (optional)"_s)}}
                              .spacing(AppSpace::s12),
                          labelledField(title_, u"عنوان الإصدار"_s, u"Release Title"_s),
                          labelledField(summary_, u"ملخص الإصدار"_s, u"Release Summary"_s), heading, itemsRegion_,
                          Align{Qt::AlignLeading, add}, publishButton_}
                       .spacing(AppSpace::s14)
                       .build());
    Column{card}.attachTo(this);
    // The form opens with one line and keeps at least one: removeItem() refuses the last, and
    // submit() adds a fresh one right after clearing the list.
    addItem();
}

PublishChangelogTab::~PublishChangelogTab() = default;

// A full redraw, because the link picker exists only with a non-empty list. Typed text, types and
// links survive it, since they belong to the lines and not to the boxes.
void PublishChangelogTab::setSuggestions(std::optional<QList<FeedbackSuggestion>> suggestions) {
    suggestions_ = std::move(suggestions);
    drawItems();
}

// A snapshot in display order with the texts exactly as typed; trimming or dropping lines is not
// done here.
QList<DraftChangelogItem> PublishChangelogTab::items() const {
    QList<DraftChangelogItem> drafts;
    for (const auto& item : items_)
        drafts.append({.itemType = item->itemType,
                       .title = item->title ? item->title->text() : QString(),
                       .description = item->description ? item->description->toPlainText() : QString(),
                       .linkedSuggestionId = item->linkedSuggestionId});
    return drafts;
}

// All boxes are redrawn, not just the new one: going from one line to two also gives the first
// line its delete button.
void PublishChangelogTab::addItem() {
    items_.append(std::make_shared<ItemEditor>());
    drawItems();
}

void PublishChangelogTab::removeItem(int index) {
    // The index comes from indexOf() at the moment of the press, which gives -1 for a line no
    // longer in the list. With three lines, 0 to 2 pass and 3 is refused.
    if (items_.size() <= 1 || index < 0 || index >= items_.size()) return;
    // The fields leave the box before it is made again, so they go with their line.
    std::shared_ptr<ItemEditor> removed = items_.takeAt(index);
    // drawItems() detaches only the fields of lines still in items_, so those of the removed line
    // are detached here.
    if (removed->title) removed->title->setParent(nullptr);
    if (removed->description) removed->description->setParent(nullptr);
    drawItems();
}

void PublishChangelogTab::drawItems() {
    // The kept fields leave the old boxes first: those are deleted once the region is redrawn.
    for (const auto& item : items_) {
        if (item->title) item->title->setParent(nullptr);
        if (item->description) item->description->setParent(nullptr);
    }
    // The callback reads items_ when it runs, so the boxes follow the current order and count.
    itemsRegion_->setDrawn([this] {
        std::vector<LayoutItem> boxes;
        for (int i = 0; i < items_.size(); ++i) boxes.emplace_back(itemBox(i));
        return Column{std::move(boxes)}.spacing(AppSpace::s12).build();
    });
}

// Makes a new box around the line's existing fields. The handlers hold the line itself and not its
// index, so they still write to the right line after others were removed, and they keep it alive
// as long as they exist.
QWidget* PublishChangelogTab::itemBox(int index) {
    const std::shared_ptr<ItemEditor> item = items_[index];
    auto* box = new FilledBox([] {
        return FilledBox::Look{.fill = color_space::withOpacity(0xFF2563EB, 0.04), .border = AppColors::borderColor(),
                               .radius = AppRadius::rMedium};
    });
    // Numbered by position, not by line: after the first of three lines is deleted, the other two
    // become publish_item_0 and publish_item_1.
    box->setObjectName(u"publish_item_"_s + QString::number(index));
    auto* type = withKey(new QComboBox, u"publish_item_type"_s);
    for (const ChangelogItemTypeChoice& choice : changelogItemTypeChoices()) type->addItem(trText(choice.ar, choice.en), choice.value);
    // findData() gives -1 for an unknown type, which becomes 0, the first choice.
    type->setCurrentIndex(std::max(0, type->findData(item->itemType)));
    // activated comes from the user's choice alone, so restoring the index above does not write
    // back to the line.
    connect(type, &QComboBox::activated, type, [type, item](int i) {
        if (i >= 0) item->itemType = type->itemData(i).toString();
    });
    std::vector<LayoutItem> top{Flex{1, labelledField(type, u"نوع العنصر"_s, u"Item Type"_s)}};
    if (items_.size() > 1) {
        auto* remove = withKey(new AppButton(trText(u"حذف"_s, u"Delete"_s), [this, item] { removeItem(items_.indexOf(item)); },
                                             AppButtonVariant::danger),
                               u"publish_item_delete"_s);
        remove->setIcon(materialIcon(u"delete"_s, [] { return AppPalette::white; }));
        top.emplace_back(Align{Qt::AlignBottom, remove});
    }
    std::vector<LayoutItem> rows{Row{std::move(top)}.spacing(AppSpace::s8),
                                 labelledField(item->title, u"عنوان الميزة أو الإصلاح"_s, u"Feature or Fix Title"_s),
                                 labelledField(item->description, u"تفاصيل إضافية (اختياري)"_s, u"Additional Details (optional)"_s)};
    // A list that has not loaded and a loaded but empty one both leave the picker out.
    if (suggestions_ && !suggestions_->isEmpty()) {
        auto* link = withKey(new QComboBox, u"publish_item_link"_s);
        link->addItem(trText(u"بدون ربط باقتراح"_s, u"No Linked Suggestion"_s), QString());
        for (const FeedbackSuggestion& s : *suggestions_) link->addItem(suggestionWithVotes(s.title, s.votesCount), s.id);
        // Sizes the picker for about 20 characters instead of its longest title, so a long
        // suggestion cannot stretch the form.
        link->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        link->setMinimumContentsLength(20);
        // Row 0 is "no link", so the suggestions start at row 1: a line linked to the second
        // suggestion shows row 2.
        const int current = item->linkedSuggestionId ? link->findData(*item->linkedSuggestionId) : 0;
        link->setCurrentIndex(std::max(0, current));
        connect(link, &QComboBox::activated, link, [link, item](int i) {
            const QString id = link->itemData(i).toString();
            item->linkedSuggestionId = id.isEmpty() ? std::nullopt : std::optional(id);
        });
        rows.emplace_back(labelledField(link, u"اربطه باقتراح اتنفذ (اختياري)"_s, u"Link to Completed Suggestion (optional)"_s));
    }
    Column{std::move(rows)}.spacing(AppSpace::s10).padding(AppSpace::s12).attachTo(box);
    return box;
}

// The one place that changes publishing_, so the flag, the button's enabled state and its label
// stay in step.
void PublishChangelogTab::setPublishing(bool publishing) {
    publishing_ = publishing;
    publishButton_->setEnabled(!publishing);
    publishButton_->setText(publishing ? trText(u"جاري النشر..."_s, u"Publishing..."_s)
                                       : trText(u"نشر التحديث الآن"_s, u"Publish Release Now"_s));
}

QCoro::Task<> PublishChangelogTab::submit() {
    if (publishing_) co_return;
    // Trimmed before the check, so a version or title of spaces alone counts as missing.
    const QString version = version_->text().trimmed();
    const QString title = title_->text().trimmed();
    if (version.isEmpty() || title.isEmpty()) {
        AppSnackbars::warning(this, trText(u"اكتب رقم الإصدار وعنوان التحديث."_s, u"Please enter both version number and release title."_s));
        co_return;
    }
    Json lines = changelogItemsJson(items());
    if (lines.empty()) {
        AppSnackbars::warning(this, trText(u"ضيف حاجة واحدة على الأقل في التحديث."_s, u"Please add at least one item to the release notes."_s));
        co_return;
    }
    // Set only after the checks, so their early returns leave the button enabled, and before the
    // await, so a press during the request finds the flag set.
    setPublishing(true);
    // The tab can be destroyed while the request runs; after the await, this pointer must be
    // tested before any member is touched.
    QPointer self(this);
    try {
        co_await publish_(version, draftBuildNumber(build_->text()), title, summary_->toPlainText().trimmed(), std::move(lines));
    } catch (...) {
        if (!self) co_return;
        setPublishing(false);
        // The exception is turned into text inside the catch block, the only place where
        // std::current_exception() still returns it.
        AppSnackbars::error(this, failureText(u"نشر التحديث ما تمش: "_s, u"Failed to publish release notes: "_s,
                                              errorTextForm(std::current_exception())));
        co_return;
    }
    if (!self) co_return;
    version_->clear();
    build_->clear();
    title_->clear();
    summary_->clear();
    // Once the list is cleared, drawItems() can no longer reach the old lines, so their fields
    // leave the boxes first.
    for (const auto& item : items_) {
        if (item->title) item->title->setParent(nullptr);
        if (item->description) item->description->setParent(nullptr);
    }
    items_.clear();
    addItem();
    setPublishing(false);
    // The callback may be empty, and calling an empty std::function throws.
    if (onPublished_) onPublished_();
    AppSnackbars::success(this, trText(u"التحديث الجديد اتنشر في سجل التحديثات."_s, u"New release published to Release Notes & Changelog."_s));
}

}  // namespace tarvo
