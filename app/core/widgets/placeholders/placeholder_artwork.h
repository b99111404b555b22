#pragma once

#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>
#include <functional>

namespace tarvo {

// The picture at the top of a placeholder view: an illustration fitted into a square box, or, without
// one, a rounded tile showing a tinted icon. Tile colours are asked of the theme when painting.
class PlaceholderArtwork : public QWidget {
    Q_OBJECT
public:
    struct TileColors {
        quint32 fill = 0;
        quint32 icon = 0;
    };

    explicit PlaceholderArtwork(QWidget* parent = nullptr);

    // `path` names an asset of the application ("assets/illustrations/…") or any image file.
    void showIllustration(const QString& path, int side);
    void showTile(int side, qreal radius, const QIcon& icon, int iconSize, std::function<TileColors()> colors);
    void setSide(int side);

    bool showsIllustration() const { return !image_.isNull(); }
    int side() const { return width(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
    QIcon icon_;
    int iconSize_ = 0;
    qreal radius_ = 0;
    std::function<TileColors()> colors_;
};

// Where an asset path of the application is found among the compiled-in resources.
QString assetResourcePath(const QString& path);

}  // namespace tarvo
