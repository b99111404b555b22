#pragma once

#include "features/feedback/data/models/feedback_attachment.h"
#include "features/feedback/data/models/feedback_category.h"
#include "core/widgets/fields/form_field.h"
#include "features/feedback/data/models/feedback_enums.h"
#include "framework/async/debouncer.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

class QComboBox;
class QLabel;
class QLineEdit;

namespace tarvo {

class AppButton;
class AppPageBody;
class ChunkedTextEdit;
class Consumer;
class RebuiltRegion;
struct FeedbackSuggestion;
struct ShippingCompany;
struct UserProfile;

// "/feedback/new": a new suggestion for the shared board. The title looks up similar suggestions 400 ms
// after its last change (a cursor move counts) from 3 characters on, one look-up per trimmed title; the
// form is checked only on preview and publish; up to five images; a preview as the board will show it.
// Everything lives as long as the screen: leaving discards it.
class CreateSuggestionScreen : public ConsumerView {
    Q_OBJECT
public:
    // Without a wait the title waits 400 ms by a timer; a test passes its own.
    explicit CreateSuggestionScreen(std::unique_ptr<DebounceWait> titleWait = nullptr, QWidget* parent = nullptr);
    ~CreateSuggestionScreen() override;

    QLineEdit* titleField() const { return title_; }
    ChunkedTextEdit* descriptionField() const { return description_; }
    const QString& debouncedTitle() const { return debouncedTitle_; }
    const QList<PendingFeedbackAttachment>& attachments() const { return attachments_; }
    SuggestionType selectedType() const { return type_; }
    QString selectedModule() const { return shownModule(); }
    bool isPreviewing() const { return preview_; }
    bool isPublishing() const { return busy_; }

    // Runs the attachment picking, as "Attach Image" does.
    QCoro::Task<> pickImageAttachment();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void onTitleChanged();
    void showSimilar(const QString& title);
    void drawTypeChips();
    void drawModules();
    void drawAttachments();
    void drawPublishButtons();
    bool validateForm() const;
    // The module the drop-down shows: the stored one, or the list's first when the list lacks it.
    QString shownModule() const;
    void openPreview();
    void closePreview();
    QWidget* buildPreviewCard();
    QCoro::Task<> submit(bool fromForm);

    SuggestionType type_ = SuggestionType::featureRequest;
    QString module_ = u"shipments"_s;
    bool preview_ = false;
    bool busy_ = false;
    QString debouncedTitle_;
    QList<PendingFeedbackAttachment> attachments_;
    std::optional<QList<FeedbackCategory>> modules_;
    QString profileName_;
    QString companyName_;

    QWidget* formCard_;
    AppButton* headerAction_;
    AppPageBody* body_;
    RebuiltRegion* typeChips_;
    QComboBox* moduleBox_;
    QLineEdit* title_;
    FormField titleCheck_;
    RebuiltRegion* similar_;
    ChunkedTextEdit* description_;
    FormField descriptionCheck_;
    RebuiltRegion* attachmentChips_;
    AppButton* publish_;
    RebuiltRegion* previewCard_;
    QPointer<AppButton> confirm_;
    Debouncer titleDebounce_;
    std::unique_ptr<Consumer> similarWatch_;  // the look-up of the debounced title; a new title replaces it
};

}  // namespace tarvo
