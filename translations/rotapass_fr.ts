<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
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
        <translation>Logiciel libre</translation>
    </message>
    <message>
        <source>Tinfoil Lantern Software lets you share and change Rotapass 97 under the GNU General Public License, version 3 or later; its chime and icons are CC0 1.0 (public domain). It comes with no warranty.</source>
        <translation>Tinfoil Lantern Software vous permet de diffuser et de modifier Rotapass 97 selon la GNU General Public License, version 3 ou ultérieure&#xa0;; son carillon et ses icônes sont sous CC0 1.0 (domaine public). Sans garantie.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Other &amp;Products</source>
        <translation>Autres &amp;produits</translation>
    </message>
</context>
<context>
    <name>AddAName</name>
    <message>
        <source>User Names</source>
        <translation>Noms d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Noms</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>AddANewSched</name>
    <message>
        <source>Create Schedules</source>
        <translation>Créer des plannings</translation>
    </message>
    <message>
        <source>Schedule Name</source>
        <translation>Nom du planning</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Tours</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>A&amp;jouter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>Move turn up</source>
        <translation>Monter le tour</translation>
    </message>
    <message>
        <source>Move the selected turn up</source>
        <translation>Déplacer le tour sélectionné vers le haut</translation>
    </message>
    <message>
        <source>Move turn down</source>
        <translation>Descendre le tour</translation>
    </message>
    <message>
        <source>Move the selected turn down</source>
        <translation>Déplacer le tour sélectionné vers le bas</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Repeat Schedule</source>
        <translation>Planning répété</translation>
    </message>
    <message>
        <source>Repeat Schedule, times</source>
        <translation>Répéter le planning, nombre de fois</translation>
    </message>
    <message>
        <source>times</source>
        <translation>fois</translation>
    </message>
</context>
<context>
    <name>AddSchedule</name>
    <message>
        <source>Schedules</source>
        <translation>Plannings</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>AddUserNames</name>
    <message>
        <source>User Names</source>
        <translation>Noms d&apos;utilisateur</translation>
    </message>
    <message>
        <source>New user name</source>
        <translation>Nouveau nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>A&amp;jouter</translation>
    </message>
    <message>
        <source>User names</source>
        <translation>Noms d&apos;utilisateur</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Trier</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>AwardsWon</name>
    <message>
        <source>Awards</source>
        <translation>Palmarès</translation>
    </message>
    <message>
        <source>Rotapass 97 won the Editor&apos;s Choice award of the Example Shareware Review, spring 1997.</source>
        <translation>Rotapass 97 a reçu le prix Choix de la rédaction de l&apos;Example Shareware Review, printemps 1997.</translation>
    </message>
    <message>
        <source>Lantern Clock was named Utility of the Month by the Example Computing Gazette, January 1997.</source>
        <translation>Lantern Clock a été élu Utilitaire du mois par l&apos;Example Computing Gazette, janvier 1997.</translation>
    </message>
    <message>
        <source>Tally Ledger received five stars from the reviewers of the Example Download Library.</source>
        <translation>Tally Ledger a obtenu cinq étoiles de la part des testeurs de l&apos;Example Download Library.</translation>
    </message>
    <message>
        <source>Rotapass 97 was nominated for Best Family Utility at the Example Shareware Awards 1997.</source>
        <translation>Rotapass 97 a été nommé dans la catégorie Meilleur utilitaire familial aux Example Shareware Awards 1997.</translation>
    </message>
    <message>
        <source>Quiet Hours won the Best Small Program prize of the Example User Group Contest, 1996.</source>
        <translation>Quiet Hours a remporté le prix du Meilleur petit programme à l&apos;Example User Group Contest, 1996.</translation>
    </message>
    <message>
        <source>Lantern Clock received the Gold Disk award of the Example Monthly Disk Club.</source>
        <translation>Lantern Clock a reçu le prix Disque d&apos;or de l&apos;Example Monthly Disk Club.</translation>
    </message>
    <message>
        <source>Shelf Keeper was nominated for Best Home Organiser by the Example Software Circle.</source>
        <translation>Shelf Keeper a été nommé dans la catégorie Meilleur organiseur domestique par l&apos;Example Software Circle.</translation>
    </message>
    <message>
        <source>Tally Ledger was chosen Pick of the Week by the Example Bulletin Board Network.</source>
        <translation>Tally Ledger a été désigné Coup de cœur de la semaine par l&apos;Example Bulletin Board Network.</translation>
    </message>
    <message>
        <source>Word Warden received four and a half stars in the Example PC Companion review.</source>
        <translation>Word Warden a obtenu quatre étoiles et demie dans le banc d&apos;essai de l&apos;Example PC Companion.</translation>
    </message>
    <message>
        <source>Tinfoil Lantern Software was named Friendliest Author by the Example Shareware Guild, 1996.</source>
        <translation>Tinfoil Lantern Software a été élu Auteur le plus sympathique par l&apos;Example Shareware Guild, 1996.</translation>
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
        <translation>Le CD-ROM Tinfoil Lantern contient les versions complètes de tous nos programmes présentés dans cette fenêtre, avec leurs manuels, des fichiers d&apos;exemple et quelques utilitaires supplémentaires introuvables ailleurs.</translation>
    </message>
    <message>
        <source>The disc comes free with every direct order. Quarrystone Byteworks has a disc of its own with all of its programs.</source>
        <translation>Le disque est offert avec toute commande directe. Quarrystone Byteworks propose son propre disque avec tous ses programmes.</translation>
    </message>
    <message>
        <source>The disc alone costs $15 plus $3 for postage. Order it by telephone on 555-0142, weekdays from 9 to 5, or by mail from Tinfoil Lantern Software, 12 Example Lane, Exampleton.</source>
        <translation>Le disque seul coûte 15&#xa0;$, plus 3&#xa0;$ de frais de port. Commandez-le par téléphone au 555-0142, en semaine de 9&#xa0;h à 17&#xa0;h, ou par courrier auprès de Tinfoil Lantern Software, 12 Example Lane, Exampleton.</translation>
    </message>
    <message>
        <source>We take cheques and money orders. Please allow two weeks for delivery.</source>
        <translation>Nous acceptons les chèques et les mandats. Comptez deux semaines pour la livraison.</translation>
    </message>
    <message>
        <source>For the Quarrystone Byteworks disc, please write to Quarrystone Byteworks at info@example.org.</source>
        <translation>Pour le disque de Quarrystone Byteworks, veuillez écrire à Quarrystone Byteworks à l&apos;adresse info@example.org.</translation>
    </message>
    <message>
        <source>We reserve the right to withdraw this offer at any time.</source>
        <translation>Nous nous réservons le droit de retirer cette offre à tout moment.</translation>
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
        <translation>Rotapass 97 n&apos;est pas en cours d&apos;exécution.</translation>
    </message>
    <message>
        <source>Takes turns at one computer. Without options, starts the program; with one, tells the copy running in this session.</source>
        <translation>Partage un ordinateur à tour de rôle. Sans option, lance le programme&#xa0;; avec une option, la transmet à l&apos;instance en cours d&apos;exécution dans cette session.</translation>
    </message>
    <message>
        <source>Prints the state of the running schedule.</source>
        <translation>Affiche l&apos;état du planning en cours.</translation>
    </message>
    <message>
        <source>Pauses the running turn.</source>
        <translation>Met en pause le tour en cours.</translation>
    </message>
    <message>
        <source>Continues the paused turn.</source>
        <translation>Reprend le tour en pause.</translation>
    </message>
    <message>
        <source>Ends the running turn; the next one begins.</source>
        <translation>Termine le tour en cours&#xa0;; le suivant commence.</translation>
    </message>
    <message>
        <source>Adds N minutes, 1 to 60, to the running turn.</source>
        <translation>Ajoute N minutes (de 1 à 60) au tour en cours.</translation>
    </message>
    <message>
        <source>Ends the running schedule; the program stays.</source>
        <translation>Termine le planning en cours&#xa0;; le programme reste ouvert.</translation>
    </message>
    <message>
        <source>Starts the schedule NAME.</source>
        <translation>Lance le planning NAME.</translation>
    </message>
    <message>
        <source>Try rotapass --help.</source>
        <translation>Essayez rotapass --help.</translation>
    </message>
    <message>
        <source>Give one command at a time.</source>
        <translation>Donnez une seule commande à la fois.</translation>
    </message>
    <message>
        <source>--add-minutes takes a number of minutes from 1 to 60.</source>
        <translation>--add-minutes attend un nombre de minutes de 1 à 60.</translation>
    </message>
    <message>
        <source>Builds or updates the shared server&apos;s tables and roles at CONNINFO, a libpq connection string, and gives a new one this computer&apos;s names, schedules and limits.</source>
        <translation>Crée ou met à jour les tables et les rôles du serveur partagé à CONNINFO, une chaîne de connexion libpq, et donne à un nouveau serveur les noms, plannings et limites de cet ordinateur.</translation>
    </message>
