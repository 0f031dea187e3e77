<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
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
        <translation>Versie</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>Free software</source>
        <translation>Vrije software</translation>
    </message>
    <message>
        <source>Tinfoil Lantern Software lets you share and change Rotapass 97 under the GNU General Public License, version 3 or later; its chime and icons are CC0 1.0 (public domain). It comes with no warranty.</source>
        <translation>Tinfoil Lantern Software laat u Rotapass 97 delen en wijzigen onder de GNU General Public License, versie 3 of later; belgeluid en pictogrammen vallen onder CC0 1.0 (publiek domein). Zonder garantie.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Other &amp;Products</source>
        <translation>&amp;Meer producten</translation>
    </message>
</context>
<context>
    <name>AddAName</name>
    <message>
        <source>User Names</source>
        <translation>Gebruikersnamen</translation>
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
        <translation>&amp;Annuleren</translation>
    </message>
</context>
<context>
    <name>AddANewSched</name>
    <message>
        <source>Create Schedules</source>
        <translation>Schema&apos;s maken</translation>
    </message>
    <message>
        <source>Schedule Name</source>
        <translation>Schemanaam</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Beurten</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bewerken</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Wissen</translation>
    </message>
    <message>
        <source>Move turn up</source>
        <translation>Beurt omhoog verplaatsen</translation>
    </message>
    <message>
        <source>Move the selected turn up</source>
        <translation>De geselecteerde beurt omhoog verplaatsen</translation>
    </message>
    <message>
        <source>Move turn down</source>
        <translation>Beurt omlaag verplaatsen</translation>
    </message>
    <message>
        <source>Move the selected turn down</source>
        <translation>De geselecteerde beurt omlaag verplaatsen</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Afbreken</translation>
    </message>
    <message>
        <source>Repeat Schedule</source>
        <translation>Schema herhalen</translation>
    </message>
    <message>
        <source>Repeat Schedule, times</source>
        <translation>Schema herhalen, aantal keer</translation>
    </message>
    <message>
        <source>times</source>
        <translation>keer</translation>
    </message>
</context>
<context>
    <name>AddSchedule</name>
    <message>
        <source>Schedules</source>
        <translation>Schema&apos;s</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Toevoegen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bewerken</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
</context>
<context>
    <name>AddUserNames</name>
    <message>
        <source>User Names</source>
        <translation>Gebruikersnamen</translation>
    </message>
    <message>
        <source>New user name</source>
        <translation>Nieuwe gebruikersnaam</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Toevoegen</translation>
    </message>
    <message>
        <source>User names</source>
        <translation>Gebruikersnamen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Sorteren</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
</context>
<context>
    <name>AwardsWon</name>
    <message>
        <source>Awards</source>
        <translation>Prijzen</translation>
    </message>
    <message>
        <source>Rotapass 97 won the Editor&apos;s Choice award of the Example Shareware Review, spring 1997.</source>
        <translation>Rotapass 97 won de prijs Keuze van de redactie van de Example Shareware Review, voorjaar 1997.</translation>
    </message>
    <message>
        <source>Lantern Clock was named Utility of the Month by the Example Computing Gazette, January 1997.</source>
        <translation>Lantern Clock werd door de Example Computing Gazette uitgeroepen tot Hulpprogramma van de maand, januari 1997.</translation>
    </message>
    <message>
        <source>Tally Ledger received five stars from the reviewers of the Example Download Library.</source>
        <translation>Tally Ledger kreeg vijf sterren van de recensenten van de Example Download Library.</translation>
    </message>
    <message>
        <source>Rotapass 97 was nominated for Best Family Utility at the Example Shareware Awards 1997.</source>
        <translation>Rotapass 97 werd genomineerd voor Beste gezinshulpprogramma bij de Example Shareware Awards 1997.</translation>
    </message>
    <message>
        <source>Quiet Hours won the Best Small Program prize of the Example User Group Contest, 1996.</source>
        <translation>Quiet Hours won de prijs voor Beste kleine programma van de Example User Group Contest, 1996.</translation>
    </message>
    <message>
        <source>Lantern Clock received the Gold Disk award of the Example Monthly Disk Club.</source>
        <translation>Lantern Clock ontving de Gouden Diskette van de Example Monthly Disk Club.</translation>
    </message>
    <message>
        <source>Shelf Keeper was nominated for Best Home Organiser by the Example Software Circle.</source>
        <translation>Shelf Keeper werd door de Example Software Circle genomineerd voor Beste thuisorganizer.</translation>
    </message>
    <message>
        <source>Tally Ledger was chosen Pick of the Week by the Example Bulletin Board Network.</source>
        <translation>Tally Ledger werd door het Example Bulletin Board Network gekozen tot Tip van de week.</translation>
    </message>
    <message>
        <source>Word Warden received four and a half stars in the Example PC Companion review.</source>
        <translation>Word Warden kreeg vier en een halve ster in de recensie van Example PC Companion.</translation>
    </message>
    <message>
        <source>Tinfoil Lantern Software was named Friendliest Author by the Example Shareware Guild, 1996.</source>
        <translation>Tinfoil Lantern Software werd door de Example Shareware Guild uitgeroepen tot Vriendelijkste auteur, 1996.</translation>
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
        <translation>De cd-rom van Tinfoil Lantern bevat de volledige versies van al onze programma&apos;s uit dit venster, met hun handleidingen, voorbeeldbestanden en enkele extra hulpprogramma&apos;s die nergens anders te vinden zijn.</translation>
    </message>
    <message>
        <source>The disc comes free with every direct order. Quarrystone Byteworks has a disc of its own with all of its programs.</source>
        <translation>Bij elke rechtstreekse bestelling krijgt u de schijf gratis. Quarrystone Byteworks heeft een eigen schijf met al zijn programma&apos;s.</translation>
    </message>
    <message>
        <source>The disc alone costs $15 plus $3 for postage. Order it by telephone on 555-0142, weekdays from 9 to 5, or by mail from Tinfoil Lantern Software, 12 Example Lane, Exampleton.</source>
        <translation>Alleen de schijf kost $15 plus $3 verzendkosten. Bestel deze telefonisch via 555-0142, op werkdagen van 9 tot 5 uur, of per post bij Tinfoil Lantern Software, 12 Example Lane, Exampleton.</translation>
    </message>
    <message>
        <source>We take cheques and money orders. Please allow two weeks for delivery.</source>
        <translation>Wij accepteren cheques en postwissels. Houd rekening met een levertijd van twee weken.</translation>
    </message>
    <message>
        <source>For the Quarrystone Byteworks disc, please write to Quarrystone Byteworks at info@example.org.</source>
        <translation>Voor de schijf van Quarrystone Byteworks schrijft u naar Quarrystone Byteworks via info@example.org.</translation>
    </message>
    <message>
        <source>We reserve the right to withdraw this offer at any time.</source>
        <translation>Wij behouden ons het recht voor dit aanbod altijd in te trekken.</translation>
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
        <translation>Rotapass 97 wordt niet uitgevoerd.</translation>
    </message>
    <message>
        <source>Takes turns at one computer. Without options, starts the program; with one, tells the copy running in this session.</source>
        <translation>Om beurten één computer delen. Zonder opties wordt het programma gestart; met een optie krijgt het exemplaar dat in deze sessie draait een opdracht.</translation>
    </message>
    <message>
        <source>Prints the state of the running schedule.</source>
        <translation>Toont de status van het lopende schema.</translation>
    </message>
    <message>
        <source>Pauses the running turn.</source>
        <translation>Pauzeert de lopende beurt.</translation>
    </message>
    <message>
        <source>Continues the paused turn.</source>
        <translation>Zet de gepauzeerde beurt voort.</translation>
    </message>
    <message>
        <source>Ends the running turn; the next one begins.</source>
        <translation>Beëindigt de lopende beurt; de volgende begint.</translation>
    </message>
    <message>
        <source>Adds N minutes, 1 to 60, to the running turn.</source>
        <translation>Voegt N minuten (1 tot en met 60) toe aan de lopende beurt.</translation>
    </message>
    <message>
        <source>Ends the running schedule; the program stays.</source>
        <translation>Beëindigt het lopende schema; het programma blijft actief.</translation>
    </message>
    <message>
        <source>Starts the schedule NAME.</source>
        <translation>Start het schema NAME.</translation>
    </message>
    <message>
        <source>Try rotapass --help.</source>
        <translation>Probeer rotapass --help.</translation>
    </message>
    <message>
        <source>Give one command at a time.</source>
        <translation>Geef één opdracht tegelijk.</translation>
    </message>
    <message>
        <source>--add-minutes takes a number of minutes from 1 to 60.</source>
        <translation>--add-minutes verwacht een aantal minuten van 1 tot en met 60.</translation>
    </message>
    <message>
        <source>Builds or updates the shared server&apos;s tables and roles at CONNINFO, a libpq connection string, and gives a new one this computer&apos;s names, schedules and limits.</source>
        <translation>Maakt of werkt de tabellen en rollen van de gedeelde server bij op CONNINFO, een libpq-verbindingsreeks, en geeft een nieuwe server de namen, schema&apos;s en limieten van deze computer.</translation>
    </message>
