<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Tallyhand</source>
        <translation>Acerca de Tallyhand</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>AppInfo</name>
    <message>
        <source>Tallyhand 3.6 by Quorvex Software</source>
        <translation>Tallyhand 3.6 de Quorvex Software</translation>
    </message>
    <message>
        <source>Version 3.6</source>
        <translation>Versión 3.6</translation>
    </message>
</context>
<context>
    <name>BattingCalc</name>
    <message>
        <source>You numbers do not add up corectly</source>
        <translation>Sus números no cuadran</translation>
    </message>
</context>
<context>
    <name>BattingOrder</name>
    <message>
        <source>Error! Numbers cannot be higher than 25.</source>
        <translation>¡Error! Los números no pueden ser mayores que 25.</translation>
    </message>
    <message>
        <source>Error! A duplicate number has been used.</source>
        <translation>¡Error! Se ha usado un número repetido.</translation>
    </message>
    <message>
        <source>Error! Numbers cannot be negative.</source>
        <translation>¡Error! Los números no pueden ser negativos.</translation>
    </message>
    <message>
        <source> Batting Order</source>
        <translation> Orden al bate</translation>
    </message>
</context>
<context>
    <name>BattingSheet</name>
    <message>
        <source>Print Batting &amp;Order</source>
        <translation>Imprimir &amp;orden al bate</translation>
    </message>
    <message>
        <source>Sort by &amp;Batting Order</source>
        <translation>Ordenar según el orden al &amp;bate</translation>
    </message>
    <message>
        <source>&amp;Computer Batting Order</source>
        <translation>Orden al bate por &amp;computadora</translation>
    </message>
    <message>
        <source>PRINT BATTING ORDER</source>
        <translation>IMPRIMIR ORDEN AL BATE</translation>
    </message>
    <message>
        <source>Bes&amp;t Batting Order...</source>
        <translation>&amp;Mejor orden al bate...</translation>
    </message>
</context>
<context>
    <name>BestOrderDialog</name>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Best Batting Order</source>
        <translation>Mejor orden al bate</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>PA</source>
        <translation>AP</translation>
    </message>
    <message>
        <source>AVG</source>
        <translation>PRO</translation>
    </message>
    <message>
        <source>OBP</source>
        <translation>OBP</translation>
    </message>
    <message>
        <source>SLG</source>
        <translation>SLG</translation>
    </message>
    <message>
        <source>%1 innings</source>
        <translation>%1 entradas</translation>
    </message>
    <message>
        <source>Each player&apos;s counts are joined by 20 plate appearances at the whole team&apos;s rates, so that a few games do not decide his place. The model counts singles, doubles, triples, home runs, walks and outs; no double plays, stolen bases or pitchers. See Help for its rules.</source>
        <translation>A los números de cada jugador se les suman 20 apariciones al plato con los promedios de todo el equipo, para que unos pocos juegos no decidan su lugar. El modelo cuenta sencillos, dobles, triples, jonrones, bases por bolas y outs; ni dobles plays, ni bases robadas, ni lanzadores. Vea la Ayuda para sus reglas.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Game length:</source>
        <translation>&amp;Duración del juego:</translation>
    </message>
    <message>
        <source>Players to bat (at least two):</source>
        <translation>Jugadores que batean (al menos dos):</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Best order&lt;/b&gt;: %1 runs a game of %2 innings&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Mejor orden&lt;/b&gt;: %1 carreras por juego de %2 entradas&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Your bo order&lt;/b&gt;: %1 runs a game&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Su orden OB&lt;/b&gt;: %1 carreras por juego&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Computer Batting Order&lt;/b&gt;: %1 runs a game&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Orden al bate por computadora&lt;/b&gt;: %1 carreras por juego&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Worst order&lt;/b&gt;: %1 runs a game&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Peor orden&lt;/b&gt;: %1 carreras por juego&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;The best five&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Los cinco mejores&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The batting sheet has changed since this was found: press Find again.</source>
        <translation>La hoja de bateo ha cambiado desde que se encontró esto: pulse Buscar otra vez.</translation>
    </message>
    <message>
        <source>The choice of players or game length has changed since this was found: press Find again.</source>
        <translation>La elección de jugadores o de duración del juego ha cambiado desde que se encontró esto: pulse Buscar otra vez.</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelada</translation>
    </message>
    <message>
        <source>The order was not applied. %1</source>
        <translation>El orden no se aplicó. %1</translation>
    </message>
    <message>
        <source>Apply Best Batting Order</source>
        <translation>Aplicar el mejor orden al bate</translation>
    </message>
    <message>
        <source>Players to bat</source>
        <translation>Jugadores que batean</translation>
    </message>
    <message>
        <source>Search progress</source>
        <translation>Avance de la búsqueda</translation>
    </message>
    <message>
        <source>woman</source>
        <translation>mujer</translation>
    </message>
    <message>
        <source>man</source>
        <translation>hombre</translation>
    </message>
    <message numerus="yes">
        <source>%n played</source>
        <translation>
            <numerusform>%n jugado</numerusform>
            <numerusform>%n jugados</numerusform>
        </translation>
    </message>
    <message>
        <source>Must bat</source>
        <translation>Siempre batea</translation>
    </message>
    <message>
        <source>Spot</source>
        <translation>Turno</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Género</translation>
    </message>
    <message>
        <source>Bats whoever else does</source>
        <translation>Batea, sean quienes sean los demás</translation>
    </message>
    <message>
        <source>Spot of %1</source>
        <translation>Turno de %1</translation>
    </message>
    <message>
        <source>C&amp;hoose the best %1 of the checked players</source>
        <translation>&amp;Elegir los mejores %1 de los jugadores marcados</translation>
    </message>
    <message>
        <source>No &amp;more than %1 batters of one gender in a row</source>
        <translation>No &amp;más de %1 bateadores del mismo género seguidos</translation>
    </message>
    <message>
        <source>At m&amp;ost %1 of one gender among the batters</source>
        <translation>C&amp;omo máximo %1 del mismo género entre los bateadores</translation>
    </message>
    <message>
        <source>Coed rules</source>
        <translation>Reglas mixtas</translation>
    </message>
    <message>
        <source>not given</source>
        <translation>sin indicar</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Games in the &amp;season:</source>
        <translation>&amp;Juegos de la temporada:</translation>
    </message>
    <message>
        <source>&amp;Time limit:</source>
        <translation>&amp;Tiempo máximo:</translation>
    </message>
    <message>
        <source>A coed rule needs the gender of every checked player.</source>
        <translation>Una regla mixta necesita el género de cada jugador marcado.</translation>
    </message>
    <message>
        <source>No player&apos;s gender is known, so the coed rules are off.</source>
        <translation>No se conoce el género de ningún jugador, así que las reglas mixtas están desactivadas.</translation>
    </message>
    <message>
        <source>%1 orders a second</source>
        <translation>%1 órdenes por segundo</translation>
    </message>
    <message>
        <source>time limit reached</source>
        <translation>tiempo máximo alcanzado</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;On the bench&lt;/b&gt;: %1&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;En la banca&lt;/b&gt;: %1&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Number your own order in the bo column to see what the best one is worth against it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Numere su propio orden en la columna OB para ver cuánto vale el mejor frente a él.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Worth&lt;/b&gt;: %1 runs a game more than your bo order</source>
        <translation>&lt;p&gt;&lt;b&gt;Valor&lt;/b&gt;: %1 carreras por juego más que su orden OB</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Worth&lt;/b&gt;: %1 runs a game less than your bo order</source>
        <translation>&lt;p&gt;&lt;b&gt;Valor&lt;/b&gt;: %1 carreras por juego menos que su orden OB</translation>
    </message>
    <message>
        <source>; type the games in your season to see it over the games left.&lt;/p&gt;</source>
        <translation>; escriba los juegos de su temporada para verlo en los juegos que quedan.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>; no games are left of the season.&lt;/p&gt;</source>
        <translation>; no quedan juegos de la temporada.&lt;/p&gt;</translation>
    </message>
    <message numerus="yes">
        <source>, about %1 runs over the %n games left.&lt;/p&gt;</source>
        <translation>
            <numerusform>, unas %1 carreras en el %n juego que queda.&lt;/p&gt;</numerusform>
            <numerusform>, unas %1 carreras en los %n juegos que quedan.&lt;/p&gt;</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Keeps a baseball or softball team&apos;s season statistics.</source>
        <translation>Lleva las estadísticas de la temporada de un equipo de béisbol o softbol.</translation>
    </message>
    <message>
        <source>team</source>
        <translation>equipo</translation>
    </message>
    <message>
        <source>A team file (.dat) to load once Tallyhand has started.</source>
        <translation>Un archivo de equipo (.dat) que se cargará en cuanto Tallyhand haya arrancado.</translation>
    </message>
    <message>
        <source>[team]</source>
        <translation>[equipo]</translation>
    </message>
    <message>
        <source>Tallyhand needs a graphical display; without one, start it as: xvfb-run -a tallyhand
</source>
        <translation>Tallyhand necesita una pantalla gráfica; sin ella, inícielo así: xvfb-run -a tallyhand
</translation>
    </message>
    <message numerus="yes">
        <source>Tallyhand loads one team file at a time; %n were named.</source>
        <translation>
            <numerusform>Tallyhand carga un solo archivo de equipo a la vez; se indicó %n.</numerusform>
            <numerusform>Tallyhand carga un solo archivo de equipo a la vez; se indicaron %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CsvReader</name>
    <message>
        <source>the quoted value that begins on line %1 never ends</source>
        <translation>el valor entre comillas que empieza en la línea %1 nunca termina</translation>
    </message>
</context>
<context>
    <name>DugoutCard</name>
    <message>
        <source>%1 against %2</source>
        <translation>%1 contra %2</translation>
    </message>
    <message>
        <source>Batting order</source>
        <translation>Orden al bate</translation>
    </message>
    <message>
        <source>Pitch limits today</source>
        <translation>Límites de lanzamientos hoy</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Inn.</source>
        <translation>Ent.</translation>
    </message>
    <message>
        <source>Bench</source>
        <translation>Banca</translation>
    </message>
</context>
<context>
    <name>GameColumns</name>
    <message>
        <source>pitches</source>
        <translation>lanz.</translation>
    </message>
</context>
<context>
    <name>GameCommands</name>
    <message>
        <source>the game of %1 (%2)</source>
        <translation>el partido del %1 (%2)</translation>
    </message>
    <message>
        <source>the game of %1 against %2 (%3)</source>
        <translation>el partido del %1 contra %2 (%3)</translation>
    </message>
    <message>
        <source>Remove %1? Its counts come off the season sheets.</source>
        <translation>¿Quitar %1? Sus números se restan de las hojas de la temporada.</translation>
    </message>
    <message>
        <source>Game Log</source>
        <translation>Registro de partidos</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Export Game Log as CSV</source>
        <translation>Exportar el registro de partidos como CSV</translation>
    </message>
    <message>
        <source>CSV file | *.csv</source>
        <translation>Archivo CSV | *.csv</translation>
    </message>