</context>
<context>
    <name>Computers</name>
    <message>
        <source>Computers</source>
        <translation>Ordinateurs</translation>
    </message>
    <message>
        <source>Co&amp;mputers that share the server</source>
        <translation>&amp;Ordinateurs qui partagent le serveur</translation>
    </message>
    <message>
        <source>Computers and their cycles</source>
        <translation>Ordinateurs et leurs cycles</translation>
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
        <translation>Tour &amp;suivant</translation>
    </message>
    <message>
        <source>Next Turn</source>
        <translation>Tour suivant</translation>
    </message>
    <message>
        <source>&amp;Add 5 Minutes</source>
        <translation>Ajouter 5 &amp;minutes</translation>
    </message>
    <message>
        <source>Add 5 Minutes</source>
        <translation>Ajouter 5 minutes</translation>
    </message>
    <message>
        <source>&amp;Stop Cycle</source>
        <translation>&amp;Arrêter le cycle</translation>
    </message>
    <message>
        <source>Stop Cycle</source>
        <translation>Arrêter le cycle</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>CycleBus</name>
    <message>
        <source>The command failed.</source>
        <translation>La commande a échoué.</translation>
    </message>
    <message>
        <source>The owner password is set; use the program&apos;s window.</source>
        <translation>Le mot de passe du propriétaire est défini&#xa0;; utilisez la fenêtre du programme.</translation>
    </message>
    <message>
        <source>No turn is running: its notice is up.</source>
        <translation>Aucun tour n&apos;est en cours&#xa0;: l&apos;avis de fin de tour est affiché.</translation>
    </message>
    <message>
        <source>No schedule is running.</source>
        <translation>Aucun planning en cours.</translation>
    </message>
    <message>
        <source>The minutes must be from 1 to 60.</source>
        <translation>Le nombre de minutes doit être compris entre 1 et 60.</translation>
    </message>
    <message>
        <source>The schedules could not be read.</source>
        <translation>Impossible de lire les plannings.</translation>
    </message>
    <message>
        <source>There is no schedule %1.</source>
        <translation>Le planning %1 n&apos;existe pas.</translation>
    </message>
</context>
<context>
    <name>CycleController</name>
    <message>
        <source>go on to the next turn</source>
        <translation>passer au tour suivant</translation>
    </message>
    <message>
        <source>add 5 minutes to the turn for %1</source>
        <translation>ajouter 5 minutes au tour en cours (%1)</translation>
    </message>
    <message>
        <source>5 minutes added.</source>
        <translation>5 minutes ajoutées.</translation>
    </message>
    <message>
        <source>pause the turn for %1</source>
        <translation>mettre en pause le tour en cours (%1)</translation>
    </message>
    <message>
        <source>continue the turn for %1</source>
        <translation>reprendre le tour en pause (%1)</translation>
    </message>
    <message>
        <source>Paused.</source>
        <translation>En pause.</translation>
    </message>
    <message>
        <source>Continued.</source>
        <translation>Repris.</translation>
    </message>
    <message>
        <source>stop the schedule %1</source>
        <translation>arrêter le planning %1</translation>
    </message>
    <message>
        <source>Stop the schedule %1?</source>
        <translation>Arrêter le planning %1&#xa0;?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Resume the schedule %1 at %2&apos;s turn (%3 left)?</source>
        <translation>Reprendre le planning %1 au tour interrompu (%2, il reste %3)&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>end the schedule %1 instead of resuming it</source>
        <translation>terminer le planning %1 au lieu de le reprendre</translation>
    </message>
    <message>
        <source>activate the schedule %1</source>
        <translation>activer le planning %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>This schedule has no turns. Open Schedules, edit the schedule and add at least one turn, then activate it again.</source>
        <translation>Ce planning ne comporte aucun tour. Ouvrez «&#xa0;Plannings&#xa0;», modifiez le planning et ajoutez-y au moins un tour, puis activez-le à nouveau.</translation>
    </message>
    <message>
        <source>Rotapass 97 is running a schedule in another session.</source>
        <translation>Rotapass 97 exécute un planning dans une autre session.</translation>
    </message>
    <message>
        <source>The session could not be locked.</source>
        <translation>Impossible de verrouiller la session.</translation>
    </message>
    <message>
        <source>%1: 1 minute left today</source>
        <translation>%1&#xa0;: il reste 1 minute aujourd&apos;hui</translation>
    </message>
    <message>
        <source>%1: 1 minute left</source>
        <translation>%1&#xa0;: il reste 1 minute</translation>
    </message>
    <message>
        <source>No schedule is running.</source>
        <translation>Aucun planning en cours.</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Reprendre</translation>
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
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>&amp;Minutes used per day in the last seven days</source>
        <translation>&amp;Minutes utilisées par jour sur les sept derniers jours</translation>
    </message>
    <message>
        <source>Minutes used per user and day</source>
        <translation>Minutes utilisées par utilisateur et par jour</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>hours and minutes</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>&amp;Computer:</source>
        <translation>&amp;Ordinateur&#xa0;:</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