</context>
<context>
    <name>Computers</name>
    <message>
        <source>Computers</source>
        <translation>Computers</translation>
    </message>
    <message>
        <source>Co&amp;mputers that share the server</source>
        <translation>Co&amp;mputers die de server delen</translation>
    </message>
    <message>
        <source>Computers and their cycles</source>
        <translation>Computers en hun cycli</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pauzeren</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>&amp;Next Turn</source>
        <translation>&amp;Volgende beurt</translation>
    </message>
    <message>
        <source>Next Turn</source>
        <translation>Volgende beurt</translation>
    </message>
    <message>
        <source>&amp;Add 5 Minutes</source>
        <translation>5 minuten &amp;toevoegen</translation>
    </message>
    <message>
        <source>Add 5 Minutes</source>
        <translation>5 minuten toevoegen</translation>
    </message>
    <message>
        <source>&amp;Stop Cycle</source>
        <translation>Cyclus &amp;stoppen</translation>
    </message>
    <message>
        <source>Stop Cycle</source>
        <translation>Cyclus stoppen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>CycleBus</name>
    <message>
        <source>The command failed.</source>
        <translation>De opdracht is mislukt.</translation>
    </message>
    <message>
        <source>The owner password is set; use the program&apos;s window.</source>
        <translation>Er is een eigenaarswachtwoord ingesteld; gebruik het venster van het programma.</translation>
    </message>
    <message>
        <source>No turn is running: its notice is up.</source>
        <translation>Er loopt geen beurt: de melding wordt getoond.</translation>
    </message>
    <message>
        <source>No schedule is running.</source>
        <translation>Er loopt geen schema.</translation>
    </message>
    <message>
        <source>The minutes must be from 1 to 60.</source>
        <translation>Het aantal minuten moet van 1 tot en met 60 zijn.</translation>
    </message>
    <message>
        <source>The schedules could not be read.</source>
        <translation>De schema&apos;s konden niet worden gelezen.</translation>
    </message>
    <message>
        <source>There is no schedule %1.</source>
        <translation>Er is geen schema %1.</translation>
    </message>