</context>
<context>
    <name>GameDayWindow</name>
    <message>
        <source>Game Day</source>
        <translation>Día de partido</translation>
    </message>
    <message>
        <source>Game Day: %1</source>
        <translation>Día de partido: %1</translation>
    </message>
    <message>
        <source>ddd MMM d, yyyy</source>
        <translation>ddd d MMM yyyy</translation>
    </message>
    <message>
        <source>Dat&amp;e:</source>
        <translation>&amp;Fecha:</translation>
    </message>
    <message>
        <source>&amp;Opponent:</source>
        <translation>&amp;Rival:</translation>
    </message>
    <message>
        <source>&amp;Innings:</source>
        <translation>&amp;Entradas:</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Ti&amp;me limit:</source>
        <translation>Tie&amp;mpo máximo:</translation>
    </message>
    <message>
        <source>Players present</source>
        <translation>Jugadores presentes</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Núm.</translation>
    </message>
    <message>
        <source>Plays</source>
        <translation>Juega</translation>
    </message>
    <message>
        <source>Prefers</source>
        <translation>Prefiere</translation>
    </message>
    <message>
        <source>Pitching today</source>
        <translation>Lanzar hoy</translation>
    </message>
    <message>
        <source>Players p&amp;resent (Space checks):</source>
        <translation>&amp;Jugadores presentes (Espacio marca):</translation>
    </message>
    <message>
        <source>Locks</source>
        <translation>Fijaciones</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Innings</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <source>Add &amp;Lock</source>
        <translation>&amp;Añadir fijación</translation>
    </message>
    <message>
        <source>Remo&amp;ve Lock</source>
        <translation>&amp;Quitar fijación</translation>
    </message>
    <message>
        <source>Pla&amp;yer</source>
        <translation>Jugad&amp;or</translation>
    </message>
    <message>
        <source>Positio&amp;n</source>
        <translation>Posició&amp;n</translation>
    </message>
    <message>
        <source>innings &amp;from</source>
        <translation>entradas &amp;desde</translation>
    </message>
    <message>
        <source>&amp;to</source>
        <translation>&amp;hasta</translation>
    </message>
    <message>
        <source>Locks: this player plays there in these innings</source>
        <translation>Fijaciones: este jugador juega ahí en estas entradas</translation>
    </message>
    <message>
        <source>Search progress</source>
        <translation>Progreso de la búsqueda</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Rules the plan breaks</source>
        <translation>Reglas que el plan no cumple</translation>
    </message>
    <message>
        <source>Innings of each player</source>
        <translation>Entradas de cada jugador</translation>
    </message>
    <message>
        <source>The pl&amp;an (Space on two players of one inning swaps them):</source>
        <translation>El p&amp;lan (Espacio en dos jugadores de una entrada los intercambia):</translation>
    </message>
    <message>
        <source>Each player&apos;s innin&amp;gs:</source>
        <translation>Entradas de cada j&amp;ugador:</translation>
    </message>
    <message>
        <source>&amp;Plan</source>
        <translation>&amp;Planificar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>S&amp;wap</source>
        <translation>&amp;Intercambiar</translation>
    </message>
    <message>
        <source>&amp;Keep Plan</source>
        <translation>&amp;Guardar el plan</translation>
    </message>
    <message>
        <source>Print &amp;Dugout Card</source>
        <translation>Imprimir la &amp;tarjeta del banquillo</translation>
    </message>
    <message>
        <source>E&amp;xport Dugout Card as PDF</source>
        <translation>E&amp;xportar la tarjeta del banquillo como PDF</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>up to %1 pitches</source>
        <translation>hasta %1 lanzamientos</translation>
    </message>
    <message>
        <source>no limit</source>
        <translation>sin límite</translation>
    </message>
    <message>
        <source>any</source>
        <translation>cualquiera</translation>
    </message>
    <message>
        <source>The plan kept for this date.</source>
        <translation>El plan guardado para esta fecha.</translation>
    </message>
    <message>
        <source>Planning...</source>
        <translation>Planificando...</translation>
    </message>
    <message>
        <source>%1 partial plans looked at</source>
        <translation>%1 planes parciales examinados</translation>
    </message>
    <message>
        <source>Bench</source>
        <translation>Banca</translation>
    </message>
    <message>
        <source>Changed by hand: the plan keeps every rule.</source>
        <translation>Cambiado a mano: el plan cumple todas las reglas.</translation>
    </message>
    <message>
        <source>Changed by hand: the plan breaks the rules in red.</source>
        <translation>Cambiado a mano: el plan no cumple las reglas en rojo.</translation>
    </message>
    <message>
        <source>In the field</source>
        <translation>En el campo</translation>
    </message>
    <message>
        <source>Keep Game Day Plan</source>
        <translation>Guardar el plan del día de partido</translation>
    </message>
    <message>
        <source>PRINT DUGOUT CARD</source>
        <translation>IMPRIMIR LA TARJETA DEL BANQUILLO</translation>
    </message>
    <message>
        <source>Export Dugout Card as PDF</source>
        <translation>Exportar la tarjeta del banquillo como PDF</translation>
    </message>
    <message>
        <source>PDF document | *.pdf</source>
        <translation>Documento PDF | *.pdf</translation>
    </message>
</context>
<context>
    <name>GameEntry</name>
    <message>
        <source>Write innings as whole innings, a point and the outs of the inning that was not finished: 5.1 for 5 1/3, 5.2 for 5 2/3.</source>
        <translation>Escriba las entradas enteras, un punto y los outs de la entrada que no terminó: 5.1 para 5 1/3, 5.2 para 5 2/3.</translation>
    </message>
    <message>
        <source>One game holds at most %1 in the column %2.</source>
        <translation>Un partido admite como máximo %1 en la columna %2.</translation>
    </message>
    <message>
        <source>Row %1 has counts but no name. Type the player&apos;s name, or clear the row&apos;s counts.</source>
        <translation>La fila %1 tiene números pero no tiene nombre. Escriba el nombre del jugador o borre los números de la fila.</translation>
    </message>
    <message>
        <source>%1 has counts on two rows. Put them on one row.</source>
        <translation>%1 tiene números en dos filas. Póngalos en una sola fila.</translation>
    </message>
</context>
<context>
    <name>GameForm</name>
    <message>
        <source>Save Changes</source>
        <translation>Guardar los cambios</translation>
    </message>
    <message>
        <source>Add to Season</source>
        <translation>Sumar a la temporada</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Change Game</source>
        <translation>Cambiar el partido</translation>
    </message>
    <message>
        <source>Enter Game</source>
        <translation>Anotar un partido</translation>
    </message>
    <message>
        <source>Under each count, smaller: the season total it makes on its sheet. An empty cell is 0; a player who did not play stays empty.</source>
        <translation>Debajo de cada número, más pequeño: el total de la temporada que resulta en su hoja. Una celda vacía vale 0; la fila de un jugador que no jugó se deja vacía.</translation>
    </message>
    <message>
        <source>&amp;Home</source>
        <translation>&amp;Local</translation>
    </message>
    <message>
        <source>A&amp;way</source>
        <translation>V&amp;isitante</translation>
    </message>
    <message>
        <source>&amp;Date</source>
        <translation>&amp;Fecha</translation>
    </message>
    <message>
        <source>&amp;Opponent</source>
        <translation>&amp;Rival</translation>
    </message>
    <message>
        <source>Runs &amp;for</source>
        <translation>Carreras a fa&amp;vor</translation>
    </message>
    <message>
        <source>Runs a&amp;gainst</source>
        <translation>Carreras en &amp;contra</translation>
    </message>
    <message>
        <source>&amp;Innings</source>
        <translation>&amp;Entradas</translation>
    </message>
    <message>
        <source>&amp;Note</source>
        <translation>&amp;Nota</translation>
    </message>
    <message>
        <source>&amp;Save Changes</source>
        <translation>&amp;Guardar los cambios</translation>
    </message>
    <message>
        <source>&amp;Add to Season</source>
        <translation>&amp;Sumar a la temporada</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>GameLog</name>
    <message>
        <source>H</source>
        <translation>L</translation>
    </message>
    <message>
        <source>A</source>
        <translation>V</translation>
    </message>
    <message>
        <source>W</source>
        <translation>G</translation>
    </message>
    <message>
        <source>L</source>
        <translation>P</translation>
    </message>
    <message>
        <source>T</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Rival</translation>
    </message>
    <message>
        <source>H/A</source>
        <translation>L/V</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>W/L/T</source>
        <translation>G/P/E</translation>
    </message>
    <message>
        <source>Innings</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>Record %1-%2-%3 (W-L-T), runs %4 for and %5 against</source>
        <translation>Récord %1-%2-%3 (G-P-E), carreras: %4 a favor y %5 en contra</translation>
    </message>
</context>
<context>
    <name>GameLogCsv</name>
    <message>
        <source>Runs for</source>
        <translation>Carreras a favor</translation>
    </message>
    <message>
        <source>Runs against</source>
        <translation>Carreras en contra</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
</context>
<context>
    <name>GameLogWindow</name>
    <message>
        <source>Game Log</source>
        <translation>Registro de partidos</translation>
    </message>
    <message>
        <source>&amp;Open Game...</source>
        <translation>&amp;Abrir el partido...</translation>
    </message>
    <message>
        <source>&amp;Remove Game...</source>
        <translation>&amp;Quitar el partido...</translation>
    </message>
    <message>
        <source>&amp;Export as CSV...</source>
        <translation>&amp;Exportar como CSV...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>GamePlan</name>
    <message>
        <source>%1 needs a row on the %2 sheet, and it has no empty row left. Nothing was changed.</source>
        <translation>%1 necesita una fila en la hoja %2, y no le queda ninguna fila vacía. No se cambió nada.</translation>
    </message>
    <message>
        <source>This would make %1&apos;s %2 on the %3 sheet %4, and a cell holds 0 to 999. Nothing was changed.</source>
        <translation>Esto dejaría %2 de %1 en la hoja %3 en %4, y una celda admite de 0 a 999. No se cambió nada.</translation>
    </message>
</context>
<context>
    <name>GameSteps</name>
    <message>
        <source>Add Game</source>
        <translation>Añadir partido</translation>
    </message>
    <message>
        <source>Change Game</source>
        <translation>Cambiar partido</translation>
    </message>
    <message>
        <source>Remove Game</source>
        <translation>Quitar partido</translation>
    </message>
</context>
<context>
    <name>GamesTab</name>
    <message>
        <source>Pla&amp;yer:</source>
        <translation>&amp;Jugador:</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Tallyhand Help</source>
        <translation>Ayuda de Tallyhand</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navegación</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>A&amp;delante</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; could not be found. These folders were searched:&lt;/p&gt;&lt;ul&gt;%2&lt;/ul&gt;&lt;p&gt;Put &lt;b&gt;%1&lt;/b&gt; into one of them and choose Help again.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;La ayuda no está disponible&lt;/h2&gt;&lt;p&gt;No se encontró el archivo de ayuda &lt;b&gt;%1&lt;/b&gt;. Se buscó en estas carpetas:&lt;/p&gt;&lt;ul&gt;%2&lt;/ul&gt;&lt;p&gt;Ponga &lt;b&gt;%1&lt;/b&gt; en una de ellas y vuelva a elegir Ayuda.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HistoryItems</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer %1</translation>
    </message>
</context>
<context>
    <name>IconBar</name>
    <message>
        <source>Batting Stats</source>
        <translation>Estadísticas de bateo</translation>
    </message>
    <message>
        <source>Fielding Stats</source>
        <translation>Estadísticas de fildeo</translation>
    </message>
    <message>
        <source>Pitching Stats</source>
        <translation>Estadísticas de pitcheo</translation>
    </message>
    <message>
        <source>Stolen Base Stats</source>
        <translation>Estadísticas de bases robadas</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message>
        <source>Import Stats</source>
        <translation>Importar estadísticas</translation>
    </message>
    <message>
        <source>Statistics as CSV or text | *.csv *.txt *.tsv</source>
        <translation>Estadísticas en CSV o texto | *.csv *.txt *.tsv</translation>
    </message>
    <message>
        <source>The file %1 cannot be imported: %2.</source>
        <translation>No se puede importar el archivo %1: %2.</translation>
    </message>
