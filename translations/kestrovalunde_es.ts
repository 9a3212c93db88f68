<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>About</name>
    <message>
        <source>Version 1.00</source>
        <translation>Versión 1.00</translation>
    </message>
    <message>
        <source>12 February 2009</source>
        <translation>12 de febrero de 2009</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>Jan</source>
        <translation>ene</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>abr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>may</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>ago</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>sept</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>oct</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>dic</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>day, month</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>use hours (%1), hours and minutes (+05:30, -03:30, 5:45), UTC or GMT with an offset (UTC, UTC+1, GMT-3), Z, or a zone name (Europe/Berlin, Asia/Kolkata, EST, CET)</source>
        <translation>use horas (%1), horas y minutos (+05:30, -03:30, 5:45), UTC o GMT con un desfase (UTC, UTC+1, GMT-3), Z o el nombre de una zona (Europe/Berlin, Asia/Kolkata, EST, CET)</translation>
    </message>
    <message>
        <source>%1 is not a valid integer value</source>
        <translation>%1 no es un número entero válido</translation>
    </message>
    <message>
        <source>%1 is not a valid floating point value</source>
        <translation>%1 no es un número decimal válido</translation>
    </message>
    <message>
        <source>%1 is not a valid time zone: the offset from UT must lie between -24 and 24 hours.</source>
        <translation>%1 no es una zona horaria válida: el desfase respecto a UT debe estar entre -24 y 24 horas.</translation>
    </message>
    <message>
        <source>%1 is not a valid time zone: %2.</source>
        <translation>%1 no es una zona horaria válida: %2.</translation>
    </message>
    <message>
        <source>%1 is not a known time zone: %2.</source>
        <translation>%1 no es una zona horaria conocida: %2.</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Argumento no válido para codificar la fecha</translation>
    </message>
    <message>
        <source>Invalid argument to time encode</source>
        <translation>Argumento no válido para codificar la hora</translation>
    </message>
    <message>
        <source>Invalid argument to date decode</source>
        <translation>Argumento no válido para decodificar la fecha</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>No se puede crear el archivo %1: %2</translation>
    </message>
    <message>
        <source>Stream write error: %1</source>
        <translation>Error de escritura: %1</translation>
    </message>
    <message>
        <source>Unable to insert a line</source>
        <translation>No se puede insertar una línea</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>The date must be higher then  30/12/1899</source>
        <translation>La fecha debe ser posterior al 30/12/1899</translation>
    </message>
    <message>
        <source>the days 1582-10-05 to 1582-10-14 never existed, as the Gregorian calendar reform followed Julian 4 October 1582 with Gregorian 15 October</source>
        <translation>los días del 1582-10-05 al 1582-10-14 nunca existieron, pues la reforma gregoriana del calendario hizo seguir al 4 de octubre de 1582 juliano el 15 de octubre gregoriano</translation>
    </message>
    <message>
        <source>use degrees east of Greenwich from -180 to 180, negative to the west, as a decimal (%1), as d:mm or d:mm:ss (13:24, -71:03:36), or with E or W after it (%2)</source>
        <translation>use grados al este de Greenwich de -180 a 180, negativos al oeste, en decimal (%1), como g:mm o g:mm:ss (13:24, -71:03:36), o seguidos de E o W (%2)</translation>
    </message>
    <message>
        <source>%1 is not a Julian Day: use a number such as %2.</source>
        <translation>%1 no es un día juliano: use un número como %2.</translation>
    </message>
    <message>
        <source>%1 is not a Modified Julian Day: use a number such as %2.</source>
        <translation>%1 no es un día juliano modificado: use un número como %2.</translation>
    </message>
    <message>
        <source>%1 lies outside the years -32768 to 32767 that a date can hold.</source>
        <translation>%1 queda fuera de los años -32768 a 32767 que admite una fecha.</translation>
    </message>
    <message>
        <source>%1 is not a valid longitude: %2.</source>
        <translation>%1 no es una longitud válida: %2.</translation>
    </message>
    <message>
        <source>%1 on %2 happens twice in %3 (the clocks moved from %4 to %5): the clock is at the second time, %6.</source>
        <translation>%1 del %2 ocurre dos veces en %3 (los relojes pasaron de %4 a %5): el reloj está en la segunda vez, %6.</translation>
    </message>
    <message>
        <source>%1 on %2 happens twice in %3 (the clocks moved from %4 to %5): read as the first time, %6; the second is %7.</source>
        <translation>%1 del %2 ocurre dos veces en %3 (los relojes pasaron de %4 a %5): leído como la primera vez, %6; la segunda es %7.</translation>
    </message>
    <message>
        <source>%1 on %2 does not exist in %3 (the clocks moved from %4 to %5): read with the offset before the change, %6.</source>
        <translation>%1 del %2 no existe en %3 (los relojes pasaron de %4 a %5): leído con el desfase anterior al cambio, %6.</translation>
    </message>
    <message>
        <source>The Julian Day is not a number.</source>
        <translation>El día juliano no es un número.</translation>
    </message>
    <message>
        <source>The Modified Julian Day is not a number.</source>
        <translation>El día juliano modificado no es un número.</translation>
    </message>
    <message>
        <source>The Julian Day lies outside the years -32768 to 32767 that a date can hold.</source>
        <translation>El día juliano queda fuera de los años -32768 a 32767 que admite una fecha.</translation>
    </message>
    <message>
        <source>The Modified Julian Day lies outside the years -32768 to 32767 that a date can hold.</source>
        <translation>El día juliano modificado queda fuera de los años -32768 a 32767 que admite una fecha.</translation>
    </message>
    <message>
        <source>The local date lies outside the years -32768 to 32767 that a date can hold.</source>
        <translation>La fecha local queda fuera de los años -32768 a 32767 que admite una fecha.</translation>
    </message>
    <message>
        <source>%1 is not the value in use (%2).</source>
        <translation>%1 no es el valor en uso (%2).</translation>
    </message>
    <message>
        <source>The system&apos;s time zone gives no offset for the instant %1 s from 1970.</source>
        <translation>La zona horaria del sistema no da ningún desfase para el instante %1 s desde 1970.</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the examples of a list whose decimals have a decimal point.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between the examples of a list whose decimals have a decimal comma.</extracomment>
        <translation>; </translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>Shortcuts</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Kestrovalunde</source>
        <translation>Kestrovalunde</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>About Kestrovalunde</source>
        <translation>Acerca de Kestrovalunde</translation>
    </message>
    <message>
        <source>%1: this value is outside the method&apos;s range, the years -2000 to 6000 in which it is accurate</source>
        <translation>%1: este valor está fuera del rango del método, los años -2000 a 6000 en los que es preciso</translation>
    </message>
    <message>
        <source>The chart module %1 was not found in %2.</source>
        <translation>No se encontró el módulo de gráficos %1 en %2.</translation>
    </message>
    <message>
        <source>The chart module %1 was not found in %2 or %3.</source>
        <translation>No se encontró el módulo de gráficos %1 ni en %2 ni en %3.</translation>
    </message>
    <message>
        <source>The chart module %1 cannot be loaded: %2.</source>
        <translation>No se puede cargar el módulo de gráficos %1: %2.</translation>
    </message>
    <message>
        <source>The file %1 is not the chart module: its plug-in does not provide %2.</source>
        <translation>El archivo %1 no es el módulo de gráficos: su complemento no ofrece %2.</translation>
    </message>
