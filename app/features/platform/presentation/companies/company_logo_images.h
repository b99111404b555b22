#pragma once

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtGui/QImage>
#include <qcoro/qcorotask.h>
#include <functional>

namespace tarvo {

class ImageFetcher;

// The company logos of the platform pages, fetched once per address for the whole run: tiles that scroll
// back into view, or show an address another tile already asked for, wait for or reuse that one fetch.
// Kept at the tile's size, so a thousand logos cost a thousand small images. UI thread only.
class CompanyLogoImages : public QObject {
    Q_OBJECT
public:
    explicit CompanyLogoImages(ImageFetcher* fetcher = nullptr, QObject* parent = nullptr);

    static CompanyLogoImages& shared();
    // Tests and benchmarks measure with a fetcher of their own; none restores the process's.
    static void setSharedForTests(CompanyLogoImages* images);

    enum class State { absent, loading, loaded, failed };
    State state(const QString& address) const;
    // The image once loaded (null while loading or after a failure).
    QImage image(const QString& address) const;
    // Starts the one fetch of the address unless it already ran or runs.
    void request(const QString& address);
    // Fetches started so far.
    int fetchesStarted() const { return fetches_; }

signals:
    void finished(const QString& address);

private:
    QCoro::Task<> load(QString address);

    ImageFetcher* fetcher_;
    QHash<QString, State> states_;
    QHash<QString, QImage> images_;
    int fetches_ = 0;
};

}  // namespace tarvo
