#pragma once

#include "model/DocumentStore.h"
#include "model/ElementIndex.h"

#include <QDomElement>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QString>
#include <QStringList>

// The room store: the rooms ("Raum") of "raumliste.xmlr" with their tables ("Tisch").
// Passive: emits nothing and keeps no modified flag; the file is written when the data are
// saved. Room ids are unique among rooms, table ids within their room; both are decimal texts
// compared exactly.
class MyRoomModel : public DocumentStore
{
    Q_OBJECT

public:
    using TischMap = QMap<QString, QString>;

    MyRoomModel(MyModel* model, MyPrefModel* prefs, QObject* messageOwner, QObject* parent = nullptr);
    ~MyRoomModel() override;

    // Size of a table in scene units at zoom factor 1.
    double getTischSize() const { return m_tischSize; }

    // --- file ---------------------------------------------------------------------------------
    // Takes the device's document when it is a room file; otherwise reports once, returns false
    // and keeps the rooms held so far.
    bool read(QObject* owner, QIODevice* device);

    // --- meta values --------------------------------------------------------------------------
    QString getMetaDBValue(const QString& key) const;
    // Replaces an existing value only; false without META_DB.
    bool setMetaDBValue(const QString& key, const QString& value);
    QString getLastUsedRoomId() const;
    QString newRaumId();

    // --- rooms --------------------------------------------------------------------------------
    QDomElement findRaum(const QString& raumId) const;
    bool hasRaum(const QString& raumId) const { return !findRaum(raumId).isNull(); }
    QStringList getRaumIds() const;
    QStringList getRaumNames() const;
    QString getRaumId(const QString& name) const;
    // The room a caller names: a room id, else the first room of that name; empty for none.
    QString resolveRaumId(const QString& idOrName) const;
    QString getRaumValue(const QString& raumId, const QString& key) const;
    QString getRaumName(const QString& raumId) const;
    bool setRaumValue(const QString& raumId, const QString& key, const QString& value);
    QString createRaum();
    bool deleteRaum(const QString& raumId);
    // Replaces the target's tables by copies of the source's.
    bool copyRaum(const QString& sourceRaumId, const QString& targetRaumId);

    // --- tables -------------------------------------------------------------------------------
    QDomElement findTisch(const QString& raumId, const QString& tischId) const;
    QList<QDomElement> getTischElements(const QString& raumId) const;
    QStringList getTischIds(const QString& raumId) const;
    QList<TischMap> getTischList(const QString& raumId) const;
    QString getTischValue(const QString& raumId, const QString& tischId, const QString& key) const;
    bool setTischValue(const QString& raumId, const QString& tischId, const QString& key,
                       const QString& value);
    QPointF getTischPos(const QString& raumId, const QString& tischId) const;
    bool setTischPos(const QString& raumId, const QString& tischId, const QPointF& pos);
    double getTischWinkel(const QString& raumId, const QString& tischId) const;
    bool setTischWinkel(const QString& raumId, const QString& tischId, double winkel);
    int getTischSitze(const QString& raumId, const QString& tischId) const;
    bool setTischSitze(const QString& raumId, const QString& tischId, int sitze);
    QString newTischId(const QString& raumId);
    // Appends a table holding one child per entry; the caller puts the "TischID" in.
    bool createTisch(const QString& raumId, const TischMap& values);
    bool deleteTisch(const QString& raumId, const QString& tischId);

private:
    QDomElement metaDB() const;
    QDomElement firstTisch(const QDomElement& raum) const;
    // Replaces the parent's existing child key by one holding value; adds nothing.
    void replaceValue(QDomElement parent, const QString& key, const QString& value);
    // replaceValue on a room or table, which is then marked unfolded; false for a null element.
    bool setElementValue(QDomElement element, const QString& key, const QString& value, const QString& idTag);
    static TischMap childTexts(const QDomElement& element);
    static QString getCurrentDateString();
    bool appendTisch(QDomElement raum, const TischMap& values);
    void structureChanged();

    const double m_tischSize = 85.0;
    ElementIndex m_raumIndex;
    ElementIndex m_tischIndex;
};
