// Draws the placeholder illustrations that ship under app/assets/illustrations. Run once after a
// change to the artwork:
//   g++ -std=c++20 -fPIC draw_illustrations.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_illustrations
//   QT_QPA_PLATFORM=offscreen /tmp/draw_illustrations ../app/assets/illustrations
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <cstdio>

namespace {

constexpr int side = 352;  // twice the largest size the views show

void backdrop(QPainter& p, QColor tint) {
    p.setPen(Qt::NoPen);
    tint.setAlphaF(0.14);
    p.setBrush(tint);
    p.drawEllipse(QRectF(28, 36, 296, 280));
    tint.setAlphaF(0.22);
    p.setBrush(tint);
    p.drawEllipse(QRectF(58, 286, 236, 22));
}

void card(QPainter& p, QRectF box) {
    QPainterPath shape;
    shape.addRoundedRect(box, 18, 18);
    p.fillPath(shape.translated(0, 6), QColor(15, 23, 42, 30));
    p.fillPath(shape, QColor(0xFF, 0xFF, 0xFF));
    p.setPen(QPen(QColor(0xCB, 0xD5, 0xE1), 3));
    p.drawPath(shape);
}

void lines(QPainter& p, QRectF box, int count) {
    p.setPen(QPen(QColor(0xE2, 0xE8, 0xF0), 10, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < count; ++i) {
        const qreal y = box.top() + 24 + i * 24;
        p.drawLine(QPointF(box.left() + 24, y), QPointF(box.right() - 24 - (i % 2) * 40, y));
    }
}

void badge(QPainter& p, QPointF centre, QColor colour) {
    p.setPen(QPen(Qt::white, 6));
    p.setBrush(colour);
    p.drawEllipse(centre, 40, 40);
    p.setPen(QPen(Qt::white, 9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre + QPointF(0, -20), centre + QPointF(0, 6));
    p.drawPoint(centre + QPointF(0, 21));
}

QImage dataLoadingError() {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    backdrop(p, QColor(0x25, 0x63, 0xEB));
    const QRectF sheet(86, 92, 180, 196);
    card(p, sheet);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x25, 0x63, 0xEB, 40));
    p.drawRoundedRect(QRectF(sheet.left() + 18, sheet.top() + 18, sheet.width() - 36, 52), 10, 10);
    lines(p, QRectF(sheet.left(), sheet.top() + 70, sheet.width(), 120), 4);
    // A cut cable: the load that did not arrive.
    p.setPen(QPen(QColor(0x94, 0xA3, 0xB8), 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(40, 250), QPointF(78, 250));
    p.drawLine(QPointF(94, 238), QPointF(94, 262));
    badge(p, QPointF(262, 104), QColor(0xEF, 0x44, 0x44));
    return image;
}

QImage pageNotFound() {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    backdrop(p, QColor(0x06, 0xB6, 0xD4));
    const QRectF window(60, 86, 232, 176);
    card(p, window);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF1, 0xF5, 0xF9));
    p.drawRoundedRect(QRectF(window.left() + 3, window.top() + 3, window.width() - 6, 32), 16, 16);
    const QColor dots[] = {QColor(0xEF, 0x44, 0x44), QColor(0xF5, 0x9E, 0x0B), QColor(0x10, 0xB9, 0x81)};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(dots[i]);
        p.drawEllipse(QPointF(window.left() + 24 + i * 18, window.top() + 19), 6, 6);
    }
    QFont font;
    font.setPixelSize(64);
    font.setWeight(QFont::Black);
    p.setFont(font);
    p.setPen(QColor(0x25, 0x63, 0xEB));
    p.drawText(QRectF(window.left(), window.top() + 40, window.width(), 110), Qt::AlignCenter, QStringLiteral("404"));
    // A magnifier searching for the page.
    const QPointF lens(262, 246);
    p.setPen(QPen(QColor(0x47, 0x55, 0x69), 12, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(lens + QPointF(28, 28), lens + QPointF(56, 56));
    p.setPen(QPen(QColor(0x47, 0x55, 0x69), 10));
    p.setBrush(QColor(0xFF, 0xFF, 0xFF, 200));
    p.drawEllipse(lens, 36, 36);
    return image;
}

bool save(const QImage& image, const QString& folder, const char* name) {
    const QString path = folder + QChar('/') + QString::fromLatin1(name);
    if (image.save(path, "WEBP", 82)) return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_illustrations <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const bool ok = save(dataLoadingError(), folder, "30_Data_Loading_Error.webp") &&
                    save(pageNotFound(), folder, "33_Page_Not_Found_404.webp");
    return ok ? 0 : 1;
}
