#include "core/widgets/fields/character_filter.h"

#include "core/utils/localized_digits.h"

#include <QtGui/QValidator>
#include <QtWidgets/QLineEdit>

namespace tarvo {

namespace {

// A validator that mends instead of refusing: the line edit takes the input as it leaves validate().
class CharacterFilter : public QValidator {
public:
    CharacterFilter(QString allowed, bool asciiDigits, QObject* parent)
        : QValidator(parent), allowed_(std::move(allowed)), asciiDigits_(asciiDigits) {}

    State validate(QString& input, int& position) const override {
        // Each localized digit is one UTF-16 unit, as its ASCII digit is: the cursor keeps its place.
        if (asciiDigits_) input = normalizeLocalizedDigits(input);
        QString kept;
        kept.reserve(input.size());
        int keptBeforeCursor = 0;
        for (qsizetype at = 0; at < input.size(); ++at) {
            if (!allowed_.contains(input[at])) continue;
            kept.append(input[at]);
            if (at < position) ++keptBeforeCursor;
        }
        input = kept;
        position = keptBeforeCursor;
        return Acceptable;
    }

private:
    QString allowed_;
    bool asciiDigits_;
};

}  // namespace

void keepOnlyCharacters(QLineEdit* field, const QString& allowed, bool asciiDigits) {
    field->setValidator(new CharacterFilter(allowed, asciiDigits, field));
}

}  // namespace tarvo