</context>
<context>
    <name>ImportHeadings</name>
    <message>
        <source>a rate: the sheets work out their own</source>
        <translation>un promedio: las hojas calculan el suyo</translation>
    </message>
    <message>
        <source>the sheet works it out from the counts</source>
        <translation>la hoja lo calcula a partir de los conteos</translation>
    </message>
    <message>
        <source>no sheet keeps this figure for this section</source>
        <translation>ninguna hoja guarda esta cifra para esta sección</translation>
    </message>
    <message>
        <source>under a section that no sheet keeps</source>
        <translation>bajo una sección que ninguna hoja guarda</translation>
    </message>
    <message>
        <source>no sheet has a column of this name</source>
        <translation>ninguna hoja tiene una columna con este nombre</translation>
    </message>
    <message>
        <source>the column has no heading</source>
        <translation>la columna no tiene encabezado</translation>
    </message>
    <message>
        <source>the player&apos;s number, which the sheets do not keep</source>
        <translation>el número del jugador, que las hojas no guardan</translation>
    </message>
    <message>
        <source>an earlier column of the file goes there already</source>
        <translation>una columna anterior del archivo ya va ahí</translation>
    </message>
    <message>
        <source>its sheet is not among those imported</source>
        <translation>su hoja no está entre las que se importan</translation>
    </message>
</context>
<context>
    <name>ImportPreview</name>
    <message>
        <source>row %1</source>
        <translation>fila %1</translation>
    </message>
    <message>
        <source>new, row %1</source>
        <translation>nuevo, fila %1</translation>
    </message>
    <message>
        <source>ignored: %1</source>
        <translation>no se importa: %1</translation>
    </message>
    <message>
        <source>the player&apos;s name</source>
        <translation>el nombre del jugador</translation>
    </message>
    <message>
        <source>%1 (whole innings: 5.2 is 5)</source>
        <translation>%1 (entradas completas: 5.2 es 5)</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Columna</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>Encabezado</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sección</translation>
    </message>
    <message>
        <source>Goes to</source>
        <translation>Va a</translation>
    </message>
</context>
<context>
    <name>ImportStatsDialog</name>
    <message>
        <source>&amp;This sheet: %1</source>
        <translation>Es&amp;ta hoja: %1</translation>
    </message>
    <message>
        <source>&amp;All four sheets</source>
        <translation>Las c&amp;uatro hojas</translation>
    </message>
    <message>
        <source>&amp;Replace the counts</source>
        <translation>&amp;Reemplazar los conteos</translation>
    </message>
    <message>
        <source>A&amp;dd to the counts</source>
        <translation>&amp;Sumar a los conteos</translation>
    </message>
    <message>
        <source>&amp;Leave these cells out</source>
        <translation>&amp;Dejar fuera estas celdas</translation>
    </message>
    <message>
        <source>Import Stats</source>
        <translation>Importar estadísticas</translation>
    </message>
    <message>
        <source>%1: %2. Nothing changes until you import.</source>
        <translation>%1: %2. Nada cambia hasta que importe.</translation>
    </message>
    <message>
        <source>Import into</source>
        <translation>Importar en</translation>
    </message>
    <message>
        <source>The file&apos;s counts</source>
        <translation>Los conteos del archivo</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
</context>
<context>
    <name>ImportText</name>
    <message>
        <source>UTF-8 with a byte order mark</source>
        <translation>UTF-8 con marca de orden de bytes</translation>
    </message>
</context>
<context>
    <name>KeyFilter</name>
    <message>
        <source>Can Not Input In This Column</source>
        <translation>No se puede escribir en esta columna</translation>
    </message>
    <message>
        <source>All input must be between 0 and 999</source>
        <translation>Todos los valores deben estar entre 0 y 999</translation>
    </message>
</context>
<context>
    <name>Lineup</name>
    <message>
        <source>There are no batters to put in order.</source>
        <translation>No hay bateadores que ordenar.</translation>
    </message>
    <message>
        <source>A batting order holds at most %1 batters.</source>
        <translation>Un orden al bate tiene como máximo %1 bateadores.</translation>
    </message>
    <message>
        <source>Every order can be tried for at most %1 batters.</source>
        <translation>Todos los órdenes se pueden probar solo con %1 bateadores como máximo.</translation>
    </message>
    <message>
        <source>The team has made no outs, so its innings would never end.</source>
        <translation>El equipo no ha hecho ningún out, así que sus entradas no terminarían nunca.</translation>
    </message>
    <message>
        <source>The team makes so few outs that its innings would last more than %1 plate appearances on average.</source>
        <translation>El equipo hace tan pocos outs que sus entradas durarían en promedio más de %1 apariciones al plato.</translation>
    </message>
    <message>
        <source>best of all %1 orders, proven</source>
        <translation>El mejor de los %1 órdenes posibles, comprobado</translation>
    </message>
    <message>
        <source>best found, not proven</source>
        <translation>El mejor encontrado, sin comprobar</translation>
    </message>
    <message>
        <source>Fewer players are checked than are to bat.</source>
        <translation>Hay menos jugadores marcados que bateadores pedidos.</translation>
    </message>
    <message>
        <source>Tallyhand chooses at most %1 batters from the players checked.</source>
        <translation>Tallyhand elige como máximo %1 bateadores de entre los jugadores marcados.</translation>
    </message>
    <message>
        <source>Two players are locked to the same spot in the order.</source>
        <translation>Dos jugadores están fijados en el mismo turno del orden.</translation>
    </message>
    <message>
        <source>A player is locked to a spot beyond the last batter.</source>
        <translation>Un jugador está fijado en un turno más allá del último bateador.</translation>
    </message>
    <message>
        <source>More players must bat than there are spots in the order.</source>
        <translation>Hay más jugadores que deben batear que turnos en el orden.</translation>
    </message>
    <message>
        <source>The coed rule needs the gender of every checked player.</source>
        <translation>La regla mixta necesita el género de cada jugador marcado.</translation>
    </message>
    <message>
        <source>No lineup of the checked players keeps the rules.</source>
        <translation>Ninguna alineación de los jugadores marcados cumple las reglas.</translation>
    </message>
    <message>
        <source>best of all %1 lineups, proven</source>
        <translation>La mejor de las %1 alineaciones posibles, comprobada</translation>
    </message>
    <message>
        <source>best of all %1 lineups, proven: %2 of them valued, the others ruled out by what their best batters could add</source>
        <translation>La mejor de las %1 alineaciones posibles, comprobada: %2 de ellas valoradas, las demás descartadas por lo que podrían aportar sus mejores bateadores</translation>
    </message>
    <message>
        <source>best found, not proven: no lineup scores more than %1 runs a game</source>
        <translation>La mejor encontrada, sin comprobar: ninguna alineación anota más de %1 carreras por juego</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Click An Icon</source>
        <translation>Haga clic en un icono</translation>
    </message>
</context>
<context>
    <name>ModuleLoader</name>
    <message>
        <source>%1 is in none of the folders %2</source>
        <translation>%1 no está en ninguna de las carpetas %2</translation>
    </message>
    <message>
        <source>%1 is not the module Tallyhand needs</source>
        <translation>%1 no es el módulo que necesita Tallyhand</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>Tallyhand</source>
        <translation>Tallyhand</translation>
    </message>
    <message>
        <source>Tallyhand by Quorvex Software</source>
        <translation>Tallyhand de Quorvex Software</translation>
    </message>
</context>
<context>
    <name>OpenForm</name>
    <message>
        <source>Quorvex Software </source>
        <translation>Quorvex Software </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>PitchersRest</name>
    <message>
        <source>no limits</source>
        <translation>sin límites</translation>
    </message>
    <message>
        <source>ages %1</source>
        <translation>edades %1</translation>
    </message>
    <message>
        <source>ddd MMM d</source>
        <extracomment>The format of QLocale::toString(): the weekday, the month and the day.</extracomment>
        <translation>ddd d MMM</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 día</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 días</translation>
    </message>
    <message>
        <source>may pitch today, no pitch limit</source>
        <translation>puede lanzar hoy, sin límite de lanzamientos</translation>
    </message>
    <message>
        <source>may pitch today, up to %1 pitches</source>
        <translation>puede lanzar hoy, hasta %1 lanzamientos</translation>
    </message>
    <message>
        <source>may pitch on %1, no pitch limit</source>
        <translation>puede lanzar el %1, sin límite de lanzamientos</translation>
    </message>
    <message>
        <source>may pitch on %1, up to %2 pitches</source>
        <translation>puede lanzar el %1, hasta %2 lanzamientos</translation>
    </message>
    <message>
        <source>rests until %1</source>
        <translation>descansa hasta el %1</translation>
    </message>
    <message>
        <source>This game breaks the pitching rules:

%1</source>
        <translation>Este partido rompe las reglas de lanzamiento:

%1</translation>
    </message>
    <message>
        <source>Add it to the season anyway?</source>
        <translation>¿Añadirlo a la temporada de todos modos?</translation>
    </message>
    <message>
        <source>A pitcher who reaches the most pitches a day while facing a batter may finish that batter&apos;s plate appearance. The counts are checked as typed.</source>
        <translation>Un lanzador que llega al máximo de lanzamientos del día mientras se enfrenta a un bateador puede terminar la aparición al plato de ese bateador. Los conteos se comprueban tal como se anotaron.</translation>
    </message>
    <message>
        <source>%1 threw %2 pitches on %3, over the most a day for %4 (%5).</source>
        <translation>%1 hizo %2 lanzamientos el %3, más del máximo del día para %4 (%5).</translation>
    </message>
    <message>
        <source>%1 pitched on %2 while he had to rest: his %3 pitches on %4 ask for %5 of rest, so he could pitch again on %6.</source>
        <translation>%1 lanzó el %2 cuando debía descansar: sus %3 lanzamientos del %4 piden %5 de descanso, así que podía volver a lanzar el %6.</translation>
    </message>
    <message>
        <source>%1 pitched %2 in a row, %3 to %4: the most is %5 in a row.</source>
        <translation>%1 lanzó %2 seguidos, del %3 al %4: el máximo es %5 seguidos.</translation>
    </message>
    <message>
        <source>%1 threw %2 pitches on %3 and caught that day: a pitcher who throws %4 or more may not catch that day.</source>
        <translation>%1 hizo %2 lanzamientos el %3 y fue receptor ese día: un lanzador que hace %4 o más no puede ser receptor ese día.</translation>
    </message>
    <message>
        <source>%1 caught %2 innings on %3 and pitched that day: a catcher of %4 or more innings may not pitch that day.</source>
        <translation>%1 fue receptor %2 entradas el %3 y lanzó ese día: un receptor de %4 entradas o más no puede lanzar ese día.</translation>
    </message>
    <message>
        <source>%1 has pitched %2 innings in %3 by %4, over the most a year for %5 (%6 innings).</source>
        <translation>%1 ha lanzado %2 entradas en %3 hasta el %4, más del máximo del año para %5 (%6 entradas).</translation>
    </message>
    <message>
        <source>Pitch Smart guideline</source>
        <translation>guía Pitch Smart</translation>
    </message>
    <message>
        <source>Pitch Smart and league rules</source>
        <translation>Pitch Smart y reglas de la liga</translation>
    </message>
