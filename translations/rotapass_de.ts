<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Tinfoil Lantern Software</source>
        <translation>Tinfoil Lantern Software</translation>
    </message>
    <message>
        <source>Rotapass</source>
        <translation>Rotapass</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>Free software</source>
        <translation>Freie Software</translation>
    </message>
    <message>
        <source>Tinfoil Lantern Software lets you share and change Rotapass 97 under the GNU General Public License, version 3 or later; its chime and icons are CC0 1.0 (public domain). It comes with no warranty.</source>
        <translation>Tinfoil Lantern Software erlaubt Ihnen, Rotapass 97 unter der GNU General Public License, Version 3 oder später, weiterzugeben und zu ändern; Glockenton und Symbole sind CC0 1.0 (gemeinfrei). Ohne Gewährleistung.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Other &amp;Products</source>
        <translation>Mehr &amp;Produkte</translation>
    </message>
</context>
<context>
    <name>AddAName</name>
    <message>
        <source>User Names</source>
        <translation>Benutzernamen</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Namen</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>AddANewSched</name>
    <message>
        <source>Create Schedules</source>
        <translation>Zeitpläne erstellen</translation>
    </message>
    <message>
        <source>Schedule Name</source>
        <translation>Zeitplanname</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Ändern</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Move turn up</source>
        <translation>Runde nach oben</translation>
    </message>
    <message>
        <source>Move the selected turn up</source>
        <translation>Die ausgewählte Runde nach oben verschieben</translation>
    </message>
    <message>
        <source>Move turn down</source>
        <translation>Runde nach unten</translation>
    </message>
    <message>
        <source>Move the selected turn down</source>
        <translation>Die ausgewählte Runde nach unten verschieben</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbruch</translation>
    </message>
    <message>
        <source>Repeat Schedule</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Repeat Schedule, times</source>
        <translation>Zeitplan wiederholen, mal</translation>
    </message>
    <message>
        <source>times</source>
        <translation>mal</translation>
    </message>
</context>
<context>
    <name>AddSchedule</name>
    <message>
        <source>Schedules</source>
        <translation>Zeitpläne</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>AddUserNames</name>
    <message>
        <source>User Names</source>
        <translation>Benutzernamen</translation>
    </message>
    <message>
        <source>New user name</source>
        <translation>Neuer Benutzername</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>User names</source>
        <translation>Benutzernamen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Sortieren</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>AwardsWon</name>
    <message>
        <source>Awards</source>
        <translation>Auszeichnungen</translation>
    </message>
    <message>
        <source>Rotapass 97 won the Editor&apos;s Choice award of the Example Shareware Review, spring 1997.</source>
        <translation>Rotapass 97 erhielt im Frühjahr 1997 den Preis „Empfehlung der Redaktion“ der Example Shareware Review.</translation>
    </message>
    <message>
        <source>Lantern Clock was named Utility of the Month by the Example Computing Gazette, January 1997.</source>
        <translation>Lantern Clock wurde im Januar 1997 von der Example Computing Gazette zum „Hilfsprogramm des Monats“ gekürt.</translation>
    </message>
    <message>
        <source>Tally Ledger received five stars from the reviewers of the Example Download Library.</source>
        <translation>Tally Ledger erhielt von den Testern der Example Download Library fünf Sterne.</translation>
    </message>
    <message>
        <source>Rotapass 97 was nominated for Best Family Utility at the Example Shareware Awards 1997.</source>
        <translation>Rotapass 97 wurde bei den Example Shareware Awards 1997 als „Bestes Familienprogramm“ nominiert.</translation>
    </message>
    <message>
        <source>Quiet Hours won the Best Small Program prize of the Example User Group Contest, 1996.</source>
        <translation>Quiet Hours gewann 1996 beim Example User Group Contest den Preis „Bestes kleines Programm“.</translation>
    </message>
    <message>
        <source>Lantern Clock received the Gold Disk award of the Example Monthly Disk Club.</source>
        <translation>Lantern Clock erhielt die Auszeichnung „Goldene Diskette“ des Example Monthly Disk Club.</translation>
    </message>
    <message>
        <source>Shelf Keeper was nominated for Best Home Organiser by the Example Software Circle.</source>
        <translation>Shelf Keeper wurde vom Example Software Circle als „Bester Haushaltsorganisator“ nominiert.</translation>
    </message>
    <message>
        <source>Tally Ledger was chosen Pick of the Week by the Example Bulletin Board Network.</source>
        <translation>Tally Ledger wurde vom Example Bulletin Board Network zum „Tipp der Woche“ gewählt.</translation>
    </message>
    <message>
        <source>Word Warden received four and a half stars in the Example PC Companion review.</source>
        <translation>Word Warden erhielt im Test des Example PC Companion viereinhalb Sterne.</translation>
    </message>
    <message>
        <source>Tinfoil Lantern Software was named Friendliest Author by the Example Shareware Guild, 1996.</source>
        <translation>Tinfoil Lantern Software wurde 1996 von der Example Shareware Guild als „Freundlichster Autor“ ausgezeichnet.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>CDROMOffer</name>
    <message>
        <source>CD-ROM</source>
        <translation>CD-ROM</translation>
    </message>
    <message>
        <source>The Tinfoil Lantern CD-ROM holds the full versions of all our programs listed in this window, with their manuals, sample files and a few extra utilities that are found nowhere else.</source>
        <translation>Die CD-ROM von Tinfoil Lantern enthält die Vollversionen aller in diesem Fenster aufgeführten Programme mit Handbüchern, Beispieldateien und einigen zusätzlichen Hilfsprogrammen, die es nirgendwo sonst gibt.</translation>
    </message>
    <message>
        <source>The disc comes free with every direct order. Quarrystone Byteworks has a disc of its own with all of its programs.</source>
        <translation>Die CD liegt jeder Direktbestellung kostenlos bei. Quarrystone Byteworks bietet eine eigene CD mit all seinen Programmen an.</translation>
    </message>
    <message>
        <source>The disc alone costs $15 plus $3 for postage. Order it by telephone on 555-0142, weekdays from 9 to 5, or by mail from Tinfoil Lantern Software, 12 Example Lane, Exampleton.</source>
        <translation>Die CD allein kostet 15 $ zuzüglich 3 $ Porto. Bestellen Sie sie telefonisch unter 555-0142, werktags von 9 bis 17 Uhr, oder per Post bei Tinfoil Lantern Software, 12 Example Lane, Exampleton.</translation>
    </message>
    <message>
        <source>We take cheques and money orders. Please allow two weeks for delivery.</source>
        <translation>Wir nehmen Schecks und Zahlungsanweisungen an. Bitte rechnen Sie mit zwei Wochen Lieferzeit.</translation>
    </message>
    <message>
        <source>For the Quarrystone Byteworks disc, please write to Quarrystone Byteworks at info@example.org.</source>
        <translation>Für die CD von Quarrystone Byteworks schreiben Sie bitte an Quarrystone Byteworks unter info@example.org.</translation>
    </message>
    <message>
        <source>We reserve the right to withdraw this offer at any time.</source>
        <translation>Wir behalten uns vor, dieses Angebot jederzeit zurückzuziehen.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Rotapass 97 is not running.</source>
        <translation>Rotapass 97 läuft nicht.</translation>
    </message>
    <message>
        <source>Takes turns at one computer. Without options, starts the program; with one, tells the copy running in this session.</source>
        <translation>Regelt das abwechselnde Arbeiten an einem Computer. Ohne Optionen startet das Programm; mit einer Option erhält die in dieser Sitzung laufende Instanz den Befehl.</translation>
    </message>
    <message>
        <source>Prints the state of the running schedule.</source>
        <translation>Gibt den Zustand des laufenden Zeitplans aus.</translation>
    </message>
    <message>
        <source>Pauses the running turn.</source>
        <translation>Hält die laufende Runde an.</translation>
    </message>
    <message>
        <source>Continues the paused turn.</source>
        <translation>Setzt die angehaltene Runde fort.</translation>
    </message>
    <message>
        <source>Ends the running turn; the next one begins.</source>
        <translation>Beendet die laufende Runde; die nächste beginnt.</translation>
    </message>
    <message>
        <source>Adds N minutes, 1 to 60, to the running turn.</source>
        <translation>Fügt der laufenden Runde N Minuten hinzu (1 bis 60).</translation>
    </message>
    <message>
        <source>Ends the running schedule; the program stays.</source>
        <translation>Beendet den laufenden Zeitplan; das Programm läuft weiter.</translation>
    </message>
    <message>
        <source>Starts the schedule NAME.</source>
        <translation>Startet den Zeitplan NAME.</translation>
    </message>
    <message>
        <source>Try rotapass --help.</source>
        <translation>Versuchen Sie rotapass --help.</translation>
    </message>
    <message>
        <source>Give one command at a time.</source>
        <translation>Geben Sie jeweils nur einen Befehl an.</translation>
    </message>
    <message>
        <source>--add-minutes takes a number of minutes from 1 to 60.</source>
        <translation>--add-minutes erwartet eine Minutenzahl von 1 bis 60.</translation>
    </message>
    <message>
        <source>Builds or updates the shared server&apos;s tables and roles at CONNINFO, a libpq connection string, and gives a new one this computer&apos;s names, schedules and limits.</source>
        <translation>Legt die Tabellen und Rollen des gemeinsamen Servers unter CONNINFO (einer libpq-Verbindungszeichenkette) an oder aktualisiert sie und gibt einem neuen Server die Namen, Zeitpläne und Zeitlimits dieses Computers.</translation>
    </message>
