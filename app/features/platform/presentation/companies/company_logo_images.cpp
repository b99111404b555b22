/*
 * Keeps a fetch state for each logo address and a shrunk image for each one that loaded. A request
 * moves an address from absent to loading and launches the coroutine, which records loaded or
 * failed and then emits finished. Widgets answer that signal by reading the state and image back
 * from here.
 */
#include "features/platform/presentation/companies/company_logo_images.h"

#include "core/widgets/brand/image_fetcher.h"
#include "framework/async/launch.h"

#include <QtCore/QPointer>
#include <QtCore/QUrl>

namespace tarvo {

namespace {

constexpr int keptLogoSide = 160;  // room for the tile on a screen scaled up to 250 %

CompanyLogoImages* sharedForTests = nullptr;

}  // namespace

CompanyLogoImages::CompanyLogoImages(ImageFetcher* fetcher, QObject* parent)
    : QObject(parent), fetcher_(fetcher ? fetcher : &defaultImageFetcher()) {}

CompanyLogoImages& CompanyLogoImages::shared() {
    static CompanyLogoImages images;
    return sharedForTests ? *sharedForTests : images;
}

void CompanyLogoImages::setSharedForTests(CompanyLogoImages* images) { sharedForTests = images; }

CompanyLogoImages::State CompanyLogoImages::state(const QString& address) const {
    return states_.value(address, State::absent);
}

QImage CompanyLogoImages::image(const QString& address) const { return images_.value(address); }

void CompanyLogoImages::request(const QString& address) {
    // A failed address is no longer absent, so it is not fetched again.
    if (state(address) != State::absent) return;
    // Marked before the launch: a load that finished at once would otherwise have its result
    // overwritten with loading.
    states_.insert(address, State::loading);
    ++fetches_;
    launch(load(address), "Loading a company logo");
}

QCoro::Task<> CompanyLogoImages::load(QString address) {
    QPointer self(this);
    ImageFetcher* fetcher = fetcher_;
    QImage image = co_await fetcher->fetch(QUrl(address), ImageKind::logo);
    // This object may be destroyed during the fetch, so no member is touched before this check.
    if (!self) co_return;
    // Only shrinks: 800 x 400 becomes 160 x 80, while 100 x 50 stays as it is.
    if (image.width() > keptLogoSide || image.height() > keptLogoSide)
        image = image.scaled(keptLogoSide, keptLogoSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    states_.insert(address, image.isNull() ? State::failed : State::loaded);
    if (!image.isNull()) images_.insert(address, image);
    emit finished(address);
}

}  // namespace tarvo
