/*
 * Turns the persons of the store into table rows at construction: the row height is measured
 * first, since it fixes the size of the photos, then fillModel appends one row per person id. The
 * id goes only into the photo cell, under IdRole, so whoever needs the person behind a row reads
 * it there. getKlassen reads the finished rows, not the store.
 */
#include "import/GesamtlisteModel.h"

#include "model/MyModel.h"

#include <QPixmap>

GesamtlisteModel::GesamtlisteModel(MyModel* model, MyRoomModel* roomModel, MySchedModel* schedModel,
                                   QObject* sizeReference, QObject* parent)
    : QStandardItemModel(parent), m_sizeReference(sizeReference), m_model(model), m_roomModel(roomModel),
      m_schedModel(schedModel)
{
    computeRowHeight();
    fillModel();
}

// A window 80 mm high gives 8 mm; one of 40 mm is raised to 6 and one of 250 mm cut to 10. Photos
// already in the rows keep their old size until fillModel runs again.
int GesamtlisteModel::computeRowHeight()
{
    // The window's height alone counts here, not its smaller side.
    const double mm = qBound(6.0, MyModel::mainWindowSizeMM(m_sizeReference).height() / 10.0, 10.0);
    m_rowHeight = MyModel::mmToPx(mm, m_sizeReference);
    return m_rowHeight;
}

bool GesamtlisteModel::isRealPhoto(const QString& bildname)
{
    return !bildname.isEmpty() && bildname != QLatin1String("emptyf.png") && bildname != QLatin1String("emptym.png");
}

void GesamtlisteModel::fillModel()
{
    // clear() drops the header along with the rows, so labels and alignment are set anew on every
    // fill; without a store the header is all there is.
    clear();
    setHorizontalHeaderLabels({QStringLiteral("Foto"), QStringLiteral("Nachname"), QStringLiteral("Vorname"),
                               QStringLiteral("Klasse"), QStringLiteral("m/w")});
    for (int c = 0; c < ColumnCount; ++c)
        horizontalHeaderItem(c)->setTextAlignment(Qt::AlignLeft);
    if (!m_model)
        return;

    const QString bilder = m_model->getDataPath(false) + QStringLiteral("bilder/");
    const QStringList keys{QStringLiteral("Bildname"), QStringLiteral("Nachname"), QStringLiteral("Vorname"),
                           QStringLiteral("Klasse"), QStringLiteral("Geschlecht")};
    const QSize cell(m_rowHeight, m_rowHeight);
    for (const QString& id : m_model->getAllPersonIds()) {
        const QHash<QString, QString> values = m_model->getPersonValues(id, keys);
        auto* foto = new QStandardItem;
        foto->setData(id, IdRole);
        const QString bildname = values.value(QStringLiteral("Bildname"));
        if (isRealPhoto(bildname)) {
            const QPixmap* picture = m_model->getPixmap(bildname, bilder, false, 0.0, m_rowHeight);
            // A missing or null picture leaves the cell without decoration; the row and its id are
            // there all the same.
            if (picture && !picture->isNull())
                foto->setData(picture->scaledToHeight(m_rowHeight, Qt::SmoothTransformation), Qt::DecorationRole);
        }
        foto->setBackground(QBrush(m_model->color1));
        foto->setTextAlignment(Qt::AlignCenter);
        foto->setSizeHint(cell);
        foto->setEditable(false);

        auto* klasse = new QStandardItem(values.value(QStringLiteral("Klasse")));
        klasse->setTextAlignment(Qt::AlignCenter);
        auto* geschlecht = new QStandardItem(values.value(QStringLiteral("Geschlecht")).toLower());
        geschlecht->setTextAlignment(Qt::AlignCenter);
        appendRow({foto, new QStandardItem(values.value(QStringLiteral("Nachname"))),
                   new QStandardItem(values.value(QStringLiteral("Vorname"))), klasse, geschlecht});
    }
}

QStringList GesamtlisteModel::getKlassen() const
{
    QStringList klassen;
    for (int r = 0; r < rowCount(); ++r) {
        const QString klasse = index(r, ColKlasse).data().toString();
        if (!klassen.contains(klasse, Qt::CaseInsensitive))
            klassen.append(klasse);
    }
    // Sorted as text, so "10a" comes before "5a".
    klassen.sort(Qt::CaseSensitive);
    return klassen;
}
