#include "resources/Fonts.h"

#include <QApplication>
#include <QLabel>

// Start-up stand-in until the main window exists: the program opens and says what it is.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tafelkompass"));
    Fonts::registerEmbedded();
    QLabel window(QStringLiteral("Tafelkompass\n\nDer Hauptbildschirm ist noch im Aufbau."));
    window.setObjectName(QStringLiteral("mainwin"));
    window.setAlignment(Qt::AlignCenter);
    window.setWindowTitle(QStringLiteral("Tafelkompass"));
    window.resize(640, 400);
    window.show();
    return app.exec();
}
