/*
 * Tests a line edit whose clicks ask in turn for the on-screen keyboard to open and to close, and
 * which paints a black frame inside its edges. The keyboard requests are caught by a global event
 * callback that appends to panelRequests whatever reaches the widget in watched. Both variables
 * must be set before the callback is registered.
 */
#include "support/TestSupport.h"

#include "widgets/QuirlLineEdit.h"

namespace {
// The toolkit hands these two events to the input method before any filter sees them: only
// its delivery hook shows them.
QList<QEvent::Type> panelRequests;
// Null outside the click test, so requests to other widgets, or none, are recorded.
QObject* watched = nullptr;

// The callback receives the receiver in data[0] and the event in data[1]. Returning false lets the
// event go on to its receiver; true would swallow it.
bool recordPanelRequest(void** data)
{
    auto* receiver = static_cast<QObject*>(data[0]);
    auto* event = static_cast<QEvent*>(data[1]);
    if (receiver == watched && (event->type() == QEvent::RequestSoftwareInputPanel ||
                                event->type() == QEvent::CloseSoftwareInputPanel))
        panelRequests.append(event->type());
    return false;
}
} // namespace

class TestQuirlLineEdit : public QObject
{
    Q_OBJECT

private slots:
    void clicksAlternatelyOpenAndCloseTheKeyboard();
    void drawsAFrameInside();
};

void TestQuirlLineEdit::clicksAlternatelyOpenAndCloseTheKeyboard()
{
    QuirlLineEdit line(QStringLiteral("Text"));
    QCOMPARE(line.text(), QStringLiteral("Text"));
    QVERIFY(line.inputMethodHints() & Qt::ImhNoPredictiveText);
    QVERIFY(!line.isPanelRequested());
    watched = &line;
    panelRequests.clear();
    QInternal::registerCallback(QInternal::EventNotifyCallback, recordPanelRequest);
    line.show();

    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(&line, Qt::LeftButton);
    // Delivers what is still posted for the line, with 0 standing for every event type, so that
    // late requests are recorded before the callback goes.
    QCoreApplication::sendPostedEvents(&line, 0);
    // Unregistered before the comparisons: a failing QCOMPARE returns from the test at once and
    // would leave the callback active with a pointer to a destroyed line.
    QInternal::unregisterCallback(QInternal::EventNotifyCallback, recordPanelRequest);
    watched = nullptr;
    QCOMPARE(panelRequests,
             (QList<QEvent::Type>{QEvent::RequestSoftwareInputPanel, QEvent::CloseSoftwareInputPanel,
                                  QEvent::RequestSoftwareInputPanel}));
    QVERIFY(line.isPanelRequested());
}

void TestQuirlLineEdit::drawsAFrameInside()
{
    // Braces are needed, since with round brackets this would declare a function named line.
    QuirlLineEdit line{QString()};
    // Without the style's own border, the black pixels checked below come from the widget's
    // painting.
    line.setStyleSheet(QStringLiteral("QLineEdit { background: white; border: none; }"));
    line.resize(100, 30);
    const QImage image = line.grab().toImage();
    // The toolkit's outline of the rectangle (1, 1)-(98, 28) runs through its edges' outer
    // pixels on the right and at the bottom.
    QCOMPARE(image.pixelColor(1, 15), QColor(Qt::black));
    QCOMPARE(image.pixelColor(50, 1), QColor(Qt::black));
    QCOMPARE(image.pixelColor(99, 15), QColor(Qt::black));
    QCOMPARE(image.pixelColor(50, 29), QColor(Qt::black));
    QCOMPARE(image.pixelColor(0, 15), QColor(Qt::white));
    QCOMPARE(image.pixelColor(50, 0), QColor(Qt::white));
    // White directly inside the left line shows that it is one pixel wide.
    QCOMPARE(image.pixelColor(2, 15), QColor(Qt::white));
    QCOMPARE(image.pixelColor(98, 15), QColor(Qt::white));
}

TAFEL_TEST_MAIN(TestQuirlLineEdit)
#include "tst_quirllineedit.moc"
