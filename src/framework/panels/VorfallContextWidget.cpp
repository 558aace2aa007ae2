/*
 * Shows one person's events in an App as a sortable list, together with photo, summary, notes and
 * choosers for person and course. The state behind it is m_id and m_kurs, where an empty course
 * means all courses. A choice changes one of them and calls draw, which cuts the input
 * connections, fills everything again from the model and connects last. Clicks in the list and the
 * button below it only emit requests with the person, App and course. Notes are written on each
 * text change. A derived panel calls buildPanel once after construction, because draw needs its
 * overrides.
 */
#include "framework/panels/VorfallContextWidget.h"

#include "model/MyModel.h"
#include "model/MyPrefModel.h"
#include "model/MySchedModel.h"
#include "model/SafeFileName.h"
#include "model/StyleSheetText.h"
#include "widgets/FlickCharm.h"
#include "widgets/MyMessageBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTextEdit>
#include <QTreeView>
#include <QVBoxLayout>

namespace {
// The chooser's entry for an empty m_kurs: fillSelectors adds it first, at index 0, and changeKurs
// turns it back into the empty string.
const QString Alle = QStringLiteral("(Alle)");
const QString Global = QStringLiteral("global");
} // namespace

// Creates and measures the widgets but draws nothing: during this constructor a virtual call such
// as makeListModel would not reach the derived class.
VorfallContextWidget::VorfallContextWidget(const QString& appName, const QString& appType, const QString& id,
                                           const QString& kursName, const Stores& stores, QWidget* parent)
    : ContextWidget(appName, appType, id, kursName, stores, parent), m_scene(stores.scene),
      m_lastKurs(kursName)
{
    // The list shows its dates in the German short form, whatever the system's language.
    setLocale(MySchedModel::germanLocale());
    buildWidgets();
    updateTitle();
    // All sizes follow from one height. With h = 60 a row is 40, the notes label 30, the photo 60
    // + 3 * 40 = 180 high and 135 wide, and the font 3 * 40 / 5 = 24 pixels.
    const int h = MyModel::getWidgetHeight(stores.scene);
    m_buttonHeight = h;
    m_scrollBarWidth = h;
    m_rowHeight = (2 * h) / 3;
    m_commentLabelHeight = h / 2;
    m_photoHeight = h + 3 * m_rowHeight;
    m_photoWidth = int(m_photoHeight * 0.75);
    m_panelFont = QFont(QStringLiteral("DejaVu Sans Condensed"));
    // setPixelSize needs a value above 0; a very small row height would otherwise round down to 0.
    m_panelFont.setPixelSize(qMax(1, (3 * m_rowHeight) / 5));
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_commentLabel, m_commentTextEdit, m_dataLabels[0], m_dataLabels[1],
                                         m_dataLabels[2], m_dataLabels[3], m_listLabel, m_listWidget,
                                         m_nameComboBox, m_kursComboBox, m_vorfallErzeugenButton})
        w->setFont(m_panelFont);
    for (QLabel* label : m_dataLabels)
        label->setFixedHeight(m_rowHeight);
    m_listWidget->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    auto* charm = new FlickCharm(this);
    // Scroll bars are shown unless the preference is exactly "nein"; an unset preference or no
    // preference model shows them as well.
    charm->setShowScrollbars(!(stores.prefModel && stores.prefModel->getValue(QStringLiteral(
                                                       "ScrollbarWithFlickcharm")) == QLatin1String("nein")));
    charm->activateOn(m_listWidget);
    // A combo box's default delegate does not follow the style sheet's item rules, such as the
    // min-height set in applyStyles; QStyledItemDelegate does.
    m_nameComboBox->setItemDelegate(new QStyledItemDelegate(m_nameComboBox));
    m_kursComboBox->setItemDelegate(new QStyledItemDelegate(m_kursComboBox));
}

VorfallContextWidget::~VorfallContextWidget()
{
    // The child widgets are destroyed only after this body, so their signals are cut first. The
    // proxy has no parent and must be deleted by hand.
    disconnectInputs();
    delete m_proxyModel;
}

