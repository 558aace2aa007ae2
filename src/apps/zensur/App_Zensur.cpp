/*
 * Turns the results of a course's components into one proposed grade per pupil and lets the
 * teacher set a given grade beside it. The constructor runs berechnen, which stores the proposals
 * in the model; the pupil buttons are filled from stored values, so a grade has to be written
 * before the marks are redrawn. A tap goes through buttonClicked, the pad, acceptResult and
 * valueChange to writeGiven, and the desk button adopts proposals in bulk through the same
 * writeGiven. The table part formats the columns and header of the TableModel_Zensur being shown.
 */
#include "apps/zensur/App_Zensur.h"

#include "apps/zensur/TableModel_Zensur.h"
#include "apps/zensur/ZensurLogging.h"
#include "desk/ButtonItem.h"
#include "framework/app/PultSlotButton.h"
#include "framework/table/AppTabelle.h"
#include "framework/table/AppTableDisplay.h"
#include "framework/table/AppTableToolbar.h"
#include "framework/table/MyExtensionDelegate.h"
#include "framework/table/VerticalTextHeaderStyle.h"
#include "model/MyModel.h"
#include "widgets/MyMessageBox.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHeaderView>
#include <QMessageBox>

// Has to stay above family, which reads it: statics of one file are initialised in the order of
// their definition, so family would otherwise be built from an empty kind.
const QString App_Zensur::Typ = QStringLiteral("Zensur");
// The grades App keeps its table under the grading App's tag.
const TableAppFamily App_Zensur::family{Typ, QStringLiteral("tabelleBewertung15_0")};

namespace {
const QString Data1 = QStringLiteral("Data1");
const QString Data3 = QStringLiteral("Data3");
// Both grades are read and written with this attribute and the course name. A read that leaves the
// pair out would not ask for the value that was written.
const QString KeyKurs = QStringLiteral("Kurs");
const QString White = QStringLiteral("white");
} // namespace

// --- the grade marks -------------------------------------------------------------------------

bool isDefizitaer(MyModel*, const QString& note)
{
    return MyModel::noteToPunkte(note) <= 4;
}

QString getRoteKarteIcon(MyModel* model, const QString& given, const QString& proposal)
{
    // A given grade hides the proposal: given at 7 points with a proposal at 3 there is no card,
    // while the same proposal alone shows one.
    const QString deciding = given.isEmpty() ? proposal : given;
    // Without this test a pupil with no grade at all would get the red card, because a text that
    // is no grade converts to -1 and passes the test for 4 points or less.
    if (deciding.isEmpty())
        return QString();
    return isDefizitaer(model, deciding) ? QStringLiteral("cardred.png") : QString();
}

int getPunkteAbweichung(MyModel*, const QString& given, const QString& proposal)
{
    // -1 cannot be mistaken for a distance, since the absolute value below is 0 or more.
    if (given.isEmpty() || proposal.isEmpty())
        return -1;
    return qAbs(MyModel::noteToPunkte(given) - MyModel::noteToPunkte(proposal));
}

QString getAbweichungsRahmen(MyModel* model, const QString& given, const QString& proposal)
{
    // Given at 11 points and proposed at 10 is a distance of 1 and yellow; proposed at 9 it is 2,
    // which falls to the default and red.
    switch (getPunkteAbweichung(model, given, proposal)) {
    case -1:
        return QString();
    case 0:
        return QStringLiteral("statusgreen.png");
    case 1:
        return QStringLiteral("statusyellow.png");
    default:
        return QStringLiteral("statusred.png");
    }
}

QStringList App_Zensur::padValues()
{
    return gradePadValues();
}

// --- construction ----------------------------------------------------------------------------

App_Zensur::App_Zensur(QString appName, QString kursName, QString roomId, const Stores& stores,
                       QObject* parent)
    : FamilyTableApp(appName, kursName, roomId, stores, parent)
{
    // Writes to the model and redraws no button, so buttons that already show a proposal need
    // updateButtonData afterwards.
    berechnen();
    createUebernehmenButton();
    connect(tableDisplay()->toolbar(), &AppTableToolbar::faceChanged, this,
            [this](const ToolbarButtonFace& face) {
                // The narrow button switches between short and long labels, and the header height
                // depends on which of them is shown. Other toolbar buttons leave it alone.
                if (face.name == AppTableToolbar::NarrowButton)
                    fitHeaderHeight();
            });
}

App_Zensur::~App_Zensur() = default;