</context>
<context>
    <name>IoError</name>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nom de fichier non valide</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Saisie numérique non valide</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Erreur d&apos;E/S %1</translation>
    </message>
</context>
<context>
    <name>Limits</name>
    <message>
        <source>Limits</source>
        <translation>Limites</translation>
    </message>
    <message>
        <source>How long and when each user may use the computer each day. An empty field is no limit. Times are HH:MM, 24-hour; Allowed until may be 24:00.</source>
        <translation>Durée et horaires d&apos;utilisation de l&apos;ordinateur autorisés chaque jour pour chaque utilisateur. Un champ vide signifie aucune limite. Les heures s&apos;écrivent HH:MM sur 24&#xa0;heures&#xa0;; «&#xa0;Autorisé jusqu&apos;à&#xa0;» peut valoir 24:00.</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>&amp;Minutes a day</source>
        <translation>&amp;Minutes par jour</translation>
    </message>
    <message>
        <source>Allowed &amp;from</source>
        <translation>Autorisé &amp;dès</translation>
    </message>
    <message>
        <source>Allowed &amp;until</source>
        <translation>Autorisé &amp;jusqu&apos;à</translation>
    </message>
    <message>
        <source>Limits per user</source>
        <translation>Limites par utilisateur</translation>
    </message>
    <message>
        <source>Reading the limits...</source>
        <translation>Lecture des limites...</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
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
        <translation>&amp;Utilisateurs</translation>
    </message>
    <message>
        <source>&amp;Schedules</source>
        <translation>&amp;Plannings</translation>
    </message>
    <message>
        <source>Select Schedule</source>
        <translation>Choix du planning</translation>
    </message>
    <message>
        <source>&amp;Activate Schedule</source>
        <translation>Ac&amp;tiver le planning</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Cycle</source>
        <translation>&amp;Cycle</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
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
        <translation>&amp;Historique</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Use Sound</source>
        <translation>Utiliser le &amp;son</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>&amp;Hidden Mode</source>
        <translation>Mode &amp;masqué</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>&amp;Warn Before Turn Ends</source>
        <translation>&amp;Avertir avant la fin du tour</translation>
    </message>
    <message>
        <source>&amp;Owner Password...</source>
        <translation>Mot de &amp;passe du propriétaire...</translation>
    </message>
    <message>
        <source>No schedule is running.</source>
        <translation>Aucun planning en cours.</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Next Turn</source>
        <translation>Tour &amp;suivant</translation>
    </message>
    <message>
        <source>&amp;Add 5 Minutes</source>
        <translation>Ajouter 5 &amp;minutes</translation>
    </message>
    <message>
        <source>&amp;Stop Cycle</source>
        <translation>&amp;Arrêter le cycle</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Other Products</source>
        <translation>&amp;Autres produits</translation>
    </message>
    <message>
        <source>Lock &amp;Session When Time Is Over</source>
        <translation>&amp;Verrouiller la session quand le temps est écoulé</translation>
    </message>
    <message>
        <source>&amp;Limits...</source>
        <translation>&amp;Limites...</translation>
    </message>
    <message>
        <source>&amp;Cover Screens at Turn End</source>
        <translation>&amp;Couvrir les écrans en fin de tour</translation>
    </message>
    <message>
        <source>One computer, many people, fair turns</source>
        <translation>Un ordinateur, plusieurs personnes, chacun son tour</translation>
    </message>
    <message>
        <source>Se&amp;rver...</source>
        <translation>Se&amp;rveur...</translation>
    </message>
    <message>
        <source>&amp;Computers</source>
        <translation>&amp;Ordinateurs</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>Time is up for %1.</source>
        <translation>Temps écoulé pour %1.</translation>
    </message>
    <message>
        <source>No one may use the computer now.</source>
        <translation>Personne ne peut utiliser l&apos;ordinateur pour le moment.</translation>
    </message>
    <message>
        <source>It is now the turn for %1.</source>
        <translation>C&apos;est maintenant votre tour, %1.</translation>
    </message>
    <message>
        <source>Rotapass has completed its cycle.</source>
        <translation>Rotapass a terminé son cycle.</translation>
    </message>
    <message>
        <source>%1 may use the computer from %2.</source>
        <translation>%1 peut utiliser l&apos;ordinateur à partir de %2.</translation>
    </message>
    <message>
        <source>%1 has no time left today.</source>
        <translation>%1 n&apos;a plus de temps aujourd&apos;hui.</translation>
    </message>
