#include "model/MyModel.h"

#include "model/MyPrefModel.h"

#include <QFontMetricsF>
#include <QtMath>

namespace {

const double DefaultPultRatio = 4.5;
const int DefaultPultLeastHeightMM = 12;

} // namespace

QRectF MyModel::steuerleisteRectFor(const QRectF& scene, int dpi)
{
    const int w = int(scene.width());
    const int h = int(scene.height());
    const double widthMM = w * 25.4 / dpi;
    const double heightMM = h * 25.4 / dpi;

    const int barWidthMM = qMin(qRound(0.95 * widthMM), 350);
    const int barHeightMM = qBound(5, qRound(heightMM / 12.0), 15);
    const int barWidth = mmToPxAt(barWidthMM, dpi);
    const int barHeight = mmToPxAt(barHeightMM, dpi);
    // The scene rectangle is the part of the scene on screen: the bar stands at its bottom.
    return QRectF(scene.x() + w / 2 - barWidth / 2, scene.y() + h - barHeight, barWidth, barHeight);
}

int MyModel::calcSteuerleisteRect(QObject* child)
{
    m_controlBarRect = steuerleisteRectFor(m_sceneRect, getDpi(child));
    return int(m_controlBarRect.height());
}

QRectF MyModel::pultRectFor(const QRectF& scene, double steuerleisteHeight, int dpi, const QString& ratio,
                            const QString& leastHeightMM, double iconRowsHeight)
{
    const double W = scene.width();
    const double H = scene.height();
    const double heightMM = int(H) * 25.4 / dpi;
    const double width = 0.8 * W;

    // A ratio of 0 or no number would make the desk endlessly high: such a preference counts as unset.
    bool ratioOk = false;
    double divisor = ratio.toDouble(&ratioOk);
    if (ratio.isEmpty() || !ratioOk || !(divisor > 0.0))
        divisor = DefaultPultRatio;
    const int least = leastHeightMM.isEmpty() ? DefaultPultLeastHeightMM : leastHeightMM.toInt(nullptr, 10);

    const double height = qMax(double(mmToPxAt(qMax(double(least), heightMM / divisor), dpi)), iconRowsHeight);
    return QRectF(scene.x() + (W - width) * 0.5, scene.y() + H - height - steuerleisteHeight, width, height);
}

double MyModel::pultIconRowsHeight(QObject* child)
{
    const double size = getMetaDBValue(QStringLiteral("PultIconGröße")).toDouble();
    if (!(size > 0.0))
        return 0.0;
    // Asked for only once there are icons, that is once the data are read.
    const double edge = size * getZoomFactor(child) * m_pultIconFaktor;
    if (!(edge > 0.0))
        return 0.0;
    const double inset = 0.8 * m_sceneRect.width() / 10.0 / 8.0;
    QFont names = getButtonNameFont(edge, child);
    names.setBold(true);
    const double line = QFontMetricsF(names).height();
    // Upper row: the icon and its two name lines. Lower row: an App puts a button's square its
    // total height less its (empty) second name line above the row's point, raised where its
    // first name line would reach further than two thirds of the inset below the point
    // (ButtonItem::standingPos).
    const double upper = inset + edge + 2 * line;
    const double raise = qMax(0.0, 2 * line - 2 * m_buttonTextLineHeight - 2 * inset / 3);
    const double lower = inset + edge + 2 * m_buttonTextLineHeight - line + raise;
    const double gap = 2.0;
    return qMin(upper + lower + gap, m_sceneRect.height() / 2.0);
}

void MyModel::calcPultRect(QObject* child)
{
    const QString ratio = m_prefs ? m_prefs->getValue(QStringLiteral("PultRatio")) : QString();
    const QString least = m_prefs ? m_prefs->getValue(QStringLiteral("PultMindesthöhe")) : QString();
    m_pultRect = pultRectFor(m_sceneRect, m_controlBarRect.height(), getDpi(child), ratio, least,
                             pultIconRowsHeight(child));
}

QSize MyModel::getKursAreaSize(QObject* child) const
{
    // The area of the seats, which does not move with the part of the scene on screen.
    return QSize(mainWindowSize(child).width(), int(m_pultRect.top() - m_sceneRect.top()));
}

