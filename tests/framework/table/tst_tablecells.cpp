/*
 * Builds a desk from a generated document, makes table models over it and compares what they show
 * with a stored text dump. init() loads the document and prepare() adds events, settings and notes
 * through the model, so the data are there before a table is built. The data row names a factory
 * from tables(); the test measures two views, dumps cells and export hashes, renames pupil 2,
 * updates two rows and dumps again. The text is compared line by line with its section of the
 * golden file, or appended to a file when TAFEL_WRITE_TABLE_CELLS is set. Steps and line formats
 * are thus part of the expected text.
 */
#include "support/MarksDocumentXml.h"
#include "support/DeskFixture.h"
#include "support/TestSupport.h"

#include "apps/anwesenheit/TableModel_Anwesenheit.h"
#include "apps/basisdaten/TableModel_Basisdaten.h"
#include "apps/bewertung15_0/TableModel_Bewertung15_0.h"
#include "apps/hausaufgaben/TableModel_Hausaufgaben.h"
#include "apps/kursverwaltung/TableModel_KursVerwaltung.h"
#include "apps/notizen/TableModel_Notizen.h"
#include "apps/plusminus/TableModel_PlusMinus.h"
#include "apps/status/TableModel_Status.h"
#include "apps/zaehlen/TableModel_Zaehlen.h"
#include "apps/zensur/TableModel_Zensur.h"
#include "desk/ClassroomGraphicsScene.h"
#include "framework/table/AppTabelle.h"
#include "framework/table/MyExtensionDelegate.h"
#include "framework/table/MyTextFileDelegate.h"
#include "framework/table/XlsTableExport.h"
#include "framework/xls/XlsWorkbook.h"
#include "model/MyModel.h"

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QCryptographicHash>
#include <QDate>
#include <QFile>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSize>
#include <QSortFilterProxyModel>
#include <QTextDocument>

#include <functional>
#include <memory>

using namespace marksxml;

