<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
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
        <translation>Versión</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>Free software</source>
        <translation>Software libre</translation>
    </message>
    <message>
        <source>Tinfoil Lantern Software lets you share and change Rotapass 97 under the GNU General Public License, version 3 or later; its chime and icons are CC0 1.0 (public domain). It comes with no warranty.</source>
        <translation>Tinfoil Lantern Software le permite compartir y modificar Rotapass 97 según la Licencia Pública General de GNU, versión 3 o posterior; su campanilla y sus iconos son CC0 1.0 (dominio público). Se ofrece sin ninguna garantía.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Other &amp;Products</source>
        <translation>Otros &amp;productos</translation>
    </message>
</context>
<context>
    <name>AddAName</name>
    <message>
        <source>User Names</source>
        <translation>Nombres de usuario</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>AddANewSched</name>
    <message>
        <source>Create Schedules</source>
        <translation>Crear horarios</translation>
    </message>
    <message>
        <source>Schedule Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Turnos</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Aña&amp;dir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>Move turn up</source>
        <translation>Subir turno</translation>
    </message>
    <message>
        <source>Move the selected turn up</source>
        <translation>Sube el turno seleccionado</translation>
    </message>
    <message>
        <source>Move turn down</source>
        <translation>Bajar turno</translation>
    </message>
    <message>
        <source>Move the selected turn down</source>
        <translation>Baja el turno seleccionado</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Repeat Schedule</source>
        <translation>Repetir horario</translation>
    </message>
    <message>
        <source>Repeat Schedule, times</source>
        <translation>Repetir horario, veces</translation>
    </message>
    <message>
        <source>times</source>
        <translation>veces</translation>
    </message>
</context>
<context>
    <name>AddSchedule</name>
    <message>
        <source>Schedules</source>
        <translation>Horarios</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Aña&amp;dir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>AddUserNames</name>
    <message>
        <source>User Names</source>
        <translation>Nombres de usuario</translation>
    </message>
    <message>
        <source>New user name</source>
        <translation>Nuevo nombre de usuario</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Aña&amp;dir</translation>
    </message>
    <message>
        <source>User names</source>
        <translation>Nombres de usuario</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Ordenar</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>AwardsWon</name>
    <message>
        <source>Awards</source>
        <translation>Premios</translation>
    </message>
    <message>
        <source>Rotapass 97 won the Editor&apos;s Choice award of the Example Shareware Review, spring 1997.</source>
        <translation>Rotapass 97 ganó el premio «Elección del editor» de Example Shareware Review en la primavera de 1997.</translation>
    </message>
    <message>
        <source>Lantern Clock was named Utility of the Month by the Example Computing Gazette, January 1997.</source>
        <translation>Example Computing Gazette nombró a Lantern Clock «Utilidad del mes» en enero de 1997.</translation>
    </message>
    <message>
        <source>Tally Ledger received five stars from the reviewers of the Example Download Library.</source>
        <translation>Tally Ledger recibió cinco estrellas de los críticos de Example Download Library.</translation>
    </message>
    <message>
        <source>Rotapass 97 was nominated for Best Family Utility at the Example Shareware Awards 1997.</source>
        <translation>Rotapass 97 fue candidato a «Mejor utilidad familiar» en los Example Shareware Awards 1997.</translation>
    </message>
    <message>
        <source>Quiet Hours won the Best Small Program prize of the Example User Group Contest, 1996.</source>
        <translation>Quiet Hours ganó el premio «Mejor programa pequeño» del Example User Group Contest de 1996.</translation>
    </message>
    <message>
        <source>Lantern Clock received the Gold Disk award of the Example Monthly Disk Club.</source>
        <translation>Lantern Clock recibió el premio «Disco de oro» de Example Monthly Disk Club.</translation>
    </message>
    <message>
        <source>Shelf Keeper was nominated for Best Home Organiser by the Example Software Circle.</source>
        <translation>Example Software Circle propuso a Shelf Keeper como candidato a «Mejor organizador doméstico».</translation>
    </message>
    <message>
        <source>Tally Ledger was chosen Pick of the Week by the Example Bulletin Board Network.</source>
        <translation>Example Bulletin Board Network eligió a Tally Ledger «Selección de la semana».</translation>
    </message>
    <message>
        <source>Word Warden received four and a half stars in the Example PC Companion review.</source>
        <translation>Word Warden recibió cuatro estrellas y media en la reseña de Example PC Companion.</translation>
    </message>
    <message>
        <source>Tinfoil Lantern Software was named Friendliest Author by the Example Shareware Guild, 1996.</source>
        <translation>Example Shareware Guild nombró a Tinfoil Lantern Software «Autor más amable» en 1996.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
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
        <translation>El CD-ROM de Tinfoil Lantern contiene las versiones completas de todos nuestros programas que aparecen en esta ventana, con sus manuales, archivos de ejemplo y algunas utilidades adicionales que no encontrará en ningún otro sitio.</translation>
    </message>
    <message>
        <source>The disc comes free with every direct order. Quarrystone Byteworks has a disc of its own with all of its programs.</source>
        <translation>El disco se regala con cada pedido directo. Quarrystone Byteworks tiene su propio disco con todos sus programas.</translation>
    </message>
    <message>
        <source>The disc alone costs $15 plus $3 for postage. Order it by telephone on 555-0142, weekdays from 9 to 5, or by mail from Tinfoil Lantern Software, 12 Example Lane, Exampleton.</source>
        <translation>El disco por separado cuesta 15 $ más 3 $ de gastos de envío. Pídalo por teléfono al 555-0142, de lunes a viernes de 9:00 a 17:00, o por correo a Tinfoil Lantern Software, 12 Example Lane, Exampleton.</translation>
    </message>
    <message>
        <source>We take cheques and money orders. Please allow two weeks for delivery.</source>
        <translation>Aceptamos cheques y giros postales. El plazo de entrega es de unas dos semanas.</translation>
    </message>
    <message>
        <source>For the Quarrystone Byteworks disc, please write to Quarrystone Byteworks at info@example.org.</source>
        <translation>Para obtener el disco de Quarrystone Byteworks, escriba a Quarrystone Byteworks a info@example.org.</translation>
    </message>
    <message>
        <source>We reserve the right to withdraw this offer at any time.</source>
        <translation>Nos reservamos el derecho a retirar esta oferta en todo momento.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Rotapass 97 is not running.</source>
        <translation>Rotapass 97 no se está ejecutando.</translation>
    </message>
    <message>
        <source>Takes turns at one computer. Without options, starts the program; with one, tells the copy running in this session.</source>
        <translation>Organiza turnos para usar un mismo ordenador. Sin opciones, inicia el programa; con una, se la transmite a la copia que se ejecuta en esta sesión.</translation>
    </message>
    <message>
        <source>Prints the state of the running schedule.</source>
        <translation>Muestra el estado del horario en curso.</translation>
    </message>
    <message>
        <source>Pauses the running turn.</source>
        <translation>Pausa el turno en curso.</translation>
    </message>
    <message>
        <source>Continues the paused turn.</source>
        <translation>Continúa el turno en pausa.</translation>
    </message>
    <message>
        <source>Ends the running turn; the next one begins.</source>
        <translation>Termina el turno en curso; empieza el siguiente.</translation>
    </message>
    <message>
        <source>Adds N minutes, 1 to 60, to the running turn.</source>
        <translation>Añade N minutos, de 1 a 60, al turno en curso.</translation>
    </message>
    <message>
        <source>Ends the running schedule; the program stays.</source>
        <translation>Termina el horario en curso; el programa sigue abierto.</translation>
    </message>
    <message>
        <source>Starts the schedule NAME.</source>
        <translation>Inicia el horario NAME.</translation>
    </message>
    <message>
        <source>Try rotapass --help.</source>
        <translation>Pruebe rotapass --help.</translation>
    </message>
    <message>
        <source>Give one command at a time.</source>
        <translation>Indique una sola orden cada vez.</translation>
    </message>
    <message>
        <source>--add-minutes takes a number of minutes from 1 to 60.</source>
        <translation>--add-minutes requiere un número de minutos de 1 a 60.</translation>
    </message>
    <message>
        <source>Builds or updates the shared server&apos;s tables and roles at CONNINFO, a libpq connection string, and gives a new one this computer&apos;s names, schedules and limits.</source>
        <translation>Crea o actualiza las tablas y los roles del servidor compartido en CONNINFO, una cadena de conexión de libpq, y da a uno nuevo los nombres, horarios y límites de este ordenador.</translation>
    </message>
