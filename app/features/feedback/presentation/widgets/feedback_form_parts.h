#pragma once

#include "features/feedback/data/models/feedback_category.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <functional>
#include <optional>

#include "core/theme/text_style.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace tarvo {

// The parts both feedback forms share.

// The longest title and description a form takes.
inline constexpr int feedbackTitleLimit = 200;
inline constexpr int feedbackDescriptionLimit = 5000;

class ThemedText;
// A plain text block of data in that style, at most `lines` lines.
ThemedText* feedbackTextBlock(const QString& key, const QString& value, std::function<TextStyle()> style, int lines = 2);
// A form's caption, in the label style, following the language.
ThemedText* feedbackCaption(const QString& key, const QString& ar, const QString& en);
// The style made bold.
std::function<TextStyle()> boldStyle(std::function<TextStyle()> base);

// The modules a form offers: the loaded list, else (loading, failed or empty) the built-in one.
QList<FeedbackCategory> offeredModules(const std::optional<QList<FeedbackCategory>>& loaded);
// Fills the module drop-down in list order, each entry a module's name in the language in force and its
// slug as data; it shows the selected slug when the list holds it, else the first module. Fills nothing
// into the selection: only a choice of the user changes it.
void fillModuleBox(QComboBox* box, const QList<FeedbackCategory>& modules, const QString& selectedSlug);

// "12/200" under a field, following what it holds. A line field stops at the limit; a multi-line one is
// cut back to it as it changes.
QLabel* characterCounter(QLineEdit* field, int limit);
QLabel* characterCounter(QPlainTextEdit* field, int limit);

// A file's chip with its icon, its text and a button that removes it.
QWidget* removableChip(const QString& key, const QString& icon, const QString& text, std::function<void()> onRemove);

}  // namespace tarvo