QPointF MyModel::pultButtonPosFor(const QRectF& pult, int slot, bool unten, double buttonSize)
{
    if (slot < 1 || slot > 9)
        return QPointF(0, 0);
    const double step = pult.width() / 10.0;
    const double x = pult.x() + slot * step - buttonSize / 2.0;
    const double y = unten ? pult.y() + pult.height() - step / 8.0 : pult.y() + step / 8.0;
    return QPointF(x, y);
}

QPointF MyModel::getPultButtonPos(int slot, bool unten) const
{
    return pultButtonPosFor(m_pultRect, slot, unten,
                            getMetaDBValue(QStringLiteral("ButtonGröße")).toDouble());
}

QPointF MyModel::appIconPosFor(const QSizeF& scene, double spacing, int n, double rowStep)
{
    const double s = spacing;
    // Without spacing every icon would stand on the first place: none fits.
    if (!(s > 0.0))
        return QPointF(0, 0);
    const double down = qMax(s, rowStep);
    const double rowEnd = scene.width() - 1.5 * s;
    const double lastRow = scene.height() - s / 2.0;
    double x = s / 2.0;
    double y = s / 6.0;
    // Rows only move down, so the walk may stop as soon as one has left the scene.
    for (int i = 2; i <= n && y <= lastRow; ++i) {
        x += s;
        if (x > rowEnd) {
            x = s / 2.0;
            y += down;
        }
    }
    if (y > lastRow)
        return QPointF(0, 0);
    return QPointF(x, y);
}

QPointF MyModel::getAppIconPos(int n)
{
    const double zoom = getZoomFactor(nullptr);
    const double spacing = zoom * getMetaDBValue(QStringLiteral("AppIconAbstand")).toDouble();
    // A row holds the icons with their two name lines: with the spacing alone the icons of the
    // next row would stand on the second names of the row above.
    const double edge = zoom * getMetaDBValue(QStringLiteral("AppIconGröße")).toDouble();
    double rowStep = 0.0;
    if (edge > 0.0) {
        QFont names = getButtonNameFont(edge, nullptr);
        names.setBold(true);
        rowStep = edge + 2 * QFontMetricsF(names).height();
    }
    return appIconPosFor(m_sceneRect.size(), spacing, n, rowStep);
}

double MyModel::zoomFactorForSeats(const QRectF& scene, double pultHeight, double steuerleisteHeight,
                                   double maxPosX, int posCount, double maxPosY)
{
    if (posCount == 0)
        return 1.0;
    const double shorter = qMin(scene.width(), scene.height());
    const double longer = qMax(scene.width(), scene.height());
    const double a = int(shorter - pultHeight - steuerleisteHeight) / (maxPosY + 180.0);
    const double b = longer / (maxPosX + 180.0);
    return qMax(a, b);
}

double MyModel::getZoomFactor(QObject* child)
{
    if (m_zoomFactor != 0.0)
        return m_zoomFactor;
    if (m_prefs) {
        const double preferred = m_prefs->getZoom();
        if (preferred != 0.0)
            return preferred;
    }

    double zoom = 0.0;
    if (child) {
        const QSize size = mainWindowSize(child);
        const double shorter = qMin(size.width(), size.height());
        const double longer = qMax(size.width(), size.height());
        zoom = qMin(shorter / 700.0, longer / 900.0);
    } else {
        if (m_sceneRect.height() == 0.0)
            return 0.0;
        const QDomElement root = m_document.documentElement();
        int posXCount = 0;
        int posYCount = 0;
        const double maxPosX = getMaxValue(root, QStringLiteral("PosX"), posXCount);
        const double maxPosY = getMaxValue(root, QStringLiteral("PosY"), posYCount);
        zoom = zoomFactorForSeats(m_sceneRect, m_pultRect.height(), m_controlBarRect.height(), maxPosX,
                                  posXCount, maxPosY);
    }

    // A window that reports no size decides nothing.
    if (!(zoom > 0.0))
        return 0.0;
    // Kept for this run only: the preference stays "auto", so that the next run fits its own window.
    m_zoomFactor = zoom;
    return zoom;
}
