/*
 * Holds the data, loading, error and empty pages in one layout and shows one at a time. The
 * constructor hides and adds them, binds their texts to the language and starts with loading.
 * After that the four show methods go through showPage(), which records the state and swaps the
 * pages. showError() first stores the exception, so the message can be composed again when the
 * language changes.
 */
#include "core/widgets/placeholders/async_value_view.h"

#include "core/utils/friendly_error_message.h"
#include "core/widgets/placeholders/app_empty_view.h"
#include "core/widgets/placeholders/app_error_view.h"
#include "core/widgets/placeholders/app_loading_view.h"

#include <QtWidgets/QBoxLayout>

namespace tarvo {

AsyncValueFrame::AsyncValueFrame(QWidget* dataView, AsyncEmptyState empty, TextSource loading, TextSource errorPrefix,
                                 ErrorText errorText, std::function<void()> retry, AsyncErrorPage errorPage,
                                 QWidget* parent, TextSource errorTitle, TextSource loadingDetail,
                                 QWidget* loadingPage)
    : View(parent),
      pages_(new QVBoxLayout(this)),
      data_(dataView),
      loading_(withKey(new AppLoadingView, u"async_loading"_s)),
      loadingPage_(loadingPage ? loadingPage : loading_),
      errorPage_(std::move(errorPage)),
      empty_(withKey(new AppEmptyView(QString(), empty.icon), u"async_empty"_s)),
      errorPrefix_(std::move(errorPrefix)),
      errorText_(errorText ? std::move(errorText)
                           : ErrorText([](const std::exception_ptr& error) { return friendlyErrorMessage(error); })) {
    // Only this built-in page takes retry and errorTitle; they are not applied to a page the
    // caller supplies.
    if (!errorPage_.view) {
        error_ = withKey(new AppErrorView(QString(), std::move(retry)), u"async_error"_s);
        errorPage_ = {error_, [this](const QString& message) { error_->setMessage(message); }};
        if (errorTitle) bindText(error_, &AppErrorView::setTitle, std::move(errorTitle));
    }
    pages_->setContentsMargins(0, 0, 0, 0);
    pages_->setSpacing(0);
    QList<QWidget*> pages{data_, loading_, errorPage_.view, empty_};
    // The default loading page is already in the list, so only a custom one is added; the same
    // widget must not enter the layout twice.
    if (loadingPage_ != loading_) pages << loadingPage_;
    for (QWidget* page : pages) {
        // Hidden before it joins the layout, so that pages not chosen stay hidden when the frame
        // appears.
        page->hide();
        pages_->addWidget(page);
    }
    // The message follows the language, whichever page shows it.
    detail::bindWidgetText(
        errorPage_.view, BoundTextRole::other, [this] { return errorMessage(); },
        [this](const QString& message) { errorPage_.setMessage(message); }, "async_error_message");
    if (loading) bindText(loading_, &AppLoadingView::setMessage, std::move(loading));
    if (loadingDetail) bindText(loading_, &AppLoadingView::setDetail, std::move(loadingDetail));
    if (empty.title) bindText(empty_, &AppEmptyView::setTitle, std::move(empty.title));
    if (empty.message) bindText(empty_, &AppEmptyView::setMessage, std::move(empty.message));
    if (empty.iconColor) empty_->setIconColor(*empty.iconColor);
    if (empty.actionLabel && empty.action) {
        // Reads the label before the next line moves it away. The callback is set first because
        // setActionLabel() shows the button only when there is one.
        empty_->setAction(empty.actionLabel(), std::move(empty.action));
        bindText(empty_, &AppEmptyView::setActionLabel, std::move(empty.actionLabel));
    }
    showLoading();
}

void AsyncValueFrame::showLoading() { showPage(loadingPage_, Showing::loading); }

void AsyncValueFrame::showError(std::exception_ptr error) {
    // Stored first because errorMessage() reads it. The page is then updated directly, since a new
    // error is not a change of language.
    shownError_ = std::move(error);
    errorPage_.setMessage(errorMessage());
    showPage(errorPage_.view, Showing::error);
}

QString AsyncValueFrame::errorMessage() const {
    // The message can be asked for before an error has been shown, and is then empty. Otherwise a
    // prefix "Orders: " and a text "offline" give "Orders: offline".
    if (!shownError_) return {};
    return (errorPrefix_ ? errorPrefix_() : QString()) + errorText_(shownError_);
}

void AsyncValueFrame::showEmpty() { showPage(empty_, Showing::empty); }

void AsyncValueFrame::showData() { showPage(data_, Showing::data); }

void AsyncValueFrame::showPage(QWidget* page, Showing showing) {
    showing_ = showing;
    // Only the page shown takes room, so the frame is as tall as it: a stack of pages would take the
    // tallest of them, and a short list would stand in the room of the error view's artwork.
    for (int i = 0; i < pages_->count(); ++i)
        if (QWidget* each = pages_->itemAt(i)->widget(); each != page) each->hide();
    // Shown after the others are hidden, so two pages do not take room at once. The loop skips
    // this page, so showing the current one again does not make it flicker.
    page->show();
}

}  // namespace tarvo
