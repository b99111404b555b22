#pragma once

#include "core/widgets/print/pdf_document_preview.h"
#include "support/wait_until.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QTimer>
#include <qcoro/qcorosignal.h>

#include <algorithm>
#include <memory>

namespace tarvo {

// A PDF producer whose runs each wait until the test finishes them, in any order. Runs still waiting
// when it goes end then, so no generation outlives the test.
class HeldPdfProducer {
public:
    HeldPdfProducer() = default;
    HeldPdfProducer(const HeldPdfProducer&) = delete;
    HeldPdfProducer& operator=(const HeldPdfProducer&) = delete;
    ~HeldPdfProducer() {
        for (const auto& run : runs_)
            if (!run->passed && !run->release.isActive()) run->release.start(0);
        waitUntil([this] { return std::all_of(runs_.begin(), runs_.end(), [](const auto& run) { return run->passed; }); });
    }

    PdfDocumentPreview::PdfProducer producer() {
        return [this]() -> QCoro::Task<QByteArray> {
            auto run = std::make_shared<Run>();
            run->release.setSingleShot(true);
            runs_.append(run);
            co_await qCoro(&run->release, &QTimer::timeout);
            run->passed = true;
            const QByteArray answer = run->answer;
            co_return answer;
        };
    }
    qsizetype started() const { return runs_.size(); }
    // Ends run `index` (counted from 0) with `answer` on the next turn of the event loop.
    void finish(qsizetype index, const QByteArray& answer) {
        runs_[index]->answer = answer;
        runs_[index]->release.start(0);
    }
    bool finished(qsizetype index) const { return runs_[index]->passed; }

private:
    struct Run {
        QTimer release;
        QByteArray answer;
        bool passed = false;
    };
    QList<std::shared_ptr<Run>> runs_;
};

}  // namespace tarvo
