#pragma once

#include "core/widgets/page_frame/filled_box.h"

namespace tarvo {

class ThemedText;

// A tinted line of a dialog: the label at the start and the value in bold at the end, cut with an
// ellipsis. The caller binds the label; the value is data.
class DialogInfoRow : public FilledBox {
    Q_OBJECT
public:
    explicit DialogInfoRow(const QString& key, QWidget* parent = nullptr);

    ThemedText* label() const { return label_; }
    void setValue(const QString& value);
    QString value() const;

private:
    ThemedText* label_;
    ThemedText* value_;
};

}  // namespace tarvo