</context>
<context>
    <name>PitchersRestWindow</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>ddd MMM d, yyyy</source>
        <translation>ddd d MMM yyyy</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Fecha:</translation>
    </message>
    <message>
        <source>Pitcher</source>
        <translation>Lanzador</translation>
    </message>
    <message>
        <source>May he pitch?</source>
        <translation>¿Puede lanzar?</translation>
    </message>
    <message>
        <source>Days in a row</source>
        <translation>Días seguidos</translation>
    </message>
    <message>
        <source>Last three outings (pitches)</source>
        <translation>Últimas tres salidas (lanzamientos)</translation>
    </message>
    <message>
        <source>Pitchers</source>
        <translation>Lanzadores</translation>
    </message>
    <message>
        <source>Your league&apos;s own rules always come first.</source>
        <translation>Las reglas de su liga siempre van primero.</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation>Exportar &amp;PDF...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Rules: %1, %2.</source>
        <translation>Reglas: %1, %2.</translation>
    </message>
    <message>
        <source>Pitchers&apos; Rest</source>
        <translation>Descanso de lanzadores</translation>
    </message>
    <message>
        <source>Pitchers&apos; Rest: %1</source>
        <translation>Descanso de lanzadores: %1</translation>
    </message>
    <message>
        <source>PRINT PITCHERS&apos; REST</source>
        <translation>IMPRIMIR DESCANSO DE LANZADORES</translation>
    </message>
    <message>
        <source>Export Pitchers&apos; Rest as PDF</source>
        <translation>Exportar el descanso de lanzadores como PDF</translation>
    </message>
    <message>
        <source>PDF document | *.pdf</source>
        <translation>Documento PDF | *.pdf</translation>
    </message>
</context>
<context>
    <name>PitchingSheet</name>
    <message>
        <source>&amp;Innings</source>
        <translation>E&amp;ntradas</translation>
    </message>
    <message>
        <source>%1 Innings per Game</source>
        <translation>%1 entradas por juego</translation>
    </message>
    <message>
        <source>Saving Innings setting</source>
        <translation>Guardando la configuración de entradas</translation>
    </message>
    <message>
        <source>The innings setting could not be saved to %1: %2
It applies until Tallyhand is closed.</source>
        <translation>No se pudo guardar la configuración de entradas en %1: %2
Se aplicará hasta que cierre Tallyhand.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Muestra la ayuda sobre las opciones de la línea de órdenes.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Muestra la ayuda, incluidas las opciones propias de Qt.</translation>
    </message>
</context>
<context>
    <name>QtDesktop</name>
    <message>
        <source>Printing cannot be started: %1. Installing Tallyhand again puts it back.</source>
        <translation>No se puede empezar a imprimir: %1. Instalar Tallyhand de nuevo lo repone.</translation>
    </message>
</context>
<context>
    <name>RUSureForm</name>
    <message>
        <source>ARE YOU SURE?</source>
        <translation>¿ESTÁ SEGURO?</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>ReportCharts</name>
    <message>
        <source>No batter has an OPS yet.</source>
        <translation>Ningún bateador tiene OPS todavía.</translation>
    </message>
    <message>
        <source>No pitcher has pitched an inning yet.</source>
        <translation>Ningún lanzador ha lanzado una entrada todavía.</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partido</translation>
    </message>
    <message>
        <source>%1 (games %2 to %3)</source>
        <translation>%1 (partidos %2 a %3)</translation>
    </message>
    <message>
        <source>No game has been logged yet.</source>
        <translation>Aún no hay ningún partido anotado.</translation>
    </message>
    <message>
        <source>%1: no at bat or walk in a logged game yet.</source>
        <translation>%1: aún sin turno al bate ni base por bolas en un partido anotado.</translation>
    </message>
</context>
<context>
    <name>ReportExports</name>
    <message>
        <source>The file %1 could not be written: %2.</source>
        <translation>No se pudo escribir el archivo %1: %2.</translation>
    </message>
    <message>
        <source>Export Sheet as CSV</source>
        <translation>Exportar la hoja como CSV</translation>
    </message>
    <message>
        <source>CSV file | *.csv</source>
        <translation>Archivo CSV | *.csv</translation>
    </message>
    <message>
        <source>Export Report as PDF</source>
        <translation>Exportar el informe como PDF</translation>
    </message>
    <message>
        <source>PDF document | *.pdf</source>
        <translation>Documento PDF | *.pdf</translation>
    </message>
    <message>
        <source>Export Report as HTML</source>
        <translation>Exportar el informe como HTML</translation>
    </message>
    <message>
        <source>Web page | *.html</source>
        <translation>Página web | *.html</translation>
    </message>
    <message>
        <source>PRINT SEASON REPORT</source>
        <translation>IMPRIMIR INFORME DE LA TEMPORADA</translation>
    </message>
    <message>
        <source>Export Sheet as Spreadsheet</source>
        <translation>Exportar como hoja de cálculo</translation>
    </message>
    <message>
        <source>Excel workbook | *.xlsx</source>
        <translation>Libro de Excel | *.xlsx</translation>
    </message>
</context>
<context>
    <name>ReportModule</name>
    <message>
        <source>The season report cannot be opened: %1. Installing Tallyhand again puts it back.</source>
        <translation>No se puede abrir el informe de la temporada: %1. Instalar Tallyhand de nuevo lo repone.</translation>
    </message>
</context>
<context>
    <name>RestoreVersion</name>
    <message>
        <source>No team has been loaded. Load the team whose earlier version you want, then choose Restore Earlier Version again.</source>
        <translation>No se ha cargado ningún equipo. Cargue el equipo cuya versión anterior desea y vuelva a elegir Recuperar una versión anterior.</translation>
    </message>
    <message>
        <source>There are no earlier versions of the team file %1.dat.</source>
        <translation>No hay versiones anteriores del archivo del equipo %1.dat.</translation>
    </message>
</context>
<context>
    <name>Rotation</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 plays %2 in %3</source>
        <translation>%1 juega de %2 en %3</translation>
    </message>
    <message>
        <source>nobody plays %1 in %2</source>
        <translation>nadie juega de %1 en %2</translation>
    </message>
    <message>
        <source>%1 and %2 both play %3 in %4</source>
        <translation>%1 y %2 juegan los dos de %3 en %4</translation>
    </message>
    <message>
        <source>not in %1</source>
        <translation>no en %1</translation>
    </message>
    <message>
        <source>%1 plays %2</source>
        <translation>%1 juega %2</translation>
    </message>
    <message>
        <source>%1 sits in %2</source>
        <translation>%1 se sienta en %2</translation>
    </message>
    <message>
        <source>%1 catches in %2</source>
        <translation>%1 recibe en %2</translation>
    </message>
    <message>
        <source>%1 pitches in %2</source>
        <translation>%1 lanza en %2</translation>
    </message>
    <message>
        <source>%1 pitches again in %2</source>
        <translation>%1 vuelve a lanzar en %2</translation>
    </message>
    <message>
        <source>%1 catches %2 and pitches %3</source>
        <translation>%1 recibe %2 y lanza %3</translation>
    </message>
    <message>
        <source>%1 plays %2 innings at %3</source>
        <translation>%1 juega %2 entradas de %3</translation>
    </message>
    <message>
        <source>%1 sits again in %2 before %3 has sat</source>
        <translation>%1 vuelve a sentarse en %2 antes de que %3 se haya sentado</translation>
    </message>
    <message>
        <source>P</source>
        <translation>L</translation>
    </message>
    <message>
        <source>C</source>
        <translation>R</translation>
    </message>
    <message>
        <source>1B</source>
        <translation>1B</translation>
    </message>
    <message>
        <source>2B</source>
        <translation>2B</translation>
    </message>
    <message>
        <source>3B</source>
        <translation>3B</translation>
    </message>
    <message>
        <source>SS</source>
        <translation>SS</translation>
    </message>
    <message>
        <source>LF</source>
        <translation>JI</translation>
    </message>
    <message>
        <source>CF</source>
        <translation>JC</translation>
    </message>
    <message>
        <source>RF</source>
        <translation>JD</translation>
    </message>
    <message>
        <source>OF</source>
        <translation>J4</translation>
    </message>
    <message>
        <source>pitcher</source>
        <translation>lanzador</translation>
    </message>
    <message>
        <source>catcher</source>
        <translation>receptor</translation>
    </message>
    <message>
        <source>first base</source>
        <translation>primera base</translation>
    </message>
    <message>
        <source>second base</source>
        <translation>segunda base</translation>
    </message>
    <message>
        <source>third base</source>
        <translation>tercera base</translation>
    </message>
    <message>
        <source>shortstop</source>
        <translation>campocorto</translation>
    </message>
    <message>
        <source>left field</source>
        <translation>jardín izquierdo</translation>
    </message>
    <message>
        <source>center field</source>
        <translation>jardín central</translation>
    </message>
    <message>
        <source>right field</source>
        <translation>jardín derecho</translation>
    </message>
    <message>
        <source>fourth outfielder</source>
        <translation>cuarto jardinero</translation>
    </message>
    <message>
        <source>No players are present.</source>
        <translation>No hay jugadores presentes.</translation>
    </message>
    <message>
        <source>A rotation is planned for at most %1 players.</source>
        <translation>Una rotación se planifica para %1 jugadores como máximo.</translation>
    </message>
    <message>
        <source>A team plays with 9 or 10 fielders.</source>
        <translation>Un equipo juega con 9 o 10 defensores.</translation>
    </message>
    <message>
        <source>A rotation is planned for 1 to %1 innings.</source>
        <translation>Una rotación se planifica para 1 a %1 entradas.</translation>
    </message>
    <message>
        <source>A lock names a player who is not present.</source>
        <translation>Una fijación nombra a un jugador que no está presente.</translation>
    </message>
    <message>
        <source>A lock names innings the game does not have.</source>
        <translation>Una fijación nombra entradas que el juego no tiene.</translation>
    </message>
    <message>
        <source>A lock names a position the team does not play.</source>
        <translation>Una fijación nombra una posición que el equipo no juega.</translation>
    </message>
    <message>
        <source>every player present plays at least %1 of the %2 innings in the field</source>
        <translation>cada jugador presente juega al menos %1 de las %2 entradas en el campo</translation>
    </message>
    <message>
        <source>nobody sits two innings in a row</source>
        <translation>nadie se sienta dos entradas seguidas</translation>
    </message>
    <message>
        <source>nobody sits a second time before everyone present has sat once</source>
        <translation>nadie se sienta por segunda vez antes de que todos los presentes se hayan sentado una vez</translation>
    </message>
    <message>
        <source>nobody plays more than 1 inning at one position</source>
        <translation>nadie juega más de 1 entrada en una posición</translation>
    </message>
    <message>
        <source>nobody plays more than %1 innings at one position</source>
        <translation>nadie juega más de %1 entradas en una posición</translation>
    </message>
    <message>
        <source>a pitcher who leaves the mound does not pitch again</source>
        <translation>un lanzador que deja el montículo no vuelve a lanzar</translation>
    </message>
    <message>
        <source>a player who has pitched does not catch afterwards</source>
        <translation>un jugador que ha lanzado no recibe después</translation>
    </message>
    <message>
        <source>a player who has pitched %1 innings does not catch afterwards</source>
        <translation>un jugador que ha lanzado %1 entradas no recibe después</translation>
    </message>
    <message>
        <source>a player who catches does not pitch</source>
        <translation>un jugador que recibe no lanza</translation>
    </message>
    <message>
        <source>a player who catches %1 innings or more does not pitch</source>
        <translation>un jugador que recibe %1 entradas o más no lanza</translation>
    </message>
    <message>
        <source>only the players who may pitch today pitch</source>
        <translation>solo lanzan los jugadores que pueden lanzar hoy</translation>
    </message>
    <message>
        <source>every player plays only the positions he may play</source>
        <translation>cada jugador juega solo las posiciones que puede jugar</translation>
    </message>
    <message>
        <source>the team plays with %1 fielders</source>
        <translation>el equipo juega con %1 defensores</translation>
    </message>
    <message>
        <source>%1 players present and %2 fielders give %3 innings in the field; %4 are needed.</source>
        <translation>%1 jugadores presentes y %2 defensores dan %3 entradas en el campo; se necesitan %4.</translation>
    </message>
    <message>
        <source>Only %1 players are present for the team&apos;s %2 fielders.</source>
        <translation>Solo hay %1 jugadores presentes para los %2 defensores del equipo.</translation>
    </message>
    <message>
        <source>No plan keeps every rule. This one cannot hold with the others: %1. Without it, a plan keeps the rest.</source>
        <translation>Ningún plan cumple todas las reglas. Esta no puede cumplirse junto con las demás: %1. Sin ella, un plan cumple el resto.</translation>
    </message>
    <message>
        <source>No plan keeps every rule. These cannot hold with the others: %1. Without them, a plan keeps the rest.</source>
        <translation>Ningún plan cumple todas las reglas. Estas no pueden cumplirse junto con las demás: %1. Sin ellas, un plan cumple el resto.</translation>
    </message>
    <message>
        <source>spread %1, %2 innings at preferred positions, %3 position change</source>
        <translation>diferencia %1, %2 entradas en posiciones preferidas, %3 cambio de posición</translation>
    </message>
    <message>
        <source>spread %1, %2 innings at preferred positions, %3 position changes</source>
        <translation>diferencia %1, %2 entradas en posiciones preferidas, %3 cambios de posición</translation>
    </message>
    <message>
        <source>No plan keeps every rule. The search was stopped before it found which rule conflicts.</source>
        <translation>Ningún plan cumple todas las reglas. La búsqueda se detuvo antes de encontrar qué regla choca.</translation>
    </message>
    <message>
        <source>Fairest plan, proven: %1.</source>
        <translation>El plan más justo, demostrado: %1.</translation>
    </message>
    <message>
        <source>Best found, not proven: %1. No plan can be fairer than %2.</source>
        <translation>El mejor encontrado, no demostrado: %1. Ningún plan puede ser más justo que %2.</translation>
    </message>
    <message>
        <source>Stopped before a plan was found.</source>
        <translation>Detenido antes de encontrar un plan.</translation>
    </message>
    <message>
        <source>inning %1</source>
        <translation>la entrada %1</translation>
    </message>
    <message>
        <source>innings %1-%2</source>
        <translation>las entradas %1-%2</translation>
    </message>
    <message>
        <source>player %1</source>
        <translation>jugador %1</translation>
    </message>
