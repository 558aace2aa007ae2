#pragma once

#include "import/AuswahlFenster.h"
#include "model/TestSeam.h"

#include <QItemSelection>
#include <QModelIndex>
#include <QString>
#include <QStringList>

#include <functional>

class FotoTableView;
class GesamtlisteModel;
class MyModel;
class MyPrefModel;
class MyRoomModel;
class MySchedModel;
class QComboBox;
class QLabel;
class QLineEdit;
class QMouseEvent;
class QSortFilterProxyModel;

// The whole list of persons, from which the teacher picks pupils for a course: narrowed by class,
// surname or first name, every tap toggles a row, and the import button hands the ids of the
// chosen rows to the caller (susSelected) and closes the window. Writes nothing into the stores.
//
// The caller makes the model and keeps it (the window does not own it), connects susSelected and
// isBeingClosed and runs the window with exec().
class GesamtlisteFenster : public AuswahlFenster
{
    Q_OBJECT

public:
    GesamtlisteFenster(MyModel* model, MyRoomModel* roomModel, MySchedModel* schedModel, MyPrefModel* prefModel,
                       GesamtlisteModel* gesamtlisteModel, QObject* sizeReference, QWidget* parent = nullptr);
    ~GesamtlisteFenster() override;

    // Builds the whole list over the persons and runs the window modally; answers the ids chosen
    // (empty for none). connectTo may connect the window before it runs. Test seam: while a hook is
    // set, nothing is built and the hook's answer is the choice.
    struct Request
    {
        QString caller;
    };
    using Seam = TestSeam<GesamtlisteFenster, Request, QStringList>;
    static QStringList choose(MyModel* model, MyRoomModel* roomModel, MySchedModel* schedModel,
                              MyPrefModel* prefModel, QObject* sizeReference, const QString& caller,
                              const std::function<void(GesamtlisteFenster*)>& connectTo = {});

    static QString allClassesText() { return QStringLiteral("(alle)"); }
    static QString nachnamePlaceholder() { return QStringLiteral("(Nachname)"); }
    static QString vornamePlaceholder() { return QStringLiteral("(Vorname)"); }

    FotoTableView* tableView() const;
    QSortFilterProxyModel* proxy() const { return m_proxy; }
    QComboBox* klassenComboBox() const { return m_klassenComboBox; }
    QLineEdit* nameLineEdit() const { return m_nameLineEdit; }
    QLineEdit* vornameLineEdit() const { return m_vornameLineEdit; }
    int controlHeight() const { return look.h; }

signals:
    void susSelected(const QStringList& idList);

public slots:
    void klassenFilter();
    void namenFilter();
    void namenFilterEnde();
    void vornamenFilter();
    void vornamenFilterEnde();
    void tableSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void tableWasClicked(const QModelIndex& proxyIndex);
    void importData();
    void tableViewWasLeftClicked(QMouseEvent* e);
    void tableViewWasRightClicked(QMouseEvent* e);
    void tableViewWasDoubleClicked(const QModelIndex& proxyIndex);
    void styleThis() override;

private:
    void setupForm();
    void showFoto(const QModelIndex& proxyIndex, int size, bool resetLast);
    // Filters the key column by pattern: "" shows every row.
    void setFilter(int column, const QString& pattern);
    void resizeToContents();
    void nameTyped(QLineEdit* typedIn, int column);
    void nameEnded(QLineEdit* edited, int column);

    QLabel* m_nameLabel = nullptr;
    QLineEdit* m_nameLineEdit = nullptr;
    QLabel* m_vornameLabel = nullptr;
    QLineEdit* m_vornameLineEdit = nullptr;
    QLabel* m_klassenLabel = nullptr;
    QComboBox* m_klassenComboBox = nullptr;

    QSortFilterProxyModel* m_proxy = nullptr;
    GesamtlisteModel* m_gesamtlisteModel;
    bool m_skipNextClick = false;
    QString m_lastFotoId;
};