namespace {

// The same course stands as the literal 10a in document() and oddEvents(). Changed here alone, the
// tables would ask for a course that the document's events do not name.
const QString Kurs = QStringLiteral("10a");
// document() indexes firstNames and lastNames up to this number, so both arrays need that many
// entries. The pupil of the other course gets the next id, and that 6 is also written out in the
// XML as PersonMaxID and in the course 11b.
const int Pupils = 5;

// Events of pupil 2 as a file may hold them beside the ones the program writes: a field twice (the
// later counts), a course field twice (the first decides the course), no course, another course,
// no or a broken date, values of no known kind, a text cut by a comment, text between the fields.
QByteArray oddEvents(const char* app, int& id)
{
    // Compared byte for byte with the literals below, umlauts included. A name that none of the
    // branches knows gets the fields of Status.
    const QByteArray name(app);
    // The counter belongs to the caller and is raised before use, so ids go on from one App to the
    // next: starting at 90000, the first call writes 90001 to 90008 and the second begins with
    // 90009. The x is the stray text before the first field.
    const auto odd = [&](const QByteArray& fields) {
        return "<Vorfall>x<ID>" + QByteArray::number(++id) + "</ID>" + fields + "</Vorfall>";
    };
    // Where a field stands twice its two values differ, so it matters which one is read: for Noten
    // the later 3- and not the 2, for Zählen -3 and not 2.
    QByteArray own;
    if (name == "Noten")
        own = "<Wert>2</Wert><Wert>3-</Wert><Anlass>Test<!-- k --> 1</Anlass><Gezeigt>vielleicht</Gezeigt>";
    else if (name == "Mitarbeit")
        own = "<Wert>+++</Wert><Anlass>Stunde 1</Anlass><Anlass>Stunde 2</Anlass>";
    else if (name == "Hausaufgaben")
        own = "<Typ>Email</Typ><Typ>Hausaufgaben</Typ><Wert>abc</Wert><Gezeigt>ja</Gezeigt><Zählbar>nein</"
              "Zählbar>";
    else if (name == "Anwesenheit")
        own = "<Typ>Verspätung</Typ><Typ>Fehlstunden</Typ><Stundenzahl>x</Stundenzahl><Stundenzahl>2.5</"
              "Stundenzahl>"
              "<Verspätung>7</Verspätung><Zählbar>ja</Zählbar><Entschuldigt>nie</Entschuldigt>";
    else if (name == "Zählen")
        own = "<Wert>2</Wert><Wert>-3</Wert>";
    else
        own = "<Statusname>Eins</Statusname><Statusname>Zwei</Statusname>";
    // The same fields are repeated under different dates and courses, so these events differ just
    // in what places them. The dates that are given run from 5 to 11 January 2026, one day for
    // each case.
    QByteArray xml;
    xml += odd("<Datum>20260105</Datum><Uhrzeit>090000</Uhrzeit><Kurs>10a</Kurs>" + own);
    xml += odd("<Datum>20260106</Datum><Uhrzeit>090000</Uhrzeit><Kurs>10a</Kurs><Kurs>11b</Kurs>" + own);
    xml += odd("<Datum>20260107</Datum><Uhrzeit>090000</Uhrzeit><Kurs>11b</Kurs><Kurs>10a</Kurs>" + own);
    xml += odd("<Datum>20260108</Datum><Uhrzeit>090000</Uhrzeit>" + own);
    xml += odd("<Datum>20260109</Datum><Uhrzeit>090000</Uhrzeit><Kurs>11b</Kurs>" + own);
    // No date at all here; the next case has one with dashes, which is not the yyyyMMdd form of
    // the others, and no time.
    xml += odd("<Uhrzeit>090000</Uhrzeit><Kurs>10a</Kurs>" + own);
    xml += odd("<Datum>2026-01-10</Datum><Kurs>10a</Kurs>" + own);
    // This case leaves the App's own fields out and has an empty value and a self-closed type
    // instead, two ways to write an element without text.
    xml += odd("<Datum>20260111</Datum><Uhrzeit>090000</Uhrzeit><Kurs>10a</Kurs><Wert></Wert><Typ/>");
    return xml;
}

// A course of five pupils (one with a name title, umlauts, two of one surname) with marks of both
// kinds, homework, attendance, counts and states, and a pupil of another course.
QByteArray document()
{
    // Pupil p is found at p - 1. Bernd and Émile share the surname Abel, so an order by surname
    // alone leaves their places open.
    static const char* const firstNames[] = {"Anna", "Bernd", "Carla", "Dieter", "Émile"};
    static const char* const lastNames[] = {"Zander", "Abel", "Meier", "Özer", "Abel"};
    QByteArray xml =
        "<!DOCTYPE schoolxbel>\n<schoolxbel version=\"1.0\"><META_DB><PersonMaxID>6</PersonMaxID>"
        "<VorfallMaxID>100000</VorfallMaxID>";
    xml += pointPercentages() + "</META_DB>" + course("10a", Pupils);
    // Pupil 2 is listed in 11b as well as pupil 6, which gives the events of 11b in oddEvents() a
    // course that this pupil belongs to. The marks Apps are bound to 10a, homework and attendance
    // are global; Zählen and Status have no entry here and get theirs in prepare().
    xml += "<META_Kurs><Kurstitel>11b</Kurstitel><ID>6</ID><ID>2</ID></META_Kurs>"
           "<META_Anwendung><Anwendungsname Bereich=\"10a\">Noten</Anwendungsname><Typ>Bewertung15_0</Typ>"
           "</META_Anwendung>"
           "<META_Anwendung><Anwendungsname Bereich=\"10a\">Mitarbeit</Anwendungsname><Typ>Bewertung+-</Typ>"
           "</META_Anwendung>"
           "<META_Anwendung><Anwendungsname Bereich=\"10a\">Zeugnis</Anwendungsname><Typ>Zensur</Typ>"
           "</META_Anwendung>"
           "<META_Anwendung><Anwendungsname Bereich=\"global\">Hausaufgaben</Anwendungsname>"
           "<Typ>Spezialtyp</Typ><Schwelle>2</Schwelle></META_Anwendung>"
           "<META_Anwendung><Anwendungsname Bereich=\"global\">Anwesenheit</Anwendungsname>"
           "<Typ>Spezialtyp</Typ></META_Anwendung>";
    // Two counters keep the ids apart: the regular events need fewer than 200 numbers from 1 on,
    // the odd ones start above 90000, and both stay below the VorfallMaxID of 100000 in the
    // header. Ids handed out later could otherwise meet existing ones.
    int id = 0;
    int oddId = 90000;
    // Runs one past Pupils: the last round writes Fritz Fremd, who has no entry in the name arrays
    // and, by the early continue, no Apps.
    for (int p = 1; p <= Pupils + 1; ++p) {
        const QByteArray n = QByteArray::number(p);
        const QByteArray first = p <= Pupils ? firstNames[p - 1] : "Fritz";
        const QByteArray last = p <= Pupils ? lastNames[p - 1] : "Fremd";
        xml += "<Person><ID>" + n + "</ID><Name>" + first + " " + last + "</Name><Vorname>" + first +
               "</Vorname><Nachname>" + last + "</Nachname>" +
               (p == 3 ? "<Namenstitel>Dr.</Namenstitel>" : "") + "<Geschlecht>" + (p % 2 ? "w" : "m") +
               "</Geschlecht><Email>s" + n +
               "@example.org</Email><Kurs><Kurstitel>10a</Kurstitel><Status>aktiv</Status></Kurs>";
        if (p > Pupils) {
            xml += "</Person>";
            continue;
        }
        // Gives 9, 12, 15, 0 and 21 marks for pupils 1 to 5. Pupil 4 has the App elements but no
        // event in them, which covers a row without marks.
        const int marks = p == 4 ? 0 : 6 + 3 * p;
        const bool odd = p == 2;
        xml += app("Noten", "10a", "Bewertung15_0");
        // The values walk through Grades from a different start for each pupil; the 21 marks of
        // pupil 5 pass all 18 places. Every third mark has an empty occasion, and the shown flag
        // alternates, so the fields combine in many ways.
        for (int m = 0; m < marks; ++m)
            xml += vorfall(++id, m / 2, m,
                           QByteArray("<Wert>") + Grades[(p + m) % 18] + "</Wert><Anlass>" +
                               (m % 3 ? "Test " + QByteArray::number(m % 4) : "") + "</Anlass><Gezeigt>" +
                               (m % 2 ? "ja" : "nein") + "</Gezeigt>");
        // Appended inside the same App element, after the regular events, so the odd ones are read
        // as part of the same list.
        if (odd)
            xml += oddEvents("Noten", oddId);
        xml += "</Anwendung>" + app("Mitarbeit", "10a", "Bewertung+-");
        // Nine marks or more pass all seven places of PlusMinus, so every pupil with marks has
        // each value at least once. Here each fourth occasion is empty.
        for (int m = 0; m < marks; ++m)
            xml += vorfall(++id, m / 2 + 1, m,
                           QByteArray("<Wert>") + PlusMinus[(p + m) % 7] + "</Wert><Anlass>" +
                               (m % 4 ? "Stunde " + QByteArray::number(m % 3) : "") + "</Anlass>");
        if (odd)
            xml += oddEvents("Mitarbeit", oddId);
        xml += "</Anwendung>" + app("Hausaufgaben", "global", "Spezialtyp");
        // Integer division gives 4, 6, 7, 0 and 10 homework events. The first has h = 0 and meets
        // all three special cases at once: Material, the half value 0.5 and the flag ja; later
        // ones mix them, such as h = 3 with Material, 1 and nein.
        for (int h = 0; h < marks / 2; ++h)
            xml += vorfall(++id, h, h,
                           QByteArray("<Typ>") + (h % 3 ? "Hausaufgaben" : "Material") + "</Typ><Wert>" +
                               (h % 4 ? "1" : "0.5") + "</Wert><Gezeigt>" + (h % 5 ? "nein" : "ja") +
                               "</Gezeigt>");
        if (odd)
            xml += oddEvents("Hausaufgaben", oddId);
        xml += "</Anwendung>";
        if (odd) {
            // The other Apps' events of this pupil come after these, as the program appends them.
            for (const char* other : {"Anwesenheit", "Zählen", "Status"}) {
                // Attendance has the type Spezialtyp, while Zählen and Status use their own name
                // as type. prepare() creates their entries with the same names.
                xml += app(other, "global", QByteArray(other) == "Anwesenheit" ? "Spezialtyp" : other);
                xml += oddEvents(other, oddId) + "</Anwendung>";
            }
        }
        // The grades App stays without events: prepare() sets it up to be composed of Noten and
        // Mitarbeit.
        xml += app("Zeugnis", "10a", "Zensur") + "</Anwendung></Person>";
    }
    return xml + "</schoolxbel>\n";
}

// The type goes into the text along with the value, so a model that starts to return the number 5
// instead of the text 5 shows up as int(5) against QString(5). An invalid variant becomes a dash
// and differs from an empty string, QString().
QString variantText(const QVariant& value)
{
    if (!value.isValid())
        return QStringLiteral("-");
    switch (value.userType()) {
    // Brushes, colours and sizes have no useful text of their own in QVariant, so they are written
    // out by hand. The colour includes its alpha, and the style tells a brush without filling from
    // a filled one of the same colour.
    case QMetaType::QBrush: {
        const QBrush brush = value.value<QBrush>();
        return QStringLiteral("brush(%1,%2)")
            .arg(brush.color().name(QColor::HexArgb))
            .arg(int(brush.style()));
    }
    case QMetaType::QColor:
        return QStringLiteral("color(%1)").arg(value.value<QColor>().name(QColor::HexArgb));
    case QMetaType::QSize: {
        const QSize size = value.toSize();
        return QStringLiteral("size(%1x%2)").arg(size.width()).arg(size.height());
    }
    case QMetaType::QDate:
        return QStringLiteral("date(%1)").arg(value.toDate().toString(Qt::ISODate));
    // QVariant turns a list into text only if it has exactly one entry; without this case a list
    // of several would be dumped as empty. The entries a and b give list(a|b).
    case QMetaType::QStringList:
        return QStringLiteral("list(%1)").arg(value.toStringList().join(QLatin1Char('|')));
    default:
        break;
    }
    // Both texts go into one arg() call, which replaces the two places together. In chained calls
    // a percent sign with a digit inside the first text could be taken for a place to fill.
    return QStringLiteral("%1(%2)").arg(QString::fromLatin1(value.typeName()), value.toString());
}

// The order and the short names are part of each dumped line, so a role added, renamed or moved
// here changes the expected text of every table. The list is built once and the reference stays
// valid until the program ends.
const QList<QPair<int, QString>>& cellRoles()
{
    static const QList<QPair<int, QString>> roles{
        {Qt::DisplayRole, QStringLiteral("display")},     {Qt::EditRole, QStringLiteral("edit")},
        {Qt::BackgroundRole, QStringLiteral("bg")},       {Qt::ForegroundRole, QStringLiteral("fg")},
        {Qt::TextAlignmentRole, QStringLiteral("align")}, {Qt::ToolTipRole, QStringLiteral("tip")},
        {Qt::DecorationRole, QStringLiteral("deco")},     {Qt::SizeHintRole, QStringLiteral("size")},
        {Qt::FontRole, QStringLiteral("font")},           {Qt::CheckStateRole, QStringLiteral("check")},
        {AppTabelle::PersonIdRole, QStringLiteral("id")}, {AppTabelle::ColumnKeyRole, QStringLiteral("key")},
        {AppTabelle::ExtraRole, QStringLiteral("extra")}, {AppTabelle::SortRole, QStringLiteral("sort")}};
    return roles;
}

// Every header and cell of the table with every role the views, delegates and exports read.
QStringList dumpTable(AppTableModel& table)
{
    QStringList lines;
    lines << QStringLiteral("rows %1 columns %2").arg(table.rowCount()).arg(table.columnCount());
    // The label mode is state of the table and decides which titles headerData() returns. It is
    // remembered and set back after the headers, so the cells below and the export are read in the
    // mode the table came with.
    const bool shortLabels = table.shortLabels();
    // The long titles are gathered in a first pass, because one model cannot give both kinds at
    // the same time. The second pass writes them beside the short ones.
    table.setShortLabels(false);
    QStringList longLabels;
    for (int c = 0; c < table.columnCount(); ++c)
        longLabels << table.headerData(c, Qt::Horizontal).toString();
    table.setShortLabels(true);
    for (int c = 0; c < table.columnCount(); ++c) {
        lines << QStringLiteral("header %1 long %2 short %3 align %4 key %5")
                     .arg(c)
                     .arg(longLabels.at(c), table.headerData(c, Qt::Horizontal).toString(),
                          variantText(table.headerData(c, Qt::Horizontal, Qt::TextAlignmentRole)),
                          table.keyOfColumn(c));
    }
    table.setShortLabels(shortLabels);
    for (int r = 0; r < table.rowCount(); ++r) {
        lines << QStringLiteral("row %1 id %2 vheader %3")
                     .arg(r)
                     .arg(table.rowId(r), variantText(table.headerData(r, Qt::Vertical)));
        for (int c = 0; c < table.columnCount(); ++c) {
            const QModelIndex index = table.index(r, c);
            // The flags are written as their number, so a cell that becomes editable or loses its
            // selection changes the line just as a changed value does.
            QStringList parts{QStringLiteral("  %1,%2 flags %3").arg(r).arg(c).arg(int(table.flags(index)))};
            for (const auto& role : cellRoles())
                parts << role.second + QLatin1Char('=') + variantText(index.data(role.first));
            lines << parts.join(QLatin1Char(' '));
        }
    }
    return lines;
}

// The export's sheet of the table in name order, as the bytes of the file.
QStringList dumpExport(AppTableModel& table)
{
    // The export reads a proxy and not the table itself, so the sheet's rows follow the sorted
    // order. Sorting by SortRole uses the models' sort values instead of the shown texts.
    QSortFilterProxyModel proxy;
    proxy.setSortLocaleAware(true);
    proxy.setSourceModel(&table);
    proxy.setSortRole(AppTabelle::SortRole);
    // The second key is sorted first. The proxy sorts stably from its present order, so rows that
    // are equal in column 0 keep the order that column 1 gave them; the other way round column 1
    // would win.
    proxy.sort(1, Qt::AscendingOrder);
    proxy.sort(0, Qt::AscendingOrder);
    QStringList lines;
    // The same table is exported without and with a sum row, which gives two lines in the dump.
    for (bool sumRow : {false, true}) {
        XlsTableExport::Parameters parameters;
        parameters.appName = table.appName();
        parameters.kursName = table.kurs();
        parameters.columnCount = proxy.columnCount();
        // Leaving out one column in the middle makes the columns after it move up in the sheet, so
        // the hash covers that path too.
        parameters.leftOut = [](int column) { return column == 3; };
        parameters.sumRow = sumRow;
        // The last argument is a column index, hence the minus one: a table of 12 columns passes
        // 11, unless ColumnLimit is smaller.
        const auto workbook = XlsTableExport::buildWorkbook(
            &proxy, parameters, qMin(proxy.columnCount() - 1, XlsTableExport::ColumnLimit));
        // Without a workbook the line says 0 bytes instead of the test crashing on a null pointer.
        const QByteArray bytes = workbook ? workbook->bytes() : QByteArray();
        // The hash stands for the whole file, so a single changed byte fails the comparison but
        // does not tell where. The size gives a first hint. This works as long as the bytes depend
        // on nothing but the table and the parameters.
        lines << QStringLiteral("export sum %1: %2 bytes sha256 %3")
                     .arg(sumRow)
                     .arg(bytes.size())
                     .arg(QString::fromLatin1(
                         QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()));
    }
    return lines;
}

// The view measured as the toolkit measures it, every cell asked of its delegate and every column
// title of the toolkit's header.
class ReferenceTabelle : public AppTabelle
{
public:
    // Takes the place of the header AppTabelle set up, so the titles are measured by a plain
    // QHeaderView. One made by hand is not clickable, unlike the header QTableView creates, and
    // has to be told so.
    ReferenceTabelle(MyModel* model, QObject* owner) : AppTabelle(model, nullptr, nullptr, owner)
    {
        auto* header = new QHeaderView(Qt::Horizontal, this);
        header->setSectionsClickable(true);
        header->setHighlightSections(false);
        setHorizontalHeader(header);
    }

protected:
    // Both calls name QTableView explicitly and so pass over whatever AppTabelle does for these
    // hints. Without them the two views would run the same code and their agreement would prove
    // nothing.
    int sizeHintForColumn(int column) const override { return QTableView::sizeHintForColumn(column); }
    int sizeHintForRow(int row) const override { return QTableView::sizeHintForRow(row); }
};

// The delegates of the Apps' tables: suffixes, list values, the notes' delegate.
void setUpDelegates(AppTabelle* view, QSortFilterProxyModel* proxy, MyModel* model, QObject* owner)
{
    // Columns 0 and 1 keep the view's default delegate. From there the kinds repeat in fours:
    // column 2 gets the notes' delegate, 3 none, 4 the suffix, 5 the form without suffix, 6 the
    // notes' delegate again.
    const int columns = proxy->columnCount();
    for (int c = 2; c < columns; ++c) {
        QStyledItemDelegate* delegate = nullptr;
        switch (c % 4) {
        case 0:
            delegate = new MyExtensionDelegate(model, owner, QStringLiteral(" Std."), false, 3);
            break;
        case 1:
            delegate = new MyExtensionDelegate(model, owner, false, 0);
            break;
        case 2:
            delegate = new MyTextFileDelegate(proxy, model, owner, 40, false, 3);
            break;
        default:
            break;
        }
        if (delegate) {
            // setItemDelegateForColumn() takes no ownership, and the owner given at construction
            // is the scene, which outlives the view. With the view as parent the delegates go with
            // it, before the proxy that the notes' delegate points to.
            delegate->setParent(view);
            view->setItemDelegateForColumn(c, delegate);
        }
    }
}

// Column widths, a bar, then row heights, all in one text, so one comparison covers the whole view
// and a failure prints both sets. A hidden column counts as width 0.
QString measures(const AppTabelle& view)
{
    QStringList sizes;
    for (int c = 0; c < view.model()->columnCount(); ++c)
        sizes << QString::number(view.columnWidth(c));
    sizes << QStringLiteral("|");
    for (int r = 0; r < view.model()->rowCount(); ++r)
        sizes << QString::number(view.rowHeight(r));
    return sizes.join(QLatin1Char(' '));
}

} // namespace