</context>
<context>
    <name>CycleController</name>
    <message>
        <source>go on to the next turn</source>
        <translation>naar de volgende beurt te gaan</translation>
    </message>
    <message>
        <source>add 5 minutes to the turn for %1</source>
        <translation>5 minuten toe te voegen aan de beurt van %1</translation>
    </message>
    <message>
        <source>5 minutes added.</source>
        <translation>5 minuten toegevoegd.</translation>
    </message>
    <message>
        <source>pause the turn for %1</source>
        <translation>de beurt van %1 te pauzeren</translation>
    </message>
    <message>
        <source>continue the turn for %1</source>
        <translation>de beurt van %1 voort te zetten</translation>
    </message>
    <message>
        <source>Paused.</source>
        <translation>Gepauzeerd.</translation>
    </message>
    <message>
        <source>Continued.</source>
        <translation>Voortgezet.</translation>
    </message>
    <message>
        <source>stop the schedule %1</source>
        <translation>het schema %1 te stoppen</translation>
    </message>
    <message>
        <source>Stop the schedule %1?</source>
        <translation>Het schema %1 stoppen?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>Resume the schedule %1 at %2&apos;s turn (%3 left)?</source>
        <translation>Het schema %1 hervatten bij de beurt van %2 (nog %3)?</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>end the schedule %1 instead of resuming it</source>
        <translation>het schema %1 te beëindigen in plaats van het te hervatten</translation>
    </message>
    <message>
        <source>activate the schedule %1</source>
        <translation>het schema %1 te activeren</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>This schedule has no turns. Open Schedules, edit the schedule and add at least one turn, then activate it again.</source>
        <translation>Dit schema heeft geen beurten. Open &quot;Schema&apos;s&quot;, bewerk het schema en voeg minstens één beurt toe; activeer het daarna opnieuw.</translation>
    </message>
    <message>
        <source>Rotapass 97 is running a schedule in another session.</source>
        <translation>Rotapass 97 voert in een andere sessie een schema uit.</translation>
    </message>
    <message>
        <source>The session could not be locked.</source>
        <translation>De sessie kon niet worden vergrendeld.</translation>
    </message>
    <message>
        <source>%1: 1 minute left today</source>
        <translation>%1: vandaag nog 1 minuut</translation>
    </message>
    <message>
        <source>%1: 1 minute left</source>
        <translation>%1: nog 1 minuut</translation>
    </message>
    <message>
        <source>No schedule is running.</source>
        <translation>Er loopt geen schema.</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Doorgaan</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pauzeren</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Unknown error</source>
        <translation>Onbekende fout</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>History</source>
        <translation>Geschiedenis</translation>
    </message>
    <message>
        <source>&amp;Minutes used per day in the last seven days</source>
        <translation>Gebruikte &amp;minuten per dag in de afgelopen zeven dagen</translation>
    </message>
    <message>
        <source>Minutes used per user and day</source>
        <translation>Gebruikte minuten per gebruiker en dag</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n uur</numerusform>
            <numerusform>%n uur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>hours and minutes</comment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 u %2 min</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 u</translation>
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
        <translation>Bestand niet gevonden</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ongeldige bestandsnaam</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Te veel geopende bestanden</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Toegang tot bestand geweigerd</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lezen voorbij einde van bestand</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Schijf vol</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Ongeldige numerieke invoer</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>I/O-fout %1</translation>
    </message>
</context>
<context>
    <name>Limits</name>
    <message>
        <source>Limits</source>
        <translation>Limieten</translation>
    </message>
    <message>
        <source>How long and when each user may use the computer each day. An empty field is no limit. Times are HH:MM, 24-hour; Allowed until may be 24:00.</source>
        <translation>Hoe lang en wanneer elke gebruiker de computer per dag mag gebruiken. Een leeg veld betekent geen limiet. Tijden zijn UU:MM, 24-uursnotatie; &quot;Toegestaan tot&quot; mag 24:00 zijn.</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Gebruiker</translation>
    </message>
    <message>
        <source>&amp;Minutes a day</source>
        <translation>&amp;Minuten per dag</translation>
    </message>
    <message>
        <source>Allowed &amp;from</source>
        <translation>Toegestaan &amp;van</translation>
    </message>
    <message>
        <source>Allowed &amp;until</source>
        <translation>Toegestaan &amp;tot</translation>
    </message>
    <message>
        <source>Limits per user</source>
        <translation>Limieten per gebruiker</translation>
    </message>
    <message>
        <source>Reading the limits...</source>
        <translation>Limieten lezen...</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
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
        <translation>&amp;Gebruikers</translation>
    </message>
    <message>
        <source>&amp;Schedules</source>
        <translation>&amp;Schema&apos;s</translation>
    </message>
    <message>
        <source>Select Schedule</source>
        <translation>Schema kiezen</translation>
    </message>
    <message>
        <source>&amp;Activate Schedule</source>
        <translation>Schema &amp;activeren</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>&amp;Cycle</source>
        <translation>&amp;Cyclus</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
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
        <translation>G&amp;eschiedenis</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Use Sound</source>
        <translation>&amp;Geluid gebruiken</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>&amp;Hidden Mode</source>
        <translation>&amp;Verborgen modus</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>&amp;Warn Before Turn Ends</source>
        <translation>&amp;Waarschuwen vóór einde beurt</translation>
    </message>
    <message>
        <source>&amp;Owner Password...</source>
        <translation>&amp;Eigenaarswachtwoord...</translation>
    </message>
    <message>
        <source>No schedule is running.</source>
        <translation>Er loopt geen schema.</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pauzeren</translation>
    </message>
    <message>
        <source>&amp;Next Turn</source>
        <translation>&amp;Volgende beurt</translation>
    </message>
    <message>
        <source>&amp;Add 5 Minutes</source>
        <translation>5 minuten &amp;toevoegen</translation>
    </message>
    <message>
        <source>&amp;Stop Cycle</source>
        <translation>Cyclus &amp;stoppen</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhoud</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>In&amp;fo</translation>
    </message>
    <message>
        <source>&amp;Other Products</source>
        <translation>&amp;Meer producten</translation>
    </message>
    <message>
        <source>Lock &amp;Session When Time Is Over</source>
        <translation>&amp;Sessie vergrendelen als de tijd om is</translation>
    </message>
    <message>
        <source>&amp;Limits...</source>
        <translation>&amp;Limieten...</translation>
    </message>
    <message>
        <source>&amp;Cover Screens at Turn End</source>
        <translation>Schermen &amp;afdekken bij einde beurt</translation>
    </message>
    <message>
        <source>One computer, many people, fair turns</source>
        <translation>Eén computer, veel mensen, eerlijke beurten</translation>
    </message>
    <message>
        <source>Se&amp;rver...</source>
        <translation>Se&amp;rver...</translation>
    </message>
    <message>
        <source>&amp;Computers</source>
        <translation>&amp;Computers</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>Time is up for %1.</source>
        <translation>De tijd van %1 is om.</translation>
    </message>
    <message>
        <source>No one may use the computer now.</source>
        <translation>Niemand mag de computer nu gebruiken.</translation>
    </message>
    <message>
        <source>It is now the turn for %1.</source>
        <translation>Nu is %1 aan de beurt.</translation>
    </message>
    <message>
        <source>Rotapass has completed its cycle.</source>
        <translation>Rotapass heeft de cyclus voltooid.</translation>
    </message>
    <message>
        <source>%1 may use the computer from %2.</source>
        <translation>%1 mag de computer gebruiken vanaf %2.</translation>
    </message>
    <message>
        <source>%1 has no time left today.</source>
        <translation>%1 heeft vandaag geen tijd meer.</translation>
    </message>
