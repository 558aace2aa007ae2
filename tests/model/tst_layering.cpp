#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

// The stores reach the user through one gateway; the widgets depend on the stores, never the
// other way round.
class TestLayering : public QObject
{
    Q_OBJECT

private slots:
    void onlyTheGatewayOfTheStoresIncludesWidgets();
};

void TestLayering::onlyTheGatewayOfTheStoresIncludesWidgets()
{
    const QDir model(QStringLiteral(TAFEL_TEST_DATA "/../../src/model"));
    QVERIFY(model.exists());
    const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*[<\"]widgets/"),
                                     QRegularExpression::MultilineOption);
    QStringList including;
    for (const QString& name : model.entryList({QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files)) {
        QFile file(model.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        if (include.match(QString::fromUtf8(file.readAll())).hasMatch())
            including.append(name);
    }
    QCOMPARE(including, QStringList{QStringLiteral("UserGateway.cpp")});
}

TAFEL_TEST_MAIN(TestLayering)
#include "tst_layering.moc"