void VorfallContextWidget::buildWidgets()
{
    // The default name; a derived constructor may replace it, as FamilyContextWidget does when its
    // family states one.
    setObjectName(QStringLiteral("Widg_") + m_appType);
    resize(274, 423);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    setAutoFillBackground(true);
    // Returns the plain QWidget pointer, so each caller casts back to the type it has just
    // created.
    auto named = [](QWidget* w, const char* name) {
        w->setObjectName(QLatin1String(name));
        return w;
    };
    m_bildLabel = static_cast<QLabel*>(named(new QLabel(this), "bildLabel"));
    m_bildLabel->setMargin(0);
    m_nameComboBox = static_cast<QComboBox*>(named(new QComboBox(this), "nameComboBox"));
    m_kursComboBox = static_cast<QComboBox*>(named(new QComboBox(this), "kursComboBox"));
    for (QComboBox* combo : {m_nameComboBox, m_kursComboBox}) {
        // Editable for typing a name or course, but NoInsert keeps typed text from becoming an
        // entry. The person chooser depends on that: its indexes must match m_personEntries.
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setInputMethodHints(Qt::ImhNoPredictiveText);
    }
    m_prevButton = static_cast<QPushButton*>(named(new QPushButton(QStringLiteral("<"), this), "prevButton"));
    m_nextButton = static_cast<QPushButton*>(named(new QPushButton(QStringLiteral(">"), this), "nextButton"));
    const char* labelNames[4] = {"data1Label", "data2Label", "data3Label", "data4Label"};
    for (int i = 0; i < 4; ++i) {
        m_dataLabels[i] = static_cast<QLabel*>(named(new QLabel(this), labelNames[i]));
        // Summary text may contain "<" or "&"; plain text shows such characters instead of reading
        // them as markup.
        m_dataLabels[i]->setTextFormat(Qt::PlainText);
    }
    m_commentLabel = static_cast<QLabel*>(named(new QLabel(this), "commentLabel"));
    m_commentLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_commentLabel->setStyleSheet(
        QStringLiteral("color: rgb(253, 231, 146); background-color: rgb(90, 31, 0);"));
    m_commentTextEdit = static_cast<QTextEdit*>(named(new QTextEdit(this), "commentTextEdit"));
    m_commentTextEdit->setInputMethodHints(Qt::ImhNoPredictiveText);
    m_listLabel = static_cast<QLabel*>(named(new QLabel(this), "listLabel"));
    m_listLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_listWidget = static_cast<QTreeView*>(named(new QTreeView(this), "listWidget"));
    m_listWidget->setInputMethodHints(Qt::ImhNoPredictiveText);
    m_vorfallErzeugenButton = static_cast<QPushButton*>(
        named(new QPushButton(QStringLiteral("+ Neues Ereignis erzeugen"), this), "vorfallErzeugenButton"));

    auto* left = new QVBoxLayout;
    left->setSpacing(0);
    left->addWidget(m_bildLabel);
    left->addStretch();
    auto* grid = new QGridLayout;
    grid->setSpacing(3);
    grid->addWidget(m_nameComboBox, 0, 0);
    grid->addWidget(m_prevButton, 0, 1);
    grid->addWidget(m_kursComboBox, 1, 0);
    grid->addWidget(m_nextButton, 1, 1);
    auto* right = new QVBoxLayout;
    right->setSpacing(0);
    right->addLayout(grid);
    for (QLabel* label : m_dataLabels)
        right->addWidget(label);
    auto* top = new QHBoxLayout;
    top->setSpacing(4);
    top->addLayout(left);
    top->addLayout(right);
    // Installed on the panel itself, this layout takes over the nested ones; the widgets already
    // have the panel as parent.
    auto* main = new QVBoxLayout(this);
    main->setSpacing(0);
    main->setContentsMargins(0, 0, 0, 0);
    main->addLayout(top);
    for (QWidget* w : std::initializer_list<QWidget*>{m_commentLabel, m_commentTextEdit, m_listLabel,
                                                      m_listWidget, m_vorfallErzeugenButton})
        main->addWidget(w);
    main->addStretch();
}

