#include "support/DocumentBytes.h"
#include "support/TapSession.h"
#include "support/TestSupport.h"

#include <QFile>

// The taps of every App and the changes of App settings between them leave the main data as
// they always did: a save after a lesson of them writes the bytes recorded for it.
class TestAppTapsSave : public QObject
{
    Q_OBJECT

private slots:
    void lessonOfTapsSavesTheRecordedBytes()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QByteArray data =
            tafeltest::fileBytes(tafeltest::dataFile(QStringLiteral("hauptdaten_taps.xmld")));
        const QByteArray expected =
            tafeltest::fileBytes(tafeltest::dataFile(QStringLiteral("hauptdaten_taps_gespeichert.xmld")));
        QVERIFY(!data.isEmpty());
        QVERIFY(!expected.isEmpty());
        QByteArray saved;
        {
            tafeltest::ProgramFolder folder;
            saved = tafeltest::tapSessionBytes(data);
        }
        if (saved != expected) {
            // The first line that differs says where.
            const QList<QByteArray> got = saved.split('\n');
            const QList<QByteArray> want = expected.split('\n');
            for (int i = 0; i < qMin(got.size(), want.size()); ++i)
                QCOMPARE(QString::fromUtf8(got.at(i)), QString::fromUtf8(want.at(i)));
        }
        QCOMPARE(saved.size(), expected.size());
        QVERIFY(saved == expected);
    }
};

TAFEL_TEST_MAIN(TestAppTapsSave)
#include "tst_apptaps_save.moc"