</context>
<context>
    <name>OtherProducts</name>
    <message>
        <source>Other Products</source>
        <translation>Meer producten</translation>
    </message>
    <message>
        <source>More programs from Tinfoil Lantern Software</source>
        <translation>Meer programma&apos;s van Tinfoil Lantern Software</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Producten</translation>
    </message>
    <message>
        <source>Programs by Quarrystone Byteworks, represented by Tinfoil Lantern</source>
        <translation>Programma&apos;s van Quarrystone Byteworks, via Tinfoil Lantern</translation>
    </message>
    <message>
        <source>On the web: www.example.com</source>
        <translation>Op het web: www.example.com</translation>
    </message>
    <message>
        <source>By FTP: ftp.example.com, directory /pub/tinfoil</source>
        <translation>Via FTP: ftp.example.com, map /pub/tinfoil</translation>
    </message>
    <message>
        <source>Ask about our</source>
        <translation>Vraag naar onze</translation>
    </message>
    <message>
        <source>&amp;CD Rom</source>
        <translation>&amp;cd-rom</translation>
    </message>
    <message>
        <source>offer: all on one disc.</source>
        <translation>actie: alles op één cd.</translation>
    </message>
    <message>
        <source>&amp;Awards</source>
        <translation>&amp;Prijzen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
</context>
<context>
    <name>OwnerPassword</name>
    <message>
        <source>Owner Password</source>
        <translation>Eigenaarswachtwoord</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>&amp;Wachtwoord</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>C&amp;urrent password</source>
        <translation>&amp;Huidig wachtwoord</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Huidig wachtwoord</translation>
    </message>
    <message>
        <source>&amp;New password</source>
        <translation>&amp;Nieuw wachtwoord</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nieuw wachtwoord</translation>
    </message>
    <message>
        <source>&amp;Repeat password</source>
        <translation>Wachtwoord h&amp;erhalen</translation>
    </message>
    <message>
        <source>Repeat password</source>
        <translation>Wachtwoord herhalen</translation>
    </message>
    <message>
        <source>Checking the password...</source>
        <translation>Wachtwoord controleren...</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Rotapass 97 is already running.</source>
        <translation>Rotapass 97 wordt al uitgevoerd.</translation>
    </message>
</context>
<context>
    <name>SchedFile</name>
    <message>
        <source>File Error</source>
        <translation>Bestandsfout</translation>
    </message>
    <message>
        <source>Unable to add schedule.</source>
        <translation>Kan het schema niet toevoegen.</translation>
    </message>
    <message>
        <source>Unable to update schedule.</source>
        <translation>Kan het schema niet bijwerken.</translation>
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
        <translation>Computers die een PostgreSQL-server delen, delen hun gebruikersnamen, schema&apos;s en limieten en één overzicht van beurten. Laat de verbinding leeg om op deze computer alleen de eigen bestanden te houden.</translation>
    </message>
    <message>
        <source>&amp;Connection:</source>
        <translation>&amp;Verbinding:</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verbinding</translation>
    </message>
    <message>
        <source>A libpq connection string, as host=... dbname=rotapass user=... or service=rotapass.</source>
        <translation>Een libpq-verbindingsreeks, zoals host=... dbname=rotapass user=... of service=rotapass.</translation>
    </message>
    <message>
        <source>Computer &amp;name:</source>
        <translation>Computer&amp;naam:</translation>
    </message>
    <message>
        <source>Computer name</source>
        <translation>Computernaam</translation>
    </message>
    <message>
        <source>How this computer is known on the server: 1 to 63 characters.</source>
        <translation>De naam waaronder de server deze computer kent: 1 tot 63 tekens.</translation>
    </message>
    <message>
        <source>&amp;State:</source>
        <translation>&amp;Status:</translation>
    </message>
    <message>
        <source>State of the connection</source>
        <translation>Status van de verbinding</translation>
    </message>
    <message>
        <source>Checking the connection string...</source>
        <translation>De verbindingsreeks wordt gecontroleerd...</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
</context>
<context>
    <name>ServerConnection</name>
    <message>
        <source>The PostgreSQL client library cannot be loaded: %1</source>
        <translation>De PostgreSQL-clientbibliotheek kan niet worden geladen: %1</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>De server antwoordde niet op tijd.</translation>
    </message>
</context>
<context>
    <name>ServerCycle</name>
    <message>
        <source>No schedule is running.</source>
        <translation>Er loopt geen schema.</translation>
    </message>
    <message>
        <source>No turn is running: its notice is up.</source>
        <translation>Er loopt geen beurt: de melding wordt getoond.</translation>
    </message>
    <message>
        <source>That turn has ended already.</source>
        <translation>Die beurt is al afgelopen.</translation>
    </message>
    <message>
        <source>The turn is paused already.</source>
        <translation>De beurt is al gepauzeerd.</translation>
    </message>
    <message>
        <source>Paused.</source>
        <translation>Gepauzeerd.</translation>
    </message>
    <message>
        <source>The turn is not paused.</source>
        <translation>De beurt is niet gepauzeerd.</translation>
    </message>
    <message>
        <source>Continued.</source>
        <translation>Hervat.</translation>
    </message>
    <message>
        <source>The next turn has begun.</source>
        <translation>De volgende beurt is begonnen.</translation>
    </message>
    <message>
        <source>Between 1 and 60 minutes may be added.</source>
        <translation>Er kunnen 1 tot 60 minuten worden toegevoegd.</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) added.</source>
        <translation>
            <numerusform>%n minuut toegevoegd.</numerusform>
            <numerusform>%n minuten toegevoegd.</numerusform>
        </translation>
    </message>
    <message>
        <source>The cycle was stopped.</source>
        <translation>De cyclus is gestopt.</translation>
    </message>
    <message>
        <source>This computer does not know that command.</source>
        <translation>Deze computer kent die opdracht niet.</translation>
    </message>
    <message>
        <source>The command failed on this computer.</source>
        <translation>De opdracht is op deze computer mislukt.</translation>
    </message>