</context>
<context>
    <name>OtherProducts</name>
    <message>
        <source>Other Products</source>
        <translation>Autres produits</translation>
    </message>
    <message>
        <source>More programs from Tinfoil Lantern Software</source>
        <translation>Autres programmes de Tinfoil Lantern Software</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produits</translation>
    </message>
    <message>
        <source>Programs by Quarrystone Byteworks, represented by Tinfoil Lantern</source>
        <translation>Programmes de Quarrystone Byteworks distribués par Tinfoil Lantern</translation>
    </message>
    <message>
        <source>On the web: www.example.com</source>
        <translation>Sur le Web&#xa0;: www.example.com</translation>
    </message>
    <message>
        <source>By FTP: ftp.example.com, directory /pub/tinfoil</source>
        <translation>Par FTP&#xa0;: ftp.example.com, répertoire /pub/tinfoil</translation>
    </message>
    <message>
        <source>Ask about our</source>
        <translation>Demandez l&apos;offre</translation>
    </message>
    <message>
        <source>&amp;CD Rom</source>
        <translation>&amp;CD-Rom</translation>
    </message>
    <message>
        <source>offer: all on one disc.</source>
        <translation>&#xa0;: tout sur un disque.</translation>
    </message>
    <message>
        <source>&amp;Awards</source>
        <translation>&amp;Palmarès</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>OwnerPassword</name>
    <message>
        <source>Owner Password</source>
        <translation>Mot de passe du propriétaire</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>Mot de &amp;passe</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>C&amp;urrent password</source>
        <translation>&amp;Mot de passe actuel</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Mot de passe actuel</translation>
    </message>
    <message>
        <source>&amp;New password</source>
        <translation>&amp;Nouveau mot de passe</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <source>&amp;Repeat password</source>
        <translation>&amp;Confirmation</translation>
    </message>
    <message>
        <source>Repeat password</source>
        <translation>Confirmation du mot de passe</translation>
    </message>
    <message>
        <source>Checking the password...</source>
        <translation>Vérification du mot de passe...</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Rotapass 97 is already running.</source>
        <translation>Rotapass 97 est déjà en cours d&apos;exécution.</translation>
    </message>
</context>
<context>
    <name>SchedFile</name>
    <message>
        <source>File Error</source>
        <translation>Erreur de fichier</translation>
    </message>
    <message>
        <source>Unable to add schedule.</source>
        <translation>Impossible d&apos;ajouter le planning.</translation>
    </message>
    <message>
        <source>Unable to update schedule.</source>
        <translation>Impossible de mettre à jour le planning.</translation>
    </message>
</context>
<context>
    <name>Server</name>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>Computers that share a PostgreSQL server share their user names, schedules and limits and one record of turns. Leave the connection empty to keep this computer&apos;s own files only.</source>
        <translation>Les ordinateurs qui partagent un serveur PostgreSQL partagent leurs noms d&apos;utilisateur, leurs plannings, leurs limites et un seul relevé des tours. Laissez la connexion vide pour que cet ordinateur garde uniquement ses propres fichiers.</translation>
    </message>
    <message>
        <source>&amp;Connection:</source>
        <translation>&amp;Connexion :</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>A libpq connection string, as host=... dbname=rotapass user=... or service=rotapass.</source>
        <translation>Une chaîne de connexion libpq, par exemple host=... dbname=rotapass user=... ou service=rotapass.</translation>
    </message>
    <message>
        <source>Computer &amp;name:</source>
        <translation>&amp;Nom de l&apos;ordinateur :</translation>
    </message>
    <message>
        <source>Computer name</source>
        <translation>Nom de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>How this computer is known on the server: 1 to 63 characters.</source>
        <translation>Le nom sous lequel le serveur connaît cet ordinateur : 1 à 63 caractères.</translation>
    </message>
    <message>
        <source>&amp;State:</source>
        <translation>É&amp;tat :</translation>
    </message>
    <message>
        <source>State of the connection</source>
        <translation>État de la connexion</translation>
    </message>
    <message>
        <source>Checking the connection string...</source>
        <translation>Vérification de la chaîne de connexion...</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>ServerConnection</name>
    <message>
        <source>The PostgreSQL client library cannot be loaded: %1</source>
        <translation>La bibliothèque cliente PostgreSQL ne peut pas être chargée : %1</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Le serveur n&apos;a pas répondu à temps.</translation>
    </message>
</context>
<context>
    <name>ServerCycle</name>
    <message>
        <source>No schedule is running.</source>
        <translation>Aucun planning en cours.</translation>
    </message>
    <message>
        <source>No turn is running: its notice is up.</source>
        <translation>Aucun tour n&apos;est en cours : l&apos;avis de fin de tour est affiché.</translation>
    </message>
    <message>
        <source>That turn has ended already.</source>
        <translation>Ce tour est déjà terminé.</translation>
    </message>
    <message>
        <source>The turn is paused already.</source>
        <translation>Le tour est déjà en pause.</translation>
    </message>
    <message>
        <source>Paused.</source>
        <translation>En pause.</translation>
    </message>
    <message>
        <source>The turn is not paused.</source>
        <translation>Le tour n&apos;est pas en pause.</translation>
    </message>
    <message>
        <source>Continued.</source>
        <translation>Repris.</translation>
    </message>
    <message>
        <source>The next turn has begun.</source>
        <translation>Le tour suivant a commencé.</translation>
    </message>
    <message>
        <source>Between 1 and 60 minutes may be added.</source>
        <translation>On peut ajouter de 1 à 60 minutes.</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) added.</source>
        <translation>
            <numerusform>%n minute ajoutée.</numerusform>
            <numerusform>%n minutes ajoutées.</numerusform>
        </translation>
    </message>
    <message>
        <source>The cycle was stopped.</source>
        <translation>Le cycle a été arrêté.</translation>
    </message>
    <message>
        <source>This computer does not know that command.</source>
        <translation>Cet ordinateur ne connaît pas cette commande.</translation>
    </message>
    <message>
        <source>The command failed on this computer.</source>
        <translation>La commande a échoué sur cet ordinateur.</translation>
    </message>