</context>
<context>
    <name>RuleTable</name>
    <message>
        <source>&quot;%1&quot; is not a column of a rules table.</source>
        <translation>«%1» no es una columna de una tabla de reglas.</translation>
    </message>
    <message>
        <source>The column &quot;%1&quot; is there twice.</source>
        <translation>La columna «%1» está dos veces.</translation>
    </message>
    <message>
        <source>The column &quot;%1&quot; is missing.</source>
        <translation>Falta la columna «%1».</translation>
    </message>
    <message>
        <source>The column &quot;%1&quot; is missing: the rest columns go up one day at a time.</source>
        <translation>Falta la columna «%1»: las columnas de descanso suben de un día en un día.</translation>
    </message>
    <message>
        <source>The line holds %1 values, and the headings name %2 columns.</source>
        <translation>La línea tiene %1 valores, y los encabezados nombran %2 columnas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an age group: the age groups are 7-8, 9-10, 11-12, 13-14, 15-16, 17-18 and 19-22.</source>
        <translation>«%1» no es una categoría de edad: las categorías son 7-8, 9-10, 11-12, 13-14, 15-16, 17-18 y 19-22.</translation>
    </message>
    <message>
        <source>The age group %1 is given on line %2 already.</source>
        <translation>La categoría de edad %1 ya está en la línea %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3.</source>
        <translation>«%1» no es un número entero de %2 a %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a range of pitches such as 21-35 or 66+.</source>
        <translation>«%1» no es un rango de lanzamientos como 21-35 o 66+.</translation>
    </message>
    <message>
        <source>The first range of rest should begin at 1.</source>
        <translation>El primer rango de descanso debe empezar en 1.</translation>
    </message>
    <message>
        <source>This range should begin at %1, one past where the one before it ends.</source>
        <translation>Este rango debe empezar en %1, uno después de donde termina el anterior.</translation>
    </message>
    <message>
        <source>No range may follow an open range (such as 66+) or an empty one.</source>
        <translation>Ningún rango puede seguir a un rango abierto (como 66+) o a uno vacío.</translation>
    </message>
    <message>
        <source>The ranges of rest end at %1 pitches, and the most a day is %2: the rest after more pitches is missing.</source>
        <translation>Los rangos de descanso terminan en %1 lanzamientos, y el máximo del día es %2: falta el descanso después de más lanzamientos.</translation>
    </message>
    <message>
        <source>The table gives no age group: after the headings comes a line for each age group.</source>
        <translation>La tabla no trae ninguna categoría de edad: después de los encabezados va una línea por cada categoría.</translation>
    </message>
    <message>
        <source>The table holds nothing: its first line should be the headings (age group, most pitches a day, rest 0 days ...).</source>
        <translation>La tabla está vacía: su primera línea deben ser los encabezados (age group, most pitches a day, rest 0 days ...).</translation>
    </message>
    <message>
        <source>The rules table %1 cannot be used: %2</source>
        <translation>No se puede usar la tabla de reglas %1: %2</translation>
    </message>
    <message>
        <source>The rules table %1 cannot be used. Line %2: %3</source>
        <translation>No se puede usar la tabla de reglas %1. Línea %2: %3</translation>
    </message>
    <message>
        <source>The rules table %1 cannot be used. Line %2, column %3: %4</source>
        <translation>No se puede usar la tabla de reglas %1. Línea %2, columna %3: %4</translation>
    </message>
    <message>
        <source>The rules table %1 could not be read: %2.</source>
        <translation>No se pudo leer la tabla de reglas %1: %2.</translation>
    </message>
    <message>
        <source>The rules table %1 is larger than %2 KB: it is no rules table.</source>
        <translation>La tabla de reglas %1 pasa de %2 KB: no es una tabla de reglas.</translation>
    </message>
</context>
<context>
    <name>SeasonFile</name>
    <message>
        <source>game %1</source>
        <translation>partido %1</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, línea %2</translation>
    </message>
    <message>
        <source>a value is missing</source>
        <translation>falta un valor</translation>
    </message>
    <message>
        <source>it is not an object</source>
        <translation>no es un objeto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an object</source>
        <translation>&quot;%1&quot; no es un objeto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing</source>
        <translation>falta &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a list</source>
        <translation>&quot;%1&quot; no es una lista</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>&quot;%1&quot; no es un número</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number</source>
        <translation>&quot;%1&quot; no es un número entero</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, outside what a game holds (%3 to %4)</source>
        <translation>&quot;%1&quot; vale %2, fuera de lo que cabe en un partido (de %3 a %4)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a text</source>
        <translation>&quot;%1&quot; no es un texto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is longer than %2 characters</source>
        <translation>&quot;%1&quot; tiene más de %2 caracteres</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a line break</source>
        <translation>&quot;%1&quot; contiene un salto de línea</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date (yyyy-MM-dd) or null</source>
        <translation>&quot;%1&quot; no es una fecha (aaaa-MM-dd) ni null</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not true or false</source>
        <translation>&quot;%1&quot; no es true ni false</translation>
    </message>
    <message>
        <source>the player has no name</source>
        <translation>el jugador no tiene nombre</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not known</source>
        <translation>&quot;%1&quot; no se conoce</translation>
    </message>
    <message>
        <source>it is damaged (%1 at byte %2)</source>
        <translation>está dañado (%1 en el byte %2)</translation>
    </message>
    <message>
        <source>it is not a Tallyhand game file</source>
        <translation>no es un archivo de partidos de Tallyhand</translation>
    </message>
    <message>
        <source>it has no format number</source>
        <translation>no tiene número de formato</translation>
    </message>
    <message>
        <source>it is written in format %1, which this version of Tallyhand cannot read</source>
        <translation>está escrito en el formato %1, que esta versión de Tallyhand no sabe leer</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the SHA-256 digest of a team file</source>
        <translation>&quot;%1&quot; no es el resumen SHA-256 de un archivo de equipo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither null nor the SHA-256 digest of a team file</source>
        <translation>&quot;%1&quot; no es null ni el resumen SHA-256 de un archivo de equipo</translation>
    </message>
    <message>
        <source>it is larger than 16 MiB, too large for a game file</source>
        <translation>ocupa más de 16 MiB, demasiado para un archivo de partidos</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date (yyyy-MM-dd)</source>
        <translation>&quot;%1&quot; no es una fecha (aaaa-MM-dd)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a text of one line of at most %2 characters</source>
        <translation>&quot;%1&quot; no es un texto de una línea de %2 caracteres como mucho</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>&quot;%1&quot; no es un número entero de %2 a %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a list of at most %2</source>
        <translation>&quot;%1&quot; no es una lista de %2 como mucho</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a position</source>
        <translation>&quot;%1&quot; no es una posición</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of %2 holds %3 innings, not %4</source>
        <translation>&quot;%1&quot; de %2 tiene %3 entradas, no %4</translation>
    </message>
    <message>
        <source>plan %1: %2</source>
        <translation>plan %1: %2</translation>
    </message>
    <message>
        <source>plan %1: a second plan of %2</source>
        <translation>plan %1: un segundo plan del %2</translation>
    </message>
</context>
<context>
    <name>SeasonPair</name>
    <message>
        <source>The game file %1 could not be read: %2. The team has been loaded without its games. The next Save Team Stats keeps that file as %1.unreadable and writes a new one.</source>
        <translation>No se pudo leer el archivo de partidos %1: %2. El equipo se ha cargado sin sus partidos. La próxima vez que use Guardar estadísticas del equipo, ese archivo se guardará como %1.unreadable y se escribirá uno nuevo.</translation>
    </message>
    <message>
        <source>The game file %1 was not saved with the team file %2: one of the two has been changed or copied without the other. Both have been loaded, and the sheets are as the team file has them; the Games tab of the season report shows where they differ from the games logged.</source>
        <translation>El archivo de partidos %1 no se guardó junto con el archivo del equipo %2: uno de los dos se ha cambiado o copiado sin el otro. Se han cargado los dos, y las hojas son las del archivo del equipo; la pestaña Partidos del informe de la temporada muestra en qué se diferencian de los partidos registrados.</translation>
    </message>
    <message>
        <source>The last save of the team file %1 was cut short after its games and before the team file were written. The team and its games have been loaded as they were saved before.</source>
        <translation>El último guardado del archivo del equipo %1 se interrumpió después de escribir sus partidos y antes de escribir el archivo del equipo. El equipo y sus partidos se han cargado como estaban guardados antes.</translation>
    </message>
    <message>
        <source>The team file %1 could not be saved: the game file %2 beside it cannot be read, and it could not be moved aside to make room for a new one: %3.</source>
        <translation>No se pudo guardar el archivo del equipo %1: el archivo de partidos %2 que lo acompaña no se puede leer, y no se pudo apartar para dejar sitio a uno nuevo: %3.</translation>
    </message>
    <message>
        <source>The game file %1 could not be read. It has been kept as %2, and a new one has been written beside the team file.</source>
        <translation>No se pudo leer el archivo de partidos %1. Se ha conservado como %2, y se ha escrito uno nuevo junto al archivo del equipo.</translation>
    </message>
    <message>
        <source>The game file %1 could not be saved: %2. The team file was not saved either, so the two still go together.</source>
        <translation>No se pudo guardar el archivo de partidos %1: %2. Tampoco se guardó el archivo del equipo, así que los dos siguen yendo juntos.</translation>
    </message>