</context>
<context>
    <name>Computers</name>
    <message>
        <source>Computers</source>
        <translation>Ordenadores</translation>
    </message>
    <message>
        <source>Co&amp;mputers that share the server</source>
        <translation>&amp;Ordenadores que comparten el servidor</translation>
    </message>
    <message>
        <source>Computers and their cycles</source>
        <translation>Ordenadores y sus ciclos</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>&amp;Next Turn</source>
        <translation>&amp;Siguiente turno</translation>
    </message>
    <message>
        <source>Next Turn</source>
        <translation>Siguiente turno</translation>
    </message>
    <message>
        <source>&amp;Add 5 Minutes</source>
        <translation>&amp;Añadir 5 minutos</translation>
    </message>
    <message>
        <source>Add 5 Minutes</source>
        <translation>Añadir 5 minutos</translation>
    </message>
    <message>
        <source>&amp;Stop Cycle</source>
        <translation>&amp;Detener ciclo</translation>
    </message>
    <message>
        <source>Stop Cycle</source>
        <translation>Detener ciclo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>CycleBus</name>
    <message>
        <source>The command failed.</source>
        <translation>No se ha podido ejecutar la orden.</translation>
    </message>
    <message>
        <source>The owner password is set; use the program&apos;s window.</source>
        <translation>La contraseña del propietario está establecida; use la ventana del programa.</translation>
    </message>
    <message>
        <source>No turn is running: its notice is up.</source>
        <translation>No hay ningún turno en curso: se está mostrando su aviso.</translation>
    </message>
    <message>
        <source>No schedule is running.</source>
        <translation>No hay ningún horario en curso.</translation>
    </message>
    <message>
        <source>The minutes must be from 1 to 60.</source>
        <translation>Los minutos deben ser de 1 a 60.</translation>
    </message>
    <message>
        <source>The schedules could not be read.</source>
        <translation>No se han podido leer los horarios.</translation>
    </message>
    <message>
        <source>There is no schedule %1.</source>
        <translation>No existe el horario %1.</translation>
    </message>