</context>
<context>
    <name>ServerInit</name>
    <message>
        <source>The server cannot be reached: %1</source>
        <translation>De server is niet bereikbaar: %1</translation>
    </message>
    <message>
        <source>The server&apos;s schema was made (version %1).</source>
        <translation>Het schema van de server is aangemaakt (versie %1).</translation>
    </message>
    <message>
        <source>The server&apos;s schema is at version %1.</source>
        <translation>Het schema van de server is op versie %1.</translation>
    </message>
    <message>
        <source>The user names of this computer cannot be read.</source>
        <translation>De gebruikersnamen van deze computer kunnen niet worden gelezen.</translation>
    </message>
    <message>
        <source>The schedules of this computer cannot be read.</source>
        <translation>De schema&apos;s van deze computer kunnen niet worden gelezen.</translation>
    </message>
    <message>
        <source>The limits of this computer cannot be read.</source>
        <translation>De limieten van deze computer kunnen niet worden gelezen.</translation>
    </message>
    <message>
        <source>The user names of this computer are on the server now.</source>
        <translation>De gebruikersnamen van deze computer staan nu op de server.</translation>
    </message>
    <message>
        <source>The schedules of this computer are on the server now.</source>
        <translation>De schema&apos;s van deze computer staan nu op de server.</translation>
    </message>
    <message>
        <source>The limits of this computer are on the server now.</source>
        <translation>De limieten van deze computer staan nu op de server.</translation>
    </message>
</context>
<context>
    <name>ServerLink</name>
    <message>
        <source>The server holds no data of Rotapass 97 yet: run rotapass --init-server on it first.</source>
        <translation>De server bevat nog geen gegevens van Rotapass 97: voer er eerst rotapass --init-server voor uit.</translation>
    </message>
    <message>
        <source>The server&apos;s data is of another version of Rotapass 97 (schema %1).</source>
        <translation>De gegevens van de server zijn van een andere versie van Rotapass 97 (schema %1).</translation>
    </message>
    <message>
        <source>The computer name %1 belongs to another login on the server.</source>
        <translation>De computernaam %1 hoort op de server bij een andere aanmelding.</translation>
    </message>
    <message>
        <source>The server cannot be reached.</source>
        <translation>De server is niet bereikbaar.</translation>
    </message>
    <message>
        <source>The server did not take the command: %1</source>
        <translation>De server heeft de opdracht niet aangenomen: %1</translation>
    </message>
    <message>
        <source>The computer did not answer in time.</source>
        <translation>De computer antwoordde niet op tijd.</translation>
    </message>
    <message>
        <source>The computer took the command but did not answer.</source>
        <translation>De computer heeft de opdracht aangenomen maar niet geantwoord.</translation>
    </message>
    <message>
        <source>The server did not take the change: %1</source>
        <translation>De server heeft de wijziging niet aangenomen: %1</translation>
    </message>
    <message>
        <source>The server cannot be reached: whether the computer carried out the command is not known.</source>
        <translation>De server is niet bereikbaar: of de computer de opdracht heeft uitgevoerd, is niet bekend.</translation>
    </message>
</context>
<context>
    <name>ServerSchema</name>
    <message>
        <source>The server&apos;s schema version cannot be read.</source>
        <translation>De schemaversie van de server kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The server&apos;s schema is version %1; this Rotapass 97 knows versions up to %2. Use a newer Rotapass 97.</source>
        <translation>Het schema van de server is versie %1; deze Rotapass 97 kent versies tot en met %2. Gebruik een nieuwere Rotapass 97.</translation>
    </message>
    <message>
        <source>Step %1 of the server&apos;s schema failed: %2</source>
        <translation>Stap %1 van het serverschema is mislukt: %2</translation>
    </message>
</context>
<context>
    <name>ServerSession</name>
    <message>
        <source>No server is set: this computer keeps its own files only.</source>
        <translation>Geen server ingesteld: deze computer houdt alleen de eigen bestanden.</translation>
    </message>
    <message>
        <source>Connected to the server.</source>
        <translation>Verbonden met de server.</translation>
    </message>
    <message>
        <source>Connecting to the server...</source>
        <translation>Verbinding met de server maken...</translation>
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
        <translation>De gebruikersnamen zijn op een andere computer gewijzigd.</translation>
    </message>
    <message>
        <source>The schedules were changed on another computer.</source>
        <translation>De schema&apos;s zijn op een andere computer gewijzigd.</translation>
    </message>
    <message>
        <source>The limits were changed on another computer.</source>
        <translation>De limieten zijn op een andere computer gewijzigd.</translation>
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
        <translation>Tinfoil Lantern Software: Rotapass 97 is een gratis hulpprogramma, geleverd zoals het is, zonder garantie</translation>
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
        <translation>Versie %1 (%2-bits)</translation>
    </message>
</context>
<context>
    <name>TAddAName</name>
    <message>
        <source>Minutes must be greater than zero.</source>
        <translation>Het aantal minuten moet groter zijn dan nul.</translation>
    </message>
    <message>
        <source>Minutes must be smaller or equal to 480.</source>
        <translation>Het aantal minuten mag niet groter zijn dan 480.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
</context>
<context>
    <name>TAddANewSched</name>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minuten</translation>
    </message>
    <message>
        <source>No users have been entered yet.  You will not be able to create a schedule.  Please go back to the Main Window and click on &quot;Users&quot; to add some users first.</source>
        <translation>Er zijn nog geen gebruikers ingevoerd.  U kunt dus geen schema maken.  Ga terug naar het hoofdvenster en klik op &quot;Gebruikers&quot; om eerst gebruikers toe te voegen.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>No name given to the schedule.  Please correct.</source>
        <translation>Het schema heeft geen naam.  Corrigeer dit.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Repetitions must be greater than zero.</source>
        <translation>Het aantal herhalingen moet groter zijn dan nul.</translation>
    </message>