</context>
<context>
    <name>Computers</name>
    <message>
        <source>Computers</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Co&amp;mputers that share the server</source>
        <translation>Co&amp;mputer, die den Server teilen</translation>
    </message>
    <message>
        <source>Computers and their cycles</source>
        <translation>Computer und ihre Zyklen</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>&amp;Next Turn</source>
        <translation>&amp;Nächste Runde</translation>
    </message>
    <message>
        <source>Next Turn</source>
        <translation>Nächste Runde</translation>
    </message>
    <message>
        <source>&amp;Add 5 Minutes</source>
        <translation>5 Minuten &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Add 5 Minutes</source>
        <translation>5 Minuten hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Stop Cycle</source>
        <translation>Zyklus &amp;stoppen</translation>
    </message>
    <message>
        <source>Stop Cycle</source>
        <translation>Zyklus stoppen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>CycleBus</name>
    <message>
        <source>The command failed.</source>
        <translation>Der Befehl ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The owner password is set; use the program&apos;s window.</source>
        <translation>Das Besitzerpasswort ist gesetzt; verwenden Sie das Programmfenster.</translation>
    </message>
    <message>
        <source>No turn is running: its notice is up.</source>
        <translation>Es läuft keine Runde: Ihr Hinweis wird gerade angezeigt.</translation>
    </message>
    <message>
        <source>No schedule is running.</source>
        <translation>Es läuft kein Zeitplan.</translation>
    </message>
    <message>
        <source>The minutes must be from 1 to 60.</source>
        <translation>Die Minuten müssen zwischen 1 und 60 liegen.</translation>
    </message>
    <message>
        <source>The schedules could not be read.</source>
        <translation>Die Zeitpläne konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>There is no schedule %1.</source>
        <translation>Es gibt keinen Zeitplan %1.</translation>
    </message>