</context>
<context>
    <name>ui::ChartWindow</name>
    <message>
        <source>Save Image...</source>
        <translation>Guardar imagen...</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Chart of the equation of time</source>
        <translation>Gráfico de la ecuación del tiempo</translation>
    </message>
    <message>
        <source>Chart views</source>
        <translation>Vistas del gráfico</translation>
    </message>
    <message>
        <source>The curve and the analemma; Ctrl+Tab switches</source>
        <translation>La curva y el analema; Ctrl+Tab cambia de vista</translation>
    </message>
    <message>
        <source>&amp;Curve</source>
        <translation>&amp;Curva</translation>
    </message>
    <message>
        <source>&amp;Analemma</source>
        <translation>&amp;Analema</translation>
    </message>
    <message>
        <source>Point under the pointer</source>
        <translation>Punto bajo el puntero</translation>
    </message>
    <message>
        <source>Save the view shown as PNG or SVG (Ctrl+S)</source>
        <translation>Guardar la vista mostrada como PNG o SVG (Ctrl+S)</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Saves the view shown as a PNG or SVG picture (Ctrl+S)</source>
        <translation>Guarda la vista mostrada como imagen PNG o SVG (Ctrl+S)</translation>
    </message>
    <message>
        <source>PNG images (*.png);;SVG images (*.svg)</source>
        <translation>Imágenes PNG (*.png);;Imágenes SVG (*.svg)</translation>
    </message>
    <message>
        <source>Equation of time: apparent minus mean solar time</source>
        <translation>Ecuación del tiempo: tiempo solar verdadero menos tiempo solar medio</translation>
    </message>
    <message>
        <source>Equation of time curve</source>
        <translation>Curva de la ecuación del tiempo</translation>
    </message>
    <message>
        <source>The equation of time in minutes against the table&apos;s dates</source>
        <translation>La ecuación del tiempo en minutos frente a las fechas de la tabla</translation>
    </message>
    <message>
        <source>Local date</source>
        <translation>Fecha local</translation>
    </message>
    <message>
        <source>Minutes (sundial ahead above 0)</source>
        <translation>Minutos (reloj de sol adelantado sobre 0)</translation>
    </message>
    <message>
        <source>Equation of time</source>
        <translation>Ecuación del tiempo</translation>
    </message>
    <message>
        <source>now</source>
        <translation>ahora</translation>
    </message>
    <message>
        <source>Analemma: the Sun&apos;s declination against the equation of time</source>
        <translation>Analema: declinación del Sol frente a la ecuación del tiempo</translation>
    </message>
    <message>
        <source>Analemma</source>
        <translation>Analema</translation>
    </message>
    <message>
        <source>The Sun&apos;s declination in degrees against the equation of time in minutes, for the same rows</source>
        <translation>La declinación del Sol en grados frente a la ecuación del tiempo en minutos, para las mismas filas</translation>
    </message>
    <message>
        <source>Equation of time (minutes)</source>
        <translation>Ecuación del tiempo (minutos)</translation>
    </message>
    <message>
        <source>Sun&apos;s declination (degrees)</source>
        <translation>Declinación del Sol (grados)</translation>
    </message>
    <message>
        <source>Local date, %1</source>
        <translation>Fecha local, %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1   equation of time %2</source>
        <translation>%1   ecuación del tiempo %2</translation>
    </message>
    <message>
        <source>   declination %1°</source>
        <translation>   declinación %1°</translation>
    </message>
    <message>
        <source>File exist<byte value="xd"/>