</context>
<context>
    <name>CycleController</name>
    <message>
        <source>go on to the next turn</source>
        <translation>pasar al siguiente turno</translation>
    </message>
    <message>
        <source>add 5 minutes to the turn for %1</source>
        <translation>añadir 5 minutos al turno de %1</translation>
    </message>
    <message>
        <source>5 minutes added.</source>
        <translation>Se han añadido 5 minutos.</translation>
    </message>
    <message>
        <source>pause the turn for %1</source>
        <translation>pausar el turno de %1</translation>
    </message>
    <message>
        <source>continue the turn for %1</source>
        <translation>continuar el turno de %1</translation>
    </message>
    <message>
        <source>Paused.</source>
        <translation>Turno en pausa.</translation>
    </message>
    <message>
        <source>Continued.</source>
        <translation>El turno continúa.</translation>
    </message>
    <message>
        <source>stop the schedule %1</source>
        <translation>detener el horario %1</translation>
    </message>
    <message>
        <source>Stop the schedule %1?</source>
        <translation>¿Detener el horario %1?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Resume the schedule %1 at %2&apos;s turn (%3 left)?</source>
        <translation>¿Reanudar el horario %1 en el turno de %2 (tiempo restante: %3)?</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>end the schedule %1 instead of resuming it</source>
        <translation>terminar el horario %1 en lugar de reanudarlo</translation>
    </message>
    <message>
        <source>activate the schedule %1</source>
        <translation>activar el horario %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>This schedule has no turns. Open Schedules, edit the schedule and add at least one turn, then activate it again.</source>
        <translation>Este horario no tiene turnos. Abra «Horarios», edite el horario y añada al menos un turno; después vuelva a activarlo.</translation>
    </message>
    <message>
        <source>Rotapass 97 is running a schedule in another session.</source>
        <translation>Rotapass 97 está ejecutando un horario en otra sesión.</translation>
    </message>
    <message>
        <source>The session could not be locked.</source>
        <translation>No se ha podido bloquear la sesión.</translation>
    </message>
    <message>
        <source>%1: 1 minute left today</source>
        <translation>%1: le queda 1 minuto por hoy</translation>
    </message>
    <message>
        <source>%1: 1 minute left</source>
        <translation>%1: queda 1 minuto</translation>
    </message>
    <message>
        <source>No schedule is running.</source>
        <translation>No hay ningún horario en curso.</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continuar</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausar</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>&amp;Minutes used per day in the last seven days</source>
        <translation>&amp;Minutos usados al día en los últimos siete días</translation>
    </message>
    <message>
        <source>Minutes used per user and day</source>
        <translation>Minutos usados por usuario y día</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>hours and minutes</comment>
        <translation>%1 y %2</translation>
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
        <translation>&amp;Ordenador:</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordenador</translation>
    </message>
</context>
<context>
    <name>IoError</name>
    <message>
        <source>File not found</source>
        <translation>No se ha encontrado el archivo</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nombre de archivo no válido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acceso al archivo denegado</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lectura más allá del final del archivo</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Entrada numérica no válida</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Error de E/S %1</translation>
    </message>
</context>
<context>
    <name>Limits</name>
    <message>
        <source>Limits</source>
        <translation>Límites</translation>
    </message>
    <message>
        <source>How long and when each user may use the computer each day. An empty field is no limit. Times are HH:MM, 24-hour; Allowed until may be 24:00.</source>
        <translation>Cuánto tiempo y cuándo puede usar el ordenador cada usuario cada día. Un campo vacío indica que no hay límite. Las horas se escriben como HH:MM, en formato de 24 horas; «Permitido hasta» admite 24:00.</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>&amp;Minutes a day</source>
        <translation>&amp;Minutos al día</translation>
    </message>
    <message>
        <source>Allowed &amp;from</source>
        <translation>Permitido &amp;desde</translation>
    </message>
    <message>
        <source>Allowed &amp;until</source>
        <translation>Permitido &amp;hasta</translation>
    </message>
    <message>
        <source>Limits per user</source>
        <translation>Límites por usuario</translation>
    </message>
    <message>
        <source>Reading the limits...</source>
        <translation>Leyendo los límites...</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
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
        <translation>&amp;Usuarios</translation>
    </message>
    <message>
        <source>&amp;Schedules</source>
        <translation>&amp;Horarios</translation>
    </message>
    <message>
        <source>Select Schedule</source>
        <translation>Seleccione un horario</translation>
    </message>
    <message>
        <source>&amp;Activate Schedule</source>
        <translation>Ac&amp;tivar horario</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Cycle</source>
        <translation>&amp;Ciclo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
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
        <translation>H&amp;istorial</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Use Sound</source>
        <translation>&amp;Usar sonido</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>&amp;Hidden Mode</source>
        <translation>&amp;Modo oculto</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>&amp;Warn Before Turn Ends</source>
        <translation>&amp;Avisar antes del fin del turno</translation>
    </message>
    <message>
        <source>&amp;Owner Password...</source>
        <translation>Contraseña del &amp;propietario...</translation>
    </message>
    <message>
        <source>No schedule is running.</source>
        <translation>No hay ningún horario en curso.</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausar</translation>
    </message>
    <message>
        <source>&amp;Next Turn</source>
        <translation>&amp;Siguiente turno</translation>
    </message>
    <message>
        <source>&amp;Add 5 Minutes</source>
        <translation>&amp;Añadir 5 minutos</translation>
    </message>
    <message>
        <source>&amp;Stop Cycle</source>
        <translation>&amp;Detener ciclo</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;Other Products</source>
        <translation>&amp;Otros productos</translation>
    </message>
    <message>
        <source>Lock &amp;Session When Time Is Over</source>
        <translation>&amp;Bloquear la sesión al acabar el tiempo</translation>
    </message>
    <message>
        <source>&amp;Limits...</source>
        <translation>&amp;Límites...</translation>
    </message>
    <message>
        <source>&amp;Cover Screens at Turn End</source>
        <translation>&amp;Cubrir pantallas al final del turno</translation>
    </message>
    <message>
        <source>One computer, many people, fair turns</source>
        <translation>Un ordenador, muchas personas, turnos justos</translation>
    </message>
    <message>
        <source>Se&amp;rver...</source>
        <translation>&amp;Servidor...</translation>
    </message>
    <message>
        <source>&amp;Computers</source>
        <translation>&amp;Ordenadores</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>Time is up for %1.</source>
        <translation>Se ha acabado el tiempo de %1.</translation>
    </message>
    <message>
        <source>No one may use the computer now.</source>
        <translation>Ahora nadie puede usar el ordenador.</translation>
    </message>
    <message>
        <source>It is now the turn for %1.</source>
        <translation>Ahora es el turno de %1.</translation>
    </message>
    <message>
        <source>Rotapass has completed its cycle.</source>
        <translation>Rotapass ha completado su ciclo.</translation>
    </message>
    <message>
        <source>%1 may use the computer from %2.</source>
        <translation>%1 puede usar el ordenador a partir de las %2.</translation>
    </message>
    <message>
        <source>%1 has no time left today.</source>
        <translation>A %1 no le queda tiempo hoy.</translation>
    </message>
