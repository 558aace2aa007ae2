#pragma once

#include "apps/zensur/ZensurBerechnung.h"
#include "framework/panels/FamilyContextWidget.h"

// The grades App's context panel of a pupil: the given grade (tinted by how far the proposal lies
// from it), the proposal computed afresh, the App's percent template and computation mode, and the
// grade's components. A tap on a component shows that App's panel; the button below the list opens
// the App's settings.
class Widg_Zensur : public FamilyContextWidget<Widg_Zensur>
{
    Q_OBJECT

public:
    // Built by the panel: the summary fills the components that the list shows.
    Widg_Zensur(const QString& appName, const QString& id, const QString& kursName, const Stores& stores,
                QWidget* parent = nullptr);
    ~Widg_Zensur() override;

    static const ContextPanelFamily family;

public slots:
    void neuerVorfall() override;

protected:
    QStandardItemModel* makeListModel(QWidget* parent) override;
    void writeSummary(const QList<QHash<QString, QString>>& events, QLabel* first, QLabel* second,
                      QLabel* third) override;
    int summaryLineCount() const override { return 4; }
    void openRow(int sourceRow) override;
    bool newEventPossible() const override { return true; }
    QString listCaption() const override { return QStringLiteral("Zusammensetzung:"); }
    int listSortRole() const override;
    void sortFirstTime(QTreeView* list) override;

private:
    // The computation of the last drawing, which the components list shows.
    QList<Komponente> m_komponenten;
    QList<QString> m_texts;
    QList<std::optional<double>> m_percents;
    QList<std::optional<int>> m_points;
    QList<bool> m_hasData;
    QList<std::optional<double>> m_weights;
    // Weights over 100 % are reported once while the panel is open, not at every redraw.
    bool m_overWeightWarned = false;
};