</context>
<context>
    <name>CycleController</name>
    <message>
        <source>go on to the next turn</source>
        <translation>zur nächsten Runde zu wechseln</translation>
    </message>
    <message>
        <source>add 5 minutes to the turn for %1</source>
        <translation>5 Minuten zur Runde von %1 hinzuzufügen</translation>
    </message>
    <message>
        <source>5 minutes added.</source>
        <translation>5 Minuten hinzugefügt.</translation>
    </message>
    <message>
        <source>pause the turn for %1</source>
        <translation>die Runde von %1 anzuhalten</translation>
    </message>
    <message>
        <source>continue the turn for %1</source>
        <translation>die Runde von %1 fortzusetzen</translation>
    </message>
    <message>
        <source>Paused.</source>
        <translation>Angehalten.</translation>
    </message>
    <message>
        <source>Continued.</source>
        <translation>Fortgesetzt.</translation>
    </message>
    <message>
        <source>stop the schedule %1</source>
        <translation>den Zeitplan %1 zu stoppen</translation>
    </message>
    <message>
        <source>Stop the schedule %1?</source>
        <translation>Zeitplan %1 stoppen?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Resume the schedule %1 at %2&apos;s turn (%3 left)?</source>
        <translation>Zeitplan %1 mit der Runde von %2 fortsetzen (noch %3)?</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>end the schedule %1 instead of resuming it</source>
        <translation>den Zeitplan %1 zu beenden, statt ihn fortzusetzen</translation>
    </message>
    <message>
        <source>activate the schedule %1</source>
        <translation>den Zeitplan %1 zu aktivieren</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>This schedule has no turns. Open Schedules, edit the schedule and add at least one turn, then activate it again.</source>
        <translation>Dieser Zeitplan enthält keine Runden. Öffnen Sie „Zeitpläne“, bearbeiten Sie den Zeitplan, fügen Sie mindestens eine Runde hinzu und aktivieren Sie ihn dann erneut.</translation>
    </message>
    <message>
        <source>Rotapass 97 is running a schedule in another session.</source>
        <translation>Rotapass 97 führt in einer anderen Sitzung einen Zeitplan aus.</translation>
    </message>
    <message>
        <source>The session could not be locked.</source>
        <translation>Die Sitzung konnte nicht gesperrt werden.</translation>
    </message>
    <message>
        <source>%1: 1 minute left today</source>
        <translation>%1: heute noch 1 Minute</translation>
    </message>
    <message>
        <source>%1: 1 minute left</source>
        <translation>%1: noch 1 Minute</translation>
    </message>
    <message>
        <source>No schedule is running.</source>
        <translation>Es läuft kein Zeitplan.</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Fortsetzen</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>&amp;Minutes used per day in the last seven days</source>
        <translation>Genutzte &amp;Minuten pro Tag der letzten sieben Tage</translation>
    </message>
    <message>
        <source>Minutes used per user and day</source>
        <translation>Genutzte Minuten pro Benutzer und Tag</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>hours and minutes</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 Std. %2 Min.</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 Std.</translation>
    </message>
    <message>
        <source>&amp;Computer:</source>
        <translation>&amp;Computer:</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
</context>
<context>
    <name>IoError</name>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Dateizugriff verweigert</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lesen über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Ungültige Zahleneingabe</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>E/A-Fehler %1</translation>
    </message>
</context>
<context>
    <name>Limits</name>
    <message>
        <source>Limits</source>
        <translation>Zeitlimits</translation>
    </message>
    <message>
        <source>How long and when each user may use the computer each day. An empty field is no limit. Times are HH:MM, 24-hour; Allowed until may be 24:00.</source>
        <translation>Wie lange und wann jeder Benutzer den Computer täglich benutzen darf. Ein leeres Feld bedeutet keine Beschränkung. Zeiten als HH:MM im 24-Stunden-Format; „Erlaubt bis“ darf 24:00 sein.</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>&amp;Minutes a day</source>
        <translation>&amp;Minuten pro Tag</translation>
    </message>
    <message>
        <source>Allowed &amp;from</source>
        <translation>Erlaubt &amp;von</translation>
    </message>
    <message>
        <source>Allowed &amp;until</source>
        <translation>Erlaubt &amp;bis</translation>
    </message>
    <message>
        <source>Limits per user</source>
        <translation>Zeitlimits pro Benutzer</translation>
    </message>
    <message>
        <source>Reading the limits...</source>
        <translation>Zeitlimits werden gelesen...</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>MainWin</name>
    <message>
        <source>Rotapass</source>
        <translation>Rotapass</translation>
    </message>
    <message>
        <source>Rotapass 97</source>
        <translation>Rotapass 97</translation>
    </message>
    <message>
        <source>&amp;Users</source>
        <translation>Ben&amp;utzer</translation>
    </message>
    <message>
        <source>&amp;Schedules</source>
        <translation>Zeit&amp;pläne</translation>
    </message>
    <message>
        <source>Select Schedule</source>
        <translation>Zeitplan auswählen</translation>
    </message>
    <message>
        <source>&amp;Activate Schedule</source>
        <translation>Zeitplan &amp;aktivieren</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Cycle</source>
        <translation>&amp;Zyklus</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Verlauf</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Use Sound</source>
        <translation>&amp;Ton verwenden</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>&amp;Hidden Mode</source>
        <translation>&amp;Versteckter Modus</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>&amp;Warn Before Turn Ends</source>
        <translation>Vor Rundenende &amp;warnen</translation>
    </message>
    <message>
        <source>&amp;Owner Password...</source>
        <translation>&amp;Besitzerpasswort...</translation>
    </message>
    <message>
        <source>No schedule is running.</source>
        <translation>Es läuft kein Zeitplan.</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Next Turn</source>
        <translation>&amp;Nächste Runde</translation>
    </message>
    <message>
        <source>&amp;Add 5 Minutes</source>
        <translation>5 Minuten &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Stop Cycle</source>
        <translation>Zyklus &amp;stoppen</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;Other Products</source>
        <translation>&amp;Weitere Produkte</translation>
    </message>
    <message>
        <source>Lock &amp;Session When Time Is Over</source>
        <translation>&amp;Sitzung bei Zeitablauf sperren</translation>
    </message>
    <message>
        <source>&amp;Limits...</source>
        <translation>&amp;Zeitlimits...</translation>
    </message>
    <message>
        <source>&amp;Cover Screens at Turn End</source>
        <translation>Bildschirme bei Rundenende &amp;abdecken</translation>
    </message>
    <message>
        <source>One computer, many people, fair turns</source>
        <translation>Ein Computer, viele Menschen, faire Runden</translation>
    </message>
    <message>
        <source>Se&amp;rver...</source>
        <translation>Se&amp;rver...</translation>
    </message>
    <message>
        <source>&amp;Computers</source>
        <translation>&amp;Computer</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>Time is up for %1.</source>
        <translation>Die Zeit für %1 ist abgelaufen.</translation>
    </message>
    <message>
        <source>No one may use the computer now.</source>
        <translation>Jetzt darf niemand den Computer benutzen.</translation>
    </message>
    <message>
        <source>It is now the turn for %1.</source>
        <translation>Jetzt ist %1 an der Reihe.</translation>
    </message>
    <message>
        <source>Rotapass has completed its cycle.</source>
        <translation>Rotapass hat seinen Zyklus abgeschlossen.</translation>
    </message>
    <message>
        <source>%1 may use the computer from %2.</source>
        <translation>%1 darf den Computer ab %2 benutzen.</translation>
    </message>
    <message>
        <source>%1 has no time left today.</source>
        <translation>%1 hat für heute keine Zeit mehr.</translation>
    </message>
