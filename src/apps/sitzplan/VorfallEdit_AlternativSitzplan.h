#pragma once

#include "framework/Stores.h"

#include "framework/editor/AbstractVorfallEdit.h"
#include "model/SitzplanAlternative.h"
#include "model/TestSeam.h"

#include <QList>
#include <QString>
#include <QStringList>

// "Sitzplan auswählen": offers the seating plans in which pupils without a seat in the current
// room have one elsewhere ("3/5: room & course" tells that three of the five have a seat there)
// and reports the index of the one chosen. It copies nothing itself.
class VorfallEdit_AlternativSitzplan : public AbstractVorfallEdit
{
    Q_OBJECT

public:
    struct Request
    {
        QStringList texts; // the display texts, in the order of the suggestions
        QString anzahlText;
        QString kurs;
    };
    using Seam = TestSeam<VorfallEdit_AlternativSitzplan, Request, int>;

    VorfallEdit_AlternativSitzplan(const QList<SitzplanVorschlag>& vorschlaege, const QString& anzahlText,
                                   const QString& appName, const QString& bereich, const QString& unused,
                                   const Stores& stores, QWidget* parent = nullptr,
                                   Qt::WindowFlags flags = Qt::WindowFlags());

    // One modal run: the index of the chosen suggestion, -1 for none.
    static int choose(const QList<SitzplanVorschlag>& vorschlaege, const QString& anzahlText,
                      const QString& appName, const QString& bereich, const Stores& stores);
    static QStringList displayTexts(const QList<SitzplanVorschlag>& vorschlaege, const QString& anzahlText,
                                    const MyRoomModel* roomModel);

    void createFields() override;
    void attributeChanged(const QString& key, const QString& value, QObject* sender) override;
    int getSelectedIndex() const { return m_selectedIndex; }
    QStringList getDisplayTexts() const { return m_texts; }

public slots:
    void vorfallUebernehmen(bool closeAndUpdate) override;
    void vorfallUebernehmen() { vorfallUebernehmen(true); }

private:
    QList<SitzplanVorschlag> m_vorschlaege;
    QString m_anzahlText;
    QStringList m_texts;
    int m_selectedIndex = -1;
};
