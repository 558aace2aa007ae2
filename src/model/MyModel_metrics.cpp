#include "model/MyModel.h"

#include <QGuiApplication>
#include <QPaintDevice>
#include <QScreen>

namespace {

// The logical resolution of the program's screen, measured once for the whole process.
int dpiCache = -1;

// The main window a store's child hangs under, measured as the paint device every widget is (the
// stores know no widgets): null when the parent is no widget.
const QPaintDevice* mainWindowOf(QObject* child)
{
    QObject* parent = child ? child->parent() : nullptr;
    return parent && parent->isWidgetType() ? dynamic_cast<const QPaintDevice*>(parent) : nullptr;
}

// Used while there is no window that reports a resolution; not cached, so that the window
// decides as soon as it can be measured.
int fallbackDpi()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int dpi = screen ? qRound(screen->logicalDotsPerInchX()) : 0;
    return dpi > 0 ? dpi : 96;
}

int measureDpi(QObject* child)
{
    const QPaintDevice* window = mainWindowOf(child);
    const int dpi = window ? window->logicalDpiX() : 0;
    if (dpi <= 0)
        return fallbackDpi();
    dpiCache = dpi;
    return dpi;
}

} // namespace

void MyModel::setCachedDpi(int dpi)
{
    dpiCache = dpi;
}

int MyModel::cachedDpi()
{
    return dpiCache;
}

int MyModel::getDpi(QObject* child)
{
    return dpiCache > 0 ? dpiCache : measureDpi(child);
}

int MyModel::mmToPxAt(double mm, int dpi)
{
    return qRound(mm * dpi / 25.4);
}

int MyModel::mmToPx(double mm, QObject* child)
{
    return mmToPxAt(mm, getDpi(child));
}

double MyModel::pxToMm(int px, QObject* child)
{
    return px * 25.4 / getDpi(child);
}

int MyModel::getPxPerCm(QObject* child)
{
    return qRound(getDpi(child) / 2.54);
}

QSize MyModel::mainWindowSize(QObject* child)
{
    const QPaintDevice* window = mainWindowOf(child);
    return window ? QSize(window->width(), window->height()) : QSize(0, 0);
}

QSizeF MyModel::mainWindowSizeMM(QObject* child)
{
    const QPaintDevice* window = mainWindowOf(child);
    return window ? QSizeF(window->widthMM(), window->heightMM()) : QSizeF(0, 0);
}

int MyModel::getWidgetHeight(QObject* child)
{
    const QSizeF size = mainWindowSizeMM(child);
    const double shorter = qMin(size.width(), size.height());
    return mmToPx(qBound(6.0, shorter / 10.0, 10.0), child);
}

QSize MyModel::getDialogSize(QObject* child)
{
    const QSizeF size = mainWindowSizeMM(child);
    const double width = size.width() > 100.0 ? 80.0 : size.width();
    const double height = qMin(size.height(), 50.0);
    const int dpi = getDpi(child);
    return QSize(int(width * dpi / 25.4), int(height * dpi / 25.4));
}

QFont MyModel::getStandardFont(QObject* child)
{
    const QSize size = mainWindowSize(child);
    const int dpi = getDpi(child);
    int pixels = qMin(size.width(), size.height()) / 30;
    if (pixels * 25.4 / dpi > 5.0)
        pixels = mmToPxAt(5.0, dpi);
    if (pixels * 25.4 / dpi < 3.0)
        pixels = mmToPxAt(3.0, dpi);
    QFont font(QStringLiteral("DejaVu Sans Condensed"), pixels, QFont::Normal, false);
    font.setPixelSize(pixels);
    return font;
}

QFont MyModel::getButtonNameFont(double edge, QObject* child)
{
    QFont font(QStringLiteral("Arial"), 9);
    int pixels = int(edge / 6);
    if (pxToMm(pixels, child) > 4.0)
        pixels = mmToPx(4.0, child);
    if (pxToMm(pixels, child) < 1.3)
        pixels = mmToPx(1.3, child);
    font.setPixelSize(qMax(1, pixels));
    return font;
}

Qt::WindowFlags MyModel::getWindowFlags()
{
    return Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
           Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint;
}
