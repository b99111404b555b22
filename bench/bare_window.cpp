// A bare Qt window: created hidden, drawn once offscreen, shown maximised, then closed; "shown" on
// standard output marks the moment it was shown, as the host's check-out hook does.
#include <QtCore/QTimer>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>
#include <iostream>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("bare");
    (new QVBoxLayout(&window))->addWidget(new QLabel("bare window"));
    QTimer::singleShot(0, &window, [&window] {
        (void)window.grab();
        window.showMaximized();
        QTimer::singleShot(0, &window, [&window] {
            std::cout << "shown" << std::endl;
            window.close();
        });
    });
    return application.exec();
}
