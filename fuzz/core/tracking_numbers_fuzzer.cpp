// Pasted tracking numbers for a batch receipt: any text reads, and the numbers have the form the
// warehouse sends, once each whatever their case.
#include "core/models/tracking_number_list.h"
#include "fuzz_check.h"

#include <QtCore/QSet>

using namespace tarvo;

namespace {

void readPaste(const QString& text) {
    const QStringList numbers = parseTrackingNumbers(text);
    QSet<QString> folded;
    qsizetype characters = 0;
    for (const QString& number : numbers) {
        fuzz::require(!number.isEmpty(), "no number is empty");
        for (QChar c : number)
            fuzz::require(!c.isSpace() && c != u',' && c != u';' && c != u'\u060C', "no number holds a separator");
        fuzz::require(text.contains(number), "each number is a part of the text as written");
        fuzz::require(!folded.contains(number.toUpper()), "each number comes once whatever its case");
        folded.insert(number.toUpper());
        characters += number.size();
    }
    fuzz::require(characters <= text.size(), "the numbers are no longer than the text");
    fuzz::require(parseTrackingNumbers(numbers.join(u'\n')) == numbers, "the numbers read back as they are");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto* bytes = reinterpret_cast<const char*>(data);
    readPaste(QString::fromUtf8(bytes, qsizetype(size)));
    // The same bytes as UTF-16, so lone surrogates come along too.
    readPaste(QString(reinterpret_cast<const QChar*>(bytes), qsizetype(size / 2)));
    return 0;
}
