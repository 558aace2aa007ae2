#pragma once

#include "apps/notizen/NotizenEditor.h"
#include "framework/app/AbstractTableApp.h"

#include <QPointer>

class QGraphicsProxyWidget;

// The notes App: the notes of the course on the left and the global notes on the right, side by
// side above the desk; its table lists the sticky notes of the course's pupils. Whatever ends the
// App, both notes are saved and the course's appointments record whether its notes hold text.
class App_Notizen : public AbstractTableApp
{
    Q_OBJECT

public:
    App_Notizen(const QString& appName, const QString& kursName, const QString& roomId, const Stores& stores,
                QObject* parent);
    ~App_Notizen() override;

    void clear() override;
    void updateButtonData(ButtonItem*, QString) override {}
    void viewportResize() override;
    void showAppButtons(bool visible) override;
    bool showsPersons() override { return false; }
    bool showsRoom() override { return false; }
    QString getDisplayState() override;
    QStringList getDisplayStates() override;

    // Lays the two editors out by leftWidthPercent across the scene above the desk.
    void placeEditors();
    double leftWidthPercent() const { return m_leftWidthPercent; }
    NotizenEditor* kursEditor() const { return m_kursEditor; }
    NotizenEditor* globalEditor() const { return m_globalEditor; }

public slots:
    void propagateEndSignal(QString successor, QString raumId, QString kursName);
    void notizKursBeendetSlot(QString kursName, bool notizHinterlassen);
    void editorRequestsShrinking();
    void editorAbbruch();
    void closeAChildWidget();

protected:
    AppTableModel* makeTableModel(bool withNotes) override;
    int notesColumn() const override { return -1; }
    int firstBlockColumn() const override { return -1; }
    void setUpDelegates(AppTabelle* view, QSortFilterProxyModel* proxy, int columnCount) override;
    bool isColumnHidden(int) const override { return false; }
    void tableShown() override;
    // The names as stored: while clicks are blocked a name edit is not stored, and the cell gets
    // the stored name back.
    std::optional<QString> storedCellText(const QString& id, const QString& key,
                                          const QString& shown) const override;

private:
    NotizenEditor* addEditor(const QString& title, const QString& fileName, bool keepOpen, const QString& name,
                             const QString& tag);

    QPointer<NotizenEditor> m_kursEditor;
    QPointer<NotizenEditor> m_globalEditor;
    double m_leftWidthPercent = 50;
};