</context>
<context>
    <name>OtherProducts</name>
    <message>
        <source>Other Products</source>
        <translation>Otros productos</translation>
    </message>
    <message>
        <source>More programs from Tinfoil Lantern Software</source>
        <translation>Más programas de Tinfoil Lantern Software</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Productos</translation>
    </message>
    <message>
        <source>Programs by Quarrystone Byteworks, represented by Tinfoil Lantern</source>
        <translation>Quarrystone Byteworks, representada por Tinfoil Lantern</translation>
    </message>
    <message>
        <source>On the web: www.example.com</source>
        <translation>En la web: www.example.com</translation>
    </message>
    <message>
        <source>By FTP: ftp.example.com, directory /pub/tinfoil</source>
        <translation>Por FTP: ftp.example.com, directorio /pub/tinfoil</translation>
    </message>
    <message>
        <source>Ask about our</source>
        <translation>Pregunte por el</translation>
    </message>
    <message>
        <source>&amp;CD Rom</source>
        <translation>&amp;CD Rom</translation>
    </message>
    <message>
        <source>offer: all on one disc.</source>
        <translation>de oferta: todo en uno.</translation>
    </message>
    <message>
        <source>&amp;Awards</source>
        <translation>&amp;Premios</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>OwnerPassword</name>
    <message>
        <source>Owner Password</source>
        <translation>Contraseña del propietario</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>C&amp;ontraseña</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>C&amp;urrent password</source>
        <translation>Contraseña act&amp;ual</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Contraseña actual</translation>
    </message>
    <message>
        <source>&amp;New password</source>
        <translation>&amp;Nueva contraseña</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nueva contraseña</translation>
    </message>
    <message>
        <source>&amp;Repeat password</source>
        <translation>&amp;Repetir contraseña</translation>
    </message>
    <message>
        <source>Repeat password</source>
        <translation>Repetir contraseña</translation>
    </message>
    <message>
        <source>Checking the password...</source>
        <translation>Comprobando la contraseña...</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Rotapass 97 is already running.</source>
        <translation>Rotapass 97 ya se está ejecutando.</translation>
    </message>
</context>
<context>
    <name>SchedFile</name>
    <message>
        <source>File Error</source>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>Unable to add schedule.</source>
        <translation>No se ha podido añadir el horario.</translation>
    </message>
    <message>
        <source>Unable to update schedule.</source>
        <translation>No se ha podido actualizar el horario.</translation>
    </message>
</context>
<context>
    <name>Server</name>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Computers that share a PostgreSQL server share their user names, schedules and limits and one record of turns. Leave the connection empty to keep this computer&apos;s own files only.</source>
        <translation>Los ordenadores que comparten un servidor PostgreSQL comparten sus nombres de usuario, horarios y límites y un único registro de turnos. Deje la conexión vacía para que este ordenador conserve solo sus propios archivos.</translation>
    </message>
    <message>
        <source>&amp;Connection:</source>
        <translation>&amp;Conexión:</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>A libpq connection string, as host=... dbname=rotapass user=... or service=rotapass.</source>
        <translation>Una cadena de conexión de libpq, como host=... dbname=rotapass user=... o service=rotapass.</translation>
    </message>
    <message>
        <source>Computer &amp;name:</source>
        <translation>&amp;Nombre del ordenador:</translation>
    </message>
    <message>
        <source>Computer name</source>
        <translation>Nombre del ordenador</translation>
    </message>
    <message>
        <source>How this computer is known on the server: 1 to 63 characters.</source>
        <translation>El nombre con el que el servidor conoce este ordenador: de 1 a 63 caracteres.</translation>
    </message>
    <message>
        <source>&amp;State:</source>
        <translation>&amp;Estado:</translation>
    </message>
    <message>
        <source>State of the connection</source>
        <translation>Estado de la conexión</translation>
    </message>
    <message>
        <source>Checking the connection string...</source>
        <translation>Comprobando la cadena de conexión...</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation>Cance&amp;lar</translation>
    </message>
</context>
<context>
    <name>ServerConnection</name>
    <message>
        <source>The PostgreSQL client library cannot be loaded: %1</source>
        <translation>No se puede cargar la biblioteca cliente de PostgreSQL: %1</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>El servidor no respondió a tiempo.</translation>
    </message>
</context>
<context>
    <name>ServerCycle</name>
    <message>
        <source>No schedule is running.</source>
        <translation>No hay ningún horario en curso.</translation>
    </message>
    <message>
        <source>No turn is running: its notice is up.</source>
        <translation>No hay ningún turno en curso: se está mostrando su aviso.</translation>
    </message>
    <message>
        <source>That turn has ended already.</source>
        <translation>Ese turno ya ha terminado.</translation>
    </message>
    <message>
        <source>The turn is paused already.</source>
        <translation>El turno ya está en pausa.</translation>
    </message>
    <message>
        <source>Paused.</source>
        <translation>En pausa.</translation>
    </message>
    <message>
        <source>The turn is not paused.</source>
        <translation>El turno no está en pausa.</translation>
    </message>
    <message>
        <source>Continued.</source>
        <translation>Continuado.</translation>
    </message>
    <message>
        <source>The next turn has begun.</source>
        <translation>Ha empezado el siguiente turno.</translation>
    </message>
    <message>
        <source>Between 1 and 60 minutes may be added.</source>
        <translation>Se pueden añadir entre 1 y 60 minutos.</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) added.</source>
        <translation>
            <numerusform>%n minuto añadido.</numerusform>
            <numerusform>%n minutos añadidos.</numerusform>
        </translation>
    </message>
    <message>
        <source>The cycle was stopped.</source>
        <translation>Se ha detenido el ciclo.</translation>
    </message>
    <message>
        <source>This computer does not know that command.</source>
        <translation>Este ordenador no conoce esa orden.</translation>
    </message>
    <message>
        <source>The command failed on this computer.</source>
        <translation>La orden ha fallado en este ordenador.</translation>
    </message>
