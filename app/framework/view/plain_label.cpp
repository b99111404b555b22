#include "framework/view/plain_label.h"

#include <QtWidgets/QLabel>

namespace tarvo {

QLabel* plainLabel(const QString& text, const QString& key, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(key);
    label->setText(text);
    return label;
}

}  // namespace tarvo
