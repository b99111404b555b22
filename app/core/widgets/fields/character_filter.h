#pragma once

class QLineEdit;
class QString;

namespace tarvo {

// Lets into the field only the characters of `allowed` (the characters themselves, no ranges): anything
// else typed or pasted is dropped and the rest of the input kept, so "12a3" pasted gives "123". With
// `asciiDigits`, Arabic-Indic and Persian digits are turned into ASCII digits first, so they are kept.
void keepOnlyCharacters(QLineEdit* field, const QString& allowed, bool asciiDigits = false);

}  // namespace tarvo