</context>
<context>
    <name>OtherProducts</name>
    <message>
        <source>Other Products</source>
        <translation>Weitere Produkte</translation>
    </message>
    <message>
        <source>More programs from Tinfoil Lantern Software</source>
        <translation>Weitere Programme von Tinfoil Lantern Software</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produkte</translation>
    </message>
    <message>
        <source>Programs by Quarrystone Byteworks, represented by Tinfoil Lantern</source>
        <translation>Software von Quarrystone Byteworks, vertreten durch Tinfoil Lantern</translation>
    </message>
    <message>
        <source>On the web: www.example.com</source>
        <translation>Im Web: www.example.com</translation>
    </message>
    <message>
        <source>By FTP: ftp.example.com, directory /pub/tinfoil</source>
        <translation>Per FTP: ftp.example.com, Verzeichnis /pub/tinfoil</translation>
    </message>
    <message>
        <source>Ask about our</source>
        <translation>Fragen Sie nach der</translation>
    </message>
    <message>
        <source>&amp;CD Rom</source>
        <translation>&amp;CD</translation>
    </message>
    <message>
        <source>offer: all on one disc.</source>
        <translation>mit allen Programmen.</translation>
    </message>
    <message>
        <source>&amp;Awards</source>
        <translation>&amp;Ehrungen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>OwnerPassword</name>
    <message>
        <source>Owner Password</source>
        <translation>Besitzerpasswort</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>&amp;Passwort</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>C&amp;urrent password</source>
        <translation>Ak&amp;tuelles Passwort</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Aktuelles Passwort</translation>
    </message>
    <message>
        <source>&amp;New password</source>
        <translation>&amp;Neues Passwort</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>&amp;Repeat password</source>
        <translation>Passwort &amp;wiederholen</translation>
    </message>
    <message>
        <source>Repeat password</source>
        <translation>Passwort wiederholen</translation>
    </message>
    <message>
        <source>Checking the password...</source>
        <translation>Passwort wird geprüft...</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Rotapass 97 is already running.</source>
        <translation>Rotapass 97 läuft bereits.</translation>
    </message>
</context>
<context>
    <name>SchedFile</name>
    <message>
        <source>File Error</source>
        <translation>Dateifehler</translation>
    </message>
    <message>
        <source>Unable to add schedule.</source>
        <translation>Der Zeitplan konnte nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Unable to update schedule.</source>
        <translation>Der Zeitplan konnte nicht aktualisiert werden.</translation>
    </message>
</context>
<context>
    <name>Server</name>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Computers that share a PostgreSQL server share their user names, schedules and limits and one record of turns. Leave the connection empty to keep this computer&apos;s own files only.</source>
        <translation>Computer, die einen PostgreSQL-Server teilen, teilen ihre Benutzernamen, Zeitpläne und Zeitlimits und ein gemeinsames Rundenprotokoll. Bleibt die Verbindung leer, behält dieser Computer nur seine eigenen Dateien.</translation>
    </message>
    <message>
        <source>&amp;Connection:</source>
        <translation>&amp;Verbindung:</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>A libpq connection string, as host=... dbname=rotapass user=... or service=rotapass.</source>
        <translation>Eine libpq-Verbindungszeichenkette, etwa host=... dbname=rotapass user=... oder service=rotapass.</translation>
    </message>
    <message>
        <source>Computer &amp;name:</source>
        <translation>Computer&amp;name:</translation>
    </message>
    <message>
        <source>Computer name</source>
        <translation>Computername</translation>
    </message>
    <message>
        <source>How this computer is known on the server: 1 to 63 characters.</source>
        <translation>Unter diesem Namen kennt der Server diesen Computer: 1 bis 63 Zeichen.</translation>
    </message>
    <message>
        <source>&amp;State:</source>
        <translation>&amp;Zustand:</translation>
    </message>
    <message>
        <source>State of the connection</source>
        <translation>Zustand der Verbindung</translation>
    </message>
    <message>
        <source>Checking the connection string...</source>
        <translation>Die Verbindungszeichenkette wird geprüft...</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>ServerConnection</name>
    <message>
        <source>The PostgreSQL client library cannot be loaded: %1</source>
        <translation>Die PostgreSQL-Clientbibliothek kann nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Der Server hat nicht rechtzeitig geantwortet.</translation>
    </message>
</context>
<context>
    <name>ServerCycle</name>
    <message>
        <source>No schedule is running.</source>
        <translation>Es läuft kein Zeitplan.</translation>
    </message>
    <message>
        <source>No turn is running: its notice is up.</source>
        <translation>Es läuft keine Runde: Ihr Hinweis wird gerade angezeigt.</translation>
    </message>
    <message>
        <source>That turn has ended already.</source>
        <translation>Diese Runde ist schon zu Ende.</translation>
    </message>
    <message>
        <source>The turn is paused already.</source>
        <translation>Die Runde ist schon angehalten.</translation>
    </message>
    <message>
        <source>Paused.</source>
        <translation>Angehalten.</translation>
    </message>
    <message>
        <source>The turn is not paused.</source>
        <translation>Die Runde ist nicht angehalten.</translation>
    </message>
    <message>
        <source>Continued.</source>
        <translation>Fortgesetzt.</translation>
    </message>
    <message>
        <source>The next turn has begun.</source>
        <translation>Die nächste Runde hat begonnen.</translation>
    </message>
    <message>
        <source>Between 1 and 60 minutes may be added.</source>
        <translation>Es können 1 bis 60 Minuten hinzugefügt werden.</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) added.</source>
        <translation>
            <numerusform>%n Minute hinzugefügt.</numerusform>
            <numerusform>%n Minuten hinzugefügt.</numerusform>
        </translation>
    </message>
    <message>
        <source>The cycle was stopped.</source>
        <translation>Der Zyklus wurde beendet.</translation>
    </message>
    <message>
        <source>This computer does not know that command.</source>
        <translation>Dieser Computer kennt diesen Befehl nicht.</translation>
    </message>
    <message>
        <source>The command failed on this computer.</source>
        <translation>Der Befehl ist auf diesem Computer fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>ServerInit</name>
    <message>
        <source>The server cannot be reached: %1</source>
        <translation>Der Server ist nicht erreichbar: %1</translation>
    </message>
    <message>
        <source>The server&apos;s schema was made (version %1).</source>
        <translation>Das Schema des Servers wurde angelegt (Version %1).</translation>
    </message>
    <message>
        <source>The server&apos;s schema is at version %1.</source>
        <translation>Das Schema des Servers ist auf Version %1.</translation>
    </message>
    <message>
        <source>The user names of this computer cannot be read.</source>
        <translation>Die Benutzernamen dieses Computers können nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The schedules of this computer cannot be read.</source>
        <translation>Die Zeitpläne dieses Computers können nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The limits of this computer cannot be read.</source>
        <translation>Die Zeitlimits dieses Computers können nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The user names of this computer are on the server now.</source>
        <translation>Die Benutzernamen dieses Computers sind jetzt auf dem Server.</translation>
    </message>
    <message>
        <source>The schedules of this computer are on the server now.</source>
        <translation>Die Zeitpläne dieses Computers sind jetzt auf dem Server.</translation>
    </message>
    <message>
        <source>The limits of this computer are on the server now.</source>
        <translation>Die Zeitlimits dieses Computers sind jetzt auf dem Server.</translation>
    </message>