void App_Zensur::createUebernehmenButton()
{
    m_uebernehmenButton = new ButtonItem(pultIconEdge(), m_model, nullptr, m_scene);
    m_uebernehmenButton->setZValue(PultSlotButton::StackingValue);
    m_uebernehmenButton->setData(0, QStringLiteral("BerechneButton"));
    m_uebernehmenButton->setBackground(QString(), QString(), false);
    m_uebernehmenButton->setPhoto(QStringLiteral("uebernehmen.png"), m_model->getIconsPath(), false);
    m_uebernehmenButton->setTopText(QStringLiteral("Übernehmen"), MyModel::colorToHex(m_model->color1),
                                    false);
    m_uebernehmenButton->centerTopText();
    m_uebernehmenButton->setMovable(false);
    m_uebernehmenButton->setClickOnly();
    // The scene owns the button from here on. The member is a QPointer and turns null by itself if
    // the button is destroyed from elsewhere.
    m_scene->addItem(m_uebernehmenButton);
    placeUebernehmenButton();
    // UniqueConnection keeps one click from running the adoption twice should the same pair be
    // connected again.
    connect(m_uebernehmenButton, &ButtonItem::buttonClicked, this, &App_Zensur::uebernehmenButtonClicked,
            Qt::UniqueConnection);
}

// Called once the button is in the scene and again after a viewport resize, because the position
// is not kept up to date otherwise.
void App_Zensur::placeUebernehmenButton()
{
    PultSlotButton::place(m_uebernehmenButton, m_model, 1);
}

QList<Komponente> App_Zensur::getKomponenten() const
{
    return getZensurKomponenten(m_model, m_prefModel, m_scene, m_appName, m_kursName);
}

QString App_Zensur::givenGrade(const QString& personId) const
{
    return m_model->getAppValue(personId, m_appName, m_kursName, Data1, KeyKurs, m_kursName);
}

QString App_Zensur::proposal(const QString& personId) const
{
    return m_model->getAppValue(personId, m_appName, m_kursName, Data3, KeyKurs, m_kursName);
}

// --- the proposals ---------------------------------------------------------------------------

void App_Zensur::berechnen()
{
    // Components and events are fetched once for the whole course, and the loop then only picks
    // each pupil's share from them.
    const QList<Komponente> komponenten = getKomponenten();
    QStringList names;
    for (const Komponente& k : komponenten)
        names.append(k.value(QStringLiteral("Name")));
    const QStringList pupils = m_model->getPersonsOfKurs(m_kursName, false);
    const ZensurVorfallListen listen = m_model->getVorfallListsOfPersons(pupils, names, m_kursName);
    // One flag for the whole run: it is handed to the calculation by pointer, so what one pupil's
    // calculation sets is seen by the next.
    bool warned = false;
    for (const QString& id : pupils) {
        // A pupil without an entry in the lists is passed over, and a proposal stored earlier
        // stays as it is.
        if (!listen.contains(id))
            continue;
        QString result;
        int resultPoints = -1;
        const bool ok = calculateZensurErgebnis(m_model, m_prefModel, m_scene, id, m_appName, m_kursName,
                                                listen, komponenten, result, resultPoints, &warned);
        // A failed calculation counts as an empty proposal, so an outdated one is wiped and not
        // left standing as if it were current.
        const QString value = ok ? result : QString();
        // Only a changed proposal is written: opening the App alone leaves the data unmodified.
        if (proposal(id) == value)
            continue;
        // The proposal is computed from the components: no change of the teacher's data.
        MyModel::UnmarkedWrites computed(m_model);
        // The proposal is kept on the pupil's App element, so that element has to exist before the
        // value is set. The guard declared above lives to the end of this pass and covers both
        // writes.
        if (!m_model->hasPersonApp(id, m_appName, m_kursName))
            createAnwendung(id);
        m_model->setAppValue(id, m_appName, m_kursName, Data3, value, KeyKurs, m_kursName, false);
    }
}

// --- the desk --------------------------------------------------------------------------------

void App_Zensur::updateData(QString) {}

void App_Zensur::updateButtonData(ButtonItem* button, QString personId)
{
    if (!button)
        return;
    // The mark is removed before updateData is called, so the next refresh does not repeat the
    // step. updateData has an empty body in this App; the proposals are recomputed by berechnen.
    if (m_model->isUpdateNotwendig(personId, m_appName, m_kursName)) {
        m_model->setUpdateNotwendig(personId, m_appName, m_kursName, false);
        updateData(personId);
    }
    button->setTopRightText(givenGrade(personId), White, true);
    button->setBottomRightText(proposal(personId), QStringLiteral("lightgray"), true);
    updateZensurIcons(personId);
}