</context>
<context>
    <name>ServerInit</name>
    <message>
        <source>The server cannot be reached: %1</source>
        <translation>No se puede acceder al servidor: %1</translation>
    </message>
    <message>
        <source>The server&apos;s schema was made (version %1).</source>
        <translation>Se ha creado el esquema del servidor (versión %1).</translation>
    </message>
    <message>
        <source>The server&apos;s schema is at version %1.</source>
        <translation>El esquema del servidor está en la versión %1.</translation>
    </message>
    <message>
        <source>The user names of this computer cannot be read.</source>
        <translation>No se pueden leer los nombres de usuario de este ordenador.</translation>
    </message>
    <message>
        <source>The schedules of this computer cannot be read.</source>
        <translation>No se pueden leer los horarios de este ordenador.</translation>
    </message>
    <message>
        <source>The limits of this computer cannot be read.</source>
        <translation>No se pueden leer los límites de este ordenador.</translation>
    </message>
    <message>
        <source>The user names of this computer are on the server now.</source>
        <translation>Los nombres de usuario de este ordenador ya están en el servidor.</translation>
    </message>
    <message>
        <source>The schedules of this computer are on the server now.</source>
        <translation>Los horarios de este ordenador ya están en el servidor.</translation>
    </message>
    <message>
        <source>The limits of this computer are on the server now.</source>
        <translation>Los límites de este ordenador ya están en el servidor.</translation>
    </message>
</context>
<context>
    <name>ServerLink</name>
    <message>
        <source>The server holds no data of Rotapass 97 yet: run rotapass --init-server on it first.</source>
        <translation>El servidor aún no tiene datos de Rotapass 97: ejecute primero rotapass --init-server para él.</translation>
    </message>
    <message>
        <source>The server&apos;s data is of another version of Rotapass 97 (schema %1).</source>
        <translation>Los datos del servidor son de otra versión de Rotapass 97 (esquema %1).</translation>
    </message>
    <message>
        <source>The computer name %1 belongs to another login on the server.</source>
        <translation>El nombre de ordenador %1 pertenece a otro inicio de sesión en el servidor.</translation>
    </message>
    <message>
        <source>The server cannot be reached.</source>
        <translation>No se puede acceder al servidor.</translation>
    </message>
    <message>
        <source>The server did not take the command: %1</source>
        <translation>El servidor no aceptó la orden: %1</translation>
    </message>
    <message>
        <source>The computer did not answer in time.</source>
        <translation>El ordenador no respondió a tiempo.</translation>
    </message>
    <message>
        <source>The computer took the command but did not answer.</source>
        <translation>El ordenador recibió la orden pero no respondió.</translation>
    </message>
    <message>
        <source>The server did not take the change: %1</source>
        <translation>El servidor no aceptó el cambio: %1</translation>
    </message>
    <message>
        <source>The server cannot be reached: whether the computer carried out the command is not known.</source>
        <translation>No se puede acceder al servidor: no se sabe si el ordenador ha ejecutado la orden.</translation>
    </message>
</context>
<context>
    <name>ServerSchema</name>
    <message>
        <source>The server&apos;s schema version cannot be read.</source>
        <translation>No se puede leer la versión del esquema del servidor.</translation>
    </message>
    <message>
        <source>The server&apos;s schema is version %1; this Rotapass 97 knows versions up to %2. Use a newer Rotapass 97.</source>
        <translation>El esquema del servidor es la versión %1; este Rotapass 97 conoce versiones hasta la %2. Use un Rotapass 97 más reciente.</translation>
    </message>
    <message>
        <source>Step %1 of the server&apos;s schema failed: %2</source>
        <translation>Falló el paso %1 del esquema del servidor: %2</translation>
    </message>
</context>
<context>
    <name>ServerSession</name>
    <message>
        <source>No server is set: this computer keeps its own files only.</source>
        <translation>No hay ningún servidor: este ordenador conserva solo sus propios archivos.</translation>
    </message>
    <message>
        <source>Connected to the server.</source>
        <translation>Conectado al servidor.</translation>
    </message>
    <message>
        <source>Connecting to the server...</source>
        <translation>Conectando con el servidor...</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
</context>
<context>
    <name>SharedData</name>
    <message>
        <source>The user names were changed on another computer.</source>
        <translation>Los nombres de usuario se cambiaron en otro ordenador.</translation>
    </message>
    <message>
        <source>The schedules were changed on another computer.</source>
        <translation>Los horarios se cambiaron en otro ordenador.</translation>
    </message>
    <message>
        <source>The limits were changed on another computer.</source>
        <translation>Los límites se cambiaron en otro ordenador.</translation>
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
        <translation>Tinfoil Lantern Software: Rotapass 97 es una utilidad gratuita, que se ofrece tal cual, sin garantía</translation>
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
        <translation>Versión %1 (%2 bits)</translation>
    </message>
</context>
<context>
    <name>TAddAName</name>
    <message>
        <source>Minutes must be greater than zero.</source>
        <translation>Los minutos deben ser mayores que cero.</translation>
    </message>
    <message>
        <source>Minutes must be smaller or equal to 480.</source>
        <translation>Los minutos deben ser menores o iguales que 480.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>TAddANewSched</name>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutos</translation>
    </message>
    <message>
        <source>No users have been entered yet.  You will not be able to create a schedule.  Please go back to the Main Window and click on &quot;Users&quot; to add some users first.</source>
        <translation>Todavía no se ha introducido ningún usuario. No podrá crear ningún horario. Vuelva a la ventana principal y haga clic en «Usuarios» para añadir antes algunos usuarios.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>No name given to the schedule.  Please correct.</source>
        <translation>El horario no tiene nombre. Corríjalo, por favor.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Repetitions must be greater than zero.</source>
        <translation>Las repeticiones deben ser mayores que cero.</translation>
    </message>
</context>
<context>
    <name>TAddSchedule</name>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <translation>¿Seguro que desea eliminar %1?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>TAddUserNames</name>
    <message>
        <source>Are you sure you want to sort the names?  Sorting cannot be undone.</source>
        <translation>¿Seguro que desea ordenar los nombres? La ordenación no se puede deshacer.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Unable to save the user names in %1: the names it holds could not be read.</source>
        <translation>No se pueden guardar los nombres de usuario en %1: no se han podido leer los nombres que contiene.</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>Unable to save the user names in %1: %2.</source>
        <translation>No se pueden guardar los nombres de usuario en %1: %2.</translation>
    </message>
