/*
 * Greets the teacher at start-up, asks how to go on and hands the answer back as a text, with
 * static helpers that tell whether the dialog is needed and create a first course and room without
 * it. A click on an option shows the groups of widgets belonging to it; the add and remove buttons
 * take the name from the line edits and change the working lists and the stores together. The
 * ending handlers set returnValue before they close the dialog, because run() reads it once exec()
 * is back. Changes to courses, rooms and the preference take effect at once, so cancelling does
 * not take them back.
 */
#include "settings/WelcomeDialog.h"

#include "widgets/FlickCharm.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"
#include "model/MyRoomModel.h"
#include "widgets/MyMessageBox.h"

#include "ui_WelcomeDialog.h"

#include <QMessageBox>
#include <QScreen>
#include <QSignalBlocker>

namespace {
const QString windowTitleText = QStringLiteral("Willkommen bei Tafelkompass");
} // namespace

// The answers run() gives outside the test seam. As static objects of this translation unit they
// must not be read by the static initialisers of another one, where they might still be empty.
const QString WelcomeDialog::Verwenden = QStringLiteral("Verwenden");
const QString WelcomeDialog::Beispiel = QStringLiteral("Beispiel");
const QString WelcomeDialog::Einrichten = QStringLiteral("Einrichten");
const QString WelcomeDialog::Verbinden = QStringLiteral("Verbinden");
const QString WelcomeDialog::SusImport = QStringLiteral("SuS-Import");
const QString WelcomeDialog::Abbrechen = QStringLiteral("Abbrechen");
const QString WelcomeDialog::Los = QStringLiteral("Los");

// --- entry points for the start-up ---------------------------------------------------------------

QString WelcomeDialog::run(MyModel* model, MyRoomModel* rooms, MySchedModel* sched, MyPrefModel* prefs,
                           QObject* owner)
{
    // With the seam set, no dialog is built and nothing blocks: the request carries what the
    // dialog would start from, and the hook's answer takes the place of returnValue.
    if (Seam::isSet()) {
        Request request;
        request.title = windowTitleText;
        request.kurse = model->getKurse();
        request.raeume = rooms->getRaumNames();
        request.showAtStart = prefs->getWelcomedialog();
        return Seam::answer(request);
    }
    WelcomeDialog dialog(model, rooms, sched, prefs, owner);
    // Maximised before exec() shows it: a window already visible would not become modal.
    dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
    dialog.exec();
    return dialog.returnValue;
}

bool WelcomeDialog::isDataMissing(const MyModel* model, const MyRoomModel* rooms)
{
    // One missing kind is enough: three courses and no room still count as missing data.
    return model->getKurse().isEmpty() || rooms->getRaumIds().isEmpty();
}

bool WelcomeDialog::isWantedAtStart(const MyModel* model, const MyRoomModel* rooms, const MyPrefModel* prefs)
{
    // Switching the dialog off at start only works while there is at least one course and one
    // room; without them it is wanted regardless of the preference.
    return prefs->getWelcomedialog() || isDataMissing(model, rooms);
}

WelcomeDialog::Created WelcomeDialog::createMissingOnRequest(MyModel* model, MyRoomModel* rooms,
                                                             MyPrefModel* prefs, QObject* owner)
{
    // Both findings are taken once, before anything is created, so the question and the creation
    // below rest on the same state.
    const bool noKurs = model->getKurse().isEmpty();
    const bool noRaum = rooms->getRaumIds().isEmpty();
    if (!noKurs && !noRaum)
        return Created();
    // The question is put together from three parts: the middle one ends in an open "Soll ein
    // Kurs" or "Sollen ein Kurs und ein Raum", which the last part completes.
    QString text = QStringLiteral("Um das Programm zu starten, ");
    if (noKurs && noRaum)
        text += QStringLiteral(
            "müssen wenigstens ein Kurs und ein Raum vorhanden sein.\n\nSollen ein Kurs und ein Raum");
    else if (noKurs)
        text += QStringLiteral("muss wenigstens ein Kurs vorhanden sein.\n\nSoll ein Kurs");
    else
        text += QStringLiteral("muss wenigstens ein Raum vorhanden sein.\n\nSoll ein Raum");
    text += QStringLiteral(" automatisch eingerichtet werden?");
    // Any answer but Yes gives an empty Created, the same result as when nothing was missing.
    if (MyMessageBox::warning(model, prefs, owner, nullptr, QStringLiteral("Daten nicht ausreichend"), text,
                              QMessageBox::Yes, QMessageBox::No) != QMessageBox::Yes)
        return Created();

    Created created;
    const QString kurs = QStringLiteral("Kurs 1");
    // The name is reported only when the model confirms the course. A course that could not be
    // created does not keep the room from being tried.
    if (noKurs && model->createMetaKurs(kurs))
        created.kursName = kurs;
    if (noRaum)
        created.raumId = createRoom(rooms, QStringLiteral("Raum 1"));
    return created;
}

