/*
 * Explains a desk element when help on it is asked for. The texts stand in one constant table,
 * whose rows join an element's key with a condition on the App; helpNeeded() goes through it from
 * top to bottom and shows a message for each row whose key and condition both hold. Some texts
 * have placeholders, which are filled from the request before the message appears. Nothing is kept
 * between requests, so a new explanation takes just a new row, unless it needs a new sort of
 * condition: that takes an enumerator and a case in the switch as well.
 */
#include "app/MainWindow.h"

#include "desk/ClassroomGraphicsScene.h"
#include "model/MyModel.h"
#include "widgets/MyMessageBox.h"

namespace {

// Which of the request's names a help row tests.
enum class When { Always, AskingAppIs, AskingAppIsNot, CurrentAppIs, CurrentAppIsNot, AppNameIs, KindIs };

// The rows are filled by position, so a field that is moved, or added in the middle, shifts the
// values in each row of the table. The strings are pointers to literals, which live as long as the
// program: the table owns nothing and nothing has to be freed.
struct HelpRow
{
    // Compared with the request's objekt exactly, upper and lower case included: "appButton" would
    // not find "AppButton". Several rows may share a key, and their conditions then decide between
    // them. The comparison reads the key as Latin-1, so a key has to stay plain ASCII; one with an
    // umlaut would not match.
    const char* key;
    // AskingAppIs and AppNameIs make the same test, on the App name that came with the request.
    // CurrentAppIs looks at the window's own App instead, and KindIs at the type of the App named
    // in the request.
    When when;
    // For KindIs this is a type such as "Zensur", for the other conditions the name of an App.
    // Rows with Always are shown whatever stands here.
    const char* value; // the name the condition compares with
    const char* title;
    const char* text;  // %1: the element's extra text, %2: the type of the App it names
    // True for the rows whose text has placeholders. The other texts go out as they are, so a "%1"
    // in a row with false would be shown to the user literally.
    bool fillsIn;
};

// A macro and not a constant, because the rows join it to their own text as adjacent string
// literals, which works with literals alone. The space between a closing quote and the macro's
// name is needed: since C++11 a name directly after the quote is read as a literal suffix. Both
// macros are undefined after the table, so that their names end with it.
#define EDIT_BUTTONS                                                                                               \
    "Die Bedeutung der Edit-Buttons von links nach rechts: \nUndo, Redo, Alles markieren, Kopieren, Ausschneiden, " \
    "Einfügen."
// Brings its own line break, so it can follow EDIT_BUTTONS directly, as it does in the rows for
// the course notes and the global notes.
#define TABLE_NOTES "\nHinweis: In  der Tabellenansicht dieser App finden Sie alle Schülernotizen."

// Rows with the same key should have conditions that exclude each other, as the pairs for
// "AppButton" and "tableObject" do with Is and IsNot; if two hold, two messages follow, in the
// order of the table. The "ButtonItem" rows test partly the App's name and partly its type. A
// pupil's button in an App listed by neither brings no message, and neither does a key that is not
// in the table.
const HelpRow HelpTable[] = {
    {"NotizButton", When::Always, "", "Notizen",
     "Der Notizblock hat zwei Funktionen:\nZum einen können Sie Personen bzw. Terminen einen Klebezettel "
     "anheften "
     "(Zettel auf Person oder Termin ziehen).\n\nZum anderen erreichen Sie durch Anklicken die App "
     "'Notizen', in "
     "der Sie (auch außerhalb des Stundenplans) kursbezogene oder globale Dinge notieren können.",
     false},
    {"PultPosLeiste", When::Always, "", "Kurzwahl-Apps festlegen",
     "Diese graue Nummernleiste gibt Ihnen die Möglichkeit, die 'Kurzwahl'-Appbuttons auf dem Pult zu "
     "ändern.\n\n"
     "Wenn Sie sich (wie im Moment) in der App 'Apps' befinden, können alle globalen(!) Apps durch Ziehen "
     "auf eine "
     "der Nummern auf dieser Kurzwahl-Position abgelegt werden.",
     false},
    {"EinzelDoppelButton", When::Always, "", "Einzel-/Doppelstunden-Knopf",
     "Hier können Sie sehen, welcher Stundenbeginn und welchen -typ vom System ermittelt oder von Ihnen "
     "angegeben "
     "wurde.\n\nAuf dieser Basis werden z.B. Verspätungszeiten berechnet.\n\nZum Ändern einfach anklicken!",
     false},
    {"BerechneButton", When::Always, "", "Berechnung übernehmen",
     "Übernehmen Sie mit diesem Button die automatisch berechneten Zensuren (bei den SuS jeweils rechts "
     "unten) als "
     "gültige Zensur (rechts oben).\n\nSie können später noch Änderungen vornehmen. Jetzt bereits manuell "
     "eingetragene Zensuren bleiben auf Wunsch erhalten oder werden überschrieben.",
     false},
    {"RasterButtonSitzplan", When::Always, "", "Raster ein/aus",
     "Beim Loslassen von verschobenen Schülerbuttons rasten diese an festen Sitzpositionen ein, wodurch sich "
     "sehr "
     "einfach ein ordentliches Bild ergibt. Möchte man aber ein wenig individueller positionieren, schaltet "
     "man "
     "mit diesem Knopf das Raster aus - und danach wieder ein.",
     false},
    {"SitzplanEditorButton", When::Always, "", "Sitzplan kopieren oder löschen",
     "Dieser Knopf öffnet den Sitzplan des Kurses in diesem Raum: Sie können den Sitzplan übernehmen, den "
     "der "
     "Kurs in einem anderen Raum hat, oder diesen Sitzplan löschen.\n\nVon Hand ändern Sie den Sitzplan, "
     "indem "
     "Sie die Schülerbuttons auf ihre Plätze ziehen.",
     false},
    {"RasterButtonRaumbau", When::Always, "", "Raster ein/aus",
     "Beim Loslassen von verschobenen Tischen rasten diese an festen Positionen ein, wodurch sich sehr "
     "einfach ein "
     "ordentliches Bild ergibt. Möchte man aber ein wenig individueller positionieren, schaltet man mit "
     "diesem "
     "Knopf das Raster aus - und danach wieder ein.\n\nEinen neuen Tisch stellen Sie mit einem Rechtsklick "
     "(Touch: gedrückt halten) auf eine freie Stelle des Raums auf.",
     false},
    {"AppButton", When::AskingAppIs, "Apps", "App-Button",
     "Jeder dieser Buttons repräsentiert eine App, dieser hier die App '%1 vom Typ %2'.\n\nButtons mit "
     "blauem "
     "Rand sind in allen Kursen verfügbar (global).\n\nSie können Apps verändern oder löschen, indem Sie den "
     "Button ganz(!) aufs Pult ziehen. Durch Heranziehen an die Nummernleiste können Sie (globale!) Apps als "
     "'Kurzwahl' auf dem Pult ablegen.\n\nNeue Apps erzeugen Sie mit dem grünen 'Plus'-Button.",
     true},
    {"AppButton", When::AskingAppIsNot, "Apps", "App-Button",
     "Jeder dieser Kurzwahl-Buttons repräsentiert eine App, dieser hier die App '%1 vom Typ %2'.\n\nIn der "
     "App "
     "'Apps' können Sie auswählen, welche Kurzwahl-Icons Sie hier ablegen wollen.",
     true},
    {"KursButton", When::Always, "", "Kurs-Button",
     "Jeder dieser Kurzwahl-Buttons repräsentiert einen Kurs, dieser hier den Kurs '%1'.\n\nDurch Anklicken "
     "aktivieren Sie einen Kurs, ein erneuter Klick führt Sie zu dessen Anwesenheits-App.\n\nZiehen Sie den "
     "Kurs "
     "aufs Pult, um ihn zu löschen oder zu ändern.",
     true},
    {"PlusButtonApps", When::Always, "", "Plus-Button Apps",
     "Erstellen Sie hier Ihre eigenen Apps - auf der Grundlage verschiedener Basistypen.\n\nSie können Apps "
     "entweder nur für einen bestimmten Kurs erstellen - oder auch global für alle Kurse.",
     false},
    {"PlusButtonBasis", When::Always, "", "Plus-Button Basisdaten",
     "Erstellen Sie hier einzelne Datensätze für neue Personen - für größere Anzahlen sollten Sie aber "
     "besser die "
     "Importfunktion verwenden!",
     false},
    {"PlusButtonKurse", When::Always, "", "Plus-Button Kurse", "Erstellen Sie hier neue Kurse.", false},
    {"KurslosButton", When::Always, "", "Kurslos-Button",
     "Wenn Sie diesen Button sehen, gibt es in Ihren Daten Personen, die keinem Kurs zugeordnet sind.\n\nSie "
     "können diese en bloc löschen, indem Sie den Button zum Pult ziehen oder rechts (Touch: lang) "
     "anklicken.\n\n"
     "Für ein Löschen oder Neuzuordnen der Basisdaten von einzelnen Personen klicken Sie den Button normal "
     "an.",
     false},
    {"WocheGeradeUngerade", When::Always, "", "Wochen-Umschalter",
     "Dieses Feld zeigt Ihnen an, ob Sie eine gerade oder eine ungerade Woche angezeigt bekommen.\n\nDurch "
     "Anklicken wechseln Sie die Woche.",
     false},
    {"Standardstunde", When::Always, "", "Standardstunde",
     "Diese Felder zeigen die Stundenzeiten.\n\nSie können deren Zeiten für Ihre Schule anpassen, indem Sie "
     "sie "
     "aufs Pult ziehen.\n\nEinen neuen Termin legen Sie mit einem Rechtsklick (Touch: gedrückt halten) auf "
     "eine "
     "freie Stelle des Stundenplans an.",
     false},
    {"Wochentag", When::Always, "", "Wochentag",
     "Sie brauchen nicht wirklich eine Erklärung dafür, was ein Wochentag ist, oder? ;-)\n\nEinen neuen "
     "Termin "
     "legen Sie mit einem Rechtsklick (Touch: gedrückt halten) auf eine freie Stelle des Stundenplans an.",
     false},
    {"Termin", When::Always, "", "Termin",
     "Dies ist ein Unterrichtstermin. Ziehen Sie ihn aufs Pult, um Änderungen vorzunehmen oder ihn zu "
     "löschen.\n\n"
     "Ein Klick darauf zeigt mehr Informationen an, ein weiterer bringt Sie in die App 'Anwesenheit' der "
     "entsprechenden Stunde.\n\nEin Rechtsklick (Touch: gedrückt halten) auf freier Fläche erzeugt einen "
     "neuen "
     "Termin.",
     false},
    {"tableObject", When::CurrentAppIs, "Raumbau", "tableObject",
     "Dieses Rechteck symbolisiert einen Tisch.\n\nHier im 'Raumbau' können Sie den Klassenraum aufstellen: "
     "Rechtsklick ins Freie erzeugt einen neuen Tisch, mit den zwei Punkten (links oben) wird 'geklont'. Das "
     "'x' "
     "entfernt den Tisch, die geschwungenen Pfeile drehen ihn in groben (klicken) oder feinen (ziehen) "
     "Schritten. "
     "Die Doppelpfeile machen den Tisch um jeweils einen Platz breiter oder schmaler.",
     false},
    {"tableObject", When::CurrentAppIsNot, "Raumbau", "tableObject",
     "Dieses Rechteck symbolisiert einen Tisch.\n\nDie App 'Raumbau' ist für Änderungen bei den Tischen "
     "zuständig.",
     false},
    {"Steuerleiste", When::Always, "", "Steuerleiste",
     "Mit dieser Steuerleiste können Sie manuell die Anzeige verändern und haben schnellen Zugriff auf "
     "wichtige "
     "Funktionen.\n\nBitte schauen Sie in die Anleitung, um mehr darüber zu erfahren!",
     false},
    {"tableSingleMultiButton", When::Always, "", "Auswahlmodus",
     "Mit diesem Knopf können Sie den Auswahl-Modus der Tabelle ändern.\n\nSie können zwischen 2 Modi "
     "wählen: der "
     "Beschränkung auf eine markierte Zeile und der Möglichkeit zur Mehrfachauswahl.",
     false},
    {"tableAllNoneButton", When::Always, "", "Alles markieren",
     "Hier können Sie die Zeilenauswahl entweder ganz aufheben oder alles markieren.\n\nLetzteres geht "
     "natürlich "
     "nur im 'Einzeln'-Modus.",
     false},
    {"tableNotizenButton", When::Always, "", "Notizen zeigen",
     "Mit diesem Knopf können Sie die Spalte mit den Notizen ein- oder ausblenden.", false},
    {"tableEreignisseButton", When::Always, "", "Ereignisse zeigen",
     "Blenden Sie hiermit das Anzeigen von Einzel-Ereignissen in der Tabelle aus und ein.", false},
    {"tableNarrowButton", When::Always, "", "Spaltenbreite ändern",
     "Abkürzungen helfen, Tabellenspalten schmal zu halten. Allerdings muss man wissen, was sie "
     "bedeuten.\n\nMit "
     "diesem Knopf kann man zwischen schmalen Spalten oder einer klaren Überschrift hin- und herschalten.",
     false},
    {"tabelleAnwesenheit", When::Always, "", "Tabelle Anwesenheit",
     "Alle wichtigen Kursdaten der App 'Anwesenheit'.\n\nMit den Knöpfen (unten) können Sie z.B. Ein- und "
     "Ausblendungen vornehmen oder die Daten nach Excel exportieren.",
     false},
    {"tabelleHausaufgaben", When::Always, "", "Tabelle Hausaufgaben",
     "Alle wichtigen Kursdaten der App 'Hausaufgaben'.\n\nMit den Knöpfen (unten) können Sie z.B. Ein- und "
     "Ausblendungen vornehmen oder die Daten nach Excel exportieren.",
     false},
    {"NotizenPerson", When::Always, "", "Klebezettel für Personen",
     "Dies ist ein Editor für die gelben Klebezettel auf Personen. Ein Abbruch (x rechts oben) speichert "
     "keine "
     "Änderungen, ansonsten werden alle Eingaben übernommen.\n" EDIT_BUTTONS,
     false},
    {"NotizenKurs", When::Always, "", "Klebezettel für Kurse",
     "Dies ist ein Editor für die gelben Klebezettel auf Kursen. Ein Abbruch (x rechts oben) speichert keine "
     "Änderungen, ansonsten werden alle Eingaben übernommen.\n" EDIT_BUTTONS,
     false},
    {"NotizenAppKurs", When::Always, "", "Klebezettel für Kurs",
     "Dies ist ein Editor für die gelben Klebezettel auf Kursen.\n" EDIT_BUTTONS TABLE_NOTES, false},
    {"NotizenGlobal", When::Always, "", "Globale Notizen",
     "Hier können Sie Dinge hineinschreiben, die Sie jederzeit (in jedem Kurs) lesen können "
     "möchten.\n" EDIT_BUTTONS TABLE_NOTES,
     false},
    {"Pult", When::Always, "", "Pult",
     "Das blaue Fragezeichen können Sie auf Elemente ziehen, über die Sie mehr erfahren möchten.\n\nDas "
     "Pult "
     "enthält zum einen Kurzwahl-Buttons für die wichtigsten Apps, zum anderen können Sie Dinge auf seine "
     "Oberfläche ziehen, die Sie bearbeiten wollen.",
     false},
    {"ButtonItem", When::AppNameIs, "Anwesenheit", "Schüler-Button Anwesenheit",
     "In der Anwesenheits-App klicken Sie zu Stundenbeginn auf abwesende SuS, diese werden durchgestrichen "
     "dargestellt. Kommt die Person im Laufe der Stunde noch, klicken Sie ein zweites Mal, dann wird "
     "stattdessen "
     "die Verspätung des Schülers erfasst.\n\nDrei Klicks stellen den Betreffenden auf 'schulisch abwesend', "
     "was "
     "keine Entschuldigung erforderlich macht. Ein vierter Klick gibt Ihnen die Wahl, eine schulisch "
     "begründete "
     "Verspätung festzuhalten - oder aber das Ereignis zu löschen.",
     false},
    {"ButtonItem", When::AppNameIs, "Hausaufgaben", "Schüler-Button Hausaufgaben",
     "In der Hausaufgaben-App klicken Sie auf alle SuS, welche die Hausaufgaben nicht vorweisen können; sie "
     "erhalten einen Strich. Ein zweiter Klick nimmt den Strich wieder zurück. Haben Sie in den "
     "App-Einstellungen 'halbe Striche' ermöglicht, macht der zweite Klick stattdessen einen halben Strich "
     "für Teilleistungen daraus, und erst der dritte Klick nimmt ihn zurück.\n\nEbendort können Sie auch "
     "einstellen, das Vergessen von Material separat zu registrieren. Hierbei wird dann zwischen Klicks in "
     "der oberen Knopfhälfte (Hausaufgaben) und in der unteren (Material) unterschieden.",
     false},
    {"ButtonItem", When::AppNameIs, "Basisdaten", "Schüler-Button Basisdaten",
     "Ziehen Sie den Knopf zum Pult, um eine Übersicht über die Basisdaten (z.B. Adresse etc.) von Schülern "
     "zu "
     "erhalten. Sie können hier dem aktuellen Kurs auch eine einzelne Person von Hand neu hinzufügen.",
     false},
    {"ButtonItem", When::KindIs, "Bewertung+-", "Schüler-Button Bewertung (+-)",
     "In dieser Bewertungs-App öffnet der Klick auf einen Schülerbutton ein Auswahlfenster mit einer "
     "Bewertungsmöglichkeit, hier zwischen '--'' und '++'.\n\nAuch Nichtbewertbarkeit (NB) oder "
     "Täuschungsversuche (T!) können abgespeichert werden.\n\nWelcher Leistung ein Wertungszeichen "
     "enstpricht, "
     "können Sie in den App-Einstellungen festlegen.\n\nDas Wahlfeld kann unten mit einem Anlass beschriftet "
     "werden. Dieser bleibt für weitere Bewertungen dort stehen, bis die App beendet wird.\n\nFür das "
     "Zusammenrechnen mehrerer Bewertungen verwenden Sie eine App vom Typ 'Zensur'.",
     false},
    {"ButtonItem", When::KindIs, "Bewertung15_0", "Schüler-Button Bewertung (0-15P)",
     "In dieser Bewertungs-App öffnet der Klick auf einen Schülerbutton ein Auswahlfenster mit einer "
     "Bewertungsmöglichkeit, hier zwischen '1+'' und '6'.\n\nAuch Nichtbewertbarkeit (NB) oder "
     "Täuschungsversuche (T!) können abgespeichert werden.\n\nDas Wahlfeld kann unten mit einem Anlass "
     "beschriftet werden. Dieser bleibt für weitere Bewertungen dort stehen, bis die App beendet "
     "wird.\n\nFür das "
     "Zusammenrechnen mehrerer Bewertungen verwenden Sie eine App vom Typ 'Zensur'.",
     false},
    {"ButtonItem", When::KindIs, "Zensur", "Schüler-Button Zensur",
     "Mit einer App vom Typ 'Zensur' bilden Sie aus mehreren Bewertungs-Apps eine Zensur.\n\nTafelkompass "
     "ermittelt Ihnen dafür rechnerisch einen Vorschlag (rechts unten - falls dieser nicht errechnet werden "
     "kann, "
     "ist der Quadrant schattiert).\n\nDurch Anklicken entscheiden Sie jedoch über die endgültige Zensur "
     "(erscheint rechts oben). Sie können natürlich auch alle Rechnungsergebnisse übernehmen (Button unten "
     "links "
     "auf dem Pult)\n\nfalls Ihnen diese auch pädagogisch sinnvoll erscheinen.\n\nAbweichungen zwischen "
     "Berechnung und Vergabe werden durch farbige Rahmen dargestellt, bei defizitären Leistungen wird eine "
     "'rote "
     "Karte' angezeigt.",
     false},
    {"ButtonItem", When::KindIs, "Status", "Schüler-Button Status",
     "In dieser Status-App wird der jeweilige Schülerbutton durch Klicks einen Status weitergeschaltet. Die "
     "Anzahl "
     "und Namen der Status sowie ihre Farben sind in den App-Einstellungen wählbar.\n\nDie Anleitung gibt "
     "Ihnen "
     "Beispiele!",
     false},
    {"ButtonItem", When::KindIs, "Zählen", "Schüler-Button Zählen",
     "Bei dieser Zähl-App können Sie aufwärts zählen, wenn Sie die obere Hälfte des Buttons klicken - die "
     "untere "
     "Hälfte verringert den Wert.\n\nIn den App-Einstellungen legen Sie fest, ab welchem Schwellenwert "
     "welches "
     "Icon angezeigt werden soll.",
     false},
    {"ButtonItem", When::AppNameIs, "Sitzplan", "Schüler-Button Sitzplan",
     "Hier können Sie den Sitzplan ändern, indem Sie die SuS einfach verschieben.\n\nDie Buttons rasten ggf. "
     "in "
     "die Sitzpositionen der Tische ein. Auf Rechnern mit Tastatur können Sie das Einrasten durch Drücken "
     "der "
     "'Shift'-Taste unterbinden.",
     false},
};

#undef EDIT_BUTTONS
#undef TABLE_NOTES

} // namespace