// The cells of every App table and their Excel sheets stay as they were: the tables are compared
// with a dump made before the tables were served another way.
class TestTableCells : public QObject
{
    Q_OBJECT

    std::unique_ptr<tafeltest::DeskFixture> m_desk;

    // Valid between init() and cleanup(), as the desk owns the model.
    MyModel* model() { return m_desk->model(); }
    Stores stores() { return Stores{model(), nullptr, nullptr, m_desk->prefs(), m_desk->scene()}; }

    // Gives the pupil the App first if it is not there, since the event is stored under it. Type
    // and range are those of the attendance App, the one this is used for. A failed check leaves
    // this helper only; the test still counts as failed.
    void add(const QString& id, const QString& appName, const QHash<QString, QString>& values)
    {
        if (!model()->hasPersonApp(id, appName, Kurs))
            model()->addAppToPerson(id, appName, QStringLiteral("Spezialtyp"), QStringLiteral("global"));
        QHash<QString, QString> event = values;
        event.insert(QStringLiteral("Kurs"), Kurs);
        QVERIFY(!model()->createVorfall(id, appName, Kurs, event).isEmpty());
    }

    void prepare()
    {
        // The grades App composed of the two marks Apps.
        const QString zeugnis = QStringLiteral("Zeugnis");
        const QStringList names{QStringLiteral("Noten"), QStringLiteral("Mitarbeit")};
        // Fills ten numbered places, of which the first two hold the marks Apps with 50 percent
        // each. The other eight are set as well, to no App and no weight, so nothing depends on
        // what an unset place would mean.
        for (int i = 0; i < 10; ++i) {
            const QString prefix = QStringLiteral("Bewertung") + QString::number(i);
            model()->setMetaAppValue(zeugnis, Kurs, prefix + "Name",
                                     i < names.size() ? names.at(i) : "(keine)");
            model()->setMetaAppValue(zeugnis, Kurs, prefix + "GewichtProz", i < names.size() ? "50" : "");
            model()->setMetaAppValue(zeugnis, Kurs, prefix + "Fix", QString());
            model()->setMetaAppValue(zeugnis, Kurs, prefix + "Obligat", QString());
        }
        model()->setMetaAppValue(zeugnis, Kurs, QStringLiteral("Berechnungsmodus"),
                                 QStringLiteral("Prozent-Durchschnitt"));
        // The last two arguments tie the percentage to one mark: 65 belongs to + and 100 to ++.
        model()->setMetaAppValue(QStringLiteral("Mitarbeit"), Kurs, QStringLiteral("Prozent"),
                                 QStringLiteral("65"), QStringLiteral("Wert"), QStringLiteral("+"));
        model()->setMetaAppValue(QStringLiteral("Mitarbeit"), Kurs, QStringLiteral("Prozent"),
                                 QStringLiteral("100"), QStringLiteral("Wert"), QStringLiteral("++"));

        const QString anwesenheit = QStringLiteral("Anwesenheit");
        for (int p = 1; p <= Pupils; ++p) {
            const QString id = QString::number(p);
            // Pupil p gets p + 1 events, from two for the first to six for the fifth, on every
            // second day from 2 March 2026.
            for (int e = 0; e < p + 1; ++e) {
                const QString datum = QDate(2026, 3, 2).addDays(e * 2).toString(QStringLiteral("yyyyMMdd"));
                // The third and sixth events are late arrivals: e = 2 gives a delay of 10 that
                // does not count, e = 5 one of 25 that does. The others are missed hours, one or
                // two by turns, so e = 0, 1, 3, 4 give 1, 2, 1, 2.
                if (e % 3 == 2)
                    add(id, anwesenheit,
                        {{"Datum", datum},
                         {"Uhrzeit", "081000"},
                         {"Typ", "Verspätung"},
                         {"Stundenzahl", "0"},
                         {"Verspätung", QString::number(5 * e)},
                         {"Entschuldigt", "nein"},
                         {"Zählbar", e % 2 ? "ja" : "nein"}});
                else
                    add(id, anwesenheit,
                        {{"Datum", datum},
                         {"Uhrzeit", "08" + QString::number(1000 + e)},
                         {"Typ", "Fehlstunden"},
                         {"Stundenzahl", QString::number(1 + e % 3)},
                         {"Entschuldigt", e % 2 ? "ja" : "nein"},
                         {"Zählbar", "ja"},
                         {"Verspätung", "0"}});
            }
        }

        const QString zaehlen = QStringLiteral("Zählen");
        // The App's entry has to exist before its settings are written. Pupil 2 already has events
        // of Zählen and Status from the document, and here the Apps become known to the desk as a
        // whole.
        model()->createMetaApp(zaehlen, zaehlen, QStringLiteral("global"));
        model()->setMetaAppValue(zaehlen, "global", "Schwelle1", "3");
        model()->setMetaAppValue(zaehlen, "global", "Schwelle2", "5");
        const QString status = QStringLiteral("Status");
        model()->createMetaApp(status, status, QStringLiteral("global"));
        // Name and colour belong together by index, and Statusanzahl must equal the length of both
        // lists. Eins and Zwei are also the names used in oddEvents().
        const QStringList states{"Null", "Eins", "Zwei"};
        const QStringList colours{"keine", "grün", "rot"};
        model()->setMetaAppValue(status, "global", "Statusanzahl", QString::number(states.size()));
        for (int i = 0; i < states.size(); ++i) {
            model()->setMetaAppValue(status, "global", "Statusname" + QString::number(i), states.at(i));
            model()->setMetaAppValue(status, "global", "Statusfarbe" + QString::number(i), colours.at(i));
        }
        for (int p = 1; p <= Pupils; ++p) {
            const QString id = QString::number(p);
            // Twice p events on consecutive days. The values run -1, 0, 1, 2 and start over, so
            // pupil 1 ends at a sum of -1 and pupil 4 at 4; negative and zero values are both
            // covered.
            for (int e = 0; e < 2 * p; ++e) {
                const QString datum = QDate(2026, 2, 2).addDays(e).toString(QStringLiteral("yyyyMMdd"));
                // Asked before each event, so the App is added once at most. Pupil 2 has it from
                // the document already.
                if (!model()->hasPersonApp(id, zaehlen, Kurs))
                    model()->addAppToPerson(id, zaehlen, zaehlen, QStringLiteral("global"));
                model()->createVorfall(
                    id, zaehlen, Kurs,
                    {{"Datum", datum}, {"Kurs", Kurs}, {"Wert", QString::number(e % 4 - 1)}});
                // Every second round adds a state as well, p in all for each pupil. The index (p +
                // e) % 3 stays inside the three states: pupil 5 gets Zwei, Eins, Null, Zwei, Eins.
                if (e % 2 == 0) {
                    if (!model()->hasPersonApp(id, status, Kurs))
                        model()->addAppToPerson(id, status, status, QStringLiteral("global"));
                    model()->createVorfall(
                        id, status, Kurs,
                        {{"Datum", datum}, {"Kurs", Kurs}, {"Statusname", states.at((p + e) % 3)}});
                }
            }
        }
        model()->setAppValue(QStringLiteral("2"), status, QStringLiteral("global"),
                             QStringLiteral("Statusname"), QStringLiteral("Zwei"), QStringLiteral("Kurs"),
                             Kurs);
        // A note of one pupil for every App with a notes column.
        for (const QString& appName : {anwesenheit, zaehlen, status, QStringLiteral("Noten"),
                                       QStringLiteral("Mitarbeit"), QStringLiteral("Hausaufgaben")}) {
            // The file name joins pupil id and App name, here for pupil 3, the one with the name
            // title. The other rows keep an empty notes column beside it.
            QTextDocument note;
            note.setPlainText(QStringLiteral("Notiz zu ") + appName);
            model()->saveTextFile(&note, QStringLiteral("3_") + appName + QStringLiteral("_Notizen.htm"),
                                  false);
        }
    }