</context>
<context>
    <name>TComputers</name>
    <message>
        <source>Computer</source>
        <translation>Ordenador</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Horario</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Asking the server for its computers...</source>
        <translation>Preguntando al servidor por sus ordenadores...</translation>
    </message>
    <message>
        <source>The server cannot be reached.</source>
        <translation>No se puede contactar con el servidor.</translation>
    </message>
    <message>
        <source>The server cannot be reached: %1</source>
        <translation>No se puede contactar con el servidor: %1</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En curso</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Desconectado</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) left</source>
        <translation>
            <numerusform>queda %n minuto</numerusform>
            <numerusform>quedan %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>No computer has joined the server yet.</source>
        <translation>Ningún ordenador se ha unido aún al servidor.</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continuar</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausar</translation>
    </message>
    <message>
        <source>For the computer %1</source>
        <translation>Para el ordenador %1</translation>
    </message>
    <message>
        <source>Done: %1</source>
        <translation>Hecho: %1</translation>
    </message>
    <message>
        <source>Not done: %1</source>
        <translation>No hecho: %1</translation>
    </message>
</context>
<context>
    <name>THistory</name>
    <message>
        <source>%1 of %2 min</source>
        <translation>%1 de %2 min</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n minute(s)</source>
        <translation>
            <numerusform>%1 de %n minuto</numerusform>
            <numerusform>%1 de %n minutos</numerusform>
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
        <translation>dddd d &apos;de&apos; MMMM</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>No turns have been recorded yet.</source>
        <translation>Todavía no se ha registrado ningún turno.</translation>
    </message>
    <message>
        <source>No turns in the last seven days.</source>
        <translation>No hay turnos en los últimos siete días.</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged line(s) of the record skipped.</source>
        <translation>
            <numerusform>Se ha omitido %n línea dañada del registro.</numerusform>
            <numerusform>Se han omitido %n líneas dañadas del registro.</numerusform>
        </translation>
    </message>
    <message>
        <source>All computers</source>
        <translation>Todos los ordenadores</translation>
    </message>
    <message>
        <source>Asking the server for the turns of the other computers...</source>
        <translation>Preguntando al servidor por los turnos de los otros ordenadores...</translation>
    </message>
    <message>
        <source>The server cannot be reached: only this computer&apos;s turns are shown.</source>
        <translation>No se puede contactar con el servidor: solo se muestran los turnos de este ordenador.</translation>
    </message>
    <message>
        <source>%1, on %2</source>
        <translation>%1, en %2</translation>
    </message>
</context>
<context>
    <name>TLimits</name>
    <message>
        <source>Minutes a day for %1</source>
        <translation>Minutos al día para %1</translation>
    </message>
    <message>
        <source>Allowed from for %1</source>
        <translation>Permitido desde para %1</translation>
    </message>
    <message>
        <source>Allowed until for %1</source>
        <translation>Permitido hasta para %1</translation>
    </message>
    <message>
        <source>Minutes a day must be from 0 to 1440.</source>
        <translation>«Minutos al día» debe ser un valor de 0 a 1440.</translation>
    </message>
    <message>
        <source>Allowed from must be a time from 00:00 to 23:59.</source>
        <translation>«Permitido desde» debe ser una hora de 00:00 a 23:59.</translation>
    </message>
    <message>
        <source>Allowed until must be a time from 00:01 to 24:00.</source>
        <translation>«Permitido hasta» debe ser una hora de 00:01 a 24:00.</translation>
    </message>
    <message>
        <source>Reading the limits...</source>
        <translation>Leyendo los límites...</translation>
    </message>
    <message>
        <source>%1 (former user)</source>
        <translation>%1 (antiguo usuario)</translation>
    </message>
    <message>
        <source>The user names could not be read.</source>
        <translation>No se han podido leer los nombres de usuario.</translation>
    </message>
    <message>
        <source>There are no user names yet: add them with File &gt; Users.</source>
        <translation>Todavía no hay nombres de usuario: añádalos con Archivo &gt; Usuarios.</translation>
    </message>
    <message>
        <source>%1 is no longer among the user names; emptying the row&apos;s fields removes the limits.</source>
        <translation>%1 ya no está entre los nombres de usuario; si vacía los campos de la fila, se eliminan los límites.</translation>
    </message>
    <message>
        <source>%1 and %2 are no longer among the user names; emptying a row&apos;s fields removes its limits.</source>
        <translation>%1 y %2 ya no están entre los nombres de usuario; si vacía los campos de una fila, se eliminan sus límites.</translation>
    </message>
    <message>
        <source>The limits in %1 could not be read.</source>
        <translation>No se han podido leer los límites de %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged line(s) of limits.csv skipped; Ok leaves them out.</source>
        <translation>
            <numerusform>Se ha omitido %n línea dañada de limits.csv; «Aceptar» la descarta.</numerusform>
            <numerusform>Se han omitido %n líneas dañadas de limits.csv; «Aceptar» las descarta.</numerusform>
        </translation>
    </message>
    <message>
        <source>No longer among the user names.</source>
        <translation>Ya no está entre los nombres de usuario.</translation>
    </message>
    <message>
        <source>From 0 to 1440; empty for no limit.</source>
        <translation>De 0 a 1440; vacío para no poner límite.</translation>
    </message>
    <message>
        <source>A time as HH:MM; empty for no limit.</source>
        <translation>Una hora como HH:MM; vacío para no poner límite.</translation>
    </message>
    <message>
        <source>The limits could not be saved: %1 could not be read.</source>
        <translation>No se han podido guardar los límites: no se ha podido leer %1.</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Límites</translation>
    </message>
    <message>
        <source>Saving the limits...</source>
        <translation>Guardando los límites...</translation>
    </message>
    <message>
        <source>The limits could not be saved.</source>
        <translation>No se han podido guardar los límites.</translation>
    </message>
    <message>
        <source>The user has no name.</source>
        <translation>El usuario no tiene nombre.</translation>
    </message>
    <message>
        <source>The name %1 cannot be kept.</source>
        <translation>No se puede conservar el nombre %1.</translation>
    </message>
    <message>
        <source>Allowed from must come before Allowed until.</source>
        <translation>«Permitido desde» debe ser anterior a «Permitido hasta».</translation>
    </message>