</context>
<context>
    <name>TAddSchedule</name>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <translation>Weet u zeker dat u %1 wilt verwijderen?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>TAddUserNames</name>
    <message>
        <source>Are you sure you want to sort the names?  Sorting cannot be undone.</source>
        <translation>Weet u zeker dat u de namen wilt sorteren?  Sorteren kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>Unable to save the user names in %1: the names it holds could not be read.</source>
        <translation>Kan de gebruikersnamen niet opslaan in %1: de namen die erin staan, konden niet worden gelezen.</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Bestandsfout</translation>
    </message>
    <message>
        <source>Unable to save the user names in %1: %2.</source>
        <translation>Kan de gebruikersnamen niet opslaan in %1: %2.</translation>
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
        <translation>Schema</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Gebruiker</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Resterende tijd</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Asking the server for its computers...</source>
        <translation>De server wordt naar zijn computers gevraagd...</translation>
    </message>
    <message>
        <source>The server cannot be reached.</source>
        <translation>De server is niet bereikbaar.</translation>
    </message>
    <message>
        <source>The server cannot be reached: %1</source>
        <translation>De server is niet bereikbaar: %1</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Actief</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactief</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) left</source>
        <translation>
            <numerusform>nog %n minuut</numerusform>
            <numerusform>nog %n minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>No computer has joined the server yet.</source>
        <translation>Er heeft zich nog geen computer bij de server aangesloten.</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Doorgaan</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pauzeren</translation>
    </message>
    <message>
        <source>For the computer %1</source>
        <translation>Voor de computer %1</translation>
    </message>
    <message>
        <source>Done: %1</source>
        <translation>Gedaan: %1</translation>
    </message>
    <message>
        <source>Not done: %1</source>
        <translation>Niet gedaan: %1</translation>
    </message>
</context>
<context>
    <name>THistory</name>
    <message>
        <source>%1 of %2 min</source>
        <translation>%1 van %2 min</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n minute(s)</source>
        <translation>
            <numerusform>%1 van %n minuut</numerusform>
            <numerusform>%1 van %n minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>ddd d MMM</source>
        <comment>a day&apos;s heading: a QDate format</comment>
        <translation>ddd d MMM</translation>
    </message>
    <message>
        <source>dddd d MMMM</source>
        <comment>a day&apos;s heading read aloud: a QDate format</comment>
        <translation>dddd d MMMM</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Deze week</translation>
    </message>
    <message>
        <source>No turns have been recorded yet.</source>
        <translation>Er zijn nog geen beurten vastgelegd.</translation>
    </message>
    <message>
        <source>No turns in the last seven days.</source>
        <translation>Geen beurten in de afgelopen zeven dagen.</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged line(s) of the record skipped.</source>
        <translation>
            <numerusform>%n beschadigde regel in het logboek overgeslagen.</numerusform>
            <numerusform>%n beschadigde regels in het logboek overgeslagen.</numerusform>
        </translation>
    </message>
    <message>
        <source>All computers</source>
        <translation>Alle computers</translation>
    </message>
    <message>
        <source>Asking the server for the turns of the other computers...</source>
        <translation>De server wordt naar de beurten van de andere computers gevraagd...</translation>
    </message>
    <message>
        <source>The server cannot be reached: only this computer&apos;s turns are shown.</source>
        <translation>De server is niet bereikbaar: alleen de beurten van deze computer worden getoond.</translation>
    </message>
    <message>
        <source>%1, on %2</source>
        <translation>%1, op %2</translation>
    </message>
</context>
<context>
    <name>TLimits</name>
    <message>
        <source>Minutes a day for %1</source>
        <translation>%1: minuten per dag</translation>
    </message>
    <message>
        <source>Allowed from for %1</source>
        <translation>%1: toegestaan van</translation>
    </message>
    <message>
        <source>Allowed until for %1</source>
        <translation>%1: toegestaan tot</translation>
    </message>
    <message>
        <source>Minutes a day must be from 0 to 1440.</source>
        <translation>&quot;Minuten per dag&quot; moet van 0 tot en met 1440 zijn.</translation>
    </message>
    <message>
        <source>Allowed from must be a time from 00:00 to 23:59.</source>
        <translation>&quot;Toegestaan van&quot; moet een tijd van 00:00 tot en met 23:59 zijn.</translation>
    </message>
    <message>
        <source>Allowed until must be a time from 00:01 to 24:00.</source>
        <translation>&quot;Toegestaan tot&quot; moet een tijd van 00:01 tot en met 24:00 zijn.</translation>
    </message>
    <message>
        <source>Reading the limits...</source>
        <translation>Limieten lezen...</translation>
    </message>
    <message>
        <source>%1 (former user)</source>
        <translation>%1 (voormalige gebruiker)</translation>
    </message>
    <message>
        <source>The user names could not be read.</source>
        <translation>De gebruikersnamen konden niet worden gelezen.</translation>
    </message>
    <message>
        <source>There are no user names yet: add them with File &gt; Users.</source>
        <translation>Er zijn nog geen gebruikersnamen: voeg ze toe met Bestand &gt; Gebruikers.</translation>
    </message>
    <message>
        <source>%1 is no longer among the user names; emptying the row&apos;s fields removes the limits.</source>
        <translation>%1 staat niet meer bij de gebruikersnamen; door de velden van de rij leeg te maken verwijdert u de limieten.</translation>
    </message>
    <message>
        <source>%1 and %2 are no longer among the user names; emptying a row&apos;s fields removes its limits.</source>
        <translation>%1 en %2 staan niet meer bij de gebruikersnamen; door de velden van een rij leeg te maken verwijdert u de limieten van die rij.</translation>
    </message>
    <message>
        <source>The limits in %1 could not be read.</source>
        <translation>De limieten in %1 konden niet worden gelezen.</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged line(s) of limits.csv skipped; Ok leaves them out.</source>
        <translation>
            <numerusform>%n beschadigde regel van limits.csv overgeslagen; met OK wordt deze weggelaten.</numerusform>
            <numerusform>%n beschadigde regels van limits.csv overgeslagen; met OK worden ze weggelaten.</numerusform>
        </translation>
    </message>
    <message>
        <source>No longer among the user names.</source>
        <translation>Staat niet meer bij de gebruikersnamen.</translation>
    </message>
    <message>
        <source>From 0 to 1440; empty for no limit.</source>
        <translation>Van 0 tot en met 1440; leeg voor geen limiet.</translation>
    </message>
    <message>
        <source>A time as HH:MM; empty for no limit.</source>
        <translation>Een tijd als UU:MM; leeg voor geen limiet.</translation>
    </message>
    <message>
        <source>The limits could not be saved: %1 could not be read.</source>
        <translation>De limieten konden niet worden opgeslagen: %1 kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Bestandsfout</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Limieten</translation>
    </message>
    <message>
        <source>Saving the limits...</source>
        <translation>Limieten opslaan...</translation>
    </message>
    <message>
        <source>The limits could not be saved.</source>
        <translation>De limieten konden niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>The user has no name.</source>
        <translation>De gebruiker heeft geen naam.</translation>
    </message>
    <message>
        <source>The name %1 cannot be kept.</source>
        <translation>De naam %1 kan niet worden bewaard.</translation>
    </message>
    <message>
        <source>Allowed from must come before Allowed until.</source>
        <translation>&quot;Toegestaan van&quot; moet vóór &quot;Toegestaan tot&quot; liggen.</translation>
    </message>
