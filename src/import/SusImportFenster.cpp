/*
 * Extends the shared import window with courses made from the pupils' classes. The check box sets
 * a flag that enrol() reads for each row, while the label beside it counts the distinct classes
 * among the selected rows. beginRun() has to come before the first enrol() of a run, because it
 * takes the list of courses from which titles are chosen. enrol() then keeps the courses it
 * creates in the same Run, so that later rows of a class join them.
 */
#include "import/SusImportFenster.h"

#include "framework/table/AppTabelle.h"
#include "import/ImportModel.h"
#include "model/MyModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QTableView>

SusImportFenster::SusImportFenster(MyModel* model, MyRoomModel* roomModel, MySchedModel* schedModel,
                                   MyPrefModel* prefModel, QObject* sizeAnchor, ImportModel* importModel,
                                   QWidget* parent)
    : ImportFenster(QStringLiteral("SusImportFenster"), model, roomModel, schedModel, prefModel, sizeAnchor,
                    importModel, parent)
{
    setWindowState(Qt::WindowMaximized | Qt::WindowActive);
    // setWindowFlags() replaces the whole set of flags, and CustomizeWindowHint switches off the
    // default decorations, so a title bar button missing from this list is not requested.
    setWindowFlags(Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowShadeButtonHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    konflikteCheckBox->setText(QStringLiteral("Konflikte mit bestehenden Daten automatisch entscheiden"));
    kursZahlLabel = new QLabel(QStringLiteral("(in X Kurse)"), this);
    kursZahlLabel->setObjectName(QStringLiteral("kursZahlLabel"));
    kurseCheckBox = new QCheckBox(QStringLiteral("Automatisch Kurse anlegen (Klassen-Bezeichnungen)"), this);
    kurseCheckBox->setObjectName(QStringLiteral("kurseCheckBox"));
    yellowLabel = new QLabel(QStringLiteral("<b> !! = evtl. Doublette</b>"), this);
    yellowLabel->setObjectName(QStringLiteral("yellowLabel"));
    yellowLabel->setStyleSheet(QStringLiteral("background-color: yellow"));
    redLabel = new QLabel(QStringLiteral("<b> XX = Doublette</b>"), this);
    redLabel->setObjectName(QStringLiteral("redLabel"));
    redLabel->setStyleSheet(QStringLiteral("background-color: red"));
    auto* legend = new QHBoxLayout;
    legend->setObjectName(QStringLiteral("horizontalLayout"));
    legend->addWidget(yellowLabel);
    legend->addWidget(redLabel);

    m_gridLayout->addWidget(konflikteCheckBox, 1, 1, 1, 4);
    m_gridLayout->addWidget(kursZahlLabel, 1, 7);
    m_gridLayout->addWidget(kurseCheckBox, 2, 1, 1, 4);
    m_gridLayout->addLayout(legend, 3, 1, 1, 5);
    m_gridLayout->addLayout(noticeLayout, 4, 1, 1, 9);
    m_gridLayout->addWidget(m_tableView, 6, 0, 1, 10);

    setUp();
    setWindowTitle(QStringLiteral("Datenimport"));
    // setChecked() does not emit clicked(), so kurseAnlegenChange() would not run from here even
    // if it were connected already. The label and the flag are therefore set by hand to match the
    // ticked box.
    kurseCheckBox->setChecked(true);
    kursZahlLabel->setText(QStringLiteral("(in 0 Kurse)"));
    kurseAnlegen = true;
    connect(kurseCheckBox, &QCheckBox::clicked, this, &SusImportFenster::kurseAnlegenChange);
    connect(m_tableView, &QTableView::customContextMenuRequested, this, &SusImportFenster::tableWasRightClicked);
}

void SusImportFenster::run(MyModel* model, MyRoomModel* roomModel, MySchedModel* schedModel, MyPrefModel* prefModel,
                           QObject* sizeAnchor, ImportModel* importModel)
{
    // With a test hook installed, the hook gets the table and no window is built, so a test does
    // not block in exec().
    if (Seam::isSet()) {
        Seam::answer({importModel});
        return;
    }
    auto* window = new SusImportFenster(model, roomModel, schedModel, prefModel, sizeAnchor, importModel);
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
    window->exec();
    // The window was created without a parent, so nothing else would delete it. deleteLater()
    // leaves the deletion to the event loop, after handlers still on the stack have returned.
    window->deleteLater();
}

// Counts classes, not pupils: selected rows with 5a, 5a and 7b give 2. An empty class text counts
// as a class of its own.
int SusImportFenster::countSelectedKlassen() const
{
    QSet<QString> klassen;
    // The selection holds rows of the proxy, which may be sorted or filtered, whereas importModel
    // counts source rows. Without mapToSource() the class of another pupil could be read.
    for (const QModelIndex& index : m_tableView->selectionModel()->selectedRows(ImportModel::ColKlasse))
        klassen.insert(importModel->text(proxyModel->mapToSource(index).row(), ImportModel::ColKlasse));
    return klassen.size();
}

void SusImportFenster::tableSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    ImportFenster::tableSelectionChanged(selected, deselected);
    kursZahlLabel->setText(QStringLiteral("(in ") + QString::number(countSelectedKlassen()) +
                           QStringLiteral(" Kurse)"));
}

void SusImportFenster::tableWasRightClicked(const QPoint&) {}

