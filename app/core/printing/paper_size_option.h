#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// One paper format labels can be printed on, with its bilingual name, dimensions and printing hint.
struct PaperSizeOption {
    QString value;
    QString labelAr;
    QString labelEn;
    QString sizeAr;
    QString sizeEn;
    bool thermal = false;
    std::optional<QString> hintAr;
    std::optional<QString> hintEn;

    // The catalogue in the order the print options list shows it.
    static const QList<PaperSizeOption>& all();
};

// The catalogue entry of exactly that value; the A4 entry for anything else.
const PaperSizeOption& paperSizeOptionFor(const QString& value);

// How a multi-up format divides one A4 sheet.
struct AwbSheetLayout {
    int columns = 1;
    int rows = 1;
    std::optional<QString> cellPaperSize;

    int perSheet() const { return columns * rows; }
};

std::optional<AwbSheetLayout> awbSheetLayoutFor(const QString& paperSize);

// The pages that so many labels fill on that format.
int awbPageCount(const QString& paperSize, int labels);

}  // namespace tarvo