</context>
<context>
    <name>ServerLink</name>
    <message>
        <source>The server holds no data of Rotapass 97 yet: run rotapass --init-server on it first.</source>
        <translation>Der Server enthält noch keine Daten von Rotapass 97: Führen Sie zuerst rotapass --init-server dafür aus.</translation>
    </message>
    <message>
        <source>The server&apos;s data is of another version of Rotapass 97 (schema %1).</source>
        <translation>Die Daten des Servers stammen von einer anderen Version von Rotapass 97 (Schema %1).</translation>
    </message>
    <message>
        <source>The computer name %1 belongs to another login on the server.</source>
        <translation>Der Computername %1 gehört auf dem Server zu einer anderen Anmeldung.</translation>
    </message>
    <message>
        <source>The server cannot be reached.</source>
        <translation>Der Server ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>The server did not take the command: %1</source>
        <translation>Der Server hat den Befehl nicht angenommen: %1</translation>
    </message>
    <message>
        <source>The computer did not answer in time.</source>
        <translation>Der Computer hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The computer took the command but did not answer.</source>
        <translation>Der Computer hat den Befehl angenommen, aber nicht geantwortet.</translation>
    </message>
    <message>
        <source>The server did not take the change: %1</source>
        <translation>Der Server hat die Änderung nicht angenommen: %1</translation>
    </message>
    <message>
        <source>The server cannot be reached: whether the computer carried out the command is not known.</source>
        <translation>Der Server ist nicht erreichbar: Ob der Computer den Befehl ausgeführt hat, ist nicht bekannt.</translation>
    </message>
</context>
<context>
    <name>ServerSchema</name>
    <message>
        <source>The server&apos;s schema version cannot be read.</source>
        <translation>Die Schemaversion des Servers kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The server&apos;s schema is version %1; this Rotapass 97 knows versions up to %2. Use a newer Rotapass 97.</source>
        <translation>Das Schema des Servers hat Version %1; dieses Rotapass 97 kennt Versionen bis %2. Verwenden Sie ein neueres Rotapass 97.</translation>
    </message>
    <message>
        <source>Step %1 of the server&apos;s schema failed: %2</source>
        <translation>Schritt %1 des Serverschemas ist fehlgeschlagen: %2</translation>
    </message>
</context>
<context>
    <name>ServerSession</name>
    <message>
        <source>No server is set: this computer keeps its own files only.</source>
        <translation>Kein Server eingestellt: Dieser Computer behält nur seine eigenen Dateien.</translation>
    </message>
    <message>
        <source>Connected to the server.</source>
        <translation>Mit dem Server verbunden.</translation>
    </message>
    <message>
        <source>Connecting to the server...</source>
        <translation>Verbindung zum Server wird hergestellt...</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
</context>
<context>
    <name>SharedData</name>
    <message>
        <source>The user names were changed on another computer.</source>
        <translation>Die Benutzernamen wurden auf einem anderen Computer geändert.</translation>
    </message>
    <message>
        <source>The schedules were changed on another computer.</source>
        <translation>Die Zeitpläne wurden auf einem anderen Computer geändert.</translation>
    </message>
    <message>
        <source>The limits were changed on another computer.</source>
        <translation>Die Zeitlimits wurden auf einem anderen Computer geändert.</translation>
    </message>
</context>
<context>
    <name>ShowChange</name>
    <message>
        <source>Rotapass 97</source>
        <translation>Rotapass 97</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Rotapass 97</source>
        <translation>Rotapass 97</translation>
    </message>
    <message>
        <source>Tinfoil Lantern Software</source>
        <translation>Tinfoil Lantern Software</translation>
    </message>
    <message>
        <source>www.example.com  --  ftp.example.com  --  tl@example.com</source>
        <translation>www.example.com  --  ftp.example.com  --  tl@example.com</translation>
    </message>
    <message>
        <source>Tinfoil Lantern Software: Rotapass 97 is a free utility, provided as is, without warranty</source>
        <translation>Tinfoil Lantern Software: Rotapass 97 ist ein freies Hilfsprogramm, bereitgestellt wie besehen, ohne Gewährleistung</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Copyright © 2026</source>
        <translation>Copyright © 2026</translation>
    </message>
    <message>
        <source>Version %1 (%2 bit)</source>
        <translation>Version %1 (%2 Bit)</translation>
    </message>
</context>
<context>
    <name>TAddAName</name>
    <message>
        <source>Minutes must be greater than zero.</source>
        <translation>Die Minutenzahl muss größer als null sein.</translation>
    </message>
    <message>
        <source>Minutes must be smaller or equal to 480.</source>
        <translation>Die Minutenzahl darf höchstens 480 betragen.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>TAddANewSched</name>
    <message>
        <source>%1 minutes</source>
        <translation>%1 Minuten</translation>
    </message>
    <message>
        <source>No users have been entered yet.  You will not be able to create a schedule.  Please go back to the Main Window and click on &quot;Users&quot; to add some users first.</source>
        <translation>Es wurden noch keine Benutzer eingegeben. Sie können daher keinen Zeitplan erstellen. Bitte kehren Sie zum Hauptfenster zurück und klicken Sie auf „Benutzer“, um zuerst Benutzer hinzuzufügen.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>No name given to the schedule.  Please correct.</source>
        <translation>Der Zeitplan hat keinen Namen. Bitte korrigieren Sie das.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Repetitions must be greater than zero.</source>
        <translation>Die Anzahl der Wiederholungen muss größer als null sein.</translation>
    </message>
