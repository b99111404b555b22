#pragma once

#include "framework/view/view.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtGui/QImage>
#include <functional>
#include <optional>

class QBoxLayout;

namespace tarvo {

class AppButton;
class AppIconButton;
class ThemedText;

// The company form's logo: a 60 x 60 thumbnail of the picked file, else of the logo address, else an
// add-photo mark; its title and hint; "Upload" and "Clear Logo". One row from 400 wide, else the buttons
// go under the thumbnail and texts, at the end.
class LogoUploadBox : public View {
    Q_OBJECT
public:
    static constexpr int thumbnailSide = 60;

    LogoUploadBox(std::function<void()> onPick, std::function<void()> onClear, QWidget* parent = nullptr);

    // What the form holds now: the logo address field's trimmed text and the picked file, if any.
    void setLogo(const QString& address, const std::optional<QByteArray>& bytes, const std::optional<QString>& fileName);

    enum class Thumbnail { picked, address, addPhoto };
    Thumbnail thumbnail() const;
    QString title() const;
    AppIconButton* clearButton() const { return clear_; }
    bool isOneRow() const { return oneRow_; }

protected:
    void retranslateUi() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class Thumb;
    void arrange(bool oneRow);

    QString address_;  // resolved
    std::optional<QByteArray> bytes_;
    std::optional<QString> fileName_;
    QImage picked_;
    Thumb* thumb_;
    ThemedText* title_;
    ThemedText* hint_;
    AppButton* upload_;
    AppIconButton* clear_;
    QBoxLayout* layout_ = nullptr;
    bool oneRow_ = true;
};

}  // namespace tarvo
