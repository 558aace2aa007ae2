#pragma once

#include "framework/Stores.h"

#include <QDate>
#include <QDateTime>
#include <QDialog>
#include <QFont>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

class MyComboBox;
class MyDateEdit;
class MyDateTimeEdit;
class MyExtendedSpinBox;
class MyModel;
class MyPrefModel;
class MyRoomModel;
class MySchedModel;
class MyTimeEdit;
class MyYesNoWidget;
class QBoxLayout;
class QCheckBox;
class QCloseEvent;
class QDateTimeEdit;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSpacerItem;
class QTextDocument;
class QTextEdit;
class QVBoxLayout;

// The base of every event editor: one dialog that edits one event ("Vorfall") of one person or
// course, with the button bar "Ok", "Neu", "Löschen", "Abbrechen" above a flick-scrollable list
// of field rows. A subclass only lists its rows (the add...Row builders) and reacts to edited
// values (attributeChanged); the base owns the rows, knows whether anything changed and writes or
// discards the edits as a whole.
//
// Every row edits one child element of the event; its widgets carry the element's name (the key)
// as object name. Values are texts in the formats of the main data file: "ja"/"nein", dates
// "yyyyMMdd", times "hhmmss", numbers as decimal text.
//
// What counts as an edit: only a value the teacher committed that differs from what the row
// showed before. Rows filled by code (the builders, setFieldValue) never count, and "Ok" writes
// only values that differ from the stored ones, so an editor opened and confirmed changes
// nothing, and a stored value that a row cannot show (a combo entry that is no longer offered, a
// date that is empty) survives unless the teacher changes that row.
class AbstractVorfallEdit : public QDialog
{
    Q_OBJECT

public:
    AbstractVorfallEdit(const QString& id, const QString& appName, const QString& bereich,
                        const QString& vorfallId, const Stores& stores, const QStringList& dataList,
                        QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~AbstractVorfallEdit() override;

    // Reads the event and adds the rows; each subclass constructor calls its own.
    virtual void createFields() {}
    // The event was created for this editor just before it opened: cancelling deletes it.
    virtual void changeToNew();
    // Called for every committed edit before the value is recorded, so that changedValues still
    // holds the previous value.
    virtual void attributeChanged(const QString& key, const QString& value, QObject* sender);

    // "Ok" would write something: a recorded value differs from the stored one, or a text row's
    // document differs from what it was opened with.
    bool isModified() const;
    bool isNew() const { return neuAngelegt; }

    // The current value of the row key as shown (dates and times in their display form).
    QString getFieldValue(const QString& key) const;
    // Sets the row key from a value in storage form, as code: it does not count as an edit and
    // runs no hook. False when the key has no editor that takes the value.
    bool setFieldValue(const QString& key, const QString& value);
    // Hides or shows every widget of the row (the captions too, unless exceptLabels); true when
    // any widget changed. The caller refits the dialog with updateLayout.
    bool setRowHidden(const QString& key, bool hide, bool exceptLabels = false);
    void changeLabelStyle(const QString& key, const QString& before, const QString& after);

    // The text file of a text row: person (or course) id, event id and key, made safe for a file
    // name.
    QString textFileName(const QString& key) const;

    // The size the rows ask for, within the main window, and the dialog's place at a third of the
    // free space.
    QSize contentSize() const;
    QPoint dialogPosition() const;

signals:
    void dataNeedsUpdate(const QString& id);
    void newApplication(const QString& appName, const QString& roomId, const QString& kurs);
    void reDrawNecessary();

public slots:
    void lineChanged(QObject* forcedSender);
    void lineChanged();
    virtual void lineBeingChanged() {}
    void openFileSelect();
    // The folder choice of a file row records nothing (no editor keeps such a row visible).
    void openPathSelect() {}
    virtual void vorfallUebernehmen(bool closeAndUpdate);
    void vorfallUebernehmen() { vorfallUebernehmen(true); }
    virtual void vorfallLoeschen();
    virtual void vorfallNeuAnlegen();
    virtual void vorfallVerwerfen();
    virtual void reDraw() {}
    // Escape, the title bar's close button and "Abbrechen" all end here: in the new state the
    // event made for the editor goes again, so that no blank event stays behind.
    void reject() override;

protected:
    // Removes the record made for this editor when a new one is discarded: the base removes its
    // event of the main data; an editor of another store's records removes its own.
    virtual void removeNewRecord();
    // Closes once, after the click that led here; later closes are ignored.
    void closeAfter(bool accepted);
    // The deletion once the teacher said yes to a question of the editor's own: removes the event,
    // reports it and closes; a missing event is reported and the editor stays open.
    void deleteConfirmed();
    // The box "Zeit der letzten Stunde verwenden" was clicked: ticked, the time row timeKey takes
    // the begin of the standard lesson that holds the time it shows (00:00:00 when none does);
    // unticked, the event's stored time again. Either is held as the edited time.
    void applyLessonTime(bool ticked, const QString& timeKey);

public:
protected:
    void resizeEvent(QResizeEvent* event) override;

    void finishLayout();
    void updateLayout(int width, int height);
    void updateLayout() { updateLayout(0, 0); }

    // --- row builders ---
    void addSeparatorLine(const QString& key, QBoxLayout* layout = nullptr);
    QLabel* addCaptionLabel(const QString& caption, const QString& key);
    QLineEdit* addLineEditRow(const QString& caption, const QString& key, const QString& value);
    QCheckBox* addCheckBoxRow(const QString& caption, const QString& key, bool on);
    QTextEdit* addTextEditRow(const QString& caption, const QString& key, const QString& text, bool plain);
    MyYesNoWidget* addYesNoRow(const QString& caption, const QString& key, bool nein, QStringList labels);
    MyExtendedSpinBox* addSpinBoxRow(const QString& caption, const QString& key, const QString& value,
                                     int min, int max);
    MyDateTimeEdit* addDateTimeEditRow(const QString& caption, const QString& key, const QDateTime& value);
    MyDateEdit* addDateEditRow(const QString& caption, const QString& key, const QDate& date);
    MyTimeEdit* addTimeEditRow(const QString& caption, const QString& key, const QTime& time,
                               bool withSeconds);
    QPushButton* addFileSelectRow(const QString& caption, const QString& key, const QString& text,
                                  bool pathOnly);
    QPushButton* addPushButtonRow(const QString& caption, const QString& key, const QString& text);
    // currentIndex -1 chooses nothing.
    MyComboBox* addComboBoxRow(const QString& caption, const QString& key, const QStringList& items,
                               int currentIndex, bool enabled);
    // Chooses the entry that equals the stored value; a stored value that is not among the entries
    // is shown as it is and stays stored until the teacher chooses an entry.
    MyComboBox* addComboBoxRow(const QString& caption, const QString& key, const QStringList& items,
                               const QString& storedValue, bool enabled);
    QLabel* addInfoLabelRow(const QString& text, const QString& key, int lines);

    // --- members, as the subclasses use them ---
    QObject* owner;
    int halfHeight;
    int widgetHeight;
    int nominalEditorWidth;
    int stepButtonWidth;
    int rowsHeight = 0;
    int nominalWidth;
    int reducedHeight;
    QString halfHeightText;
    int leftMargin;
    QString id, bereich, appName, vorfallId;
    MyModel* model;
    MyRoomModel* roomModel;
    MySchedModel* schedModel;
    MyPrefModel* prefModel;
    QStringList dataList;
    QSpacerItem* bottomSpacer = nullptr;
    QVBoxLayout* mainLayout;
    QHBoxLayout* topLayout;
    QPushButton* okButton;
    QSpacerItem* topSpacer;
    QPushButton* abbrechenButton;
    QPushButton* neuButton;
    QPushButton* loeschenButton;
    QWidget* topPanel;
    QScrollArea* scrollArea;
    QWidget* rowsPanel;
    QVBoxLayout* rowsLayout;
    QList<QWidget*> editorWidgets;
    QList<QWidget*> labelWidgets;
    // Key to the value last committed in that row since the editor opened; what "Ok" writes when it
    // differs from the stored value. Subclasses may add, change and remove entries before saving.
    QHash<QString, QString> changedValues;
    QHash<QString, QString> chosenFolders;
    // Key to the editor's own copy of a text row's document, taken at its last change.
    QHash<QString, QTextDocument*> textDocuments;
    QFont rowFont;
    QFont smallFont;
    bool neuAngelegt = false;
    // Saved without closing, and not yet reported with dataNeedsUpdate.
    bool m_savedUnreported = false;
    int widestRow = 0;

private:
    struct Change
    {
        QString key;
        QString value;
        QTextDocument* document = nullptr; // a text row whose content changed
    };
    // What "Ok" writes, in key order.
    QList<Change> pendingChanges() const;
    // Writes the changes; false, after telling the teacher, when something was not written.
    bool writeChanges(const QList<Change>& changes);
    void warnNotSaved(const QString& reason);
    // Removes the event made for this editor and closes.
    void discardNewEvent();

    // The value of an editor widget in storage form; empty for widgets that hold none.
    QString storedValueOf(const QWidget* widget) const;
    // The value as the widget shows it; false when the widget is no editor (a caption, a line).
    static bool shownValueOf(const QWidget* widget, QString* value);
    QString documentContent(const QString& key, const QTextDocument* document) const;

    // Row bookkeeping shared by the builders.
    void countHeight(QWidget* widget, int height);
    void askWidth(int width);
    // Puts a filled editor into the rows under its caption, named after the key: it asks for
    // width, takes height, keeps what it shows as its unedited value and is followed by a line.
    // Not expanding keeps the editor's own size policy.
    void addEditorRow(QWidget* editor, const QString& key, int width, int height, bool expanding = true);
    // A date or time editor reports the edit in progress on each date (or time) change and
    // commits when its editing finishes.
    void connectDateTimeEditor(QDateTimeEdit* edit, bool time);
    // The style of a spin or time editor's step buttons and arrows, for the editor's class selector.
    QString stepButtonsStyleSheet(const QString& selector) const;
    void rememberShown(QWidget* editor);
    void setRowMinimumWidth(int width);

    // The height a widget added to rowsHeight, so that hiding and showing it again balance.
    static constexpr const char* RowHeightProperty = "tafelRowHeight";

    // The value each row showed after it was filled, then after each committed edit: a commit that
    // leaves it as it was is no edit.
    QHash<QString, QString> m_shownValues;
    // A text row's document content when the row was filled (and after each save), and its form.
    QHash<QString, QString> m_textBaselines;
    QHash<QString, bool> m_plainText;
    bool m_closing = false;
};