// Derives frame, card and fading from the stored grades and not from the texts on the button.
// Callers that change a grade therefore write it first and call this last.
void App_Zensur::updateZensurIcons(const QString& personId)
{
    // The button is looked up by the pupil, so an id without a button on the desk is simply
    // ignored.
    ButtonItem* button = m_idToButton.value(personId);
    if (!button)
        return;
    const QString given = givenGrade(personId);
    const QString proposed = proposal(personId);
    const QString icons = m_model->getIconsPath();
    button->setOverlay(getAbweichungsRahmen(m_model, given, proposed), icons, false);
    button->setTopLeftIcon(getRoteKarteIcon(m_model, given, proposed), icons, true);
    button->setFaded(proposed.isEmpty(), 6, true);
    button->reDraw();
}

void App_Zensur::buttonClicked(ButtonItem* button)
{
    if (m_clicksBlocked || !button)
        return;
    const QString id = m_buttonToId.value(button);
    // The current grade is read just to highlight it on the pad. valueChange reads it again when
    // the answer arrives.
    const QString given = givenGrade(id);

    MarksPad pad;
    pad.rows = 5;
    pad.columns = 4;
    pad.values = padValues();
    // The same text is tested in acceptResult; changing it in one place alone would make
    // cancelling store "X" as a grade.
    pad.cancelValue = QStringLiteral("X");
    pad.highlighted = given;
    pad.accentColour = m_model->colorString4;
    pad.anlassVisible = false;
    // The answer comes with the pupil's id, so the button is looked up again at that time and no
    // button pointer has to survive while the pad is open.
    openMarksPad(button, pad, [this](const QString& person, const QString& value, const QString& anlass) {
        acceptResult(value, anlass, person);
    });
}

void App_Zensur::acceptResult(QString result, QString, QString id)
{
    // An empty answer does not erase a grade. Erasing works by choosing the current grade once
    // more, which valueChange recognises.
    if (result.isEmpty() || result == QLatin1String("X"))
        return;
    valueChange(m_idToButton.value(id), result);
}

// Touches the model alone. Both callers then set the button's text and refresh its marks
// themselves.
void App_Zensur::writeGiven(const QString& personId, const QString& grade)
{
    if (!m_model->hasPersonApp(personId, m_appName, m_kursName))
        createAnwendung(personId);
    m_model->setAppValue(personId, m_appName, m_kursName, Data1, grade, KeyKurs, m_kursName);
}

void App_Zensur::valueChange(ButtonItem* button, QString changeValue)
{
    // Tested here as well as in buttonClicked, because the pad answers later and clicks may have
    // been blocked in the meantime.
    if (m_clicksBlocked)
        return;
    // A null or unknown button yields an empty id and ends the call before anything is written.
    const QString id = m_buttonToId.value(button);
    if (id.isEmpty())
        return;
    // The same grade chosen again takes it back.
    if (changeValue == givenGrade(id))
        changeValue.clear();
    writeGiven(id, changeValue);
    button->setTopRightText(changeValue, White, true);
    updateZensurIcons(id);
}

// Works in two passes: the first collects what is to be adopted and asks at most once, the second
// writes. Cancelling in the middle of the first pass therefore leaves all grades as they were.
void App_Zensur::uebernehmenButtonClicked(ButtonItem* button)
{
    if (m_clicksBlocked)
        return;
    if (button)
        button->setZValue(89);
    const QStringList pupils = m_model->getPersonsOfKurs(m_kursName, false);
    bool asked = false;
    bool overwrite = false;
    // Example: A has no given grade, B has one, both have proposals. A is collected, then B raises
    // the question. "Yes" writes both, "No" writes A alone, and cancelling writes neither,
    // although A was already on the list.
    QList<QPair<QString, QString>> adopted;
    for (const QString& id : pupils) {
        const QString proposed = proposal(id);
        // No proposal: nothing to adopt, and a given grade must not be erased by it.
        if (proposed.isEmpty())
            continue;
        const QString given = givenGrade(id);
        // The question comes with the first pupil who has both grades, even if they are equal. A
        // course without such a pupil is adopted without asking.
        if (!asked && !given.isEmpty()) {
            const int answer = MyMessageBox::warning(
                m_model, m_prefModel, m_scene, nullptr, QStringLiteral("Daten vorhanden!"),
                QStringLiteral(
                    "Es wurden bereits Zensuren vergeben (jeweils oben angezeigt).\n\nSollen diese ggf. "
                    "durch die errechneten Zensuren (unten) überschrieben werden?\n\nDies ist nicht "
                    "rückgängig zu machen!"),
                QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel);
            if (answer == QMessageBox::Yes)
                overwrite = true;
            else if (answer != QMessageBox::No)
                return;
            asked = true;
        }
        // After "No" the pupils with a given grade are left out, while those without one are still
        // filled.
        if (asked && !overwrite && !given.isEmpty())
            continue;
        adopted.append({id, proposed});
    }
    for (const auto& entry : qAsConst(adopted)) {
        writeGiven(entry.first, entry.second);
        // A pupil without a button on the desk still gets the grade stored; just the display step
        // is left out.
        if (ButtonItem* pupilButton = m_idToButton.value(entry.first)) {
            pupilButton->setTopRightText(entry.second, White, true);
            updateZensurIcons(entry.first);
        }
    }
}