</context>
<context>
    <name>ServerInit</name>
    <message>
        <source>The server cannot be reached: %1</source>
        <translation>Le serveur est injoignable : %1</translation>
    </message>
    <message>
        <source>The server&apos;s schema was made (version %1).</source>
        <translation>Le schéma du serveur a été créé (version %1).</translation>
    </message>
    <message>
        <source>The server&apos;s schema is at version %1.</source>
        <translation>Le schéma du serveur est à la version %1.</translation>
    </message>
    <message>
        <source>The user names of this computer cannot be read.</source>
        <translation>Les noms d&apos;utilisateur de cet ordinateur ne peuvent pas être lus.</translation>
    </message>
    <message>
        <source>The schedules of this computer cannot be read.</source>
        <translation>Les plannings de cet ordinateur ne peuvent pas être lus.</translation>
    </message>
    <message>
        <source>The limits of this computer cannot be read.</source>
        <translation>Les limites de cet ordinateur ne peuvent pas être lues.</translation>
    </message>
    <message>
        <source>The user names of this computer are on the server now.</source>
        <translation>Les noms d&apos;utilisateur de cet ordinateur sont maintenant sur le serveur.</translation>
    </message>
    <message>
        <source>The schedules of this computer are on the server now.</source>
        <translation>Les plannings de cet ordinateur sont maintenant sur le serveur.</translation>
    </message>
    <message>
        <source>The limits of this computer are on the server now.</source>
        <translation>Les limites de cet ordinateur sont maintenant sur le serveur.</translation>
    </message>
</context>
<context>
    <name>ServerLink</name>
    <message>
        <source>The server holds no data of Rotapass 97 yet: run rotapass --init-server on it first.</source>
        <translation>Le serveur ne contient pas encore de données de Rotapass 97 : exécutez d&apos;abord rotapass --init-server pour lui.</translation>
    </message>
    <message>
        <source>The server&apos;s data is of another version of Rotapass 97 (schema %1).</source>
        <translation>Les données du serveur sont d&apos;une autre version de Rotapass 97 (schéma %1).</translation>
    </message>
    <message>
        <source>The computer name %1 belongs to another login on the server.</source>
        <translation>Le nom d&apos;ordinateur %1 appartient à un autre identifiant sur le serveur.</translation>
    </message>
    <message>
        <source>The server cannot be reached.</source>
        <translation>Le serveur est injoignable.</translation>
    </message>
    <message>
        <source>The server did not take the command: %1</source>
        <translation>Le serveur n&apos;a pas accepté la commande : %1</translation>
    </message>
    <message>
        <source>The computer did not answer in time.</source>
        <translation>L&apos;ordinateur n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <source>The computer took the command but did not answer.</source>
        <translation>L&apos;ordinateur a pris la commande mais n&apos;a pas répondu.</translation>
    </message>
    <message>
        <source>The server did not take the change: %1</source>
        <translation>Le serveur n&apos;a pas accepté la modification : %1</translation>
    </message>
    <message>
        <source>The server cannot be reached: whether the computer carried out the command is not known.</source>
        <translation>Le serveur est injoignable : on ne sait pas si l&apos;ordinateur a exécuté la commande.</translation>
    </message>
</context>
<context>
    <name>ServerSchema</name>
    <message>
        <source>The server&apos;s schema version cannot be read.</source>
        <translation>La version du schéma du serveur ne peut pas être lue.</translation>
    </message>
    <message>
        <source>The server&apos;s schema is version %1; this Rotapass 97 knows versions up to %2. Use a newer Rotapass 97.</source>
        <translation>Le schéma du serveur est en version %1 ; ce Rotapass 97 connaît les versions jusqu&apos;à %2. Utilisez un Rotapass 97 plus récent.</translation>
    </message>
    <message>
        <source>Step %1 of the server&apos;s schema failed: %2</source>
        <translation>L&apos;étape %1 du schéma du serveur a échoué : %2</translation>
    </message>
</context>
<context>
    <name>ServerSession</name>
    <message>
        <source>No server is set: this computer keeps its own files only.</source>
        <translation>Aucun serveur n&apos;est défini : cet ordinateur garde uniquement ses propres fichiers.</translation>
    </message>
    <message>
        <source>Connected to the server.</source>
        <translation>Connecté au serveur.</translation>
    </message>
    <message>
        <source>Connecting to the server...</source>
        <translation>Connexion au serveur...</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