QString WelcomeDialog::createRoom(MyRoomModel* rooms, const QString& name)
{
    // A room comes into being without its name and is addressed by its id, so the name can only
    // follow as a second step. An empty id means there is no room to name; it is passed on for the
    // caller to see.
    const QString id = rooms->createRaum();
    if (!id.isEmpty())
        rooms->setRaumValue(id, QStringLiteral("Name"), name);
    return id;
}

// --- the dialog ------------------------------------------------------------------------------------

WelcomeDialog::WelcomeDialog(MyModel* model, MyRoomModel* rooms, MySchedModel* sched, MyPrefModel* prefs,
                             QObject* owner, QWidget* parent)
    : QDialog(parent), m_ui(new Ui::WelcomeDialog), m_model(model), m_rooms(rooms), m_sched(sched),
      m_prefs(prefs), m_owner(owner)
{
    // Has to come first: the widget pointers in m_ui used from here on are set by this call.
    m_ui->setupUi(this);

    // Neither showKursRaumWidgets() nor showImportWidgets() lists these widgets, so no later
    // choice brings them back.
    for (QWidget* never :
         std::initializer_list<QWidget*>{m_ui->websiteLabel, m_ui->websiteRadioButton, m_ui->fotoImportButton,
                                         m_ui->fotoImportLabel, m_ui->backupLabel, m_ui->backupRadioButton})
        never->hide();

    auto* flickCharm = new FlickCharm(this);
    // Only the exact value "nein" turns the scrollbars off; an empty or different value leaves
    // them on.
    flickCharm->setShowScrollbars(m_prefs->getValue(QStringLiteral("ScrollbarWithFlickcharm")) !=
                                  QLatin1String("nein"));
    flickCharm->activateOn(m_ui->scrollArea);

    // Two copies of each list: the first follows every addition and removal, the Start copy keeps
    // the state at opening and decides whether a removal needs a confirmation.
    m_kursListe = m_model->getKurse();
    m_raumListe = m_rooms->getRaumNames();
    m_kursListeStart = m_kursListe;
    m_raumListeStart = m_raumListe;

    // Stands until a handler that accepts the dialog overwrites it.
    returnValue = Abbrechen;

    // setChecked() emits no clicked(), so schnuppernClicked() does not run for this preselection;
    // the two groups are therefore hidden by hand.
    m_ui->schnupperRadioButton->setChecked(true);
    showKursRaumWidgets(false);
    showImportWidgets(false);

    const auto unique = Qt::UniqueConnection;
    // Button and label of an option share one slot. A click on the label does not check the button
    // by itself, which is why each slot does so.
    connect(m_ui->schnupperRadioButton, &QRadioButton::clicked, this, &WelcomeDialog::schnuppernClicked,
            unique);
    connect(m_ui->schnupperLabel, &QLabelClickable::clicked, this, &WelcomeDialog::schnuppernClicked, unique);
    connect(m_ui->einrichtenRadioButton, &QRadioButton::clicked, this, &WelcomeDialog::einrichtenClicked,
            unique);
    connect(m_ui->einrichtenLabel, &QLabelClickable::clicked, this, &WelcomeDialog::einrichtenClicked,
            unique);
    connect(m_ui->verwendenRadioButton, &QRadioButton::clicked, this, &WelcomeDialog::verwendenClicked,
            unique);
    connect(m_ui->verwendenLabel, &QLabelClickable::clicked, this, &WelcomeDialog::verwendenClicked, unique);
    connect(m_ui->verbindenRadioButton, &QRadioButton::clicked, this, &WelcomeDialog::verbindenClicked,
            unique);
    connect(m_ui->verbindenLabel, &QLabelClickable::clicked, this, &WelcomeDialog::verbindenClicked, unique);
    connect(m_ui->kursLineEdit, &QLineEdit::textChanged, this, &WelcomeDialog::kursLineEditChanged, unique);
    connect(m_ui->raumLineEdit, &QLineEdit::textChanged, this, &WelcomeDialog::raumLineEditChanged, unique);
    connect(m_ui->kursZufuegenButton, &QPushButton::clicked, this, &WelcomeDialog::kursHinzufuegenClicked,
            unique);
    connect(m_ui->kursEntfernenButton, &QPushButton::clicked, this, &WelcomeDialog::kursEntfernenClicked,
            unique);
    connect(m_ui->raumZufuegenButton, &QPushButton::clicked, this, &WelcomeDialog::raumHinzufuegenClicked,
            unique);
    connect(m_ui->raumEntfernenButton, &QPushButton::clicked, this, &WelcomeDialog::raumEntfernenClicked,
            unique);
    // Selecting an entry copies it into the line edit, and that is where the add and remove slots
    // read the name.
    connect(m_ui->kursListWidget, &QListWidget::currentTextChanged, this,
            &WelcomeDialog::kursListWidgetChanged, unique);
    connect(m_ui->raumListWidget, &QListWidget::currentTextChanged, this,
            &WelcomeDialog::raumListWidgetChanged, unique);
    connect(m_ui->diesZeigenCheckBox, &QCheckBox::clicked, this, &WelcomeDialog::diesZeigenClicked, unique);
    connect(m_ui->losGehtsButton, &QPushButton::clicked, this, &WelcomeDialog::losGehtsPressed, unique);
    connect(m_ui->abbrechenButton, &QPushButton::clicked, this, &WelcomeDialog::abbrechenPressed, unique);
    connect(m_ui->datenImportButton, &QPushButton::clicked, this, &WelcomeDialog::susImportClicked, unique);
    connect(m_ui->fotoImportButton, &QPushButton::clicked, this, &WelcomeDialog::fotoImportClicked, unique);

    styleThis();
}