// The selection may have changed while the label was hidden, so the count is taken afresh when it
// is shown again.
void SusImportFenster::kurseAnlegenChange()
{
    kurseAnlegen = kurseCheckBox->isChecked();
    kursZahlLabel->setVisible(kurseAnlegen);
    if (kurseAnlegen)
        kursZahlLabel->setText(QStringLiteral("(in ") + QString::number(countSelectedKlassen()) +
                               QStringLiteral(" Kurse)"));
}

QString SusImportFenster::kursTitleFor(const QString& klasse, const QStringList& existingKurse)
{
    const QString base = klasse + QStringLiteral(" Import");
    QString title = base;
    // The number is appended to the base, not to the title tried before. With "5a Import" and "5a
    // Import2" taken, n = 2 fails and n = 3 gives "5a Import3".
    for (int n = 2; existingKurse.contains(title); ++n)
        title = base + QString::number(n);
    return title;
}

void SusImportFenster::beginRun(Run& run)
{
    // This list stays fixed during the run, and new courses go into createdKurse instead. If it
    // were refreshed, the second new pupil of 5a would find "5a Import" taken and be sent to "5a
    // Import2".
    run.existingKurse = model->getKurse();
}

// Mirrors the titles of kursTitleFor(), so the two must change together. "5a Import" and "5a
// Import2" match; "5a Import1", "5a Import02" and "5a Importliste" do not.
bool SusImportFenster::isClassKurs(const QString& kurs, const QString& klasse)
{
    const QString base = klasse + QStringLiteral(" Import");
    if (!kurs.startsWith(base))
        return false;
    const QStringRef number = kurs.midRef(base.size());
    if (number.isEmpty())
        return true;
    bool ok = false;
    // toInt() returns 0 for text that is no number or exceeds an int, which already fails the
    // lower bound. at(0) needs the check for an empty rest above.
    return number.toInt(&ok) >= 2 && ok && number.at(0) != QLatin1Char('0');
}

// Returns true also when there is nothing to do: courses are switched off, or the person already
// sits in a course of the class. If the course cannot be created, it returns false with the cause
// in reason.
bool SusImportFenster::enrol(int row, const QString& id, bool existing, Run& run, QString& reason)
{
    if (!kurseAnlegen)
        return true;
    const QString klasse = importModel->text(row, ImportModel::ColKlasse);
    // A person in a course of its class from an earlier import stays there alone: no copy of
    // that course is made for it.
    if (existing) {
        // Both lists are searched, so a person who occurs twice in one run is also found in a
        // course created by an earlier row.
        for (const QStringList* kurse : {&run.existingKurse, &run.createdKurse})
            for (const QString& kurs : *kurse)
                if (isClassKurs(kurs, klasse) && run.isMember(model, kurs, id))
                    return true;
    }
    // The title avoids courses from before the run, so a new pupil of 5a goes to "5a Import2" if
    // "5a Import" existed already. Later rows of the class get the same title and skip the
    // creation.
    const QString title = kursTitleFor(klasse, run.existingKurse);
    if (!run.createdKurse.contains(title)) {
        if (!model->createMetaKurs(title)) {
            reason = QStringLiteral("Kurs ") + title + QStringLiteral(" konnte nicht angelegt werden");
            return false;
        }
        // Recorded only after the creation succeeded, so after a failure the next row of the class
        // tries again. The course is new, hence its empty member set.
        run.createdKurse.append(title);
        run.members.insert(title, QSet<QString>());
    }
    return enrolCounted(title, id, run, reason);
}

void SusImportFenster::styleThis()
{
    styleCommon();
    const MyModel& m = *model;
    kursZahlLabel->setStyleSheet(ImportLook::l1(m));
    kurseCheckBox->setStyleSheet(ImportLook::cb(m, look.s));
    kurseCheckBox->setFont(look.textFont);
    kursZahlLabel->setFont(look.textFont);
    ImportLook::setComboDelegate(klassenComboBox);
    klassenComboBox->setStyleSheet(ImportLook::k1(m, look.h));
    klassenComboBox->setFont(look.textFont);
    unpolishRecursively(klassenComboBox);
    // Only font and height are set here: a new style sheet would replace the red and yellow
    // backgrounds given in the constructor.
    for (QLabel* label : {redLabel, yellowLabel}) {
        label->setFont(look.textFont);
        ImportLook::setFixedHeight(label, look.s);
    }
}

// The text quotes the marks of the legend, the caption of the check box and the title form of
// kursTitleFor(); a change to one of these has to be repeated here.
QString SusImportFenster::helpText() const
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
        "Form vor, so ist er rot und mit 'XX' markiert, auf Namensähnlichkeit wird gelb und mit '!!' "
        "hingewiesen. "
        "Über diese Konflikte können Sie nun durch Anklicken der jeweiligen Zeile entscheiden: neuer Schüler "
        "oder "
        "nur geänderte Daten?\n\nMit 'Alle auswählen' werden alle klaren Fälle ausgewählt und können en bloc "
        "importiert werden. Ist 'Konflikte mit bestehenden Daten automatisch entscheiden' aktiviert, werden "
        "für "
        "alle gelben Einträge neue Datensätze angelegt, alle roten Daten werden belassen.\n\nDie Option "
        "'Automatisch Kurse anlegen' verteilt die importierten Personen nach Klasse sortiert in Kurse, diese "
        "Kurse "
        "bekommen den Namen der Klasse mit angehängtem ' Import' (etwa '7b Import').\n\nIm Normalfall sehen "
        "Sie alle importierbaren  "
        "Daten, Sie können dies aber durch das 'Klasse'-Auswahlfeld auf Personen einer Klasse beschränken.");
}