    using Make = std::function<std::unique_ptr<AppTableModel>(const Stores& stores)>;

    // Holds factories and not tables, because the test builds two models of the same kind, one to
    // change and one to compare with. The names are the data rows and also the headings in the
    // golden file, so renaming one needs the same change there.
    QList<QPair<QString, Make>> tables()
    {
        return {
            {"Anwesenheit",
             [](const Stores& s) {
                 return std::make_unique<TableModel_Anwesenheit>("Anwesenheit", Kurs, s);
             }},
            {"Hausaufgaben",
             [](const Stores& s) {
                 return std::make_unique<TableModel_Hausaufgaben>("Hausaufgaben", Kurs, s);
             }},
            {"Bewertung15_0",
             [](const Stores& s) { return std::make_unique<TableModel_Bewertung15_0>("Noten", Kurs, s); }},
            {"PlusMinus",
             [](const Stores& s) { return std::make_unique<TableModel_PlusMinus>("Mitarbeit", Kurs, s); }},
            {"Zensur",
             [](const Stores& s) { return std::make_unique<TableModel_Zensur>("Zeugnis", Kurs, s); }},
            {"Zaehlen",
             [](const Stores& s) { return std::make_unique<TableModel_Zaehlen>("Zählen", Kurs, s); }},
            {"Status",
             [](const Stores& s) { return std::make_unique<TableModel_Status>("Status", Kurs, s); }},
            {"Basisdaten",
             [](const Stores& s) { return std::make_unique<TableModel_Basisdaten>("Basisdaten", Kurs, s); }},
            {"Notizen",
             [](const Stores& s) { return std::make_unique<TableModel_Notizen>("Notizen", Kurs, s); }},
            {"KursVerwaltung",
             [](const Stores& s) {
                 return std::make_unique<TableModel_KursVerwaltung>("Kursverwaltung", QString(), s);
             }},
        };
    }

