/*
 * Looks a paper code up in one table, built on first use and shared by later calls; the optional
 * overload substitutes the A4 code and takes the same path.
 */
#include "core/printing/awb_paper_format.h"

#include <QtCore/QHash>

namespace tarvo {

namespace {

constexpr QSizeF awbA4{595.28, 841.89};
// At 72 points to the inch, 4 x 72 = 288 and 6 x 72 = 432; the 10x15 code shares this page.
constexpr QSizeF awbLabel4x6{288, 432};

const QHash<QString, pdf::PageFormat>& awbPapers() {
    static const QHash<QString, pdf::PageFormat> papers{
        {u"A4"_s, {awbA4, 18}},
        {u"A5"_s, {{419.53, 595.28}, 18}},
        {u"Label_10x15"_s, {awbLabel4x6, 10}},
        {u"Thermal_4x6"_s, {awbLabel4x6, 10}},
        {u"Thermal_80mm"_s, {{226.8, 518.4}, 10}},
        {u"Label_100x100"_s, {{283.68, 283.68}, 10}},
        {u"Thermal_2x1"_s, {{144, 72}, 4}},
        {u"A4_3up"_s, {awbA4, 10}},
        {u"A4_4up"_s, {awbA4, 10}},
        {u"A4_6up"_s, {awbA4, 10}},
    };
    return papers;
}

}  // namespace

pdf::PageFormat awbPageFormat(const QString& paperSize) {
    // Codes match exactly: "a5" in lower case misses the table and gets the A4 entry.
    return awbPapers().value(paperSize, awbPapers().value(u"A4"_s));
}

pdf::PageFormat awbPageFormat(const std::optional<QString>& paperSize) {
    return awbPageFormat(paperSize.value_or(u"A4"_s));
}

}  // namespace tarvo