WelcomeDialog::~WelcomeDialog()
{
    // Frees only the structure holding the pointers; the widgets themselves are children of the
    // dialog and go with it.
    delete m_ui;
}

// --- choices ---------------------------------------------------------------------------------------

void WelcomeDialog::choose(bool kursRaum, bool importe)
{
    // Visibility first, then the size: hidden widgets do not count in the size hint that
    // growToContents() measures.
    showKursRaumWidgets(kursRaum);
    showImportWidgets(importe);
    growToContents();
}

void WelcomeDialog::growToContents()
{
    // A dialog smaller than its screen (a window manager may not have maximised it) grows with the
    // groups it shows, as far as the screen allows; what is left scrolls. The buttons stand below
    // the scrolling part and stay in view anyway.
    QWidget* contents = m_ui->scrollAreaWidgetContents;
    // Without this the size hint could still be the one from before the groups were shown or
    // hidden.
    contents->layout()->activate();
    // Contents, both frame edges, the gap and the button bar: 600 + 2 * 1 + 6 + 50 gives 658. The
    // qMax() is there because a layout may report -1 as its spacing.
    const int wanted = contents->sizeHint().height() + 2 * m_ui->scrollArea->frameWidth() +
                       qMax(0, layout()->spacing()) + m_ui->knopfLeiste->sizeHint().height();
    const QScreen* shown = screen();
    const QRect area = shown ? shown->availableGeometry() : QRect();
    // Title bar and borders can be measured only once the window is shown. With 30 for them and
    // 640 available on the screen, a wanted height of 658 is cut to 610. Without a known screen
    // there is no limit.
    const int frame = isVisible() ? frameGeometry().height() - height() : 0;
    const int high = area.isValid() ? qMin(wanted, area.height() - frame) : wanted;
    // The dialog only grows: going back to an option with fewer widgets keeps the height reached.
    if (high <= height())
        return;
    // Growth goes downwards, so the position is looked at afterwards, with the new frame. On a
    // screen from 0 to 1079, a frame 900 high at y = 300 would end at 1199; it moves to 1080 - 900
    // = 180 and ends at 1079. The qMax() keeps the title bar from leaving the screen at the top.
    resize(width(), high);
    // Grown past the bottom of the screen, it moves up.
    if (isVisible() && area.isValid() && frameGeometry().bottom() > area.bottom())
        move(pos().x(), qMax(area.top(), area.bottom() + 1 - frameGeometry().height()));
}

void WelcomeDialog::schnuppernClicked()
{
    // Records a click; the preselection in the constructor does not set it.
    m_choiceMade = true;
    m_ui->schnupperRadioButton->setChecked(true);
    choose(false, false);
}

void WelcomeDialog::webClicked()
{
    choose(false, false);
}