void App_Zensur::clear()
{
    if (m_uebernehmenButton) {
        // Deletion is deferred below, so the button is taken off the scene at once and does not
        // stay visible until then.
        if (QGraphicsScene* scene = m_uebernehmenButton->scene())
            scene->removeItem(m_uebernehmenButton);
        // The App may be cleared from the button's own click.
        m_uebernehmenButton->deleteLater();
        // The QPointer would keep pointing at the button until the deferred deletion happens.
        // Setting it to null makes showAppButtons and applyZoom skip it from now on.
        m_uebernehmenButton = nullptr;
    }
    AbstractTableApp::clear();
}

void App_Zensur::showAppButtons(bool visible)
{
    if (m_uebernehmenButton)
        m_uebernehmenButton->setVisible(visible);
    AbstractTableApp::showAppButtons(visible);
}

bool App_Zensur::applyZoom()
{
    // Uses the same edge length as createUebernehmenButton, read anew because it may differ after
    // zooming.
    if (m_uebernehmenButton)
        m_uebernehmenButton->setSize(pultIconEdge());
    return AbstractTableApp::applyZoom();
}

void App_Zensur::viewportResize()
{
    AbstractTableApp::viewportResize();
    placeUebernehmenButton();
}

// --- the table -------------------------------------------------------------------------------

void App_Zensur::fitHeaderHeight()
{
    // The toolbar can report a change while no table of this kind is shown; then there is nothing
    // to measure.
    AppTabelle* view = tableDisplay()->view();
    const TableModel_Zensur* model = tableModel();
    if (!view || !model)
        return;
    const QString longestLabel =
        narrowHeaders() ? model->getLongestShortLabel() : model->getLongestLongLabel();
    view->resizeColumnsToContents();
    // The labels stand upright, so the width of the longest text becomes the height of the header.
    // The added "X" leaves room for one more character.
    view->horizontalHeader()->setMinimumHeight(view->fontMetrics().horizontalAdvance(longestLabel + "X"));
}

// Expects the table model to be in place already, since column counts and calculation mode are
// read from it. The columns are addressed by position, so the fixed numbers below have to follow
// the order in buildColumns.
void App_Zensur::setUpDelegates(AppTabelle* view, QSortFilterProxyModel*, int)
{
    const TableModel_Zensur* model = tableModel();
    const int normal = model->getAnzahlNormaleHeader();
    const int all = model->getAnzahlHeaderMitApps();
    const bool percent = model->getBerechnungsmodus() == QLatin1String("Prozent-Durchschnitt") ||
                         model->getBerechnungsmodus() == QLatin1String("ProzentPLUS");
    qCDebug(lcZensur) << "anzahlNormaleHeader" << normal << "anzahlHeaderMitApps" << all;
    auto* style = new VerticalTextHeaderStyle(m_model, view->font().pixelSize() / 2);
    // The header owns its style: both go together.
    style->setParent(view->horizontalHeader());
    view->horizontalHeader()->setStyle(style);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    setValueDelegate(view, 2, QString(), 3);
    setValueDelegate(view, 3, QStringLiteral(" Pkt"), 0);
    setValueDelegate(view, 4, QString(), 3);
    setValueDelegate(view, 5, QStringLiteral(" Pkt"), 0);
    // Components take two columns each, value then weight. With two components normal is 6 and all
    // is 10, so the passes start at 6 and 8; testing column + 1 keeps the second column of a pair
    // inside the table.
    for (int column = normal; column + 1 < all; column += 2) {
        // In the percentage modes the value column holds percentages and gets the sign. Otherwise
        // it holds grade texts, which must stay without it.
        setValueDelegate(view, column, percent ? QStringLiteral(" %") : QString(), 3);
        setValueDelegate(view, column + 1, QStringLiteral(" %"), 0);
    }
}

void App_Zensur::tableShown()
{
    fitHeaderHeight();
}

// Gives null when no table is shown or the shown model is of another class.
TableModel_Zensur* App_Zensur::tableModel() const
{
    return qobject_cast<TableModel_Zensur*>(shownTableModel());
}
