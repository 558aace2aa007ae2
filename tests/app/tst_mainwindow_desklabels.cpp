#include "support/ExampleDesk.h"

using namespace tafeltest;

// The names on the desk stay in sight at every zoom the settings offer, on the screens teachers
// use: the line of a button that an App stands on the desk's lower edge (the attendance App's
// "Beginn: ..."), and the names in the Apps administration's bar.
class TestMainWindowDeskLabels : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_desk = std::make_unique<ExampleDesk>(); }
    void cleanup() { m_desk.reset(); }

    void lessonBeginStaysOnTheDesk_data();
    void lessonBeginStaysOnTheDesk();
    void plusOfTheAppBarCoversNoName_data();
    void plusOfTheAppBarCoversNoName();

private:
    ButtonItem* tagged(const QString& tag) const
    {
        for (ButtonItem* button : m_desk->otherButtons())
            if (button->data(0).toString() == tag)
                return button;
        return nullptr;
    }

    std::unique_ptr<ExampleDesk> m_desk;
};

void TestMainWindowDeskLabels::lessonBeginStaysOnTheDesk_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QByteArray>("zoom");
    for (const QSize& size : {QSize(1366, 768), QSize(1600, 900)})
        for (const char* zoom : {"0.30", "1.00", "1.50", "2.00", "3.00"})
            QTest::addRow("%dx%d at %s", size.width(), size.height(), zoom) << size << QByteArray(zoom);
}

void TestMainWindowDeskLabels::lessonBeginStaysOnTheDesk()
{
    QFETCH(QSize, size);
    QFETCH(QByteArray, zoom);
    QVERIFY(m_desk->start(size, zoom));
    QVERIFY(m_desk->show(QStringLiteral("Anwesenheit"), QStringLiteral("7b Mathematik")));
    ButtonItem* lesson = tagged(QStringLiteral("EinzelDoppelButton"));
    QVERIFY(lesson);
    QVERIFY(lesson->topItem()->toPlainText().startsWith(QStringLiteral("Beginn: ")));
    // Its picture and its line whole on the desk, so that neither the desk's edge nor the control
    // bar below it covers any of them.
    const QRectF desk = m_desk->window->desk()->sceneBoundingRect();
    const QRectF line = lesson->topItem()->sceneBoundingRect();
    QVERIFY2(desk.contains(squareOf(lesson)),
             qPrintable(QStringLiteral("square %1").arg(squareOf(lesson).bottom())));
    QVERIFY2(
        line.bottom() <= desk.bottom() + 0.5,
        qPrintable(QStringLiteral("line ends at %1, the desk at %2").arg(line.bottom()).arg(desk.bottom())));
    QVERIFY(line.top() >= squareOf(lesson).bottom() - 0.5);
    // Clear of the App icons above it, as long as the desk (at most half the window high) holds
    // both rows at that zoom.
    if (zoom.toDouble() > 2.0)
        return;
    for (AppButton* icon : m_desk->window->pultIconItems())
        QVERIFY2(!meets({squareOf(lesson), line}, icon), qPrintable(icon->data(1).toString()));
}

void TestMainWindowDeskLabels::plusOfTheAppBarCoversNoName_data()
{
    // From zoom 3 on the twelve Apps of the example no longer find room in the window at all.
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QByteArray>("zoom");
    for (const QSize& size : {QSize(1366, 768), QSize(1600, 900)})
        for (const char* zoom : {"0.30", "1.00", "1.50", "2.00"})
            QTest::addRow("%dx%d at %s", size.width(), size.height(), zoom) << size << QByteArray(zoom);
}

void TestMainWindowDeskLabels::plusOfTheAppBarCoversNoName()
{
    QFETCH(QSize, size);
    QFETCH(QByteArray, zoom);
    QVERIFY(m_desk->start(size, zoom));
    m_desk->show(QStringLiteral("Apps"), QStringLiteral("7b Mathematik"));
    QCOMPARE(m_desk->window->currentAppName(), QStringLiteral("Apps"));
    ButtonItem* plus = tagged(QStringLiteral("PlusButtonApps"));
    QVERIFY(plus);
    QList<ButtonItem*> apps;
    for (ButtonItem* button : m_desk->otherButtons())
        if (qobject_cast<AppButton*>(button) && button->scenePos().y() < m_desk->deskTop())
            apps.append(button);
    QVERIFY(apps.size() >= 8);
    // Where the bar takes more than one row, the next row stands below the names of the one above.
    for (ButtonItem* app : apps) {
        QVERIFY2(!meets({squareOf(plus)}, app), qPrintable(nameOf(app)));
        for (ButtonItem* other : apps)
            if (other != app)
                QVERIFY2(!meets({squareOf(other)}, app),
                         qPrintable(nameOf(other) + QStringLiteral(" on") + nameOf(app)));
    }
}

TAFEL_TEST_MAIN(TestMainWindowDeskLabels)
#include "tst_mainwindow_desklabels.moc"
