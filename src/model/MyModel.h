#pragma once

#include "model/SimpleCrypt.h"

#include <QAbstractItemModel>
#include <QColor>
#include <QDomDocument>
#include <QHash>
#include <QRectF>
#include <QString>
#include <QStringList>

class MyPrefModel;
class QPixmap;

// The course title that stands for "no course".
extern const QString KURSLOS;

// The store of the main data file "hauptdaten.xmld": persons, courses, App instances, events,
// counters, together with the colour scheme and the shared layout values of the user interface.
// A document store, not an item model: all work goes through its member functions.
class MyModel : public QAbstractItemModel
{
public:
    MyModel(MyPrefModel* prefs, QObject* messageOwner);
    ~MyModel() override;

    // Item-model stubs: the store is never shown in a view.
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // --- store, folders and modified state ---------------------------------------------------
    QString getProgramPath() const { return m_programPath; }
    void setDataPath(const QString& path) { m_dataPath = path; }
    void setTemporaryDataPath(const QString& path);
    bool isTemporary() const { return m_temporary; }
    QString getDataPath(bool regular = false) const;
    void setModified(bool changed);
    bool isModified() const { return m_modified; }
    MyPrefModel* prefModel() const { return m_prefs; }
    QObject* messageOwner() const { return m_messageOwner; }
    double getPultIconFaktor() const { return m_pultIconFaktor; }
    double getButtonTextLineHeight() const { return m_buttonTextLineHeight; }

    // --- user key and key file ---------------------------------------------------------------

    // --- main data file ----------------------------------------------------------------------

    // --- element access and identifiers ------------------------------------------------------
    QString getMetaDBValue(const QString& key) const;
    static double getMaxValue(const QDomNode& node, const QString& tagName, int& count);

    // --- persons -----------------------------------------------------------------------------

    // --- person name lists and similarity ----------------------------------------------------

    // --- percent templates and grade scale ---------------------------------------------------

    // --- person entries and name order -------------------------------------------------------

    // --- courses and membership --------------------------------------------------------------

    // --- seating plans -----------------------------------------------------------------------

    // --- departures, renaming and deletion ---------------------------------------------------

    // --- App instances -----------------------------------------------------------------------

    // --- App positions on the desk -----------------------------------------------------------

    // --- person App elements -----------------------------------------------------------------

    // --- events ------------------------------------------------------------------------------

    // --- text notes files --------------------------------------------------------------------

    // --- file import and backup sets ---------------------------------------------------------

    // --- colour scheme -----------------------------------------------------------------------
    bool readCSVcolorsTxt(const QString& folder);
    static QStringList splitCsvLine(const QString& line);
    static QString colorToHex(const QColor& color);
    static QString intToHex2(int value);
    void setDefaultColors();

    QString colorString1, colorString2, colorString3, colorString4, colorString5, colorString6, colorString7;
    QColor color1, color2, color3, color4, color5, color6, color7;

    // --- desk layout and zoom ----------------------------------------------------------------

    // --- pixmap cache ------------------------------------------------------------------------

    // --- style sheets ------------------------------------------------------------------------

    // --- screen metrics and standard sizes ---------------------------------------------------

private:
    QDomDocument m_document;
    bool m_modified = false;
    bool m_temporary = false;
    double m_zoomFactor = 0.0;
    double m_pultIconFaktor = 1.0;
    QString m_programPath;
    QString m_dataPath;
    QString m_temporaryDataPath;
    QRectF m_pultRect;
    QRectF m_controlBarRect;
    QRectF m_sceneRect;
    bool m_placementGrid = true;
    QHash<QString, QPixmap*> m_pixmapCache;
    MyPrefModel* m_prefs;
    SimpleCrypt m_crypt;
    QObject* m_messageOwner;
    quint64 m_key = 0;
    double m_buttonTextLineHeight = 10.0;

    // --- key and main data file state ---

    // --- element access state ---

    // --- layout, pixmap and screen metrics state ---

    // --- persons, courses and seating state ---

    // --- App and event state ---

    // --- notes and file import state ---
};
