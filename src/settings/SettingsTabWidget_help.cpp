/*
 * Shows the three help texts of the settings dialog, each from its own button slot. A slot hands a
 * fixed German text with HTML markup to MyMessageBox::information and does nothing else, so the
 * slots depend on no order of calls. The texts describe controls that loadSpeichernTab,
 * loadAnsichtTab and loadSonstigesTab fill; a change of behaviour there may call for new wording
 * here.
 */
#include "settings/SettingsTabWidget.h"

#include "widgets/MyMessageBox.h"

namespace {

// Shared by the three boxes, so a change shows in all of them. The unnamed namespace keeps the
// name out of other source files.
const QString HelpTitle = QStringLiteral("Einstellungen: Speichern");

} // namespace

// Covers what loadSpeichernTab fills. The text treats notes and pictures as additions to the
// backups, and the loader does the same: it reads their preferences only while backups are
// switched on.
void SettingsTabWidget::help1PushButtonClicked()
{
    // The compiler joins neighbouring literals with nothing in between, so a space at a break has
    // to stand inside a literal; without it "Stromausfall" and "oder" would run together.
    // Paragraphs come from the markup, not from line breaks in the source.
    MyMessageBox::information(
        model, prefModel, scene, this, HelpTitle,
        QStringLiteral(
            "<p>Die <strong>Zwischenspeicherung</strong> sichert periodisch Ihre Eingaben gegen z.B. Stromausfall "
            "oder Absturz. Die Sicherungsdaten liegen im <i>/backup</i>-Ordner des Programms.</p><p>Zusätzliche "
            "<strong>Backups</strong> der bisherigen Daten werden bei jedem Speichervorgang angelegt. Die ältesten "
            "Backups werden dabei jeweils gelöscht, so dass die von Ihnen eingestellte Anzahl nicht überschritten "
            "wird. </p><p>Das Mitsichern der <strong>Notizen</strong> und vor allen Dingen das Mitsichern der "
            "<strong>Bilder</strong> kostet Zeit und - zumindest bei den Bildern - viel Speicherplatz.</p><p><strong>"
            "Verschlüsselung</strong> wird dringend empfohlen, da Computerdaten immer angreifbar sind. Beim "
            "Synchronisieren von Daten über das Internet gibt es hier keinen Meinungsspielraum! Vorsicht aber: wenn "
            "Sie Ihre Daten verschlüsseln, sind sie UNBRAUCHBAR, sobald Sie den Verschlüsselungs-Key vergessen und "
            "das Programm den Key nicht mehr hat (Neuinstallation, Defekt, Eingabefehler etc). Schreiben Sie sich "
            "daher den Key auf und verwahren Sie ihn sicher!</p><p>Die <strong>Sperr-PIN</strong> schützt "
            "Tafelkompass vor neugierigen Blicken, wenn Sie das Gerät in fremde Hände geben oder es gestohlen werden "
            "sollte. Es mag etwas nervig erscheinen, bei jedem Programmstart eine Nummer einzutippen, aber der "
            "Sicherheitsgewinn ist es wert.</p><p>Der <strong>Speicherort</strong> teilt Tafelkompass mit, auf "
            "welche Daten zugegriffen werden soll. Typisches Beispielszenario: Daten in einem Cloud-Ordner.</p>"));
}

