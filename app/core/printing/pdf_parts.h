#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <functional>
#include <utility>
#include <vector>

namespace tarvo {

namespace pdf {
class PdfDocument;
}

// Makes the document of items [first, first + count): called on several threads at once, so it may
// share only what it reads.
using PdfPartBuilder = std::function<pdf::PdfDocument(qsizetype first, qsizetype count)>;

struct PdfPartsPlan {
    qsizetype granule = 1;        // a part holds a whole number of these (a sheet's worth of labels)
    qsizetype leastPerPart = 50;  // fewer items than this are not worth a part of their own
    int parts = 0;                // at most this many parts; 0: one per core
};

// The runs of items the parts take, in order, covering [0, itemCount): as many as `plan` allows, each
// a whole number of granules but the last, sizes differing by at most one granule.
std::vector<std::pair<qsizetype, qsizetype>> pdfPartRanges(qsizetype itemCount, const PdfPartsPlan& plan);

// A document of items that each begin their own pages, laid out and saved in parts on several cores
// and joined in order. One part is saved as it always was; the parts' start and end are traced. A part
// that fails fails the whole document with its own error; a failed join is a StateError.
QByteArray savedInParts(qsizetype itemCount, const PdfPartBuilder& build, const PdfPartsPlan& plan = {},
                        const QString& title = {});

// PDFs joined into one, their pages in order, with the first one's document information.
QByteArray joinedPdfs(const std::vector<QByteArray>& parts);

}  // namespace tarvo