Overwrite?</source>
        <translation>El archivo existe<byte value="xd"/>
¿Sobrescribirlo?</translation>
    </message>
    <message>
        <source>Solar noon: the Sun&apos;s transit on the local clock</source>
        <translation>Mediodía solar: el paso del Sol por el meridiano en el reloj local</translation>
    </message>
    <message>
        <source>Solar noon</source>
        <translation>Mediodía solar</translation>
    </message>
    <message>
        <source>Each day&apos;s solar noon at the table&apos;s longitude, as the local clock reads it, against the table&apos;s dates</source>
        <translation>El mediodía solar de cada día en la longitud de la tabla, según el reloj local, frente a las fechas de la tabla</translation>
    </message>
    <message>
        <source>Local clock time</source>
        <translation>Hora local del reloj</translation>
    </message>
    <message>
        <source>&amp;Solar noon</source>
        <translation>&amp;Mediodía solar</translation>
    </message>
    <message>
        <source>%1   solar noon %2</source>
        <translation>%1   mediodía solar %2</translation>
    </message>
    <message>
        <source>The curve, the analemma and the solar noon; Ctrl+Tab switches</source>
        <translation>La curva, el analema y el mediodía solar; Ctrl+Tab cambia de vista</translation>
    </message>
</context>
<context>
    <name>ui::EntryBox</name>
    <message>
        <source>%1 up-down</source>
        <translation>%1 arriba/abajo</translation>
    </message>
    <message>
        <source>Steps the %1 by one</source>
        <translation>Cambia %1 en uno</translation>
    </message>
    <message>
        <source>; Up and Down or the mouse wheel step it, Page Up and Page Down by ten</source>
        <translation>; Arriba y Abajo o la rueda del ratón lo cambian, Re Pág y Av Pág de diez en diez</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>year</source>
        <translation>el año</translation>
    </message>
    <message>
        <source>Local year</source>
        <translation>Año local</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>month</source>
        <translation>el mes</translation>
    </message>
    <message>
        <source>Local month, 1 to 12</source>
        <translation>Mes local, de 1 a 12</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>day</source>
        <translation>el día</translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation>Día del mes</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>la hora</translation>
    </message>
    <message>
        <source>Local hour, 0 to 23</source>
        <translation>Hora local, de 0 a 23</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>el minuto</translation>
    </message>
    <message>
        <source>Minute, 0 to 59</source>
        <translation>Minuto, de 0 a 59</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Segundo</translation>
    </message>
    <message>
        <source>second</source>
        <translation>el segundo</translation>
    </message>
    <message>
        <source>Second, 0 to 59</source>
        <translation>Segundo, de 0 a 59</translation>
    </message>
    <message>
        <source>Time zone in hours</source>
        <translation>Zona horaria en horas</translation>
    </message>
    <message>
        <source>Hours east of Greenwich, negative west of it (5.5 or 5:30), UTC with an offset (UTC+1) or a zone name (Europe/Berlin, EST); the system&apos;s zone with its offset for the moment shown until one is typed; Now or an empty box gives it back</source>
        <translation>Horas al este de Greenwich, negativas al oeste (5.5 o 5:30), UTC con un desfase (UTC+1) o el nombre de una zona (Europe/Berlin, EST); la zona del sistema con su desfase para el momento mostrado mientras no se escriba otra; Ahora o un campo vacío la restablecen</translation>
    </message>
    <message>
        <source>Take the moment from the clock</source>
        <translation>Tomar el momento del reloj</translation>
    </message>
    <message>
        <source>Follow the clock every second</source>
        <translation>Seguir el reloj cada segundo</translation>
    </message>
    <message>
        <source>%1: %2. The results are those of the date in the Gregorian calendar carried back before the reform.</source>
        <translation>%1: %2. Los resultados son los de la fecha en el calendario gregoriano extendido hacia atrás antes de la reforma.</translation>
    </message>
    <message>
        <source>Local Time and Date</source>
        <translation>Hora y fecha locales</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>Real Time</source>
        <translation>Tiempo real</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Zona horaria</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Zona horaria:</translation>
    </message>
    <message>
        <source>Not computed while the zone box holds no zone: %1</source>
        <translation>Sin calcular mientras el cuadro de zona no contenga ninguna zona: %1</translation>
    </message>
