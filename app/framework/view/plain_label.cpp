/*
 * Makes a QLabel that shows markup characters as written, then hands it, text already set, to the
 * content direction code.
 */
#include "framework/view/plain_label.h"

#include "framework/view/content_direction.h"

#include <QtWidgets/QLabel>

namespace tarvo {

QLabel* plainLabel(const QString& text, const QString& key, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(key);
    label->setText(text);
    followContentDirection(label);
    return label;
}

}  // namespace tarvo