    // The table's view fitted to its contents, as the Apps show it: the measures of the toolkit.
    void compareFit(AppTableModel& table)
    {
        // Declared before the views, so it is destroyed after them. Both views show the same proxy
        // and therefore the same order of rows.
        QSortFilterProxyModel proxy;
        proxy.setSourceModel(&table);
        proxy.setSortRole(AppTabelle::SortRole);
        AppTabelle view(model(), nullptr, nullptr, m_desk->scene());
        ReferenceTabelle reference(model(), m_desk->scene());
        // The steps are applied to both views in the same order, so what is left as a difference
        // comes from how they measure. The cast gives the list one element type.
        for (AppTabelle* shown : {&view, static_cast<AppTabelle*>(&reference)}) {
            shown->setModel(&proxy);
            setUpDelegates(shown, &proxy, model(), m_desk->scene());
            // A hidden block keeps its width.
            for (int c = 5; c < proxy.columnCount(); c += 3)
                shown->setColumnHidden(c, true);
            shown->styleThis();
        }
        // Widths come before heights, as the height of a wrapped text can depend on the width of
        // its column.
        view.fitColumnsToContents();
        view.resizeRowsToContents();
        reference.fitColumnsToContents();
        reference.resizeRowsToContents();
        // Hidden columns show up as 0 in both texts, so this stage checks the visible ones and the
        // rows. Their stored widths are compared once they are visible again.
        QCOMPARE(measures(view), measures(reference));
        for (AppTabelle* shown : {&view, static_cast<AppTabelle*>(&reference)}) {
            for (int c = 5; c < proxy.columnCount(); c += 3)
                shown->setColumnHidden(c, false);
            shown->fitColumnsToContents();
        }
        QCOMPARE(measures(view), measures(reference));
        // With the sort indicator shown the titles make room for it.
        for (AppTabelle* shown : {&view, static_cast<AppTabelle*>(&reference)}) {
            // Turning sorting on also sorts the shared proxy at once by the header's current
            // section, so both views see the new order.
            shown->setSortingEnabled(true);
            shown->fitColumnsToContents();
        }
        QCOMPARE(measures(view), measures(reference));
        // Beyond the precision a row is measured in some of its columns.
        for (AppTabelle* shown : {&view, static_cast<AppTabelle*>(&reference)}) {
            // With a precision of 3 the toolkit looks at the columns in sight and a few more
            // instead of all. Scrolling to the middle first moves that window away from column 0,
            // so the two views have to agree on which columns they ask.
            shown->verticalHeader()->setResizeContentsPrecision(3);
            shown->horizontalScrollBar()->setValue(shown->horizontalScrollBar()->maximum() / 2);
            shown->resizeRowsToContents();
        }
        QCOMPARE(measures(view), measures(reference));
    }