</context>
<context>
    <name>TMainWin</name>
    <message>
        <source>exit Rotapass 97</source>
        <translation>Rotapass 97 af te sluiten</translation>
    </message>
    <message>
        <source>open User Names</source>
        <translation>&quot;Gebruikersnamen&quot; te openen</translation>
    </message>
    <message>
        <source>open Schedules</source>
        <translation>&quot;Schema&apos;s&quot; te openen</translation>
    </message>
    <message>
        <source>turn Use Sound off</source>
        <translation>&quot;Geluid gebruiken&quot; uit te schakelen</translation>
    </message>
    <message>
        <source>turn Use Sound on</source>
        <translation>&quot;Geluid gebruiken&quot; in te schakelen</translation>
    </message>
    <message>
        <source>turn Hidden Mode off</source>
        <translation>&quot;Verborgen modus&quot; uit te schakelen</translation>
    </message>
    <message>
        <source>turn Hidden Mode on</source>
        <translation>&quot;Verborgen modus&quot; in te schakelen</translation>
    </message>
    <message>
        <source>turn Warn Before Turn Ends off</source>
        <translation>&quot;Waarschuwen vóór einde beurt&quot; uit te schakelen</translation>
    </message>
    <message>
        <source>turn Warn Before Turn Ends on</source>
        <translation>&quot;Waarschuwen vóór einde beurt&quot; in te schakelen</translation>
    </message>
    <message>
        <source>turn Lock Session When Time Is Over off</source>
        <translation>&quot;Sessie vergrendelen als de tijd om is&quot; uit te schakelen</translation>
    </message>
    <message>
        <source>turn Lock Session When Time Is Over on</source>
        <translation>&quot;Sessie vergrendelen als de tijd om is&quot; in te schakelen</translation>
    </message>
    <message>
        <source>open Limits</source>
        <translation>&quot;Limieten&quot; te openen</translation>
    </message>
    <message>
        <source>turn Cover Screens at Turn End off</source>
        <translation>&quot;Schermen afdekken bij einde beurt&quot; uit te schakelen</translation>
    </message>
    <message>
        <source>turn Cover Screens at Turn End on</source>
        <translation>&quot;Schermen afdekken bij einde beurt&quot; in te schakelen</translation>
    </message>
    <message>
        <source>open Server</source>
        <translation>&quot;Server&quot; te openen</translation>
    </message>
    <message>
        <source>open Computers</source>
        <translation>&quot;Computers&quot; te openen</translation>
    </message>