</context>
<context>
    <name>ui::ResultsPanel</name>
    <message>
        <source>Equation of time: apparent minus mean solar time, in minutes and seconds; positive when the sundial is ahead of the clock</source>
        <translation>Ecuación del tiempo: tiempo solar verdadero menos tiempo solar medio, en minutos y segundos; positiva cuando el reloj de sol va adelantado respecto al reloj</translation>
    </message>
    <message>
        <source>Julian Day</source>
        <translation>Día juliano</translation>
    </message>
    <message>
        <source>Julian Day of the moment (UT)</source>
        <translation>Día juliano del momento (UT)</translation>
    </message>
    <message>
        <source>Modified Julian Day</source>
        <translation>Día juliano modificado</translation>
    </message>
    <message>
        <source>Julian Day minus 2400000.5</source>
        <translation>Día juliano menos 2400000,5</translation>
    </message>
    <message>
        <source>Equation of time</source>
        <translation>Ecuación del tiempo</translation>
    </message>
    <message>
        <source>Universal Time</source>
        <translation>Tiempo universal</translation>
    </message>
    <message>
        <source>Universal Time (UT) = Hour:Minute:Second  Year.Month.Day</source>
        <translation>Tiempo universal (UT) = hora:minuto:segundo  año.mes.día</translation>
    </message>
    <message>
        <source>Kestrovalunde</source>
        <translation>Kestrovalunde</translation>
    </message>
    <message>
        <source>Julian Day =</source>
        <translation>Día juliano =</translation>
    </message>
    <message>
        <source>Modified Julian Day =</source>
        <translation>Día juliano modificado =</translation>
    </message>
    <message>
        <source>Kestrovalunde =</source>
        <translation>Kestrovalunde =</translation>
    </message>
    <message>
        <source>UT = </source>
        <translation>UT = </translation>
    </message>