void WelcomeDialog::einrichtenClicked()
{
    m_choiceMade = true;
    m_ui->einrichtenRadioButton->setChecked(true);
    // Setting up shows the course and room widgets as well as the import, since data may be typed
    // in or read in.
    choose(true, true);
}

void WelcomeDialog::verwendenClicked()
{
    m_choiceMade = true;
    m_ui->verwendenRadioButton->setChecked(true);
    // Using existing data needs no fields for new names, but the import stays on offer.
    choose(false, true);
}

void WelcomeDialog::verbindenClicked()
{
    m_choiceMade = true;
    m_ui->verbindenRadioButton->setChecked(true);
    choose(false, false);
}

void WelcomeDialog::showKursRaumWidgets(bool visible)
{
    // An explicit hide also holds when the dialog is shown later, so the constructor can call this
    // before exec().
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_ui->kursRaumLabel, m_ui->kursNameLabel, m_ui->kursLineEdit, m_ui->raumNameLabel,
             m_ui->raumLineEdit, m_ui->kursZufuegenButton, m_ui->kursEntfernenButton,
             m_ui->raumZufuegenButton, m_ui->raumEntfernenButton, m_ui->kursListWidget, m_ui->raumListWidget,
             m_ui->trennerLine})
        widget->setVisible(visible);
    m_ui->kursLineEdit->setFocus(Qt::MouseFocusReason);
}

void WelcomeDialog::showImportWidgets(bool visible)
{
    for (QWidget* widget : std::initializer_list<QWidget*>{m_ui->importeLabel, m_ui->datenImportButton,
                                                           m_ui->datenImportLabel, m_ui->auswahlLine})
        widget->setVisible(visible);
}

// --- courses and rooms -----------------------------------------------------------------------------

void WelcomeDialog::refill(QListWidget* list, const QStringList& entries)
{
    // A refill is no choice of the teacher's: it must not put a text into the line edit.
    const QSignalBlocker blocker(list);
    // clear() drops the current item; unblocked, that would report an empty text and wipe the line
    // edit.
    list->clear();
    list->addItems(entries);
}

void WelcomeDialog::refillLists()
{
    refill(m_ui->kursListWidget, m_kursListe);
    refill(m_ui->raumListWidget, m_raumListe);
}

void WelcomeDialog::kursHinzufuegenClicked()
{
    const QString titel = m_ui->kursLineEdit->text();
    // The comparison is exact, without trimming or folding case: "6c" and "6C" are two courses. A
    // refused name stays in the line edit for correction.
    if (titel.isEmpty() || m_kursListe.contains(titel))
        return;
    m_ui->kursLineEdit->clear();
    m_kursListe.append(titel);
    // Sorted by character, not by number: "10a" comes before "6c", and both before "Kurs 1".
    m_kursListe.sort(Qt::CaseSensitive);
    refill(m_ui->kursListWidget, m_kursListe);
    m_model->createMetaKurs(titel);
}

void WelcomeDialog::raumHinzufuegenClicked()
{
    const QString name = m_ui->raumLineEdit->text();
    if (name.isEmpty() || m_raumListe.contains(name))
        return;
    m_ui->raumLineEdit->clear();
    m_raumListe.append(name);
    m_raumListe.sort(Qt::CaseSensitive);
    refill(m_ui->raumListWidget, m_raumListe);
    const QString id = createRoom(m_rooms, name);
    // The room added last becomes the one noted as last used.
    m_rooms->setMetaDBValue(QStringLiteral("LastUsedRoomID"), id);
}