    // The folder is a string literal set by the build, joined with the file name at compile time.
    static QString goldenPath() { return QStringLiteral(TAFEL_TEST_DATA "/table_cells.txt"); }

private slots:
    void init()
    {
        // Set before the document is loaded, because number and date texts and the locale-aware
        // sorting depend on it. On a machine with another locale the dump would differ.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // init() runs for every data row, so each table starts from a new desk and the renamed
        // pupil does not reach the next one. prepare() works on this desk and has to follow.
        m_desk = std::make_unique<tafeltest::DeskFixture>(1280, 800, document(), true);
        prepare();
    }
    void cleanup() { m_desk.reset(); }

    void cellsAndSheetsAsBefore_data()
    {
        QTest::addColumn<QString>("name");
        for (const auto& table : tables())
            QTest::newRow(qPrintable(table.first)) << table.first;
    }
    void cellsAndSheetsAsBefore()
    {
        QFETCH(QString, name);
        // The names come from the same list as the data rows, so one entry matches and the
        // function is set when it is called.
        Make make;
        for (const auto& table : tables()) {
            if (table.first == name)
                make = table.second;
        }
        std::unique_ptr<AppTableModel> table = make(stores());
        // Watches the model during the whole test and turns a broken rule, such as a wrong parent
        // or row count, into a test failure. Declared after the table, it goes first.
        QAbstractItemModelTester tester(table.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        compareFit(*table);
        QStringList lines{QStringLiteral("== ") + name};
        lines << dumpTable(*table) << dumpExport(*table);

        // A renamed pupil's row afresh, and a row that did not change: the signals and the cells.
        QSignalSpy changed(table.get(), &QAbstractItemModel::dataChanged);
        QSignalSpy inserted(table.get(), &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(table.get(), &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(table.get(), &QAbstractItemModel::modelReset);
        QVERIFY(model()->setPersonNames(QStringLiteral("2"), QStringLiteral("Bernhard"),
                                        QStringLiteral("Adler")));
        // The first call meets changed data, the second a row whose pupil is the same as before.
        // What each emits goes into the dump.
        table->updateRow(QStringLiteral("2"));
        table->updateRow(QStringLiteral("1"));
        // A dataChanged signal carries the first index, the last index and the roles. An empty
        // role list means that any role may have changed and leaves nothing after the word roles.
        for (const QList<QVariant>& signal : qAsConst(changed)) {
            const QModelIndex from = signal.at(0).toModelIndex();
            const QModelIndex to = signal.at(1).toModelIndex();
            QStringList roles;
            for (int role : signal.at(2).value<QVector<int>>())
                roles << QString::number(role);
            lines << QStringLiteral("changed %1,%2 to %3,%4 roles %5")
                         .arg(from.row())
                         .arg(from.column())
                         .arg(to.row())
                         .arg(to.column())
                         .arg(roles.join(QLatin1Char(',')));
        }
        // Recorded as numbers, so a model that answers an update by a reset or by replacing rows
        // is noticed even if its cells end up right.
        lines << QStringLiteral("inserted %1 removed %2 reset %3")
                     .arg(inserted.count())
                     .arg(removed.count())
                     .arg(reset.count());
        lines << dumpTable(*table);

        const QString section = lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
        // In this mode nothing is compared. The sections of all data rows are appended to one
        // file, so it should not exist beforehand: an old section would stay in front, and the
        // search below takes the first match.
        const QByteArray write = qgetenv("TAFEL_WRITE_TABLE_CELLS");
        if (!write.isEmpty()) {
            QFile out(QString::fromLocal8Bit(write));
            QVERIFY(out.open(QIODevice::Append));
            QVERIFY(out.write(section.toUtf8()) > 0);
            return;
        }
        QFile golden(goldenPath());
        QVERIFY(golden.open(QIODevice::ReadOnly));
        const QString all = QString::fromUtf8(golden.readAll());
        // The line break after the name keeps a heading from matching a longer name that begins
        // the same way.
        const int begin = all.indexOf(QStringLiteral("== ") + name + QLatin1Char('\n'));
        QVERIFY(begin >= 0);
        // The section reaches up to the line break before the next heading, and the + 1 takes that
        // break in: with begin 0 and the next heading found at 99, it is 100 characters long and
        // ends like the text built above. The last section has no heading after it and runs to the
        // end of the file.
        const int end = all.indexOf(QStringLiteral("\n== "), begin);
        const QStringList expected = all.mid(begin, end < 0 ? -1 : end - begin + 1).split(QLatin1Char('\n'));
        const QStringList actual = section.split(QLatin1Char('\n'));
        // Lines are compared before the sizes, so the report shows the first line that differs and
        // not just two counts.
        for (int i = 0; i < qMin(expected.size(), actual.size()); ++i)
            QCOMPARE(actual.at(i), expected.at(i));
        QCOMPARE(actual.size(), expected.size());

        // Reloaded, the table is the one a fresh model builds, the titles' alignment included.
        table->reload();
        const std::unique_ptr<AppTableModel> fresh = make(stores());
        QCOMPARE(dumpTable(*table).join(QLatin1Char('\n')), dumpTable(*fresh).join(QLatin1Char('\n')));
    }
};

// The class with Q_OBJECT is declared in this source file, so its generated moc code has to be
// included at the end.
TAFEL_TEST_MAIN(TestTableCells)
#include "tst_tablecells.moc"