</context>
<context>
    <name>ui::SunPanel</name>
    <message>
        <source>Longitude:</source>
        <translation>Longitud:</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Solar noon</source>
        <translation>Mediodía solar</translation>
    </message>
    <message>
        <source>Sundial time</source>
        <translation>Hora del reloj de sol</translation>
    </message>
    <message>
        <source>Degrees east of Greenwich, negative to the west: 13.4, -71.06, 13:24, 71:03:36W; empty for none</source>
        <translation>Grados al este de Greenwich, negativos al oeste: 13.4, -71.06, 13:24, 71:03:36W; vacío para ninguna</translation>
    </message>
    <message>
        <source>The Sun crosses this meridian at no time of this date&apos;s clock: the zone&apos;s offset moved across its transit.</source>
        <translation>El Sol no cruza este meridiano a ninguna hora de esta fecha: el desfase de la zona cambió en torno a su tránsito.</translation>
    </message>
</context>
<context>
    <name>ui::TablePanel</name>
    <message>
        <source>Days</source>
        <translation>días</translation>
    </message>
    <message>
        <source>Number of days in the table</source>
        <translation>Número de días de la tabla</translation>
    </message>
    <message>
        <source>Table of the equation of time</source>
        <translation>Tabla de la ecuación del tiempo</translation>
    </message>
    <message>
        <source>One row per day: local time, date, equation of time in minutes and seconds. Ctrl+C copies the selected rows, or all rows</source>
        <translation>Una fila por día: hora local, fecha, ecuación del tiempo en minutos y segundos. Ctrl+C copia las filas seleccionadas, o todas</translation>
    </message>
    <message>
        <source>Generate the table</source>
        <translation>Generar la tabla</translation>
    </message>
    <message>
        <source>Clear the list, or stop the table being built (Alt+C)</source>
        <translation>Borrar la lista, o detener la tabla en construcción (Alt+C)</translation>
    </message>
    <message>
        <source>Save the table as a text file</source>
        <translation>Guardar la tabla como archivo de texto</translation>
    </message>
    <message>
        <source>Show the chart of the table</source>
        <translation>Mostrar el gráfico de la tabla</translation>
    </message>
    <message>
        <source>Show Chart</source>
        <translation>Mostrar gráfico</translation>
    </message>
    <message>
        <source>The chart cannot be shown: %1</source>
        <translation>No se puede mostrar el gráfico: %1</translation>
    </message>
    <message>
        <source>File exist<byte value="xd"/>
Overwrite?</source>
        <translation>El archivo existe<byte value="xd"/>
¿Sobrescribirlo?</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>%1 days from %2 run past 9999-12-31, the last day a table can show: at most %3 days from that date.</source>
        <translation>%1 días desde el %2 pasan del 9999-12-31, el último día que puede mostrar una tabla: como máximo %3 días desde esa fecha.</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generar</translation>
    </message>
    <message>
        <source>For</source>
        <translation>Para</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Text files (*.txt);;CSV files (*.csv);;All files (*)</source>
        <translation>Archivos de texto (*.txt);;Archivos CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>This row is outside the method&apos;s range, the years -2000 to 6000 in which it is accurate</source>
        <translation>Esta fila está fuera del rango del método, los años -2000 a 6000 en los que es preciso</translation>
    </message>
    <message>
        <source>%1 of %2 days (%3%)</source>
        <translation>%1 de %2 días (%3 %)</translation>
    </message>
</context>
</TS>