</context>
<context>
    <name>SeasonPreview</name>
    <message>
        <source>Type a new player&apos;s name in the first column; his season lines show here.</source>
        <translation>Escriba el nombre de un jugador nuevo en la primera columna; aquí se verán sus líneas de la temporada.</translation>
    </message>
    <message>
        <source>%1&apos;s season after this game</source>
        <translation>La temporada de %1 después de este partido</translation>
    </message>
    <message>
        <source>The sheets cannot take this game: Add to Season says why.</source>
        <translation>Las hojas no pueden recibir este partido: Sumar a la temporada le dirá por qué.</translation>
    </message>
    <message>
        <source>Not on any sheet yet.</source>
        <translation>Todavía no está en ninguna hoja.</translation>
    </message>
</context>
<context>
    <name>SeasonReport</name>
    <message>
        <source>Pitches</source>
        <translation>Lanzamientos</translation>
    </message>
    <message>
        <source>P/IP</source>
        <translation>L/EL</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>en</source>
        <comment>the report&apos;s language code for HTML</comment>
        <translation>es</translation>
    </message>
    <message>
        <source>AVG</source>
        <translation>PRO</translation>
    </message>
    <message>
        <source>OBP</source>
        <translation>OBP</translation>
    </message>
    <message>
        <source>OPS</source>
        <translation>OPS</translation>
    </message>
    <message>
        <source>HR</source>
        <translation>HR</translation>
    </message>
    <message>
        <source>RBI</source>
        <translation>CI</translation>
    </message>
    <message>
        <source>ERA</source>
        <translation>EFE</translation>
    </message>
    <message>
        <source>WHIP</source>
        <translation>WHIP</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>SB</source>
        <translation>BR</translation>
    </message>
    <message>
        <source>AVG, OBP and OPS leaders have at least %1 plate appearances, the median of the team&apos;s batters.</source>
        <translation>Los líderes en PRO, OBP y OPS tienen al menos %1 apariciones al plato, la mediana de los bateadores del equipo.</translation>
    </message>
    <message>
        <source>AVG, OBP and OPS leaders need plate appearances; the team has none yet.</source>
        <translation>Los líderes en PRO, OBP y OPS necesitan apariciones al plato; el equipo aún no tiene ninguna.</translation>
    </message>
    <message>
        <source>ERA and WHIP leaders have pitched at least %1 innings, the median of the team&apos;s pitchers.</source>
        <translation>Los líderes en EFE y WHIP han lanzado al menos %1 entradas, la mediana de los lanzadores del equipo.</translation>
    </message>
    <message>
        <source>ERA and WHIP leaders need innings pitched; the team has none yet.</source>
        <translation>Los líderes en EFE y WHIP necesitan entradas lanzadas; el equipo aún no tiene ninguna.</translation>
    </message>
    <message>
        <source>HR, RBI, K and SB leaders need no minimum, only a count of 1 or more.</source>
        <translation>Los líderes en HR, CI, K y BR no necesitan mínimo, solo 1 o más.</translation>
    </message>
    <message>
        <source>Equal values go to the lower row of the sheet.</source>
        <translation>En caso de empate gana el jugador que está más arriba en la hoja.</translation>
    </message>
    <message>
        <source>The hits and the kinds of hit (1B + 2B + 3B + HR) do not add up: AVG counts the hits, OBP and SLG the kinds of hit, as the batting sheet does, so these figures do not fit together.</source>
        <translation>Los hits y los tipos de hit (1B + 2B + 3B + HR) no cuadran: PRO cuenta los hits, OBP y SLG los tipos de hit, como la hoja de bateo, así que estas cifras no encajan entre sí.</translation>
    </message>
    <message>
        <source>Hits and kinds of hit do not add up, as in the batting table.</source>
        <translation>Los hits y los tipos de hit no cuadran, como en la tabla de bateo.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>PA</source>
        <translation>AP</translation>
    </message>
    <message>
        <source>AB</source>
        <translation>VB</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>1B</source>
        <translation>1B</translation>
    </message>
    <message>
        <source>2B</source>
        <translation>2B</translation>
    </message>
    <message>
        <source>3B</source>
        <translation>3B</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>BT</translation>
    </message>
    <message>
        <source>BB</source>
        <translation>BB</translation>
    </message>
    <message>
        <source>R</source>
        <translation>C</translation>
    </message>
    <message>
        <source>SLG</source>
        <translation>SLG</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>BB%</source>
        <translation>BB%</translation>
    </message>
    <message>
        <source>K%</source>
        <translation>K%</translation>
    </message>
    <message>
        <source>BB/K</source>
        <translation>BB/K</translation>
    </message>
    <message>
        <source>PO</source>
        <translation>O</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>TC</source>
        <translation>OP</translation>
    </message>
    <message>
        <source>FPCT</source>
        <translation>PCT F</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>EL</translation>
    </message>
    <message>
        <source>SO</source>
        <translation>K</translation>
    </message>
    <message>
        <source>ER</source>
        <translation>CL</translation>
    </message>
    <message>
        <source>W–L</source>
        <translation>G–P</translation>
    </message>
    <message>
        <source>Win%</source>
        <translation>%G</translation>
    </message>
    <message>
        <source>SV</source>
        <translation>JS</translation>
    </message>
    <message>
        <source>K/%1</source>
        <translation>K/%1</translation>
    </message>
    <message>
        <source>BB/%1</source>
        <translation>BB/%1</translation>
    </message>
    <message>
        <source>K/BB</source>
        <translation>K/BB</translation>
    </message>
    <message>
        <source>CS</source>
        <translation>AR</translation>
    </message>
    <message>
        <source>Att</source>
        <translation>Int</translation>
    </message>
    <message>
        <source>SB%</source>
        <translation>BR%</translation>
    </message>
    <message>
        <source>Batting</source>
        <translation>Bateo</translation>
    </message>
    <message>
        <source>Fielding</source>
        <translation>Fildeo</translation>
    </message>
    <message>
        <source>Pitching</source>
        <translation>Pitcheo</translation>
    </message>
    <message>
        <source>Stolen Bases</source>
        <translation>Bases robadas</translation>
    </message>
    <message>
        <source>Leaders</source>
        <translation>Líderes</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Season Report</source>
        <translation>Informe de la temporada</translation>
    </message>
    <message>
        <source>Season Report for the %1 Team</source>
        <translation>Informe de la temporada del equipo %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Fila %1</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>OPS per batter</source>
        <translation>OPS por bateador</translation>
    </message>
    <message>
        <source>ERA and WHIP per pitcher</source>
        <translation>EFE y WHIP por lanzador</translation>
    </message>
    <message>
        <source>W</source>
        <comment>the game was won</comment>
        <translation>G</translation>
    </message>
    <message>
        <source>L</source>
        <comment>the game was lost</comment>
        <translation>P</translation>
    </message>
    <message>
        <source>T</source>
        <comment>the game was tied</comment>
        <translation>E</translation>
    </message>
    <message>
        <source>Game Log</source>
        <translation>Registro de partidos</translation>
    </message>
    <message>
        <source>#</source>
        <comment>the game&apos;s number</comment>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Rival</translation>
    </message>
    <message>
        <source>H/A</source>
        <comment>home or away</comment>
        <translation>L/V</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>W/L/T</source>
        <comment>won, lost or tied</comment>
        <translation>G/P/E</translation>
    </message>
    <message>
        <source>H</source>
        <comment>a home game</comment>
        <translation>L</translation>
    </message>
    <message>
        <source>A</source>
        <comment>an away game</comment>
        <translation>V</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Record: %1 won, %2 lost, %3 tied. Runs: %4 for, %5 against.</source>
        <translation>Balance: %1 ganados, %2 perdidos, %3 empatados. Carreras: %4 a favor, %5 en contra.</translation>
    </message>
    <message>
        <source>G</source>
        <translation>J</translation>
    </message>
    <message>
        <source>W</source>
        <translation>G</translation>
    </message>
    <message>
        <source>L</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Last five games</source>
        <translation>Últimos cinco partidos</translation>
    </message>
    <message>
        <source>Logged games</source>
        <translation>Partidos anotados</translation>
    </message>
    <message>
        <source>Not from a logged game</source>
        <translation>Fuera de los partidos anotados</translation>
    </message>
    <message>
        <source>Season</source>
        <translation>Temporada</translation>
    </message>
    <message>
        <source>%1: game by game</source>
        <translation>%1: partido a partido</translation>
    </message>
    <message>
        <source>%1: batting, the last five games beside the season</source>
        <translation>%1: bateo, los últimos cinco partidos junto a la temporada</translation>
    </message>
    <message>
        <source>%1: pitching, the last five games beside the season</source>
        <translation>%1: pitcheo, los últimos cinco partidos junto a la temporada</translation>
    </message>
    <message>
        <source>Not from a logged game: %1</source>
        <translation>Fuera de los partidos anotados: %1</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partidos</translation>
    </message>
    <message>
        <source>No game has been logged yet. The games you enter show here, with what they add to the sheets; until then every count on the sheets is one typed on them.</source>
        <translation>Aún no hay ningún partido anotado. Los partidos que anote aparecen aquí, con lo que suman a las hojas; hasta entonces cada número de las hojas es uno escrito en ellas.</translation>
    </message>
    <message>
        <source>Every count on the four sheets comes from the logged games.</source>
        <translation>Todos los números de las cuatro hojas vienen de los partidos anotados.</translation>
    </message>
    <message>
        <source>Not from a logged game: what a sheet holds beyond what the logged games added to it, count by count (typed by hand, or from games before the log began). A count below 0 was lowered by hand under what the games added.</source>
        <translation>Fuera de los partidos anotados: lo que una hoja tiene de más sobre lo que le sumaron los partidos anotados, número por número (escrito a mano, o de partidos anteriores al registro). Un número por debajo de 0 se bajó a mano por debajo de lo que sumaron los partidos.</translation>
    </message>
    <message>
        <source>IP with a point is innings and thirds (5.2 is 5 2/3): every count of that pitcher on the sheet comes from the logged games, so his ERA, WHIP and the other figures per inning count the outs he recorded, thirds and all. The others&apos; come from the sheet&apos;s whole innings.</source>
        <translation>Un EL con punto son entradas y tercios (5.2 es 5 2/3): todos los números de ese lanzador en la hoja vienen de los partidos anotados, así que su EFE, su WHIP y las demás cifras por entrada cuentan los outs que logró, con sus tercios. Las de los demás salen de las entradas enteras de la hoja.</translation>
    </message>
    <message>
        <source>Runs for and against by game</source>
        <translation>Carreras a favor y en contra por partido</translation>
    </message>
    <message>
        <source>Runs for</source>
        <translation>Carreras a favor</translation>
    </message>
    <message>
        <source>Runs against</source>
        <translation>Carreras en contra</translation>
    </message>
    <message>
        <source>%1: AVG, OBP and SLG game by game</source>
        <translation>%1: PRO, OBP y SLG partido a partido</translation>
    </message>
</context>
<context>
    <name>SeasonReportWindow</name>
    <message>
        <source>Batting</source>
        <translation>Bateo</translation>
    </message>
    <message>
        <source>Fielding</source>
        <translation>Fildeo</translation>
    </message>
    <message>
        <source>Pitching</source>
        <translation>Pitcheo</translation>
    </message>
    <message>
        <source>Stolen Bases</source>
        <translation>Bases robadas</translation>
    </message>
    <message>
        <source>Leaders</source>
        <translation>Líderes</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation>Exportar &amp;PDF...</translation>
    </message>
    <message>
        <source>Export &amp;HTML...</source>
        <translation>Exportar &amp;HTML...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partidos</translation>
    </message>