// Covers what loadAnsichtTab fills. The text explains the desk ratio as a divisor, 4 meaning a
// quarter of the height, so the loader's range of 2 to 10 stands for a half down to a tenth. The
// standard it promises to restore is the 4.5, 12 and 1.0 set by pultStandardPushButtonClicked.
void SettingsTabWidget::help2PushButtonClicked()
{
    // An opening mark and its closing one may lie in different literals, as around "Pultgrößen",
    // so moving or dropping one piece can leave the markup unbalanced.
    MyMessageBox::information(
        model, prefModel, scene, this, HelpTitle,
        QStringLiteral(
            "<p>Der <strong>Willkommen-Schirm</strong> wird normalerweise beim ersten Start "
            "gezeigt.</p><p>Die "
            "<strong>Darstellungsgröße</strong> lässt sich frei wählen, Buttons, Sitzpläne und Tischgrößen "
            "werden "
            "automatisch angepasst. <i>'Optim. Auflösung'</i> passt diesen Wert an Ihre Bildschirmgröße an. "
            "Es kann "
            "passieren, dass (bei zu großen Werten) Elemente, die Sie unten/rechts platziert haben, aus dem "
            "sichtbaren Bereich herausgeschoben werden. <i>'Optim. vorh. Daten'</i> stellt den Wert so ein, "
            "dass "
            "alle Elemente in allen Sitz-und Raumplänen sichtbar sind.</p><p><strong>Scrollbalken</strong> "
            "werden "
            "gebraucht, wenn ein Fensterinhalt zu groß für den Anzeigeplatz ist. Auf Touchgeräten kann man "
            "diese "
            "Inhalte aber meist mit einer 'Ziehen'-Geste verschieben, wodurch Scrollbalken überflüssig "
            "werden.</p>"
            "<p>In der <strong>Tabellenansicht</strong> werden viele Daten auf engem Raum angezeigt. Wählen "
            "Sie "
            "hier, welche Sie direkt sehen und welche Sie ggf. dazuschalten wollen.</p><p>Mit den <strong>"
            "Pultgrößen</strong> kann auf speziellen Bedarf hin die Anzeige des Lehrerpults verändert "
            "werden, zum "
            "Beispiel um mehr Platz auf dem Bildschirm zu schaffen. <i>'Höhe Bild/Pult'</i> ist dabei eine "
            "Verhältnisangabe ('4'' bedeutet: ein Viertel der Höhe), Sie können eine <i>'Mindesthöhe'</i> "
            "des Pults "
            "in mm festlegen, die Icons auf dem Pult können mit dem <i>'Pult-Icon-Faktor'</i> verkleinert "
            "oder "
            "vergrößert dargestellt werden. Diese Einstellungen erfordern etwas Augenmaß und evtl. mehrere "
            "Versuche, bis alles gut aussieht, daher sind sie 'nicht empfohlen'. Gleichwohl sind sie "
            "gefahrlos "
            "verwendbar, mit <i>'Standard'</i> werden die ursprünglichen Einstellungen "
            "wiederhergestellt.</p>"));
}

// Covers what loadSonstigesTab fills. The last paragraph has to agree with
// jetztLoeschenPushButtonClicked, which deletes straight after a Yes, independent of "Ok".
void SettingsTabWidget::help3PushButtonClicked()
{
    // The less-than sign that names a button is written as an entity, since in HTML a bare one
    // would open a tag. The same goes for further less-than signs or ampersands added to the text.
    MyMessageBox::information(
        model, prefModel, scene, this, HelpTitle,
        QStringLiteral(
            "<p>Die <strong>Stundenerkennung</strong> wird von der Anwesenheits-App benötigt, welche "
            "erkennen muss, "
            "in welche Stunde Sie sich gerade befinden. Oft ist man aber schon ein paar Minuten früher in "
            "der "
            "Klasse oder holt seine Eintragungen erst kurz nach Ende der Stunde nach. Stellen Sie hier keine "
            "zu "
            "hohen Werte ein und vermeiden Sie Überlappungen mit anderen Schulstunden.</p><p>Bei der "
            "Umrechnung "
            "von Leistungsbewertungen und Zensuren muss klar sein, was die jeweiligen Noten 'wert' sind. Das "
            "kann "
            "aber im Alltag durchaus variieren. Die <strong>Prozent-Noten-Zuordnung</strong> gibt Ihnen die "
            "Möglichkeit, häufig benutzte Zuordnungen als Vorlagen zu speichern. Stellen Sie mit den "
            "Schiebern die "
            "gewünschten Werte ein und erzeugen Sie mit '*'eine neue Vorlage. Mit 'S' speichern Sie diese "
            "ab, 'x' "
            "löscht eine Vorlage und '&lt;' stellt die Regler auf den gespeicherten Stand zurück. Diese "
            "Vorlagen "
            "können Sie dann in den Einstellungen der Bewertungs- und Zensuren-Apps benutzen.</p><p>Wenn "
            "noch kein "
            "<strong>Sitzplan</strong> vorliegt, müssen die Schüler ggf. trotzdem irgendwie angezeigt "
            "werden: "
            "Entweder werden alle auf einen Ort gelegt, von dem aus Sie diese zu ihrem Sitzplatz ziehen "
            "können, "
            "oder aber sie werden zufällig nebeneinander auf den Bildschirm platziert.</p><p>Wenn für die "
            "Person "
            "in anderen Räumen/Kursen bereits eine Position bekannt ist, kann diese automatisch übernommen "
            "werden, "
            "auf Wunsch springt das Programm ohne weiteres Zutun in die Sitzplan-App.</p><p><strong>Daten "
            "löschen</strong> ist ein Vorgang, der nicht mit <i>'Ok'</i> durchgeführt, sondern explizit in "
            "diesem "
            "Fenster gestartet wird. Es gibt keine Möglichkeit, eine erfolgte Löschung ungeschehen zu "
            "machen.</p>"));
}
