#pragma once

class QLabel;
class QString;
class QWidget;

namespace tarvo {

// A label that never interprets its text as rich text, for anything that comes from the server or the
// user, and takes its text's direction from the text (see content_direction.h). `key` becomes its
// object name.
QLabel* plainLabel(const QString& text, const QString& key, QWidget* parent = nullptr);

}  // namespace tarvo