void VorfallContextWidget::buildPanel()
{
    m_dataLabels[3]->setVisible(summaryLineCount() > 3);
    draw(true);
    // draw neither shows nor hides the notes, so hiding them once holds through later redraws,
    // which still load their text.
    m_commentLabel->hide();
    m_commentTextEdit->hide();
    // Comes after draw, which creates the model and applies the redraw order; this replaces that
    // order for the first showing.
    sortFirstTime(m_listWidget);
}

void VorfallContextWidget::sortFirstTime(QTreeView* list)
{
    // The last column is the date in lists built as the family's columns, "Kurs", "Datum". A mark
    // list has five columns, so column 4 is sorted, newest first. Without a list model it falls
    // back to column 0.
    list->sortByColumn(m_listModel ? m_listModel->columnCount() - 1 : 0, Qt::DescendingOrder);
}

void VorfallContextWidget::updateTitle()
{
    titleByPerson(m_model->getDisplayName(m_id));
}

void VorfallContextWidget::connectInputs()
{
    // Makes a repeated call harmless: two connections for one input would run its slot twice. Two
    // of the slots are lambdas, which Qt::UniqueConnection does not cover.
    disconnectInputs();
    m_connections << connect(m_listWidget, &QTreeView::clicked, this, &VorfallContextWidget::edit)
                  << connect(m_vorfallErzeugenButton, &QPushButton::clicked, this,
                             &VorfallContextWidget::neuerVorfall)
                  << connect(m_nameComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                             [this](int index) { changePersonAt(index, true); })
                  << connect(m_kursComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                             [this](int index) { changeKurs(m_kursComboBox->itemText(index)); })
                  << connect(m_prevButton, &QPushButton::clicked, this, &VorfallContextWidget::previousPerson)
                  << connect(m_nextButton, &QPushButton::clicked, this, &VorfallContextWidget::nextPerson)
                  << connect(m_commentTextEdit, &QTextEdit::textChanged, this,
                             &VorfallContextWidget::saveComment);
}

void VorfallContextWidget::disconnectInputs()
{
    // The stored handles are needed because a lambda connection cannot be named by a slot when it
    // is cut.
    for (const QMetaObject::Connection& connection : qAsConst(m_connections))
        disconnect(connection);
    m_connections.clear();
}