</context>
<context>
    <name>TAddSchedule</name>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <translation>Möchten Sie %1 wirklich löschen?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>TAddUserNames</name>
    <message>
        <source>Are you sure you want to sort the names?  Sorting cannot be undone.</source>
        <translation>Möchten Sie die Namen wirklich sortieren? Das Sortieren kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Unable to save the user names in %1: the names it holds could not be read.</source>
        <translation>Die Benutzernamen konnten nicht in %1 gespeichert werden: Die darin enthaltenen Namen konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Dateifehler</translation>
    </message>
    <message>
        <source>Unable to save the user names in %1: %2.</source>
        <translation>Die Benutzernamen konnten nicht in %1 gespeichert werden: %2.</translation>
    </message>
</context>
<context>
    <name>TComputers</name>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Restzeit</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Asking the server for its computers...</source>
        <translation>Der Server wird nach seinen Computern gefragt...</translation>
    </message>
    <message>
        <source>The server cannot be reached.</source>
        <translation>Der Server ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>The server cannot be reached: %1</source>
        <translation>Der Server ist nicht erreichbar: %1</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) left</source>
        <translation>
            <numerusform>noch %n Minute</numerusform>
            <numerusform>noch %n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>No computer has joined the server yet.</source>
        <translation>Noch kein Computer ist dem Server beigetreten.</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Fortsetzen</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>For the computer %1</source>
        <translation>Für den Computer %1</translation>
    </message>
    <message>
        <source>Done: %1</source>
        <translation>Erledigt: %1</translation>
    </message>
    <message>
        <source>Not done: %1</source>
        <translation>Nicht erledigt: %1</translation>
    </message>
</context>
<context>
    <name>THistory</name>
    <message>
        <source>%1 of %2 min</source>
        <translation>%1 von %2 Min.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n minute(s)</source>
        <translation>
            <numerusform>%1 von %n Minute</numerusform>
            <numerusform>%1 von %n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>ddd d MMM</source>
        <comment>a day&apos;s heading: a QDate format</comment>
        <translation>ddd, d. MMM</translation>
    </message>
    <message>
        <source>dddd d MMMM</source>
        <comment>a day&apos;s heading read aloud: a QDate format</comment>
        <translation>dddd, d. MMMM</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>No turns have been recorded yet.</source>
        <translation>Es wurden noch keine Runden aufgezeichnet.</translation>
    </message>
    <message>
        <source>No turns in the last seven days.</source>
        <translation>In den letzten sieben Tagen gab es keine Runden.</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged line(s) of the record skipped.</source>
        <translation>
            <numerusform>%n beschädigte Zeile der Aufzeichnung übersprungen.</numerusform>
            <numerusform>%n beschädigte Zeilen der Aufzeichnung übersprungen.</numerusform>
        </translation>
    </message>
    <message>
        <source>All computers</source>
        <translation>Alle Computer</translation>
    </message>
    <message>
        <source>Asking the server for the turns of the other computers...</source>
        <translation>Der Server wird nach den Runden der anderen Computer gefragt...</translation>
    </message>
    <message>
        <source>The server cannot be reached: only this computer&apos;s turns are shown.</source>
        <translation>Der Server ist nicht erreichbar: Es werden nur die Runden dieses Computers gezeigt.</translation>
    </message>
    <message>
        <source>%1, on %2</source>
        <translation>%1, auf %2</translation>
    </message>
</context>
<context>
    <name>TLimits</name>
    <message>
        <source>Minutes a day for %1</source>
        <translation>Minuten pro Tag für %1</translation>
    </message>
    <message>
        <source>Allowed from for %1</source>
        <translation>Erlaubt von für %1</translation>
    </message>
    <message>
        <source>Allowed until for %1</source>
        <translation>Erlaubt bis für %1</translation>
    </message>
    <message>
        <source>Minutes a day must be from 0 to 1440.</source>
        <translation>„Minuten pro Tag“ muss zwischen 0 und 1440 liegen.</translation>
    </message>
    <message>
        <source>Allowed from must be a time from 00:00 to 23:59.</source>
        <translation>„Erlaubt von“ muss eine Uhrzeit von 00:00 bis 23:59 sein.</translation>
    </message>
    <message>
        <source>Allowed until must be a time from 00:01 to 24:00.</source>
        <translation>„Erlaubt bis“ muss eine Uhrzeit von 00:01 bis 24:00 sein.</translation>
    </message>
    <message>
        <source>Reading the limits...</source>
        <translation>Zeitlimits werden gelesen...</translation>
    </message>
    <message>
        <source>%1 (former user)</source>
        <translation>%1 (früherer Benutzer)</translation>
    </message>
    <message>
        <source>The user names could not be read.</source>
        <translation>Die Benutzernamen konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>There are no user names yet: add them with File &gt; Users.</source>
        <translation>Es gibt noch keine Benutzernamen: Fügen Sie sie mit Datei &gt; Benutzer hinzu.</translation>
    </message>
    <message>
        <source>%1 is no longer among the user names; emptying the row&apos;s fields removes the limits.</source>
        <translation>%1 ist nicht mehr unter den Benutzernamen; wenn Sie die Felder der Zeile leeren, werden die Zeitlimits entfernt.</translation>
    </message>
    <message>
        <source>%1 and %2 are no longer among the user names; emptying a row&apos;s fields removes its limits.</source>
        <translation>%1 und %2 sind nicht mehr unter den Benutzernamen; wenn Sie die Felder einer Zeile leeren, werden deren Zeitlimits entfernt.</translation>
    </message>
    <message>
        <source>The limits in %1 could not be read.</source>
        <translation>Die Zeitlimits in %1 konnten nicht gelesen werden.</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged line(s) of limits.csv skipped; Ok leaves them out.</source>
        <translation>
            <numerusform>%n beschädigte Zeile von limits.csv übersprungen; mit OK wird sie verworfen.</numerusform>
            <numerusform>%n beschädigte Zeilen von limits.csv übersprungen; mit OK werden sie verworfen.</numerusform>
        </translation>
    </message>
    <message>
        <source>No longer among the user names.</source>
        <translation>Nicht mehr unter den Benutzernamen.</translation>
    </message>
    <message>
        <source>From 0 to 1440; empty for no limit.</source>
        <translation>Von 0 bis 1440; leer für keine Beschränkung.</translation>
    </message>
    <message>
        <source>A time as HH:MM; empty for no limit.</source>
        <translation>Eine Uhrzeit als HH:MM; leer für keine Beschränkung.</translation>
    </message>
    <message>
        <source>The limits could not be saved: %1 could not be read.</source>
        <translation>Die Zeitlimits konnten nicht gespeichert werden: %1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Dateifehler</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Zeitlimits</translation>
    </message>
    <message>
        <source>Saving the limits...</source>
        <translation>Zeitlimits werden gespeichert...</translation>
    </message>
    <message>
        <source>The limits could not be saved.</source>
        <translation>Die Zeitlimits konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The user has no name.</source>
        <translation>Der Benutzer hat keinen Namen.</translation>
    </message>
    <message>
        <source>The name %1 cannot be kept.</source>
        <translation>Der Name %1 kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Allowed from must come before Allowed until.</source>
        <translation>„Erlaubt von“ muss vor „Erlaubt bis“ liegen.</translation>
    </message>