</context>
<context>
    <name>SheetProfile</name>
    <message>
        <source>Team Data | *.dat</source>
        <translation>Datos del equipo | *.dat</translation>
    </message>
    <message>
        <source>Batting Stats</source>
        <translation>Estadísticas de bateo</translation>
    </message>
    <message>
        <source>Batting Stats for the </source>
        <translation>Estadísticas de bateo del equipo </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>ab</source>
        <translation>VB</translation>
    </message>
    <message>
        <source>hits</source>
        <translation>H</translation>
    </message>
    <message>
        <source>1b</source>
        <translation>1B</translation>
    </message>
    <message>
        <source>2b</source>
        <translation>2B</translation>
    </message>
    <message>
        <source>3b</source>
        <translation>3B</translation>
    </message>
    <message>
        <source>hr</source>
        <translation>HR</translation>
    </message>
    <message>
        <source>bb</source>
        <translation>BB</translation>
    </message>
    <message>
        <source>ko</source>
        <translation>K</translation>
    </message>
    <message>
        <source>rbi</source>
        <translation>CI</translation>
    </message>
    <message>
        <source>runs</source>
        <translation>C</translation>
    </message>
    <message>
        <source> avg</source>
        <translation> PRO</translation>
    </message>
    <message>
        <source>obp%</source>
        <translation>OBP</translation>
    </message>
    <message>
        <source>slg%</source>
        <translation>SLG</translation>
    </message>
    <message>
        <source>bo</source>
        <translation>OB</translation>
    </message>
    <message>
        <source>&amp;New  Team</source>
        <translation>&amp;Nuevo equipo</translation>
    </message>
    <message>
        <source>&amp;Print Batting Stats</source>
        <translation>&amp;Imprimir estadísticas de bateo</translation>
    </message>
    <message>
        <source>PRINT TEAM STATS</source>
        <translation>IMPRIMIR ESTADÍSTICAS DEL EQUIPO</translation>
    </message>
    <message>
        <source>&amp;Batting Stats</source>
        <translation>Estadísticas de &amp;bateo</translation>
    </message>
    <message>
        <source>Sort by &amp;Avg.</source>
        <translation>Ordenar por &amp;promedio</translation>
    </message>
    <message>
        <source>Sort by &amp;Obp%</source>
        <translation>Ordenar por &amp;OBP</translation>
    </message>
    <message>
        <source>Sort by &amp;Slg%</source>
        <translation>Ordenar por &amp;SLG</translation>
    </message>
    <message>
        <source>Fielding Stats</source>
        <translation>Estadísticas de fildeo</translation>
    </message>
    <message>
        <source>Fielding Stats for the </source>
        <translation>Estadísticas de fildeo del equipo </translation>
    </message>
    <message>
        <source>put outs</source>
        <translation>outs</translation>
    </message>
    <message>
        <source>assists</source>
        <translation>asist.</translation>
    </message>
    <message>
        <source>errors</source>
        <translation>errores</translation>
    </message>
    <message>
        <source>chances</source>
        <translation>oport.</translation>
    </message>
    <message>
        <source>fielding%</source>
        <translation>fildeo%</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Print Fielding Stats</source>
        <translation>&amp;Imprimir estadísticas de fildeo</translation>
    </message>
    <message>
        <source>PRINT FIELDING STATS</source>
        <translation>IMPRIMIR ESTADÍSTICAS DE FILDEO</translation>
    </message>
    <message>
        <source>Team data | *.dat</source>
        <translation>Datos del equipo | *.dat</translation>
    </message>
    <message>
        <source>&amp;Fielding Stats</source>
        <translation>Estadísticas de &amp;fildeo</translation>
    </message>
    <message>
        <source>Sort by &amp;Fielding %</source>
        <translation>Ordenar por % de &amp;fildeo</translation>
    </message>
    <message>
        <source>Sort by &amp;Chances</source>
        <translation>Ordenar por &amp;oportunidades</translation>
    </message>
    <message>
        <source>Pitching Stats</source>
        <translation>Estadísticas de pitcheo</translation>
    </message>
    <message>
        <source>Pitching Stats for the </source>
        <translation>Estadísticas de pitcheo del equipo </translation>
    </message>
    <message>
        <source>ip</source>
        <translation>EL</translation>
    </message>
    <message>
        <source>so</source>
        <translation>K</translation>
    </message>
    <message>
        <source>er</source>
        <translation>CL</translation>
    </message>
    <message>
        <source>won</source>
        <translation>JG</translation>
    </message>
    <message>
        <source>loss</source>
        <translation>JP</translation>
    </message>
    <message>
        <source>save</source>
        <translation>JS</translation>
    </message>
    <message>
        <source>era</source>
        <translation>EFE</translation>
    </message>
    <message>
        <source>&amp;Print Pitching Stats</source>
        <translation>&amp;Imprimir estadísticas de pitcheo</translation>
    </message>
    <message>
        <source>PRINT PITCHING STATS</source>
        <translation>IMPRIMIR ESTADÍSTICAS DE PITCHEO</translation>
    </message>
    <message>
        <source>&amp;Pitching Stats</source>
        <translation>Estadísticas de &amp;pitcheo</translation>
    </message>
    <message>
        <source>Sort by &amp;ERA</source>
        <translation>Ordenar por &amp;efectividad</translation>
    </message>
    <message>
        <source>Sort by &amp;Wins</source>
        <translation>Ordenar por &amp;ganados</translation>
    </message>
    <message>
        <source>Sort by Sa&amp;ves</source>
        <translation>Ordenar por &amp;salvados</translation>
    </message>
    <message>
        <source>Sort by Stri&amp;keouts</source>
        <translation>Ordenar por &amp;ponches</translation>
    </message>
    <message>
        <source>Sort by &amp;Base on balls</source>
        <translation>Ordenar por &amp;bases por bolas</translation>
    </message>
    <message>
        <source>Stolen Bases</source>
        <translation>Bases robadas</translation>
    </message>
    <message>
        <source>Stolen Bases for the </source>
        <translation>Bases robadas del equipo </translation>
    </message>
    <message>
        <source>stolen</source>
        <translation>robadas</translation>
    </message>
    <message>
        <source>caught</source>
        <translation>atrapado</translation>
    </message>
    <message>
        <source>avg.</source>
        <translation>prom.</translation>
    </message>
    <message>
        <source>&amp;Print Stolen Base Stats</source>
        <translation>&amp;Imprimir estadísticas de bases robadas</translation>
    </message>
    <message>
        <source>PRINT STOLEN BASE STATS</source>
        <translation>IMPRIMIR ESTADÍSTICAS DE BASES ROBADAS</translation>
    </message>
    <message>
        <source>&amp;Stolen Base Stats</source>
        <translation>Estadísticas de bases &amp;robadas</translation>
    </message>
    <message>
        <source>Sort by &amp;Avg</source>
        <translation>Ordenar por &amp;promedio</translation>
    </message>
    <message>
        <source>Sort by Stolen &amp;Bases</source>
        <translation>Ordenar por bases &amp;robadas</translation>
    </message>
    <message>
        <source>%1%2 Team</source>
        <comment>the caption&apos;s start, then the team name in capitals</comment>
        <translation>%1%2</translation>
    </message>
</context>
<context>
    <name>SheetWindow</name>
    <message>
        <source>Load Team Stats</source>
        <translation>Cargar estadísticas del equipo</translation>
    </message>
    <message>
        <source>Save Team Stats</source>
        <translation>Guardar estadísticas del equipo</translation>
    </message>
    <message>
        <source>Team Data | *.dat</source>
        <translation>Datos del equipo | *.dat</translation>
    </message>
    <message>
        <source>Input number to add</source>
        <translation>Escriba el número que desea sumar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Sumar</translation>
    </message>
    <message>
        <source>No printer is installed. Install a printer, then print again.</source>
        <translation>No hay ninguna impresora instalada. Instale una impresora y vuelva a imprimir.</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Ordenar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Load Team Stats</source>
        <translation>&amp;Cargar estadísticas del equipo</translation>
    </message>
    <message>
        <source>&amp;Save Team Stats</source>
        <translation>&amp;Guardar estadísticas del equipo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>Add To Field</source>
        <translation>Sumar a la celda</translation>
    </message>
    <message>
        <source>Copy Field</source>
        <translation>Copiar celda</translation>
    </message>
    <message>
        <source>Paste Field</source>
        <translation>Pegar celda</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Ventana</translation>
    </message>
    <message>
        <source>&amp;Cascade Windows</source>
        <translation>Ventanas en &amp;cascada</translation>
    </message>
    <message>
        <source>&amp;Tile Windows</source>
        <translation>Ventanas en &amp;mosaico</translation>
    </message>
    <message>
        <source>A&amp;rrange Icons</source>
        <translation>Organizar &amp;iconos</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;Informe</translation>
    </message>
    <message>
        <source>Season &amp;Report</source>
        <translation>Informe de la &amp;temporada</translation>
    </message>
    <message>
        <source>Export Sheet as &amp;CSV...</source>
        <translation>Exportar la hoja como &amp;CSV...</translation>
    </message>
    <message>
        <source>Export Report as &amp;PDF...</source>
        <translation>Exportar el informe como &amp;PDF...</translation>
    </message>
    <message>
        <source>Export Report as &amp;HTML...</source>
        <translation>Exportar el informe como &amp;HTML...</translation>
    </message>
    <message>
        <source>&amp;Restore Earlier Version...</source>
        <translation>&amp;Recuperar una versión anterior...</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partido</translation>
    </message>
    <message>
        <source>&amp;Enter Game...</source>
        <translation>&amp;Anotar un partido...</translation>
    </message>
    <message>
        <source>Game &amp;Log...</source>
        <translation>&amp;Registro de partidos...</translation>
    </message>
    <message>
        <source>&amp;Pitchers&apos; Rest...</source>
        <translation>Descanso de &amp;lanzadores...</translation>
    </message>
    <message>
        <source>&amp;Import Stats...</source>
        <translation>Im&amp;portar estadísticas...</translation>
    </message>
    <message>
        <source>Export Sheet as &amp;Spreadsheet...</source>
        <translation>Exportar como hoja de cá&amp;lculo...</translation>
    </message>
    <message>
        <source>&amp;Team Details...</source>
        <translation>&amp;Datos del equipo...</translation>
    </message>
    <message>
        <source>Game &amp;Day...</source>
        <translation>Día de &amp;partido...</translation>
    </message>
</context>
<context>
    <name>Spreadsheet</name>
    <message>
        <source>Report %1</source>
        <comment>a worksheet of the report</comment>
        <translation>Informe %1</translation>
    </message>
