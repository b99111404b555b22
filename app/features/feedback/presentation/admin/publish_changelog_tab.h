#pragma once

#include "core/utils/json.h"
#include "features/feedback/data/models/feedback_suggestion.h"
#include "features/feedback/presentation/admin/changelog_draft.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace tarvo {

class AppButton;
class RebuiltRegion;

// The release publishing form: version, build, title, summary and the release lines, each with its
// type, title, details and an optional linked suggestion of the loaded list. A release needs a version,
// a title and one line with a title; a build that is not a whole number is left out. After a
// publication it starts over with one "new_feature" line; after a failure it keeps everything typed.
class PublishChangelogTab : public QWidget {
    Q_OBJECT
public:
    using Publish = std::function<QCoro::Task<QString>(QString version, std::optional<int> build, QString title,
                                                       QString summary, Json items)>;
    PublishChangelogTab(Publish publish, std::function<void()> onPublished, QWidget* parent = nullptr);
    ~PublishChangelogTab() override;

    // The suggestions a line can link to; none while the list has not loaded.
    void setSuggestions(std::optional<QList<FeedbackSuggestion>> suggestions);

    QList<DraftChangelogItem> items() const;
    bool isPublishing() const { return publishing_; }
    QCoro::Task<> submit();

private:
    struct ItemEditor;
    void addItem();
    void removeItem(int index);
    void drawItems();
    QWidget* itemBox(int index);
    void setPublishing(bool publishing);

    Publish publish_;
    std::function<void()> onPublished_;
    std::optional<QList<FeedbackSuggestion>> suggestions_;
    QList<std::shared_ptr<ItemEditor>> items_;
    bool publishing_ = false;
    QLineEdit* version_;
    QLineEdit* build_;
    QLineEdit* title_;
    QPlainTextEdit* summary_;
    RebuiltRegion* itemsRegion_;
    AppButton* publishButton_;
};

}  // namespace tarvo
