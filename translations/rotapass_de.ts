<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tinfoil Lantern Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotapass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tinfoil Lantern Software lets you share and change Rotapass 97 under the GNU General Public License, version 3 or later; its chime and icons are CC0 1.0 (public domain). It comes with no warranty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other &amp;Products</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddAName</name>
    <message>
        <source>User Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddANewSched</name>
    <message>
        <source>Create Schedules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move turn up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the selected turn up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move turn down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the selected turn down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat Schedule, times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>times</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddSchedule</name>
    <message>
        <source>Schedules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddUserNames</name>
    <message>
        <source>User Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New user name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AwardsWon</name>
    <message>
        <source>Awards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotapass 97 won the Editor&apos;s Choice award of the Example Shareware Review, spring 1997.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lantern Clock was named Utility of the Month by the Example Computing Gazette, January 1997.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tally Ledger received five stars from the reviewers of the Example Download Library.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotapass 97 was nominated for Best Family Utility at the Example Shareware Awards 1997.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiet Hours won the Best Small Program prize of the Example User Group Contest, 1996.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lantern Clock received the Gold Disk award of the Example Monthly Disk Club.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shelf Keeper was nominated for Best Home Organiser by the Example Software Circle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tally Ledger was chosen Pick of the Week by the Example Bulletin Board Network.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word Warden received four and a half stars in the Example PC Companion review.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tinfoil Lantern Software was named Friendliest Author by the Example Shareware Guild, 1996.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDROMOffer</name>
    <message>
        <source>CD-ROM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Tinfoil Lantern CD-ROM holds the full versions of all our programs listed in this window, with their manuals, sample files and a few extra utilities that are found nowhere else.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disc comes free with every direct order. Quarrystone Byteworks has a disc of its own with all of its programs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disc alone costs $15 plus $3 for postage. Order it by telephone on 555-0142, weekdays from 9 to 5, or by mail from Tinfoil Lantern Software, 12 Example Lane, Exampleton.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We take cheques and money orders. Please allow two weeks for delivery.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For the Quarrystone Byteworks disc, please write to Quarrystone Byteworks at info@example.org.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We reserve the right to withdraw this offer at any time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Rotapass 97 is not running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takes turns at one computer. Without options, starts the program; with one, tells the copy running in this session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the state of the running schedule.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pauses the running turn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continues the paused turn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ends the running turn; the next one begins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds N minutes, 1 to 60, to the running turn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ends the running schedule; the program stays.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts the schedule NAME.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try rotapass --help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give one command at a time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--add-minutes takes a number of minutes from 1 to 60.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CycleBus</name>
    <message>
        <source>The command failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The owner password is set; use the program&apos;s window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No turn is running: its notice is up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No schedule is running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The minutes must be from 1 to 60.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The schedules could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no schedule %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CycleController</name>
    <message>
        <source>go on to the next turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add 5 minutes to the turn for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 minutes added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pause the turn for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>continue the turn for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continued.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stop the schedule %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the schedule %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume the schedule %1 at %2&apos;s turn (%3 left)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>end the schedule %1 instead of resuming it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>activate the schedule %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This schedule has no turns. Open Schedules, edit the schedule and add at least one turn, then activate it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotapass 97 is running a schedule in another session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The session could not be locked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: 1 minute left today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: 1 minute left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No schedule is running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Minutes used per day in the last seven days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes used per user and day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>hours and minutes</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IoError</name>
    <message>
        <source>File not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWin</name>
    <message>
        <source>Rotapass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotapass 97</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Users</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Schedules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Activate Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Use Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hidden Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Warn Before Turn Ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Lock Session When Time Is Over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Owner Password...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No schedule is running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next Turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add 5 Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stop Cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Other Products</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>Time is up for %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No one may use the computer now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is now the turn for %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotapass has completed its cycle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 may use the computer from %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no time left today.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OtherProducts</name>
    <message>
        <source>Other Products</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More programs from Tinfoil Lantern Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Products</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programs by Quarrystone Byteworks, represented by Tinfoil Lantern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On the web: www.example.com</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By FTP: ftp.example.com, directory /pub/tinfoil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask about our</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;CD Rom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>offer: all on one disc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Awards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OwnerPassword</name>
    <message>
        <source>Owner Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;urrent password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Repeat password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking the password...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Rotapass 97 is already running.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SchedFile</name>
    <message>
        <source>File Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to add schedule.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to update schedule.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShowChange</name>
    <message>
        <source>Rotapass 97</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Rotapass 97</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tinfoil Lantern Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>www.example.com  --  ftp.example.com  --  tl@example.com</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tinfoil Lantern Software: Rotapass 97 is a free utility, provided as is, without warranty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Copyright © 2026</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1 (%2 bit)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAddAName</name>
    <message>
        <source>Minutes must be greater than zero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes must be smaller or equal to 480.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAddANewSched</name>
    <message>
        <source>%1 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No users have been entered yet.  You will not be able to create a schedule.  Please go back to the Main Window and click on &quot;Users&quot; to add some users first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No name given to the schedule.  Please correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repetitions must be greater than zero.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAddSchedule</name>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAddUserNames</name>
    <message>
        <source>Are you sure you want to sort the names?  Sorting cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to save the user names in %1: the names it holds could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to save the user names in %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMainWin</name>
    <message>
        <source>exit Rotapass 97</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open User Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open Schedules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>turn Use Sound off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>turn Use Sound on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>turn Hidden Mode off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>turn Hidden Mode on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>turn Warn Before Turn Ends off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>turn Warn Before Turn Ends on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>turn Lock Session When Time Is Over off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>turn Lock Session When Time Is Over on</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TOtherProducts</name>
    <message>
        <source>Shares one computer among several people in turns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop clock with alarms and a world time map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop clock for 16-bit Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Household accounts with budgets and reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The household accounts book, small edition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mutes the sounds of the PC during set hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalogue of books, records and video tapes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checks letters for words used too often</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week planner that prints to pocket size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeps recipes and scales them for any table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sowing and harvest diary with a planting calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Times study and break periods for pupils</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints address labels from a simple list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address labels for DOS and dot-matrix printers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminds you of birthdays and anniversaries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finds duplicate and forgotten files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The duplicate file finder for DOS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telephone book that dials through the modem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Records gas, water and electricity readings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logs fuel, service dates and trip distances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sticky notes for the Windows desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shares household chores fairly, week by week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Makes and plays multiple-choice quizzes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminds you to rest your eyes and stretch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies chosen folders to floppy disks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The floppy disk backup for DOS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scientific calculator with a paper tape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scientific calculator for DOS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font viewer and printer of sample sheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple drawing program for children</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The children&apos;s drawing program for 16-bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form letters merged from an address list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twelve patience games with large cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protects files with a password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draws charts from columns of numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chart drawer for DOS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searches text files for words and phrases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typing lessons with progress charts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A set of quiet screen savers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Designs and prints greeting cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counts words and lines in text files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PROGRAM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CIS &amp; FTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other BBS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TOwnerPassword</name>
    <message numerus="yes">
        <source>Try again in %n second(s).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Three wrong passwords.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the owner password to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new password and its repetition differ. Type the new password twice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking the password...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the new password twice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving the new password...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The owner password could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owner Password</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrayStatus</name>
    <message>
        <source>Show Rotapass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add 5 Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 min left (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>round %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>round %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>turn %1 of %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