</context>
<context>
    <name>SharedData</name>
    <message>
        <source>The user names were changed on another computer.</source>
        <translation>Les noms d&apos;utilisateur ont été modifiés sur un autre ordinateur.</translation>
    </message>
    <message>
        <source>The schedules were changed on another computer.</source>
        <translation>Les plannings ont été modifiés sur un autre ordinateur.</translation>
    </message>
    <message>
        <source>The limits were changed on another computer.</source>
        <translation>Les limites ont été modifiées sur un autre ordinateur.</translation>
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
        <translation>Tinfoil Lantern Software&#xa0;: Rotapass 97 est un utilitaire libre, fourni tel quel, sans garantie</translation>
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
        <translation>Version %1 (%2&#xa0;bits)</translation>
    </message>
</context>
<context>
    <name>TAddAName</name>
    <message>
        <source>Minutes must be greater than zero.</source>
        <translation>Le nombre de minutes doit être supérieur à zéro.</translation>
    </message>
    <message>
        <source>Minutes must be smaller or equal to 480.</source>
        <translation>Le nombre de minutes doit être inférieur ou égal à 480.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>TAddANewSched</name>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutes</translation>
    </message>
    <message>
        <source>No users have been entered yet.  You will not be able to create a schedule.  Please go back to the Main Window and click on &quot;Users&quot; to add some users first.</source>
        <translation>Aucun utilisateur n&apos;a encore été saisi. Vous ne pourrez pas créer de planning. Revenez à la fenêtre principale et cliquez sur «&#xa0;Utilisateurs&#xa0;» pour ajouter d&apos;abord des utilisateurs.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>No name given to the schedule.  Please correct.</source>
        <translation>Aucun nom n&apos;a été donné au planning. Veuillez corriger.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Repetitions must be greater than zero.</source>
        <translation>Le nombre de répétitions doit être supérieur à zéro.</translation>
    </message>
</context>
<context>
    <name>TAddSchedule</name>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <translation>Voulez-vous vraiment supprimer %1&#xa0;?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>TAddUserNames</name>
    <message>
        <source>Are you sure you want to sort the names?  Sorting cannot be undone.</source>
        <translation>Voulez-vous vraiment trier les noms&#xa0;? Le tri ne peut pas être annulé.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Unable to save the user names in %1: the names it holds could not be read.</source>
        <translation>Impossible d&apos;enregistrer les noms d&apos;utilisateur dans %1&#xa0;: les noms que contient ce fichier n&apos;ont pas pu être lus.</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Erreur de fichier</translation>
    </message>
    <message>
        <source>Unable to save the user names in %1: %2.</source>
        <translation>Impossible d&apos;enregistrer les noms d&apos;utilisateur dans %1&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>TComputers</name>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Planning</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Asking the server for its computers...</source>
        <translation>Demande de ses ordinateurs au serveur...</translation>
    </message>
    <message>
        <source>The server cannot be reached.</source>
        <translation>Le serveur est injoignable.</translation>
    </message>
    <message>
        <source>The server cannot be reached: %1</source>
        <translation>Le serveur est injoignable&#xa0;: %1</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) left</source>
        <translation>
            <numerusform>il reste %n minute</numerusform>
            <numerusform>il reste %n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>No computer has joined the server yet.</source>
        <translation>Aucun ordinateur n&apos;a encore rejoint le serveur.</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Reprendre</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>For the computer %1</source>
        <translation>Pour l&apos;ordinateur %1</translation>
    </message>
    <message>
        <source>Done: %1</source>
        <translation>Effectué&#xa0;: %1</translation>
    </message>
    <message>
        <source>Not done: %1</source>
        <translation>Non effectué&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>THistory</name>
    <message>
        <source>%1 of %2 min</source>
        <translation>%1 sur %2 min</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n minute(s)</source>
        <translation>
            <numerusform>%1 sur %n minute</numerusform>
            <numerusform>%1 sur %n minutes</numerusform>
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
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>No turns have been recorded yet.</source>
        <translation>Aucun tour n&apos;a encore été enregistré.</translation>
    </message>
    <message>
        <source>No turns in the last seven days.</source>
        <translation>Aucun tour sur les sept derniers jours.</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged line(s) of the record skipped.</source>
        <translation>
            <numerusform>%n ligne endommagée de l&apos;historique a été ignorée.</numerusform>
            <numerusform>%n lignes endommagées de l&apos;historique ont été ignorées.</numerusform>
        </translation>
    </message>
    <message>
        <source>All computers</source>
        <translation>Tous les ordinateurs</translation>
    </message>
    <message>
        <source>Asking the server for the turns of the other computers...</source>
        <translation>Demande au serveur des tours des autres ordinateurs...</translation>
    </message>
    <message>
        <source>The server cannot be reached: only this computer&apos;s turns are shown.</source>
        <translation>Le serveur est injoignable&#xa0;: seuls les tours de cet ordinateur sont affichés.</translation>
    </message>
    <message>
        <source>%1, on %2</source>
        <translation>%1, sur %2</translation>
    </message>
</context>
<context>
    <name>TLimits</name>
    <message>
        <source>Minutes a day for %1</source>
        <translation>Minutes par jour (%1)</translation>
    </message>
    <message>
        <source>Allowed from for %1</source>
        <translation>Autorisé dès (%1)</translation>
    </message>
    <message>
        <source>Allowed until for %1</source>
        <translation>Autorisé jusqu&apos;à (%1)</translation>
    </message>
    <message>
        <source>Minutes a day must be from 0 to 1440.</source>
        <translation>Le nombre de minutes par jour doit être compris entre 0 et 1440.</translation>
    </message>
    <message>
        <source>Allowed from must be a time from 00:00 to 23:59.</source>
        <translation>«&#xa0;Autorisé dès&#xa0;» doit être une heure comprise entre 00:00 et 23:59.</translation>
    </message>
    <message>
        <source>Allowed until must be a time from 00:01 to 24:00.</source>
        <translation>«&#xa0;Autorisé jusqu&apos;à&#xa0;» doit être une heure comprise entre 00:01 et 24:00.</translation>
    </message>
    <message>
        <source>Reading the limits...</source>
        <translation>Lecture des limites...</translation>
    </message>
    <message>
        <source>%1 (former user)</source>
        <translation>%1 (ancien utilisateur)</translation>
    </message>
    <message>
        <source>The user names could not be read.</source>
        <translation>Impossible de lire les noms d&apos;utilisateur.</translation>
    </message>
    <message>
        <source>There are no user names yet: add them with File &gt; Users.</source>
        <translation>Aucun nom d&apos;utilisateur pour le moment&#xa0;: ajoutez-en avec «&#xa0;Fichier &gt; Utilisateurs&#xa0;».</translation>
    </message>
    <message>
        <source>%1 is no longer among the user names; emptying the row&apos;s fields removes the limits.</source>
        <translation>%1 ne figure plus parmi les noms d&apos;utilisateur&#xa0;; vider les champs de sa ligne supprime ses limites.</translation>
    </message>
    <message>
        <source>%1 and %2 are no longer among the user names; emptying a row&apos;s fields removes its limits.</source>
        <translation>%1 et %2 ne figurent plus parmi les noms d&apos;utilisateur&#xa0;; vider les champs d&apos;une ligne supprime ses limites.</translation>
    </message>
    <message>
        <source>The limits in %1 could not be read.</source>
        <translation>Impossible de lire les limites dans %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged line(s) of limits.csv skipped; Ok leaves them out.</source>
        <translation>
            <numerusform>%n ligne endommagée de limits.csv a été ignorée&#xa0;; «&#xa0;OK&#xa0;» la supprimera.</numerusform>
            <numerusform>%n lignes endommagées de limits.csv ont été ignorées&#xa0;; «&#xa0;OK&#xa0;» les supprimera.</numerusform>
        </translation>
    </message>
    <message>
        <source>No longer among the user names.</source>
        <translation>Ne figure plus parmi les noms d&apos;utilisateur.</translation>
    </message>
    <message>
        <source>From 0 to 1440; empty for no limit.</source>
        <translation>De 0 à 1440&#xa0;; laissez vide pour ne pas limiter.</translation>
    </message>
    <message>
        <source>A time as HH:MM; empty for no limit.</source>
        <translation>Une heure au format HH:MM&#xa0;; laissez vide pour ne pas limiter.</translation>
    </message>
    <message>
        <source>The limits could not be saved: %1 could not be read.</source>
        <translation>Impossible d&apos;enregistrer les limites&#xa0;: le fichier %1 n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Erreur de fichier</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Limites</translation>
    </message>
    <message>
        <source>Saving the limits...</source>
        <translation>Enregistrement des limites...</translation>
    </message>
    <message>
        <source>The limits could not be saved.</source>
        <translation>Impossible d&apos;enregistrer les limites.</translation>
    </message>
    <message>
        <source>The user has no name.</source>
        <translation>L&apos;utilisateur n&apos;a pas de nom.</translation>
    </message>
    <message>
        <source>The name %1 cannot be kept.</source>
        <translation>Le nom %1 ne peut pas être conservé.</translation>
    </message>
    <message>
        <source>Allowed from must come before Allowed until.</source>
        <translation>«&#xa0;Autorisé dès&#xa0;» doit précéder «&#xa0;Autorisé jusqu&apos;à&#xa0;».</translation>
    </message>
</context>
<context>
    <name>TMainWin</name>
    <message>
        <source>exit Rotapass 97</source>
        <translation>quitter Rotapass 97</translation>
    </message>
    <message>
        <source>open User Names</source>
        <translation>ouvrir «&#xa0;Noms d&apos;utilisateur&#xa0;»</translation>
    </message>
    <message>
        <source>open Schedules</source>
        <translation>ouvrir «&#xa0;Plannings&#xa0;»</translation>
    </message>
    <message>
        <source>turn Use Sound off</source>
        <translation>désactiver «&#xa0;Utiliser le son&#xa0;»</translation>
    </message>
    <message>
        <source>turn Use Sound on</source>
        <translation>activer «&#xa0;Utiliser le son&#xa0;»</translation>
    </message>
    <message>
        <source>turn Hidden Mode off</source>
        <translation>désactiver «&#xa0;Mode masqué&#xa0;»</translation>
    </message>
    <message>
        <source>turn Hidden Mode on</source>
        <translation>activer «&#xa0;Mode masqué&#xa0;»</translation>
    </message>
    <message>
        <source>turn Warn Before Turn Ends off</source>
        <translation>désactiver «&#xa0;Avertir avant la fin du tour&#xa0;»</translation>
    </message>
    <message>
        <source>turn Warn Before Turn Ends on</source>
        <translation>activer «&#xa0;Avertir avant la fin du tour&#xa0;»</translation>
    </message>
    <message>
        <source>turn Lock Session When Time Is Over off</source>
        <translation>désactiver «&#xa0;Verrouiller la session quand le temps est écoulé&#xa0;»</translation>
    </message>
    <message>
        <source>turn Lock Session When Time Is Over on</source>
        <translation>activer «&#xa0;Verrouiller la session quand le temps est écoulé&#xa0;»</translation>
    </message>
    <message>
        <source>open Limits</source>
        <translation>ouvrir «&#xa0;Limites&#xa0;»</translation>
    </message>
    <message>
        <source>turn Cover Screens at Turn End off</source>
        <translation>désactiver «&#xa0;Couvrir les écrans en fin de tour&#xa0;»</translation>
    </message>
    <message>
        <source>turn Cover Screens at Turn End on</source>
        <translation>activer «&#xa0;Couvrir les écrans en fin de tour&#xa0;»</translation>
    </message>
    <message>
        <source>open Server</source>
        <translation>ouvrir «&#xa0;Serveur&#xa0;»</translation>
    </message>
    <message>
        <source>open Computers</source>
        <translation>ouvrir «&#xa0;Ordinateurs&#xa0;»</translation>
    </message>
</context>
<context>
    <name>TOtherProducts</name>
    <message>
        <source>Shares one computer among several people in turns</source>
        <translation>Partage un ordinateur à tour de rôle</translation>
    </message>
    <message>
        <source>Desktop clock with alarms and a world time map</source>
        <translation>Horloge avec alarmes et carte des fuseaux horaires</translation>
    </message>
    <message>
        <source>The desktop clock for 16-bit Windows</source>
        <translation>L&apos;horloge de bureau pour Windows 16 bits</translation>
    </message>
    <message>
        <source>Household accounts with budgets and reports</source>
        <translation>Comptes du ménage avec budgets et bilans</translation>
    </message>
    <message>
        <source>The household accounts book, small edition</source>
        <translation>Le livre de comptes du ménage, petite édition</translation>
    </message>
    <message>
        <source>Mutes the sounds of the PC during set hours</source>
        <translation>Coupe le son du PC aux heures choisies</translation>
    </message>
    <message>
        <source>Catalogue of books, records and video tapes</source>
        <translation>Catalogue de livres, disques et cassettes vidéo</translation>
    </message>
    <message>
        <source>Checks letters for words used too often</source>
        <translation>Repère les mots trop répétés dans vos lettres</translation>
    </message>
    <message>
        <source>Week planner that prints to pocket size</source>
        <translation>Agenda de la semaine imprimable en format poche</translation>
    </message>
    <message>
        <source>Keeps recipes and scales them for any table</source>
        <translation>Garde vos recettes et les adapte aux convives</translation>
    </message>
    <message>
        <source>Sowing and harvest diary with a planting calendar</source>
        <translation>Journal des semis et récoltes avec calendrier</translation>
    </message>
    <message>
        <source>Times study and break periods for pupils</source>
        <translation>Minute le travail et les pauses des élèves</translation>
    </message>
    <message>
        <source>Prints address labels from a simple list</source>
        <translation>Imprime des étiquettes d&apos;adresse depuis une liste</translation>
    </message>
    <message>
        <source>Address labels for DOS and dot-matrix printers</source>
        <translation>Étiquettes pour DOS et imprimantes matricielles</translation>
    </message>
    <message>
        <source>Reminds you of birthdays and anniversaries</source>
        <translation>Vous rappelle anniversaires et dates importantes</translation>
    </message>
    <message>
        <source>Finds duplicate and forgotten files</source>
        <translation>Trouve les fichiers en double et oubliés</translation>
    </message>
    <message>
        <source>The duplicate file finder for DOS</source>
        <translation>La recherche de doublons pour DOS</translation>
    </message>
    <message>
        <source>Telephone book that dials through the modem</source>
        <translation>Répertoire téléphonique qui compose par modem</translation>
    </message>
    <message>
        <source>Records gas, water and electricity readings</source>
        <translation>Note les relevés de gaz, d&apos;eau et d&apos;électricité</translation>
    </message>
    <message>
        <source>Logs fuel, service dates and trip distances</source>
        <translation>Note carburant, entretiens et distances parcourues</translation>
    </message>
    <message>
        <source>Sticky notes for the Windows desktop</source>
        <translation>Pense-bêtes pour le bureau de Windows</translation>
    </message>
    <message>
        <source>Shares household chores fairly, week by week</source>
        <translation>Répartit équitablement les corvées chaque semaine</translation>
    </message>
    <message>
        <source>Makes and plays multiple-choice quizzes</source>
        <translation>Crée et lance des quiz à choix multiples</translation>
    </message>
    <message>
        <source>Reminds you to rest your eyes and stretch</source>
        <translation>Vous invite à reposer vos yeux et à vous étirer</translation>
    </message>
    <message>
        <source>Copies chosen folders to floppy disks</source>
        <translation>Copie les dossiers choisis sur disquettes</translation>
    </message>
    <message>
        <source>The floppy disk backup for DOS</source>
        <translation>La sauvegarde sur disquettes pour DOS</translation>
    </message>
    <message>
        <source>Scientific calculator with a paper tape</source>
        <translation>Calculatrice scientifique avec bande papier</translation>
    </message>
    <message>
        <source>The scientific calculator for DOS</source>
        <translation>La calculatrice scientifique pour DOS</translation>
    </message>
    <message>
        <source>Font viewer and printer of sample sheets</source>
        <translation>Affiche les polices et imprime des planches</translation>
    </message>
    <message>
        <source>Simple drawing program for children</source>
        <translation>Logiciel de dessin simple pour les enfants</translation>
    </message>
    <message>
        <source>The children&apos;s drawing program for 16-bit</source>
        <translation>Le logiciel de dessin pour enfants en 16 bits</translation>
    </message>
    <message>
        <source>Form letters merged from an address list</source>
        <translation>Publipostage à partir d&apos;une liste d&apos;adresses</translation>
    </message>
    <message>
        <source>Twelve patience games with large cards</source>
        <translation>Douze réussites avec de grandes cartes</translation>
    </message>
    <message>
        <source>Protects files with a password</source>
        <translation>Protège les fichiers par mot de passe</translation>
    </message>
    <message>
        <source>Draws charts from columns of numbers</source>
        <translation>Graphiques à partir de colonnes de chiffres</translation>
    </message>
    <message>
        <source>The chart drawer for DOS</source>
        <translation>Le traceur de graphiques pour DOS</translation>
    </message>
    <message>
        <source>Searches text files for words and phrases</source>
        <translation>Cherche mots et phrases dans les fichiers texte</translation>
    </message>
    <message>
        <source>Typing lessons with progress charts</source>
        <translation>Cours de dactylo avec courbes de progression</translation>
    </message>
    <message>
        <source>A set of quiet screen savers</source>
        <translation>Une série d&apos;économiseurs d&apos;écran paisibles</translation>
    </message>
    <message>
        <source>Designs and prints greeting cards</source>
        <translation>Crée et imprime des cartes de vœux</translation>
    </message>
    <message>
        <source>Counts words and lines in text files</source>
        <translation>Compte les mots et les lignes des fichiers texte</translation>
    </message>
    <message>
        <source>PROGRAM</source>
        <translation>PROGRAMME</translation>
    </message>
    <message>
        <source>OS</source>
        <translation>OS</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>CIS &amp; FTP</source>
        <translation>CIS &amp; FTP</translation>
    </message>
    <message>
        <source>Other BBS</source>
        <translation>Autres BBS</translation>
    </message>
</context>
<context>
    <name>TOwnerPassword</name>
    <message numerus="yes">
        <source>Try again in %n second(s).</source>
        <translation>
            <numerusform>Réessayez dans %n seconde.</numerusform>
            <numerusform>Réessayez dans %n secondes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Three wrong passwords.</source>
        <translation>Trois mots de passe incorrects.</translation>
    </message>
    <message>
        <source>Enter the owner password to %1.</source>
        <translation>Saisissez le mot de passe du propriétaire pour %1.</translation>
    </message>
    <message>
        <source>The new password and its repetition differ. Type the new password twice.</source>
        <translation>Le nouveau mot de passe et sa confirmation diffèrent. Saisissez deux fois le nouveau mot de passe.</translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation>Mot de passe incorrect.</translation>
    </message>
    <message>
        <source>Checking the password...</source>
        <translation>Vérification du mot de passe...</translation>
    </message>
    <message>
        <source>Type the new password twice.</source>
        <translation>Saisissez deux fois le nouveau mot de passe.</translation>
    </message>
    <message>
        <source>Saving the new password...</source>
        <translation>Enregistrement du nouveau mot de passe...</translation>
    </message>
    <message>
        <source>The owner password could not be saved.</source>
        <translation>Impossible d&apos;enregistrer le mot de passe du propriétaire.</translation>
    </message>
    <message>
        <source>Owner Password</source>
        <translation>Mot de passe du propriétaire</translation>
    </message>
</context>
<context>
    <name>TServer</name>
    <message>
        <source>The connection string must be one line of at most 1000 characters.</source>
        <translation>La chaîne de connexion doit tenir sur une ligne d&apos;au plus 1000 caractères.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>The computer name must be 1 to 63 characters on one line.</source>
        <translation>Le nom de l&apos;ordinateur doit compter de 1 à 63 caractères sur une ligne.</translation>
    </message>
    <message>
        <source>The connection string cannot be used: %1</source>
        <translation>La chaîne de connexion ne peut pas être utilisée : %1</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.</source>
        <translation>Les réglages n&apos;ont pas pu être enregistrés dans %1.</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Erreur de fichier</translation>
    </message>
</context>
<context>
    <name>TrayStatus</name>
    <message>
        <source>Show Rotapass</source>
        <translation>Afficher Rotapass</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Next Turn</source>
        <translation>Tour suivant</translation>
    </message>
    <message>
        <source>Add 5 Minutes</source>
        <translation>Ajouter 5 minutes</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>%1: %2 min left (%3)</source>
        <translation>%1&#xa0;: il reste %2 min (%3)</translation>
    </message>
    <message>
        <source>Paused: %1</source>
        <translation>En pause&#xa0;: %1</translation>
    </message>
    <message>
        <source>round %1 of %2</source>
        <translation>rotation %1 sur %2</translation>
    </message>
    <message>
        <source>round %1</source>
        <translation>rotation %1</translation>
    </message>
    <message>
        <source>turn %1 of %2, %3</source>
        <translation>tour %1 sur %2, %3</translation>
    </message>
</context>
</TS>