bool WelcomeDialog::confirmRemoval(const QString& question)
{
    // Only an explicit Yes lets the removal go on; whatever else the box returns keeps the data.
    return MyMessageBox::warning(m_model, m_prefs, m_owner, this, QStringLiteral("Warnung!"), question,
                                 QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

void WelcomeDialog::kursEntfernenClicked()
{
    // The line edit counts, not the selected row, so a typed name can be removed as well. A name
    // not in the list is ignored.
    const QString titel = m_ui->kursLineEdit->text();
    if (!m_kursListe.contains(titel))
        return;
    // The question comes only for courses that were there at opening; one added in this dialog
    // goes without asking, unless it bears the name of such a course.
    if (m_kursListeStart.contains(titel) &&
        !confirmRemoval(
            QStringLiteral("Der von Ihnen gewählte Kurs war beieits beim Start des Programms "
                           "vorhanden.\n\nWenn Sie ihn löschen, gehen alle Daten verloren, die im "
                           "Zusammenhang mit diesem Kurs gespeichert wurden!\n\nSind Sie sicher, dass "
                           "Sie den Kurs ") +
            titel + QStringLiteral(" jetzt löschen wollen?")))
        return;
    m_model->deleteKurs(titel, true);
    m_kursListe.removeOne(titel);
    m_kursListe.sort(Qt::CaseSensitive);
    refill(m_ui->kursListWidget, m_kursListe);
}

void WelcomeDialog::raumEntfernenClicked()
{
    const QString name = m_ui->raumLineEdit->text();
    if (!m_raumListe.contains(name))
        return;
    if (m_raumListeStart.contains(name) &&
        !confirmRemoval(
            QStringLiteral("Der von Ihnen gewählte Raum war beieits beim Start des Programms "
                           "vorhanden.\n\nWenn Sie ihn löschen, gehen alle Daten (z.B. Sitzpläne) "
                           "verloren, die im Zusammenhang mit diesem Raum gespeichert wurden!\n\nSind "
                           "Sie sicher, dass Sie den Raum ") +
            name + QStringLiteral(" jetzt löschen wollen?")))
        return;
    // The list holds names while the store deletes by id, so the id is looked up while the room
    // still exists.
    m_rooms->deleteRaum(m_rooms->getRaumId(name));
    m_raumListe.removeOne(name);
    m_raumListe.sort(Qt::CaseSensitive);
    refill(m_ui->raumListWidget, m_raumListe);
}

void WelcomeDialog::kursLineEditChanged(const QString&) {}

void WelcomeDialog::raumLineEditChanged(const QString&) {}

void WelcomeDialog::kursListWidgetChanged(const QString& s)
{
    // This cannot loop: changing the line edit does not act back on the list.
    m_ui->kursLineEdit->setText(s);
}

void WelcomeDialog::raumListWidgetChanged(const QString& s)
{
    m_ui->raumLineEdit->setText(s);
}

// --- ending ----------------------------------------------------------------------------------------

void WelcomeDialog::diesZeigenClicked()
{
    // clicked() arrives after the box has changed, so isChecked() is the new state.
    // isWantedAtStart() reads this preference.
    m_prefs->setWelcomedialog(m_ui->diesZeigenCheckBox->isChecked());
}

void WelcomeDialog::susImportClicked()
{
    // Leaves regardless of the chosen option and without the check for a course and a room, as the
    // import may be what supplies them.
    returnValue = SusImport;
    accept();
}

void WelcomeDialog::fotoImportClicked()
{
    MyMessageBox::message(
        m_model, m_prefs, m_owner, this, QStringLiteral("Nicht hier"),
        QStringLiteral("Der Import von Fotos ist bislang nur über das Menü zu erreichen, noch "
                       "nicht von hier aus."));
}

void WelcomeDialog::losGehtsPressed()
{
    // The fallback when none of the options below is checked; the later assignments replace it.
    returnValue = Los;
    if (m_ui->schnupperRadioButton->isChecked())
        returnValue = Beispiel;
    if (m_ui->verbindenRadioButton->isChecked())
        returnValue = Verbinden;
    const bool einrichten = m_ui->einrichtenRadioButton->isChecked();
    if (einrichten || m_ui->verwendenRadioButton->isChecked()) {
        // The working lists count, so entries added a moment ago are enough. With one course and
        // no room the message appears and the dialog stays open; the example and connecting are
        // not held to this.
        if (m_kursListe.isEmpty() || m_raumListe.isEmpty()) {
            MyMessageBox::message(
                m_model, m_prefs, m_owner, this, QStringLiteral("Fehlende Daten"),
                QStringLiteral(
                    "Bitte richten Sie zunächst mindestens einen Kurs und einen Raum ein\n\nSchreiben "
                    "Sie dazu z.B. '6c Erdkunde' hinter 'Kursname:' und klicken Sie auf "
                    "'Hinzufügen'\n\nAlternativ können Sie an dieser Stelle auch Ihre aus SchILD "
                    "exportierten Daten einlesen, indem Sie auf 'SuS-Datenimport' klicken."));
            return;
        }
        returnValue = einrichten ? Einrichten : Verwenden;
    }
    accept();
}

void WelcomeDialog::abbrechenPressed()
{
    reject();
}

void WelcomeDialog::reject()
{
    // Also after a refused "Los geht's", whose answer must not let the start-up go on.
    returnValue = Abbrechen;
    // Being virtual, this function also receives Escape and the closing of the window, so these
    // end with the same answer as the cancel button.
    QDialog::reject();
}

void WelcomeDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Repeated for every new size, including the one growToContents() sets.
    styleThis();
}
