#pragma once

#include "framework/Stores.h"

#include "framework/panels/ContextWidget.h"
#include "model/PersonEintrag.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QStandardItemModel>
#include <QString>

class QComboBox;
class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QTextEdit;
class QTreeView;

// The context panel of an App whose pupils carry events: the pupil's photo, a person selector with
// "<" and ">", a course selector led by "(Alle)" (all courses), up to four summary lines, the list
// of the pupil's events (a tap opens one in the App's editor) and "+ Neues Ereignis erzeugen". The
// panel holds nothing but the person and the course; every draw rebuilds it from the store. The
// pupil's notes for the App are kept in the hidden notes editor's file. An App adds its list model,
// its summary and its column widths; one whose list and button mean something else overrides
// what a tap on them does.
class VorfallContextWidget : public ContextWidget
{
    Q_OBJECT

public:
    VorfallContextWidget(const QString& appName, const QString& appType, const QString& id,
                         const QString& kursName, const Stores& stores, QWidget* parent = nullptr);
    ~VorfallContextWidget() override;

    // The pupil's notes file of the App in the data folder's texte/, as recorded in the App value
    // "Notizen": made safe from the App name the teacher typed.
    static QString notesFileName(const QString& personId, const QString& appName);

    void updateTitle();
    QSortFilterProxyModel* proxyModel() const { return m_proxyModel; }
    QStandardItemModel* listModel() const { return m_listModel; }
    // The course a new event goes into: the shown one; with "(Alle)" the course last shown, else
    // the pupil's first course; empty when the pupil has none.
    QString newEventKurs() const;

signals:
    void idChanged(QString id);

public slots:
    void edit(const QModelIndex& index);
    virtual void neuerVorfall();
    void changePerson(const QString& name, bool emitSignal);
    void changePerson(const QString& name) { changePerson(name, true); }
    // The pupil at that place of the person chooser.
    void changePersonAt(int index, bool emitSignal);
    void changeKurs(const QString& kursNameWahl);
    void draw(bool firstTime) override;
    void saveComment();
    void previousPerson();
    void nextPerson();
    void dataNeedsUpdate() override;

protected:
    // The subclass constructor's work after the base: fills the panel and sorts the list.
    void buildPanel();
    virtual QStandardItemModel* makeListModel(QWidget* parent) = 0;
    // The summary of the events into the three labels (by default the texts of summaryLines); a
    // fourth line, if the App has one, is summaryLabel(3).
    virtual void writeSummary(const QList<QHash<QString, QString>>& events, QLabel* first, QLabel* second,
                              QLabel* third);
    virtual QStringList summaryLines(const QList<QHash<QString, QString>>& events) const;
    virtual int summaryLineCount() const { return 3; }
    QLabel* summaryLabel(int line) const { return m_dataLabels[line]; }
    // A tap on a row of the list (the row of the list model): opens the row's event by default.
    virtual void openRow(int sourceRow);
    // Whether the button below the list can be used: a new event needs a course.
    virtual bool newEventPossible() const { return !newEventKurs().isEmpty(); }
    QPushButton* newEventButton() const { return m_vorfallErzeugenButton; }
    // The caption above the list.
    virtual QString listCaption() const { return QStringLiteral("Ereignisse:"); }
    // The role the list sorts by.
    virtual int listSortRole() const { return Qt::DisplayRole; }
    // The sort of the list when the panel is first shown: the date, newest first.
    virtual void sortFirstTime(QTreeView* list);
    // The pupil's notes file that the panel shows: the one recorded in the App value "Notizen",
    // empty while there is none.
    virtual QString notesFile() const;
    // The widths of the list's columns in letters "X"; a column without one keeps its width.
    virtual QList<int> columnWidths() const = 0;
    // The column sorted ascending on every redraw but the first; none below 0.
    virtual int redrawSortColumn() const = 0;
    virtual Qt::SortOrder redrawSortOrder() const { return Qt::AscendingOrder; }
    // Whether "(Alle)" is the selected course entry while all courses are shown; none is otherwise.
    virtual bool selectsAlle() const { return false; }
    int rowHeight() const { return m_rowHeight; }
    // The kind given to the pupil's App element that the notes create; the App type by default.
    virtual QString personAppKind() const { return m_appType; }

private:
    void buildWidgets();
    void fillSelectors();
    void showPhoto();
    void applyStyles();
    void connectInputs();
    void disconnectInputs();

    QObject* m_scene;
    int m_buttonHeight;
    int m_scrollBarWidth;
    int m_rowHeight;
    int m_commentLabelHeight;
    int m_photoHeight;
    int m_photoWidth;
    QFont m_panelFont;
    QList<PersonEintrag> m_personEntries;
    QString m_lastKurs;
    QPointer<QStandardItemModel> m_listModel;
    QSortFilterProxyModel* m_proxyModel = nullptr;
    QList<QMetaObject::Connection> m_connections;

    QLabel* m_bildLabel;
    QComboBox* m_nameComboBox;
    QComboBox* m_kursComboBox;
    QPushButton* m_prevButton;
    QPushButton* m_nextButton;
    QLabel* m_dataLabels[4];
    QLabel* m_commentLabel;
    QTextEdit* m_commentTextEdit;
    QLabel* m_listLabel;
    QTreeView* m_listWidget;
    QPushButton* m_vorfallErzeugenButton;
};