</context>
<context>
    <name>TMainWin</name>
    <message>
        <source>exit Rotapass 97</source>
        <translation>Rotapass 97 zu beenden</translation>
    </message>
    <message>
        <source>open User Names</source>
        <translation>„Benutzernamen“ zu öffnen</translation>
    </message>
    <message>
        <source>open Schedules</source>
        <translation>„Zeitpläne“ zu öffnen</translation>
    </message>
    <message>
        <source>turn Use Sound off</source>
        <translation>„Ton verwenden“ auszuschalten</translation>
    </message>
    <message>
        <source>turn Use Sound on</source>
        <translation>„Ton verwenden“ einzuschalten</translation>
    </message>
    <message>
        <source>turn Hidden Mode off</source>
        <translation>„Versteckter Modus“ auszuschalten</translation>
    </message>
    <message>
        <source>turn Hidden Mode on</source>
        <translation>„Versteckter Modus“ einzuschalten</translation>
    </message>
    <message>
        <source>turn Warn Before Turn Ends off</source>
        <translation>„Vor Rundenende warnen“ auszuschalten</translation>
    </message>
    <message>
        <source>turn Warn Before Turn Ends on</source>
        <translation>„Vor Rundenende warnen“ einzuschalten</translation>
    </message>
    <message>
        <source>turn Lock Session When Time Is Over off</source>
        <translation>„Sitzung bei Zeitablauf sperren“ auszuschalten</translation>
    </message>
    <message>
        <source>turn Lock Session When Time Is Over on</source>
        <translation>„Sitzung bei Zeitablauf sperren“ einzuschalten</translation>
    </message>
    <message>
        <source>open Limits</source>
        <translation>„Zeitlimits“ zu öffnen</translation>
    </message>
    <message>
        <source>turn Cover Screens at Turn End off</source>
        <translation>„Bildschirme bei Rundenende abdecken“ auszuschalten</translation>
    </message>
    <message>
        <source>turn Cover Screens at Turn End on</source>
        <translation>„Bildschirme bei Rundenende abdecken“ einzuschalten</translation>
    </message>
    <message>
        <source>open Server</source>
        <translation>„Server“ zu öffnen</translation>
    </message>
    <message>
        <source>open Computers</source>
        <translation>„Computer“ zu öffnen</translation>
    </message>
