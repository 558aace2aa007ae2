/*
 * Builds a maximised window that imports the rows of a table read beforehand into one course, on
 * top of what ImportFenster provides. The constructor places the inherited widgets in the grid and
 * then hands over to setUp(); run() is the modal way in, which answers through the test hook
 * instead when one is set. The course title goes unchanged from the constructor into enrol(), so
 * the window offers no choice of course.
 */
#include "import/DateiImportFenster.h"

#include "framework/table/AppTabelle.h"
#include "import/ImportModel.h"
#include "model/MyModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QTableView>

DateiImportFenster::DateiImportFenster(const QString& kursName, MyModel* model, MyRoomModel* roomModel,
                                       MySchedModel* schedModel, MyPrefModel* prefModel, ImportModel* importModel,
                                       QObject* sizeAnchor, QWidget* parent)
    : ImportFenster(QStringLiteral("DateiImportFenster"), model, roomModel, schedModel, prefModel, sizeAnchor,
                    importModel, parent),
      kursName(kursName)
{
    setWindowFlags(MyModel::getWindowFlags());
    setWindowState(Qt::WindowMaximized | Qt::WindowActive);
    konflikteCheckBox->setText(QStringLiteral("Konflikte automatisch entscheiden"));
    m_gridLayout->addWidget(konflikteCheckBox, 0, 5);
    m_gridLayout->addLayout(noticeLayout, 1, 1, 1, 9);
    // The table takes row 2 across columns 0 to 10, below the toolbar in row 0. The notices in row
    // 1 cover columns 1 to 9 and leave the outer two free.
    m_gridLayout->addWidget(m_tableView, 2, 0, 1, 11);
    setWindowTitle(QStringLiteral("Datenimport für Kurs: ") + kursName);
    setUp();
}

void DateiImportFenster::run(const QString& kursName, MyModel* model, MyRoomModel* roomModel,
                             MySchedModel* schedModel, MyPrefModel* prefModel, ImportModel* importModel,
                             QObject* sizeAnchor, const std::function<void(DateiImportFenster*)>& connectTo)
{
    // With a hook set no window is built and connectTo is not called; the hook gets just the
    // course and the table.
    if (Seam::isSet()) {
        Seam::answer({kursName, importModel});
        return;
    }
    DateiImportFenster window(kursName, model, roomModel, schedModel, prefModel, importModel, sizeAnchor);
    // The slots are connected before exec(), which blocks until the window is closed. The window
    // lives on the stack, so the pointer passed here must not be kept beyond run().
    if (connectTo)
        connectTo(&window);
    window.exec();
}

void DateiImportFenster::childWasClosed()
{
    showMaximized();
}

bool DateiImportFenster::enrol(int, const QString& id, bool, Run& run, QString& reason)
{
    // The row and the flag for an existing person make no difference here: new and known pupils
    // alike go into the one course.
    return enrolCounted(kursName, id, run, reason);
}

void DateiImportFenster::styleThis()
{
    styleCommon();
    ImportLook::setComboDelegate(klassenComboBox);
    klassenComboBox->setStyleSheet(model->getComboBoxStyleSheet(sizeAnchor, look.h));
    unpolishRecursively(klassenComboBox);
    klassenComboBox->setFont(look.textFont);
}

QString DateiImportFenster::helpText() const
{
    return QStringLiteral(
        "Tafelkompass prüft für Sie, ob sich Personen gleichen oder ähnlichen Namens bereits in der "
        "Datenbank "
        "befinden - eine Doublette (Datensatz doppelt) ist natürlich stets zu vermeiden.\n\nDort, wo keine "
        "solchen "
        "Konflikte bestehen, zeigt die Spalte 'Check' ein 'ok' an, diese Einträge können Sie auswählen und "
        "dann mit "
        "'SuS importieren' (rechts oben) in Ihre Datenbank einpflegen.\n\nKommt ein Name bereits in "
        "identischer "
        "Form vor, so ist er rot und mit 'XX' markiert. Auf Namensähnlichkeit wird gelb und mit '!!' "
        "hingewiesen. "
        "Über diese Konflikte können Sie nun durch Anklicken der jeweiligen Zeile entscheiden: neuer Schüler "
        "oder "
        "nur geänderte Daten?\n\nMit 'Alle auswählen' werden alle klaren Fälle ausgewählt und können en bloc "
        "importiert werden. Ist 'Konflikte automatisch entscheiden' aktiviert, werden für "
        "alle gelben Einträge neue Datensätze angelegt, alle roten Daten werden belassen.\n\nDie "
        "importierten "
        "Personen werden Mitglieder dieses Kurses.\n\nSie können durch das 'Klasse'-Auswahlfeld "
        "einstellen, welche Klasse Ihnen angezeigt wird.");
}