</context>
<context>
    <name>TMainWin</name>
    <message>
        <source>exit Rotapass 97</source>
        <translation>salir de Rotapass 97</translation>
    </message>
    <message>
        <source>open User Names</source>
        <translation>abrir «Nombres de usuario»</translation>
    </message>
    <message>
        <source>open Schedules</source>
        <translation>abrir «Horarios»</translation>
    </message>
    <message>
        <source>turn Use Sound off</source>
        <translation>desactivar «Usar sonido»</translation>
    </message>
    <message>
        <source>turn Use Sound on</source>
        <translation>activar «Usar sonido»</translation>
    </message>
    <message>
        <source>turn Hidden Mode off</source>
        <translation>desactivar «Modo oculto»</translation>
    </message>
    <message>
        <source>turn Hidden Mode on</source>
        <translation>activar «Modo oculto»</translation>
    </message>
    <message>
        <source>turn Warn Before Turn Ends off</source>
        <translation>desactivar «Avisar antes del fin del turno»</translation>
    </message>
    <message>
        <source>turn Warn Before Turn Ends on</source>
        <translation>activar «Avisar antes del fin del turno»</translation>
    </message>
    <message>
        <source>turn Lock Session When Time Is Over off</source>
        <translation>desactivar «Bloquear la sesión al acabar el tiempo»</translation>
    </message>
    <message>
        <source>turn Lock Session When Time Is Over on</source>
        <translation>activar «Bloquear la sesión al acabar el tiempo»</translation>
    </message>
    <message>
        <source>open Limits</source>
        <translation>abrir «Límites»</translation>
    </message>
    <message>
        <source>turn Cover Screens at Turn End off</source>
        <translation>desactivar «Cubrir pantallas al final del turno»</translation>
    </message>
    <message>
        <source>turn Cover Screens at Turn End on</source>
        <translation>activar «Cubrir pantallas al final del turno»</translation>
    </message>
    <message>
        <source>open Server</source>
        <translation>abrir «Servidor»</translation>
    </message>
    <message>
        <source>open Computers</source>
        <translation>abrir «Ordenadores»</translation>
    </message>
</context>
<context>
    <name>TOtherProducts</name>
    <message>
        <source>Shares one computer among several people in turns</source>
        <translation>Comparte un PC por turnos entre varios</translation>
    </message>
    <message>
        <source>Desktop clock with alarms and a world time map</source>
        <translation>Reloj con alarmas y mapa de husos horarios</translation>
    </message>
    <message>
        <source>The desktop clock for 16-bit Windows</source>
        <translation>El reloj de escritorio para Windows de 16 bits</translation>
    </message>
    <message>
        <source>Household accounts with budgets and reports</source>
        <translation>Cuentas de casa con presupuestos e informes</translation>
    </message>
    <message>
        <source>The household accounts book, small edition</source>
        <translation>El libro de cuentas de casa, edición reducida</translation>
    </message>
    <message>
        <source>Mutes the sounds of the PC during set hours</source>
        <translation>Silencia los sonidos del PC a las horas fijadas</translation>
    </message>
    <message>
        <source>Catalogue of books, records and video tapes</source>
        <translation>Catálogo de libros, discos y cintas de vídeo</translation>
    </message>
    <message>
        <source>Checks letters for words used too often</source>
        <translation>Detecta palabras muy repetidas en sus cartas</translation>
    </message>
    <message>
        <source>Week planner that prints to pocket size</source>
        <translation>Agenda semanal imprimible de bolsillo</translation>
    </message>
    <message>
        <source>Keeps recipes and scales them for any table</source>
        <translation>Guarda recetas y las ajusta a los comensales</translation>
    </message>
    <message>
        <source>Sowing and harvest diary with a planting calendar</source>
        <translation>Diario de siembras y cosechas con calendario</translation>
    </message>
    <message>
        <source>Times study and break periods for pupils</source>
        <translation>Cronometra estudio y descansos de alumnos</translation>
    </message>
    <message>
        <source>Prints address labels from a simple list</source>
        <translation>Imprime etiquetas de dirección desde una lista</translation>
    </message>
    <message>
        <source>Address labels for DOS and dot-matrix printers</source>
        <translation>Etiquetas para DOS e impresoras de agujas</translation>
    </message>
    <message>
        <source>Reminds you of birthdays and anniversaries</source>
        <translation>Le recuerda cumpleaños y aniversarios</translation>
    </message>
    <message>
        <source>Finds duplicate and forgotten files</source>
        <translation>Encuentra archivos duplicados y olvidados</translation>
    </message>
    <message>
        <source>The duplicate file finder for DOS</source>
        <translation>El buscador de archivos duplicados para DOS</translation>
    </message>
    <message>
        <source>Telephone book that dials through the modem</source>
        <translation>Agenda telefónica que marca con el módem</translation>
    </message>
    <message>
        <source>Records gas, water and electricity readings</source>
        <translation>Anota las lecturas de gas, agua y electricidad</translation>
    </message>
    <message>
        <source>Logs fuel, service dates and trip distances</source>
        <translation>Registra combustible, revisiones y trayectos</translation>
    </message>
    <message>
        <source>Sticky notes for the Windows desktop</source>
        <translation>Notas adhesivas para el escritorio de Windows</translation>
    </message>
    <message>
        <source>Shares household chores fairly, week by week</source>
        <translation>Reparte bien las tareas de casa cada semana</translation>
    </message>
    <message>
        <source>Makes and plays multiple-choice quizzes</source>
        <translation>Crea y resuelve cuestionarios tipo test</translation>
    </message>
    <message>
        <source>Reminds you to rest your eyes and stretch</source>
        <translation>Le recuerda descansar la vista y estirarse</translation>
    </message>
    <message>
        <source>Copies chosen folders to floppy disks</source>
        <translation>Copia las carpetas elegidas en disquetes</translation>
    </message>
    <message>
        <source>The floppy disk backup for DOS</source>
        <translation>La copia de seguridad en disquetes para DOS</translation>
    </message>
    <message>
        <source>Scientific calculator with a paper tape</source>
        <translation>Calculadora científica con rollo de papel</translation>
    </message>
    <message>
        <source>The scientific calculator for DOS</source>
        <translation>La calculadora científica para DOS</translation>
    </message>
    <message>
        <source>Font viewer and printer of sample sheets</source>
        <translation>Visor de fuentes e impresor de muestras</translation>
    </message>
    <message>
        <source>Simple drawing program for children</source>
        <translation>Programa de dibujo sencillo para niños</translation>
    </message>
    <message>
        <source>The children&apos;s drawing program for 16-bit</source>
        <translation>El programa de dibujo infantil para 16 bits</translation>
    </message>
    <message>
        <source>Form letters merged from an address list</source>
        <translation>Cartas en serie desde una lista de direcciones</translation>
    </message>
    <message>
        <source>Twelve patience games with large cards</source>
        <translation>Doce solitarios con cartas grandes</translation>
    </message>
    <message>
        <source>Protects files with a password</source>
        <translation>Protege archivos con contraseña</translation>
    </message>
    <message>
        <source>Draws charts from columns of numbers</source>
        <translation>Dibuja gráficos a partir de columnas de cifras</translation>
    </message>
    <message>
        <source>The chart drawer for DOS</source>
        <translation>El creador de gráficos para DOS</translation>
    </message>
    <message>
        <source>Searches text files for words and phrases</source>
        <translation>Busca palabras y frases en archivos de texto</translation>
    </message>
    <message>
        <source>Typing lessons with progress charts</source>
        <translation>Clases de mecanografía y gráficos de avance</translation>
    </message>
    <message>
        <source>A set of quiet screen savers</source>
        <translation>Una colección de salvapantallas tranquilos</translation>
    </message>
    <message>
        <source>Designs and prints greeting cards</source>
        <translation>Diseña e imprime tarjetas de felicitación</translation>
    </message>
    <message>
        <source>Counts words and lines in text files</source>
        <translation>Cuenta palabras y líneas en archivos de texto</translation>
    </message>
    <message>
        <source>PROGRAM</source>
        <translation>PROGRAMA</translation>
    </message>
    <message>
        <source>OS</source>
        <translation>SO</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>CIS &amp; FTP</source>
        <translation>CIS &amp; FTP</translation>
    </message>
    <message>
        <source>Other BBS</source>
        <translation>Otras BBS</translation>
    </message>