// Must run with the inputs disconnected: clearing and filling the boxes emits currentIndexChanged,
// which would change person or course and start another draw.
void VorfallContextWidget::fillSelectors()
{
    m_nameComboBox->clear();
    m_kursComboBox->clear();
    // The order of the App's table, so that "<" and ">" step through the pupils as the table lists
    // them. The chooser knows a pupil by the place, not by the name: "Name" carries no title.
    m_personEntries = m_model->getPersonEntries(m_model->getPersonIdsInTableOrder(m_kurs), true);
    // Stays -1 when the shown person is not in the course's table; the chooser then selects
    // nobody, and ">" leads to the first entry.
    int current = -1;
    for (const PersonEintrag& entry : qAsConst(m_personEntries)) {
        // count() before addItem is the index the entry is about to get, 2 for the third. Should
        // an id appear twice, its first place wins.
        if (entry.id == m_id && current < 0)
            current = m_nameComboBox->count();
        m_nameComboBox->addItem(MyModel::displayName(entry.vorname, entry.nachname));
    }
    // Needed even for -1, because a combo box selects its first entry by itself when it is filled
    // from empty.
    m_nameComboBox->setCurrentIndex(current);
    m_kursComboBox->addItem(Alle);
    m_kursComboBox->addItems(m_model->getKurseOfPerson(m_id));
    // Without a course the selection is "(Alle)" or nothing, as the panel's selectsAlle says. A
    // course the person does not attend is not found and gives -1, also no selection.
    m_kursComboBox->setCurrentIndex(
        m_kurs.isEmpty() ? (selectsAlle() ? 0 : -1)
                         : m_kursComboBox->findText(m_kurs, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void VorfallContextWidget::showPhoto()
{
    m_bildLabel->setFixedSize(m_photoWidth, m_photoHeight);
    QPixmap* picture = m_model->getPixmap(m_model->getBildname(m_id),
                                          m_model->getDataPath(false) + QStringLiteral("bilder/"), true,
                                          m_photoWidth, m_photoHeight);
    // Without a photo of the person the placeholder is tried; if that fails too, the plain square
    // below in color3 is shown.
    if (!picture)
        picture = m_model->getPixmap(m_model->getPhotoPlaceholder(m_id), m_model->getIconsPath(), true,
                                     m_photoWidth, m_photoHeight);
    QPixmap shown(10, 10);
    shown.fill(m_model->color3);
    if (picture)
        shown = *picture;
    // Keeps the picture's proportions, so one that is not 3:4 fills the label in one direction
    // only.
    m_bildLabel->setPixmap(shown.scaled(m_bildLabel->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// The colours are read from the model on each draw, so a changed colour shows with the next
// redraw.
void VorfallContextWidget::applyStyles()
{
    const QString& c1 = m_model->colorString1;
    const QString& c2 = m_model->colorString2;
    const QString& c3 = m_model->colorString3;
    const QString& c4 = m_model->colorString4;
    const QString bar = QStringLiteral("QScrollBar{background: %1; color: %2; width: %3;}");
    m_commentTextEdit->setStyleSheet(
        QStringLiteral("QTextEdit{color: %1; background-color: %2;}").arg(c2, c3) +
        bar.arg(c2, c1, StyleSheetText::px(m_scrollBarWidth)));
    m_listLabel->setStyleSheet(QStringLiteral("QLabel{color: %1; background-color: %2;}").arg(c1, c2));
    m_vorfallErzeugenButton->setStyleSheet(
        QStringLiteral(
            "QPushButton{background-color: %1; color: %2; border: 3px solid %1; border-radius: 3px;}")
            .arg(c2, c1));
    // arg binds before "+": the list's colours fill only the first text, and the scroll bar rule,
    // whose own %1 to %3 mean other values, is filled separately.
    m_listWidget->setStyleSheet(
        QStringLiteral("QTreeView{background-color: %1; alternate-background-color: %2;}"
                       "QHeaderView::section{background-color: %3; color: %1; padding-left: 4px; "
                       "border: 1px solid %1;}")
            .arg(c1, c4, c2) +
        bar.arg(c2, c1, StyleSheetText::px(m_buttonHeight)));
    const QString combo =
        QStringLiteral("QComboBox{border: 1px solid %1; border-radius: 3px; min-width: 6em; margin: 0px; "
                       "padding: 0px; min-height: %3; background-color: %1; color: %2;}"
                       "QComboBox QAbstractItemView::item{min-height: %3;}"
                       "QComboBox QAbstractItemView::item:hover{color: %2; background-color: %1;}"
                       "QComboBox::drop-down{width: %4;}QComboBox::down-arrow{image: url(%5);}"
                       "QComboBox QScrollBar{background: %1; color: %2; width: %4;}")
            .arg(c2, c1, StyleSheetText::px(m_buttonHeight), StyleSheetText::px(m_scrollBarWidth),
                 m_model->getIconsPath() + QStringLiteral("dreieckabw.png"));
    const QString line = QStringLiteral("QLineEdit{background-color: %1; color: %2;}").arg(c2, c1);
    for (QComboBox* box : {m_nameComboBox, m_kursComboBox}) {
        box->setStyleSheet(combo);
        if (box->lineEdit())
            box->lineEdit()->setStyleSheet(line);
    }
    const QString button =
        QStringLiteral("QPushButton{border: 1px solid %1; border-radius: 3px; padding: 0px; margin: 0px; "
                       "min-height: %3; max-height: %3; min-width: %3; max-width: %3; background-color: %1; "
                       "color: %2;}")
            .arg(c2, c1, StyleSheetText::px(m_buttonHeight));
    m_prevButton->setStyleSheet(button);
    m_nextButton->setStyleSheet(button);
}

void VorfallContextWidget::draw(bool firstTime)
{
    Q_UNUSED(firstTime)
    // Nothing filled by code reaches the slots.
    disconnectInputs();
    fillSelectors();
    showPhoto();
    m_commentLabel->setText(QStringLiteral("Notizen:"));
    m_commentLabel->setFixedHeight(m_commentLabelHeight);
    m_commentTextEdit->setFixedHeight(3 * m_rowHeight);
    m_vorfallErzeugenButton->setFixedHeight(m_buttonHeight);
    m_vorfallErzeugenButton->setEnabled(newEventPossible());
    m_listLabel->setText(listCaption());
    m_listLabel->setFixedHeight(m_rowHeight);

    writeSummary(m_model->getVorfallList(m_id, m_appName, m_kurs), m_dataLabels[0], m_dataLabels[1],
                 m_dataLabels[2]);

    // The old models go before new ones are made, and the list gets its new model only at
    // setModel. Between the two, nothing may use m_proxyModel.
    delete m_listModel.data();
    delete m_proxyModel;
    m_listModel = makeListModel(m_listWidget);
    m_proxyModel = new QSortFilterProxyModel;
    m_proxyModel->setDynamicSortFilter(true);
    // Texts are compared by the locale's rules rather than by character code, which would put "Ä"
    // after "Z".
    m_proxyModel->setSortLocaleAware(true);
    m_proxyModel->setSortRole(listSortRole());
    m_proxyModel->setSourceModel(m_listModel);
    m_listWidget->setRootIsDecorated(false);
    m_listWidget->setAlternatingRowColors(true);
    m_listWidget->setModel(m_proxyModel);
    m_listWidget->setSortingEnabled(true);
    // Widths are given in letters: with an "X" of 8 pixels, an entry of 10 makes a column 80
    // pixels wide. They are set after setModel, since the header has no columns before it.
    const int x = fontMetrics().horizontalAdvance(QStringLiteral("X"));
    const QList<int> widths = columnWidths();
    for (int c = 0; c < widths.size(); ++c)
        m_listWidget->setColumnWidth(c, widths.at(c) * x);
    // setSortingEnabled has already sorted by the header's current indicator; a column of 0 or
    // more replaces that order, a negative one leaves it.
    if (redrawSortColumn() >= 0)
        m_listWidget->sortByColumn(redrawSortColumn(), redrawSortOrder());

    // Removes the previous person's notes even when the new one has no file; otherwise the next
    // keystroke would save them under the new person. The inputs must still be disconnected here,
    // or clearing would call saveComment and write empty notes.
    m_commentTextEdit->clear();
    const QString fileName = notesFile();
    if (!fileName.isEmpty())
        m_model->openTextFile(m_commentTextEdit->document(), fileName, false);
    applyStyles();
    // Last, once all widgets hold their new content.
    connectInputs();
}

void VorfallContextWidget::dataNeedsUpdate()
{
    draw(false);
}

void VorfallContextWidget::edit(const QModelIndex& index)
{
    if (!index.isValid() || !m_listModel)
        return;
    // The click names a row of the sorted view, while openRow expects a row of the list model: the
    // top row on screen may be row 4 there.
    openRow(m_proxyModel->mapToSource(index).row());
}

void VorfallContextWidget::writeSummary(const QList<QHash<QString, QString>>& events, QLabel* first,
                                        QLabel* second, QLabel* third)
{
    const QStringList lines = summaryLines(events);
    // value() gives an empty text for a missing line, so a summary of one line also clears the
    // second and third label.
    first->setText(lines.value(0));
    second->setText(lines.value(1));
    third->setText(lines.value(2));
}

QStringList VorfallContextWidget::summaryLines(const QList<QHash<QString, QString>>&) const
{
    return {};
}

void VorfallContextWidget::openRow(int sourceRow)
{
    // The event's id lies in the UserRole of column 0, whichever column was clicked.
    const QString vorfallId = m_listModel->index(sourceRow, 0).data(Qt::UserRole).toString();
    // An editor without an event would make a new one the teacher never asked for.
    if (vorfallId.isEmpty())
        return;
    // The course is the panel's scope, not the event's own: it is empty while all courses are
    // shown.
    emit vorfallZuBearbeiten(m_id, m_appName, m_kurs, vorfallId, false);
}

QString VorfallContextWidget::notesFile() const
{
    // An empty result means no file is recorded: draw then leaves the notes blank, and saveComment
    // falls back to notesFileName.
    return m_model->getAppValue(m_id, m_appName, m_kurs, QStringLiteral("Notizen"));
}

// Takes the shown course, else the last single course shown if the person attends it, else the
// person's first. With "5a" and "6b" and all courses shown, a last course "6b" gives "6b", while
// "7c" gives "5a".
QString VorfallContextWidget::newEventKurs() const
{
    if (!m_kurs.isEmpty())
        return m_kurs;
    const QStringList kurse = m_model->getKurseOfPerson(m_id);
    if (kurse.contains(m_lastKurs))
        return m_lastKurs;
    // Empty when the person has no course; neuerVorfall then emits nothing.
    return kurse.value(0);
}

void VorfallContextWidget::neuerVorfall()
{
    // An event without a course would belong to no course's list: "(Alle)" picks one.
    const QString kurs = newEventKurs();
    if (!kurs.isEmpty())
        emit vorfallNeuErstellen(m_id, m_appName, kurs, false);
}

void VorfallContextWidget::changePerson(const QString& name, bool emitSignal)
{
    // With two persons of the same name the first one is taken; an unknown name gives -1, which
    // changePersonAt ignores.
    changePersonAt(m_nameComboBox->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive), emitSignal);
}

void VorfallContextWidget::changePersonAt(int index, bool emitSignal)
{
    if (index < 0 || index >= m_personEntries.size())
        return;
    // A copy, because draw replaces m_personEntries.
    const QString newId = m_personEntries.at(index).id;
    // Set before idChanged, so that a receiver asking getId() gets the new person. The course
    // stays as it was.
    m_id = newId;
    if (emitSignal)
        emit idChanged(newId);
    draw(false);
    updateTitle();
}

void VorfallContextWidget::changeKurs(const QString& kursNameWahl)
{
    // Also catches an index of -1 from the chooser, whose text is empty and matches no entry.
    if (m_kursComboBox->findText(kursNameWahl, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        return;
    m_kurs = kursNameWahl == Alle ? QString() : kursNameWahl;
    // "(Alle)" leaves m_lastKurs alone, so newEventKurs can return to the last single course.
    if (!m_kurs.isEmpty())
        m_lastKurs = m_kurs;
    draw(false);
}

void VorfallContextWidget::saveComment()
{
    // Runs on each change of the text. The first one creates the person's App element if it is
    // missing, in the global scope when the App exists there, else in the shown course.
    if (!m_model->hasPersonApp(m_id, m_appName, m_kurs)) {
        const QString scope = m_model->hasMetaApp(m_appName, Global) ? Global : m_kurs;
        m_model->addAppToPerson(m_id, m_appName, personAppKind(), scope);
    }
    QString fileName = notesFile();
    if (fileName.isEmpty())
        fileName = notesFileName(m_id, m_appName);
    // The file name is recorded before the text is written, so a failed save leaves the name in
    // place and the next change tries the same file again.
    m_model->setAppValue(m_id, m_appName, m_kurs, QStringLiteral("Notizen"), fileName, QString(), QString(),
                         true);
    if (!m_model->saveTextFile(m_commentTextEdit->document(), fileName, false))
        MyMessageBox::warning(m_model, m_prefs, m_scene, nullptr, QStringLiteral("Fehler beim Speichern"),
                              QStringLiteral("Beim Abspeichern der Notizen ist ein Fehler aufgetreten!"));
}

QString VorfallContextWidget::notesFileName(const QString& personId, const QString& appName)
{
    // Person "17" and App "Noten" give "17_Noten_Notizen.htm" before SafeFileName handles it. The
    // course is not part of the name: it is one file per person and App.
    return SafeFileName::fromData(personId + QLatin1Char('_') + appName + QStringLiteral("_Notizen.htm"));
}

void VorfallContextWidget::previousPerson()
{
    const int i = m_nameComboBox->currentIndex() - 1;
    // Stops at the first entry. Setting the index is all that is needed: the chooser's signal
    // leads to changePersonAt, which draws and emits idChanged.
    if (i >= 0)
        m_nameComboBox->setCurrentIndex(i);
}

void VorfallContextWidget::nextPerson()
{
    const int i = m_nameComboBox->currentIndex() + 1;
    // Stops at the last entry instead of starting over.
    if (i < m_nameComboBox->count())
        m_nameComboBox->setCurrentIndex(i);
}