</context>
<context>
    <name>TOtherProducts</name>
    <message>
        <source>Shares one computer among several people in turns</source>
        <translation>Teilt einen Computer reihum unter mehreren Leuten</translation>
    </message>
    <message>
        <source>Desktop clock with alarms and a world time map</source>
        <translation>Desktop-Uhr mit Weckern und Weltzeitkarte</translation>
    </message>
    <message>
        <source>The desktop clock for 16-bit Windows</source>
        <translation>Die Desktop-Uhr für 16-Bit-Windows</translation>
    </message>
    <message>
        <source>Household accounts with budgets and reports</source>
        <translation>Haushaltsbuch mit Budgets und Berichten</translation>
    </message>
    <message>
        <source>The household accounts book, small edition</source>
        <translation>Das Haushaltsbuch, kleine Ausgabe</translation>
    </message>
    <message>
        <source>Mutes the sounds of the PC during set hours</source>
        <translation>Schaltet PC-Töne zu festen Zeiten stumm</translation>
    </message>
    <message>
        <source>Catalogue of books, records and video tapes</source>
        <translation>Katalog für Bücher, Platten und Videokassetten</translation>
    </message>
    <message>
        <source>Checks letters for words used too often</source>
        <translation>Prüft Briefe auf zu oft verwendete Wörter</translation>
    </message>
    <message>
        <source>Week planner that prints to pocket size</source>
        <translation>Wochenplaner mit Ausdruck im Taschenformat</translation>
    </message>
    <message>
        <source>Keeps recipes and scales them for any table</source>
        <translation>Verwaltet Rezepte für beliebig viele Personen</translation>
    </message>
    <message>
        <source>Sowing and harvest diary with a planting calendar</source>
        <translation>Saat- und Erntetagebuch mit Pflanzkalender</translation>
    </message>
    <message>
        <source>Times study and break periods for pupils</source>
        <translation>Misst Lern- und Pausenzeiten für Schüler</translation>
    </message>
    <message>
        <source>Prints address labels from a simple list</source>
        <translation>Druckt Adressetiketten aus einer einfachen Liste</translation>
    </message>
    <message>
        <source>Address labels for DOS and dot-matrix printers</source>
        <translation>Adressetiketten für DOS und Nadeldrucker</translation>
    </message>
    <message>
        <source>Reminds you of birthdays and anniversaries</source>
        <translation>Erinnert Sie an Geburtstage und Jahrestage</translation>
    </message>
    <message>
        <source>Finds duplicate and forgotten files</source>
        <translation>Findet doppelte und vergessene Dateien</translation>
    </message>
    <message>
        <source>The duplicate file finder for DOS</source>
        <translation>Die Suche nach doppelten Dateien für DOS</translation>
    </message>
    <message>
        <source>Telephone book that dials through the modem</source>
        <translation>Telefonbuch, das über das Modem wählt</translation>
    </message>
    <message>
        <source>Records gas, water and electricity readings</source>
        <translation>Erfasst Zählerstände für Gas, Wasser und Strom</translation>
    </message>
    <message>
        <source>Logs fuel, service dates and trip distances</source>
        <translation>Erfasst Tanken, Wartungstermine und Fahrstrecken</translation>
    </message>
    <message>
        <source>Sticky notes for the Windows desktop</source>
        <translation>Haftnotizen für den Windows-Desktop</translation>
    </message>
    <message>
        <source>Shares household chores fairly, week by week</source>
        <translation>Verteilt Hausarbeiten gerecht, Woche für Woche</translation>
    </message>
    <message>
        <source>Makes and plays multiple-choice quizzes</source>
        <translation>Erstellt und spielt Multiple-Choice-Quiz</translation>
    </message>
    <message>
        <source>Reminds you to rest your eyes and stretch</source>
        <translation>Erinnert Sie an Augenpausen und Dehnübungen</translation>
    </message>
    <message>
        <source>Copies chosen folders to floppy disks</source>
        <translation>Kopiert ausgewählte Ordner auf Disketten</translation>
    </message>
    <message>
        <source>The floppy disk backup for DOS</source>
        <translation>Die Disketten-Datensicherung für DOS</translation>
    </message>
    <message>
        <source>Scientific calculator with a paper tape</source>
        <translation>Wissenschaftlicher Rechner mit Papierstreifen</translation>
    </message>
    <message>
        <source>The scientific calculator for DOS</source>
        <translation>Der wissenschaftliche Rechner für DOS</translation>
    </message>
    <message>
        <source>Font viewer and printer of sample sheets</source>
        <translation>Schriftenanzeige mit Druck von Musterblättern</translation>
    </message>
    <message>
        <source>Simple drawing program for children</source>
        <translation>Einfaches Malprogramm für Kinder</translation>
    </message>
    <message>
        <source>The children&apos;s drawing program for 16-bit</source>
        <translation>Das Kinder-Malprogramm für 16-Bit-Systeme</translation>
    </message>
    <message>
        <source>Form letters merged from an address list</source>
        <translation>Serienbriefe aus einer Adressliste</translation>
    </message>
    <message>
        <source>Twelve patience games with large cards</source>
        <translation>Zwölf Patiencen mit großen Karten</translation>
    </message>
    <message>
        <source>Protects files with a password</source>
        <translation>Schützt Dateien mit einem Passwort</translation>
    </message>
    <message>
        <source>Draws charts from columns of numbers</source>
        <translation>Zeichnet Diagramme aus Zahlenspalten</translation>
    </message>
    <message>
        <source>The chart drawer for DOS</source>
        <translation>Das Diagrammprogramm für DOS</translation>
    </message>
    <message>
        <source>Searches text files for words and phrases</source>
        <translation>Durchsucht Textdateien nach Wörtern und Wendungen</translation>
    </message>
    <message>
        <source>Typing lessons with progress charts</source>
        <translation>Tastschreibkurs mit Fortschrittsdiagrammen</translation>
    </message>
    <message>
        <source>A set of quiet screen savers</source>
        <translation>Eine Sammlung ruhiger Bildschirmschoner</translation>
    </message>
    <message>
        <source>Designs and prints greeting cards</source>
        <translation>Gestaltet und druckt Grußkarten</translation>
    </message>
    <message>
        <source>Counts words and lines in text files</source>
        <translation>Zählt Wörter und Zeilen in Textdateien</translation>
    </message>
    <message>
        <source>PROGRAM</source>
        <translation>PROGRAMM</translation>
    </message>
    <message>
        <source>OS</source>
        <translation>BS</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>CIS &amp; FTP</source>
        <translation>CIS &amp; FTP</translation>
    </message>
    <message>
        <source>Other BBS</source>
        <translation>Andere Mailboxen</translation>
    </message>
</context>
<context>
    <name>TOwnerPassword</name>
    <message numerus="yes">
        <source>Try again in %n second(s).</source>
        <translation>
            <numerusform>Versuchen Sie es in %n Sekunde erneut.</numerusform>
            <numerusform>Versuchen Sie es in %n Sekunden erneut.</numerusform>
        </translation>
    </message>
    <message>
        <source>Three wrong passwords.</source>
        <translation>Drei falsche Passwörter.</translation>
    </message>
    <message>
        <source>Enter the owner password to %1.</source>
        <translation>Geben Sie das Besitzerpasswort ein, um %1.</translation>
    </message>
    <message>
        <source>The new password and its repetition differ. Type the new password twice.</source>
        <translation>Das neue Passwort und seine Wiederholung stimmen nicht überein. Geben Sie das neue Passwort zweimal ein.</translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation>Falsches Passwort.</translation>
    </message>
    <message>
        <source>Checking the password...</source>
        <translation>Passwort wird geprüft...</translation>
    </message>
    <message>
        <source>Type the new password twice.</source>
        <translation>Geben Sie das neue Passwort zweimal ein.</translation>
    </message>
    <message>
        <source>Saving the new password...</source>
        <translation>Neues Passwort wird gespeichert...</translation>
    </message>
    <message>
        <source>The owner password could not be saved.</source>
        <translation>Das Besitzerpasswort konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Owner Password</source>
        <translation>Besitzerpasswort</translation>
    </message>
</context>
<context>
    <name>TServer</name>
    <message>
        <source>The connection string must be one line of at most 1000 characters.</source>
        <translation>Die Verbindungszeichenkette muss eine Zeile mit höchstens 1000 Zeichen sein.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>The computer name must be 1 to 63 characters on one line.</source>
        <translation>Der Computername muss 1 bis 63 Zeichen auf einer Zeile haben.</translation>
    </message>
    <message>
        <source>The connection string cannot be used: %1</source>
        <translation>Die Verbindungszeichenkette kann nicht verwendet werden: %1</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Dateifehler</translation>
    </message>
</context>
<context>
    <name>TrayStatus</name>
    <message>
        <source>Show Rotapass</source>
        <translation>Rotapass anzeigen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Next Turn</source>
        <translation>Nächste Runde</translation>
    </message>
    <message>
        <source>Add 5 Minutes</source>
        <translation>5 Minuten hinzufügen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>%1: %2 min left (%3)</source>
        <translation>%1: noch %2 Min. (%3)</translation>
    </message>
    <message>
        <source>Paused: %1</source>
        <translation>Angehalten: %1</translation>
    </message>
    <message>
        <source>round %1 of %2</source>
        <translation>Durchgang %1 von %2</translation>
    </message>
    <message>
        <source>round %1</source>
        <translation>Durchgang %1</translation>
    </message>
    <message>
        <source>turn %1 of %2, %3</source>
        <translation>Runde %1 von %2, %3</translation>
    </message>
</context>
</TS>
