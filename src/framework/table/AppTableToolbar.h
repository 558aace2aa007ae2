#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class AppTabelle;
class AppTableModel;
class MyPrefModel;

// What one toolbar button shows: its upper line, its picture and its overlay (empty: none), all
// pictures from the icons folder. The name is the button's object name and item data 0.
struct ToolbarButtonFace
{
    QString name;
    QString topText;
    QString photo;
    QString overlay;

    bool operator==(const ToolbarButtonFace& other) const
    {
        return name == other.name && topText == other.topText && photo == other.photo && overlay == other.overlay;
    }
};

// The row of buttons under an App's table, shared by every table App: Excel export, single or
// multiple selection, select all or nothing, an optional App-specific button that shows or hides
// a block of columns, and short or long column labels. The toolbar keeps the states and acts on
// the view and the model; the desk buttons that show it are made by AppTableToolbarButtons.
// No toggle writes a preference.
class AppTableToolbar : public QObject
{
    Q_OBJECT

public:
    static const QString XlsButton;          // "xlsButton"
    static const QString SingleMultiButton;  // "tableSingleMultiButton"
    static const QString AllNoneButton;      // "tableAllNoneButton"
    static const QString NarrowButton;       // "tableNarrowButton"
    static const QString HelpButton;         // "HelperButton"
    static const QString CrossedOut;         // "crossedoutsingle.png"

    explicit AppTableToolbar(MyPrefModel* prefs, QObject* parent = nullptr);
    ~AppTableToolbar() override;

    // One step of a button that cycles through blocks of columns: its name, its picture and
    // overlay, and the columns it shows (every other block's columns are hidden meanwhile).
    struct ColumnBlock
    {
        QString state;
        QString picture;
        QString overlay;
        QList<int> columns;
    };

    // The App-specific button (none unless set) and the columns it shows and hides.
    void setColumnBlock(const QString& buttonName, const QString& text, const QString& picture);
    // Instead of a show/hide toggle, the App-specific button steps through blocks, one at a time,
    // from the last back to the first. The view shows the current block from setView on.
    void setColumnBlockCycle(const QString& buttonName, const QString& text, const QList<ColumnBlock>& blocks,
                             int current);
    bool hasColumnBlockCycle() const { return !m_blocks.isEmpty(); }
    int columnBlockIndex() const { return m_blockIndex; }
    // The current block's state; empty without a cycle.
    QString columnBlockState() const;
    void setBlockColumns(const QList<int>& columns) { m_blockColumns = columns; }
    bool hasColumnButton() const { return !m_columnButtonName.isEmpty(); }
    QString columnButtonName() const { return m_columnButtonName; }

    void setView(AppTabelle* view);
    void setModel(AppTableModel* model);
    void setClicksBlocked(bool blocked) { m_clicksBlocked = blocked; }

    // States afresh for a new table: single selection, "Nichts", the block shown or not as the App's
    // table starts, short labels unless the preference "TabelleBreitZeigen" is "ja".
    void reset(bool extraColumnsShown);

    // The buttons in row order, without the help button.
    QList<ToolbarButtonFace> faces() const;
    ToolbarButtonFace face(const QString& name) const;

    QString selectionState() const { return m_selectionState; }
    QString allNoneState() const { return m_allNoneState; }
    bool extraColumnsShown() const { return m_extraColumnsShown; }
    bool shortLabels() const { return m_shortLabels; }

public slots:
    void tableButtonClicked(const QString& buttonName);

signals:
    void faceChanged(const ToolbarButtonFace& face);
    // The cycle moved on to the block of that state.
    void columnBlockChanged(const QString& state);
    void exportRequested();

private:
    void showFace(const QString& name);
    void fitColumns();
    void applyColumnBlock();

    MyPrefModel* m_prefs;
    QPointer<AppTabelle> m_view;
    QPointer<AppTableModel> m_model;
    QString m_columnButtonName;
    QString m_columnButtonText;
    QString m_columnButtonPicture;
    QList<int> m_blockColumns;
    QList<ColumnBlock> m_blocks;
    int m_blockIndex = 0;
    bool m_clicksBlocked = false;
    QString m_selectionState = QStringLiteral("Einzeln");
    QString m_allNoneState = QStringLiteral("Nichts");
    bool m_extraColumnsShown = false;
    bool m_shortLabels = true;
};
