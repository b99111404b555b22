#pragma once

#include "framework/view/text_binding.h"
#include "framework/view/view.h"

#include <chrono>

class QLabel;

namespace tarvo {

class ThemedText;

// A snippet of code or JSON on a dark panel, the same in both themes: the language tag, the title and a
// copy control over the code, which is laid out left to right and scrolls sideways rather than wrap.
// A copy puts the code on the clipboard and shows "Copied" until the copied-mark time after the first
// of several quick presses. The code may follow the language (samples with Arabic comments).
class CodeBlockView : public View {
    Q_OBJECT
public:
    CodeBlockView(TextSource code, TextSource title, QString language, QWidget* parent = nullptr);
    CodeBlockView(TextSource code, const QString& title, QString language, QWidget* parent = nullptr);

    QString code() const;
    QString title() const { return title_(); }
    bool isCopied() const { return copied_; }

    // Two seconds unless a test shortens it.
    static std::chrono::milliseconds copiedMarkTime();
    static void setCopiedMarkTime(std::chrono::milliseconds time);

private:
    void handleCopy();
    void showCopied(bool copied);

    TextSource title_;
    QLabel* code_;
    QWidget* copy_;
    bool copied_ = false;
};

}  // namespace tarvo