</context>
<context>
    <name>TOtherProducts</name>
    <message>
        <source>Shares one computer among several people in turns</source>
        <translation>Laat meerdere mensen om beurten één pc delen</translation>
    </message>
    <message>
        <source>Desktop clock with alarms and a world time map</source>
        <translation>Bureaubladklok met alarmen en wereldtijdkaart</translation>
    </message>
    <message>
        <source>The desktop clock for 16-bit Windows</source>
        <translation>De bureaubladklok voor 16-bits Windows</translation>
    </message>
    <message>
        <source>Household accounts with budgets and reports</source>
        <translation>Huishoudboekje met budgetten en rapporten</translation>
    </message>
    <message>
        <source>The household accounts book, small edition</source>
        <translation>Het huishoudboekje, kleine editie</translation>
    </message>
    <message>
        <source>Mutes the sounds of the PC during set hours</source>
        <translation>Zet de geluiden van de pc uit op vaste uren</translation>
    </message>
    <message>
        <source>Catalogue of books, records and video tapes</source>
        <translation>Catalogus van boeken, platen en video&apos;s</translation>
    </message>
    <message>
        <source>Checks letters for words used too often</source>
        <translation>Vindt te vaak gebruikte woorden in brieven</translation>
    </message>
    <message>
        <source>Week planner that prints to pocket size</source>
        <translation>Weekplanner die op zakformaat afdrukt</translation>
    </message>
    <message>
        <source>Keeps recipes and scales them for any table</source>
        <translation>Bewaart recepten en rekent porties om</translation>
    </message>
    <message>
        <source>Sowing and harvest diary with a planting calendar</source>
        <translation>Zaai- en oogstdagboek met plantkalender</translation>
    </message>
    <message>
        <source>Times study and break periods for pupils</source>
        <translation>Bewaakt leer- en pauzetijden van leerlingen</translation>
    </message>
    <message>
        <source>Prints address labels from a simple list</source>
        <translation>Drukt adresetiketten af uit een eenvoudige lijst</translation>
    </message>
    <message>
        <source>Address labels for DOS and dot-matrix printers</source>
        <translation>Adresetiketten voor DOS en matrixprinters</translation>
    </message>
    <message>
        <source>Reminds you of birthdays and anniversaries</source>
        <translation>Herinnert u aan verjaardagen en jubilea</translation>
    </message>
    <message>
        <source>Finds duplicate and forgotten files</source>
        <translation>Vindt dubbele en vergeten bestanden</translation>
    </message>
    <message>
        <source>The duplicate file finder for DOS</source>
        <translation>De zoeker naar dubbele bestanden voor DOS</translation>
    </message>
    <message>
        <source>Telephone book that dials through the modem</source>
        <translation>Telefoonboek dat via het modem belt</translation>
    </message>
    <message>
        <source>Records gas, water and electricity readings</source>
        <translation>Noteert meterstanden: gas, water en stroom</translation>
    </message>
    <message>
        <source>Logs fuel, service dates and trip distances</source>
        <translation>Houdt brandstof, onderhoud en ritten bij</translation>
    </message>
    <message>
        <source>Sticky notes for the Windows desktop</source>
        <translation>Plakbriefjes voor het Windows-bureaublad</translation>
    </message>
    <message>
        <source>Shares household chores fairly, week by week</source>
        <translation>Verdeelt huishoudtaken eerlijk, week na week</translation>
    </message>
    <message>
        <source>Makes and plays multiple-choice quizzes</source>
        <translation>Maakt en speelt meerkeuzequizzen</translation>
    </message>
    <message>
        <source>Reminds you to rest your eyes and stretch</source>
        <translation>Herinnert u aan oogrust en rekoefeningen</translation>
    </message>
    <message>
        <source>Copies chosen folders to floppy disks</source>
        <translation>Kopieert gekozen mappen naar diskettes</translation>
    </message>
    <message>
        <source>The floppy disk backup for DOS</source>
        <translation>De diskette-back-up voor DOS</translation>
    </message>
    <message>
        <source>Scientific calculator with a paper tape</source>
        <translation>Wetenschappelijke rekenmachine met papierrol</translation>
    </message>
    <message>
        <source>The scientific calculator for DOS</source>
        <translation>De wetenschappelijke rekenmachine voor DOS</translation>
    </message>
    <message>
        <source>Font viewer and printer of sample sheets</source>
        <translation>Toont lettertypen en drukt proefvellen af</translation>
    </message>
    <message>
        <source>Simple drawing program for children</source>
        <translation>Eenvoudig tekenprogramma voor kinderen</translation>
    </message>
    <message>
        <source>The children&apos;s drawing program for 16-bit</source>
        <translation>Het kindertekenprogramma voor 16-bits</translation>
    </message>
    <message>
        <source>Form letters merged from an address list</source>
        <translation>Standaardbrieven vanuit een adreslijst</translation>
    </message>
    <message>
        <source>Twelve patience games with large cards</source>
        <translation>Twaalf patiencespellen met grote kaarten</translation>
    </message>
    <message>
        <source>Protects files with a password</source>
        <translation>Beveiligt bestanden met een wachtwoord</translation>
    </message>
    <message>
        <source>Draws charts from columns of numbers</source>
        <translation>Tekent grafieken uit kolommen met getallen</translation>
    </message>
    <message>
        <source>The chart drawer for DOS</source>
        <translation>Het grafiekprogramma voor DOS</translation>
    </message>
    <message>
        <source>Searches text files for words and phrases</source>
        <translation>Zoekt woorden en zinnen in tekstbestanden</translation>
    </message>
    <message>
        <source>Typing lessons with progress charts</source>
        <translation>Typlessen met voortgangsgrafieken</translation>
    </message>
    <message>
        <source>A set of quiet screen savers</source>
        <translation>Een reeks rustige schermbeveiligingen</translation>
    </message>
    <message>
        <source>Designs and prints greeting cards</source>
        <translation>Ontwerpt en drukt wenskaarten af</translation>
    </message>
    <message>
        <source>Counts words and lines in text files</source>
        <translation>Telt woorden en regels in tekstbestanden</translation>
    </message>
    <message>
        <source>PROGRAM</source>
        <translation>PROGRAMMA</translation>
    </message>
    <message>
        <source>OS</source>
        <translation>OS</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>CIS &amp; FTP</source>
        <translation>CIS &amp; FTP</translation>
    </message>
    <message>
        <source>Other BBS</source>
        <translation>Andere bbs</translation>
    </message>
</context>
<context>
    <name>TOwnerPassword</name>
    <message numerus="yes">
        <source>Try again in %n second(s).</source>
        <translation>
            <numerusform>Probeer het over %n seconde opnieuw.</numerusform>
            <numerusform>Probeer het over %n seconden opnieuw.</numerusform>
        </translation>
    </message>
    <message>
        <source>Three wrong passwords.</source>
        <translation>Drie keer een verkeerd wachtwoord.</translation>
    </message>
    <message>
        <source>Enter the owner password to %1.</source>
        <translation>Voer het eigenaarswachtwoord in om %1.</translation>
    </message>
    <message>
        <source>The new password and its repetition differ. Type the new password twice.</source>
        <translation>Het nieuwe wachtwoord en de herhaling verschillen. Typ het nieuwe wachtwoord twee keer.</translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation>Verkeerd wachtwoord.</translation>
    </message>
    <message>
        <source>Checking the password...</source>
        <translation>Wachtwoord controleren...</translation>
    </message>
    <message>
        <source>Type the new password twice.</source>
        <translation>Typ het nieuwe wachtwoord twee keer.</translation>
    </message>
    <message>
        <source>Saving the new password...</source>
        <translation>Nieuw wachtwoord opslaan...</translation>
    </message>
    <message>
        <source>The owner password could not be saved.</source>
        <translation>Het eigenaarswachtwoord kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>Owner Password</source>
        <translation>Eigenaarswachtwoord</translation>
    </message>
</context>
<context>
    <name>TServer</name>
    <message>
        <source>The connection string must be one line of at most 1000 characters.</source>
        <translation>De verbindingsreeks moet één regel van hoogstens 1000 tekens zijn.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>The computer name must be 1 to 63 characters on one line.</source>
        <translation>De computernaam moet 1 tot 63 tekens op één regel zijn.</translation>
    </message>
    <message>
        <source>The connection string cannot be used: %1</source>
        <translation>De verbindingsreeks kan niet worden gebruikt: %1</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.</source>
        <translation>De instellingen konden niet in %1 worden opgeslagen.</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Bestandsfout</translation>
    </message>
</context>
<context>
    <name>TrayStatus</name>
    <message>
        <source>Show Rotapass</source>
        <translation>Rotapass tonen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Next Turn</source>
        <translation>Volgende beurt</translation>
    </message>
    <message>
        <source>Add 5 Minutes</source>
        <translation>5 minuten toevoegen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>%1: %2 min left (%3)</source>
        <translation>%1: nog %2 min (%3)</translation>
    </message>
    <message>
        <source>Paused: %1</source>
        <translation>Gepauzeerd: %1</translation>
    </message>
    <message>
        <source>round %1 of %2</source>
        <translation>ronde %1 van %2</translation>
    </message>
    <message>
        <source>round %1</source>
        <translation>ronde %1</translation>
    </message>
    <message>
        <source>turn %1 of %2, %3</source>
        <translation>beurt %1 van %2, %3</translation>
    </message>
</context>
</TS>