// Example: objekt "ButtonItem" comes with an appName "Halbjahr" whose type is "Zensur". The rows
// with other keys are passed over, those for the names "Anwesenheit", "Hausaufgaben" and
// "Basisdaten" fail on the name, and the two "Bewertung" rows fail on the type. The row with
// KindIs "Zensur" holds and its text is shown; the remaining rows are still tested and fail. The
// type is looked up for the current course, so the same App name can lead to another text in
// another course.
void MainWindow::helpNeeded(const QString& objekt, const QString& zusatzInfo, const QString& appName,
                            const QRectF& rect)
{
    // The rectangle has no part in choosing the text, and the message box is not given it either.
    // Without a model there is no help at all, since both the type lookup and the message box need
    // it.
    Q_UNUSED(rect)
    if (!model)
        return;
    // The type as it stands: Apps of the type "Spezialtyp" are known by their names below.
    const QString kind = model->getAppType(appName, currentKursName);
    // This can differ from appName, which belongs to the request. The two "tableObject" rows go by
    // this name: the explanation of how to change tables appears while "Raumbau" is the window's
    // App, whatever name the request brings. It is read once, like the type, so that all rows are
    // judged by the same state.
    const QString current = currentAppNameForWindows();
    // There is no break after a match; the loop runs to the end of the table. That is why the
    // conditions, and not the order of the rows, have to keep a general text from appearing beside
    // a special one.
    for (const HelpRow& row : HelpTable) {
        if (objekt != QLatin1String(row.key))
            continue;
        // Decoded as UTF-8 because some values have umlauts. "Zählen" has six characters but seven
        // bytes; read as Latin-1 it would become seven characters, and the row would never match
        // the type of that name.
        const QString value = QString::fromUtf8(row.value);
        // Starts as true, which is the whole of the Always case. The switch has no default, so an
        // enumerator added without a case of its own would leave this true and behave like Always,
        // showing its row for each request with that key.
        bool holds = true;
        switch (row.when) {
        case When::Always: break;
        case When::AskingAppIs: holds = appName == value; break;
        case When::AskingAppIsNot: holds = appName != value; break;
        case When::CurrentAppIs: holds = current == value; break;
        case When::CurrentAppIsNot: holds = current != value; break;
        case When::AppNameIs: holds = appName == value; break;
        case When::KindIs: holds = kind == value; break;
        }
        if (!holds)
            continue;
        // Works on a copy, so the table keeps its placeholders for the next request.
        QString text = QString::fromUtf8(row.text);
        // The KursButton text has %1 alone, and its extra text is a course, for which no App type
        // is to be looked up; a second argument would also make Qt warn of a missing placeholder.
        // For an App button both values go into one arg() call, which replaces them in a single
        // pass: an App named "Test %2" keeps its name, whereas two chained calls would put the
        // type into it. The QByteArray makes the key comparison one of contents; two bare char
        // pointers would be compared by address.
        if (row.fillsIn)
            text = row.key == QByteArray("KursButton")
                       ? text.arg(zusatzInfo)
                       : text.arg(zusatzInfo, model->getAppType(zusatzInfo, currentKursName));
        // The title is passed on without filling in, so placeholders work in the text alone. Like
        // the text it is decoded as UTF-8, since titles such as "Schüler-Button Zensur" have
        // umlauts.
        MyMessageBox::message(model, prefModel, scene, nullptr, QString::fromUtf8(row.title), text);
    }
}