</context>
<context>
    <name>StatsFile</name>
    <message>
        <source>line %1, column %2 (%3)</source>
        <translation>línea %1, columna %2 (%3)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a count from 0 to %3</source>
        <translation>%1: «%2» no es un conteo de 0 a %3</translation>
    </message>
    <message>
        <source>%1: %2 is more than a cell holds (%3)</source>
        <translation>%1: %2 es más de lo que admite una celda (%3)</translation>
    </message>
    <message>
        <source>%1: the name &quot;%2&quot; is longer than the sheets&apos; %3 characters</source>
        <translation>%1: el nombre «%2» tiene más de los %3 caracteres de las hojas</translation>
    </message>
    <message>
        <source>%1: %2 is on line %3 already</source>
        <translation>%1: %2 ya está en la línea %3</translation>
    </message>
    <message>
        <source>%1: %2&apos;s total would be %3, more than a cell holds (%4)</source>
        <translation>%1: el total de %2 sería %3, más de lo que admite una celda (%4)</translation>
    </message>
    <message>
        <source>line %1: the team&apos;s totals</source>
        <translation>línea %1: los totales del equipo</translation>
    </message>
    <message>
        <source>line %1 on: the glossary</source>
        <translation>de la línea %1 en adelante: el glosario</translation>
    </message>
    <message>
        <source>line %1: a row without a name</source>
        <translation>línea %1: una fila sin nombre</translation>
    </message>
    <message>
        <source>A sheet Tallyhand exported</source>
        <translation>Una hoja exportada por Tallyhand</translation>
    </message>
    <message>
        <source>Season statistics in sections</source>
        <translation>Estadísticas de la temporada por secciones</translation>
    </message>
    <message>
        <source>A table with a row of headings</source>
        <translation>Una tabla con una fila de encabezados</translation>
    </message>
    <message>
        <source>separated by semicolons</source>
        <translation>separado por punto y coma</translation>
    </message>
    <message>
        <source>separated by tabs</source>
        <translation>separado por tabuladores</translation>
    </message>
    <message>
        <source>separated by commas</source>
        <translation>separado por comas</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>no es un archivo de texto</translation>
    </message>
    <message>
        <source>no row of headings names the players (a Name column, or First and Last)</source>
        <translation>ninguna fila de encabezados nombra a los jugadores (una columna Nombre, o Nombre de pila y Apellido)</translation>
    </message>
    <message>
        <source>none of its headings names a column of the sheets (%1)</source>
        <translation>ninguno de sus encabezados nombra una columna de las hojas (%1)</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, more than a season&apos;s statistics take</source>
        <translation>ocupa más de %1 MiB, más de lo que ocupan las estadísticas de una temporada</translation>
    </message>
</context>
<context>
    <name>StatsImport</name>
    <message numerus="yes">
        <source>The file holds %n new player(s) more than the %1 sheet has empty rows for. Nothing was changed.</source>
        <translation>
            <numerusform>El archivo tiene %n jugador nuevo más de los que caben en las filas vacías de la hoja %1. No se cambió nada.</numerusform>
            <numerusform>El archivo tiene %n jugadores nuevos más de los que caben en las filas vacías de la hoja %1. No se cambió nada.</numerusform>
        </translation>
    </message>
    <message>
        <source>Some cells hold what no sheet takes: leave them out to import the rest.</source>
        <translation>Algunas celdas tienen lo que ninguna hoja admite: déjelas fuera para importar el resto.</translation>
    </message>
    <message>
        <source>The file holds no counts for the sheets being imported.</source>
        <translation>El archivo no tiene conteos para las hojas que se importan.</translation>
    </message>
    <message>
        <source>Import Stats</source>
        <translation>Importar estadísticas</translation>
    </message>
</context>
<context>
    <name>StepName</name>
    <message>
        <source>Typing in Row %1</source>
        <translation>Escritura en la fila %1</translation>
    </message>
    <message>
        <source>Delete in Row %1</source>
        <translation>Borrado en la fila %1</translation>
    </message>
    <message>
        <source>Add To Field</source>
        <translation>Sumar a la celda</translation>
    </message>
    <message>
        <source>New Team</source>
        <translation>Nuevo equipo</translation>
    </message>
    <message>
        <source>Restore Earlier Version</source>
        <translation>Recuperar una versión anterior</translation>
    </message>
    <message>
        <source>Close %1</source>
        <translation>Cerrar %1</translation>
    </message>
</context>
<context>
    <name>TeamDetailsDialog</name>
    <message>
        <source>Team Details</source>
        <translation>Datos del equipo</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>&amp;Age group:</source>
        <translation>&amp;Categoría:</translation>
    </message>
    <message>
        <source>the guideline</source>
        <translation>la guía</translation>
    </message>
    <message>
        <source>the guideline and league rules</source>
        <translation>la guía y las reglas de la liga</translation>
    </message>
    <message>
        <source>a league table...</source>
        <translation>una tabla de la liga...</translation>
    </message>
    <message>
        <source>&amp;Pitching rules:</source>
        <translation>&amp;Reglas de pitcheo:</translation>
    </message>
    <message>
        <source>&amp;Fielders:</source>
        <translation>&amp;Fildeadores:</translation>
    </message>
    <message>
        <source>Playing time</source>
        <translation>Tiempo de juego</translation>
    </message>
    <message>
        <source>no rule</source>
        <translation>sin regla</translation>
    </message>
    <message>
        <source>Innings each plays at &amp;least:</source>
        <translation>Entradas que juega cada uno, &amp;mínimo:</translation>
    </message>
    <message>
        <source>Innings at one position at &amp;most:</source>
        <translation>Entradas en una posición, má&amp;ximo:</translation>
    </message>
    <message>
        <source>Nobody sits two innings in a &amp;row</source>
        <translation>Nadie se sienta dos entradas &amp;seguidas</translation>
    </message>
    <message>
        <source>Nobody sits twice before everyone has &amp;sat once</source>
        <translation>Nadie se sienta dos veces antes de que &amp;todos se sienten una</translation>
    </message>
    <message>
        <source>A pitcher who leaves the mound does not come &amp;back</source>
        <translation>Un pitcher que deja el montículo no &amp;vuelve</translation>
    </message>
    <message>
        <source>The pitching rules on pitchers who catc&amp;h</source>
        <translation>Las reglas de pitcheo sobre pitchers que &amp;atrapan</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Núm.</translation>
    </message>
    <message>
        <source>May play</source>
        <translation>Puede jugar</translation>
    </message>
    <message>
        <source>Prefers</source>
        <translation>Prefiere</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Género</translation>
    </message>
    <message>
        <source>Pla&amp;yers (positions as P C 1B 2B 3B SS LF CF RF OF; gender F or M):</source>
        <translation>&amp;Jugadores (posiciones como P C 1B 2B 3B SS LF CF RF OF; género F o M):</translation>
    </message>
    <message>
        <source>A league table is kept with the team.</source>
        <translation>El equipo guarda una tabla de la liga.</translation>
    </message>
    <message>
        <source>A League&apos;s Pitching Rules</source>
        <translation>Las reglas de pitcheo de una liga</translation>
    </message>
    <message>
        <source>Rules table (CSV) | *.csv</source>
        <translation>Tabla de reglas (CSV) | *.csv</translation>
    </message>
    <message>
        <source>The table of %1.</source>
        <translation>La tabla de %1.</translation>
    </message>
    <message>
        <source>The number of %1 is up to three digits, not %2.</source>
        <translation>El número de %1 tiene hasta tres cifras, no %2.</translation>
    </message>
    <message>
        <source>%1 is no position (%2): write them as P C 1B 2B 3B SS LF CF RF OF.</source>
        <translation>%1 no es una posición (%2): escríbalas como P C 1B 2B 3B SS LF CF RF OF.</translation>
    </message>
    <message>
        <source>The gender of %1 is F, M or nothing.</source>
        <translation>El género de %1 es F, M o nada.</translation>
    </message>
</context>
<context>
    <name>TeamFile</name>
    <message>
        <source>the file ends inside the record that starts at line %1 (%2)</source>
        <translation>el archivo termina dentro del registro que empieza en la línea %1 (%2)</translation>
    </message>
    <message>
        <source>the %1 section holds more than %2 players (line %3)</source>
        <translation>la sección «%1» tiene más de %2 jugadores (línea %3)</translation>
    </message>
    <message>
        <source>line %1 holds a value longer than %2 characters (%3)</source>
        <translation>la línea %1 tiene un valor de más de %2 caracteres (%3)</translation>
    </message>
    <message>
        <source>the file is larger than 1 MiB</source>
        <translation>el archivo ocupa más de 1 MiB</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
</context>
<context>
    <name>TeamOps</name>
    <message>
        <source>The team file %1 could not be loaded: %2.</source>
        <translation>No se pudo cargar el archivo del equipo %1: %2.</translation>
    </message>
    <message>
        <source>The team file %1 could not be saved: %2.</source>
        <translation>No se pudo guardar el archivo del equipo %1: %2.</translation>
    </message>
    <message>
        <source>The team file %1 was saved, but its earlier version could not be kept: %2.</source>
        <translation>Se guardó el archivo del equipo %1, pero no se pudo conservar su versión anterior: %2.</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB, too large for a team file</source>
        <translation>ocupa más de 1 MiB, demasiado para un archivo de equipo</translation>
    </message>
    <message>
        <source>The team file %1 was cut short: it ends before the end of its last sheet. What it holds has been loaded; the rows it does not reach are as they were.</source>
        <translation>El archivo del equipo %1 está cortado: termina antes del final de su última hoja. Se ha cargado lo que contiene; las filas a las que no llega quedan como estaban.</translation>
    </message>
</context>
<context>
    <name>TeamRules</name>
    <message>
        <source>the team&apos;s own rules table</source>
        <translation>la tabla de reglas propia del equipo</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <translation>Línea %1, columna %2: %3</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>The team&apos;s own rules table cannot be used, so the Pitch Smart guideline counts instead. %1</source>
        <translation>La tabla de reglas propia del equipo no se puede usar, así que cuenta la guía Pitch Smart en su lugar. %1</translation>
    </message>
</context>
<context>
    <name>TeamVersions</name>
    <message>
        <source>the system names no folder for the user&apos;s data</source>
        <translation>el sistema no indica ninguna carpeta para los datos del usuario</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
</context>
<context>
    <name>UnsavedWork</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>No guardar</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save the changes to the %1 team before you exit?</source>
        <translation>¿Guardar los cambios del equipo %1 antes de salir?</translation>
    </message>
    <message>
        <source>Save the changes to this team before you exit?</source>
        <translation>¿Guardar los cambios de este equipo antes de salir?</translation>
    </message>
    <message>
        <source>Tallyhand was closed before the changes to the %1 team were saved. Restore them?</source>
        <translation>Tallyhand se cerró antes de que se guardaran los cambios del equipo %1. ¿Restaurarlos?</translation>
    </message>
    <message>
        <source>Tallyhand was closed before the changes to this team were saved. Restore them?</source>
        <translation>Tallyhand se cerró antes de que se guardaran los cambios de este equipo. ¿Restaurarlos?</translation>
    </message>
</context>
<context>
    <name>VersionDialog</name>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source> ...</source>
        <translation> ...</translation>
    </message>
    <message>
        <source>Restore Earlier Version</source>
        <translation>Recuperar una versión anterior</translation>
    </message>
    <message>
        <source>Earlier versions of the team file %1.dat, newest first. The one you choose is loaded into the sheets; the file itself changes only when you save. The last column tells what the save after each version changed.</source>
        <translation>Versiones anteriores del archivo del equipo %1.dat, de la más reciente a la más antigua. La que elija se carga en las hojas; el archivo mismo solo cambia cuando guarde. La última columna indica qué cambió el guardado que siguió a cada versión.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>First names</source>
        <translation>Primeros nombres</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Recuperar</translation>
    </message>
    <message>
        <source>batting</source>
        <translation>bateo</translation>
    </message>
    <message>
        <source>fielding</source>
        <translation>fildeo</translation>
    </message>
    <message>
        <source>pitching</source>
        <translation>pitcheo</translation>
    </message>
    <message>
        <source>stolen bases</source>
        <translation>bases robadas</translation>
    </message>
    <message>
        <source>no change in the sheets</source>
        <translation>sin cambios en las hojas</translation>
    </message>
    <message>
        <source>added %1</source>
        <translation>añadidos: %1</translation>
    </message>
    <message>
        <source>removed %1</source>
        <translation>quitados: %1</translation>
    </message>
    <message>
        <source>order changed on %1</source>
        <translation>otro orden en %1</translation>
    </message>
    <message>
        <source>%1 changed</source>
        <translation>cambios en %1</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>Changed after it</source>
        <translation>Cambios después</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>es una tubería con nombre, no un archivo</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>es un dispositivo, no un archivo</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>es un socket, no un archivo</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
</context>
</TS>