</context>
<context>
    <name>TOwnerPassword</name>
    <message numerus="yes">
        <source>Try again in %n second(s).</source>
        <translation>
            <numerusform>Vuelva a intentarlo dentro de %n segundo.</numerusform>
            <numerusform>Vuelva a intentarlo dentro de %n segundos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Three wrong passwords.</source>
        <translation>Tres contraseñas incorrectas.</translation>
    </message>
    <message>
        <source>Enter the owner password to %1.</source>
        <translation>Introduzca la contraseña del propietario para %1.</translation>
    </message>
    <message>
        <source>The new password and its repetition differ. Type the new password twice.</source>
        <translation>La nueva contraseña y su repetición no coinciden. Escriba la nueva contraseña dos veces.</translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation>Contraseña incorrecta.</translation>
    </message>
    <message>
        <source>Checking the password...</source>
        <translation>Comprobando la contraseña...</translation>
    </message>
    <message>
        <source>Type the new password twice.</source>
        <translation>Escriba la nueva contraseña dos veces.</translation>
    </message>
    <message>
        <source>Saving the new password...</source>
        <translation>Guardando la nueva contraseña...</translation>
    </message>
    <message>
        <source>The owner password could not be saved.</source>
        <translation>No se ha podido guardar la contraseña del propietario.</translation>
    </message>
    <message>
        <source>Owner Password</source>
        <translation>Contraseña del propietario</translation>
    </message>
</context>
<context>
    <name>TServer</name>
    <message>
        <source>The connection string must be one line of at most 1000 characters.</source>
        <translation>La cadena de conexión debe ser una sola línea de 1000 caracteres como máximo.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>The computer name must be 1 to 63 characters on one line.</source>
        <translation>El nombre del ordenador debe tener de 1 a 63 caracteres en una sola línea.</translation>
    </message>
    <message>
        <source>The connection string cannot be used: %1</source>
        <translation>No se puede usar la cadena de conexión: %1</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.</source>
        <translation>No se pudieron guardar los ajustes en %1.</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Error de archivo</translation>
    </message>
</context>
<context>
    <name>TrayStatus</name>
    <message>
        <source>Show Rotapass</source>
        <translation>Mostrar Rotapass</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Next Turn</source>
        <translation>Siguiente turno</translation>
    </message>
    <message>
        <source>Add 5 Minutes</source>
        <translation>Añadir 5 minutos</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>%1: %2 min left (%3)</source>
        <translation>%1: tiempo restante %2 min (%3)</translation>
    </message>
    <message>
        <source>Paused: %1</source>
        <translation>En pausa: %1</translation>
    </message>
    <message>
        <source>round %1 of %2</source>
        <translation>ronda %1 de %2</translation>
    </message>
    <message>
        <source>round %1</source>
        <translation>ronda %1</translation>
    </message>
    <message>
        <source>turn %1 of %2, %3</source>
        <translation>turno %1 de %2, %3</translation>
    </message>
</context>
</TS>
