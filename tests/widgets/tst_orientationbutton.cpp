/*
 * Verifies a push button whose face can be turned: orientation 1 is horizontal, 2 is vertical, and
 * mirroring adds a half turn. One test covers the starting state, one the size hint and size
 * policy, and one the painted face. The last renders an upright reference, turns that picture in
 * memory and compares it with what the turned button paints itself. The comparison is relative,
 * against the opposite turn, because turned text never matches pixel for pixel.
 */
#include "support/TestSupport.h"

#include "widgets/OrientationButton.h"

#include <QImage>
#include <QTransform>

namespace {
// Paints the button into a picture without showing it. Both sides of a comparison go through here,
// so they share one pixel format.
QImage render(OrientationButton& button, const QSize& size)
{
    button.resize(size);
    return button.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Mean difference of grey values after blurring both pictures, so that the one-pixel shifts of
// text drawn under a turned painter do not count, while a face turned the wrong way does.
double difference(const QImage& a, const QImage& b)
{
    // Grey values run from 0 to 255, so pictures of different size count as completely different.
    if (a.size() != b.size())
        return 255.0;
    // A quarter of each side averages about 16 pixels into one: a 120 x 40 face becomes 30 x 10.
    // The pictures must be large enough that this size is not zero, as the sum is divided by its
    // pixel count below.
    const QSize small = a.size() / 4;
    const QImage p = a.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage q = b.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double sum = 0;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
            sum += qAbs(qGray(p.pixel(x, y)) - qGray(q.pixel(x, y)));
    return sum / (p.width() * p.height());
}

// Positive degrees turn clockwise on the screen. A quarter turn also swaps the sides, so 120 x 40
// becomes 40 x 120.
QImage rotated(const QImage& image, int degrees)
{
    return image.transformed(QTransform().rotate(degrees));
}
} // namespace

class TestOrientationButton : public QObject
{
    Q_OBJECT

private slots:
    void startsHorizontal();
    void orientationSetsSizePolicyAndHint();
    void faceIsTurned_data();
    void faceIsTurned();
};

void TestOrientationButton::startsHorizontal()
{
    OrientationButton plain;
    OrientationButton text(QStringLiteral("Kurs"));
    OrientationButton icon(QIcon(), QStringLiteral("Raum"));
    for (OrientationButton* button : {&plain, &text, &icon}) {
        QCOMPARE(button->getOrientation(), 1);
        QVERIFY(!button->isMirrored());
    }
    QCOMPARE(text.text(), QStringLiteral("Kurs"));
}

void TestOrientationButton::orientationSetsSizePolicyAndHint()
{
    OrientationButton button(QStringLiteral("Kurs"));
    const QSize plain = QPushButton(QStringLiteral("Kurs")).sizeHint();
    // For a square hint the transposed size would equal the plain one, and the check for
    // orientation 2 would prove nothing.
    QVERIFY(plain.width() != plain.height());

    button.setOrientation(2);
    QCOMPARE(button.sizeHint(), plain.transposed());
    QCOMPARE(button.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(button.sizePolicy().verticalPolicy(), QSizePolicy::Minimum);

    button.setOrientation(1);
    QCOMPARE(button.sizeHint(), plain);
    QCOMPARE(button.sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
    QCOMPARE(button.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);

    // Other values are kept, change no policy and act like horizontal.
    button.setOrientation(2);
    // Going through 2 first makes the difference visible: the hint returns to the horizontal one,
    // while the policies stay as orientation 2 left them.
    button.setOrientation(3);
    QCOMPARE(button.getOrientation(), 3);
    QCOMPARE(button.sizeHint(), plain);
    QCOMPARE(button.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(button.sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
}

void TestOrientationButton::faceIsTurned_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("mirrored");
    QTest::addColumn<int>("degrees");
    QTest::newRow("horizontal") << 1 << false << 0;
    QTest::newRow("horizontal mirrored") << 1 << true << 180;
    QTest::newRow("vertical") << 2 << false << 90;
    QTest::newRow("vertical mirrored") << 2 << true << -90;
    QTest::newRow("unknown orientation") << 3 << false << 0;
    QTest::newRow("unknown orientation mirrored") << 3 << true << 180;
}

void TestOrientationButton::faceIsTurned()
{
    QFETCH(int, orientation);
    QFETCH(bool, mirrored);
    QFETCH(int, degrees);

    const QSize face(120, 40);
    OrientationButton reference(QStringLiteral("Kurs Q"));
    const QImage upright = render(reference, face);

    OrientationButton button(QStringLiteral("Kurs Q"));
    button.setOrientation(orientation);
    button.setMirrored(mirrored);
    // A vertical button gets the swapped size, 40 x 120, to match the reference after its quarter
    // turn.
    const QSize size = orientation == 2 ? face.transposed() : face;
    const QImage drawn = render(button, size);

    // Text is drawn a little differently under a turned painter: the right turn must match
    // clearly better than the opposite one.
    const QImage expected = rotated(upright, degrees);
    // A further half turn keeps the size, so the opposite picture is compared by its content and
    // not rejected for its size. For 90 degrees it is the picture turned by 270.
    const QImage opposite = rotated(upright, degrees + 180);
    QCOMPARE(drawn.size(), expected.size());
    const double right = difference(drawn, expected);
    const double wrong = difference(drawn, opposite);
    // With a difference of 2 for the right turn, the wrong one must exceed 6. Both numbers are
    // printed on failure.
    QVERIFY2(wrong > 3 * right, qPrintable(QStringLiteral("%1 / %2").arg(right).arg(wrong)));
}

TAFEL_TEST_MAIN(TestOrientationButton)
#include "tst_orientationbutton.moc"
