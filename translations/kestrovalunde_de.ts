<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>About</name>
    <message>
        <source>Version 1.00</source>
        <translation>Version 1.00</translation>
    </message>
    <message>
        <source>12 February 2009</source>
        <translation>12. Februar 2009</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>Jan</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>Mär</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Okt</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dez</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>day, month</comment>
        <translation>%1. %2</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>use hours (%1), hours and minutes (+05:30, -03:30, 5:45), UTC or GMT with an offset (UTC, UTC+1, GMT-3), Z, or a zone name (Europe/Berlin, Asia/Kolkata, EST, CET)</source>
        <translation>Geben Sie Stunden (%1), Stunden und Minuten (+05:30, -03:30, 5:45), UTC oder GMT mit einem Versatz (UTC, UTC+1, GMT-3), Z oder den Namen einer Zone (Europe/Berlin, Asia/Kolkata, EST, CET) ein</translation>
    </message>
    <message>
        <source>%1 is not a valid integer value</source>
        <translation>%1 ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>%1 is not a valid floating point value</source>
        <translation>%1 ist keine gültige Gleitkommazahl</translation>
    </message>
    <message>
        <source>%1 is not a valid time zone: the offset from UT must lie between -24 and 24 hours.</source>
        <translation>%1 ist keine gültige Zeitzone: Der Versatz zu UT muss zwischen -24 und 24 Stunden liegen.</translation>
    </message>
    <message>
        <source>%1 is not a valid time zone: %2.</source>
        <translation>%1 ist keine gültige Zeitzone: %2.</translation>
    </message>
    <message>
        <source>%1 is not a known time zone: %2.</source>
        <translation>%1 ist keine bekannte Zeitzone: %2.</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Ungültiges Argument für die Datumskodierung</translation>
    </message>
    <message>
        <source>Invalid argument to time encode</source>
        <translation>Ungültiges Argument für die Zeitkodierung</translation>
    </message>
    <message>
        <source>Invalid argument to date decode</source>
        <translation>Ungültiges Argument für die Datumsdekodierung</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>Die Datei %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Stream write error: %1</source>
        <translation>Fehler beim Schreiben: %1</translation>
    </message>
    <message>
        <source>Unable to insert a line</source>
        <translation>Eine Zeile kann nicht eingefügt werden</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>The date must be higher then  30/12/1899</source>
        <translation>Das Datum muss nach dem 30.12.1899 liegen</translation>
    </message>
    <message>
        <source>the days 1582-10-05 to 1582-10-14 never existed, as the Gregorian calendar reform followed Julian 4 October 1582 with Gregorian 15 October</source>
        <translation>die Tage 1582-10-05 bis 1582-10-14 hat es nie gegeben, da die Gregorianische Kalenderreform auf den julianischen 4. Oktober 1582 den gregorianischen 15. Oktober folgen ließ</translation>
    </message>
    <message>
        <source>use degrees east of Greenwich from -180 to 180, negative to the west, as a decimal (%1), as d:mm or d:mm:ss (13:24, -71:03:36), or with E or W after it (%2)</source>
        <translation>Grad östlich von Greenwich von -180 bis 180 angeben, westlich negativ, als Dezimalzahl (%1), als g:mm oder g:mm:ss (13:24, -71:03:36) oder mit E oder W dahinter (%2)</translation>
    </message>
    <message>
        <source>%1 is not a Julian Day: use a number such as %2.</source>
        <translation>%1 ist kein Julianisches Datum: eine Zahl wie %2 angeben.</translation>
    </message>
    <message>
        <source>%1 is not a Modified Julian Day: use a number such as %2.</source>
        <translation>%1 ist kein Modifiziertes Julianisches Datum: eine Zahl wie %2 angeben.</translation>
    </message>
    <message>
        <source>%1 lies outside the years -32768 to 32767 that a date can hold.</source>
        <translation>%1 liegt außerhalb der Jahre -32768 bis 32767, die ein Datum fassen kann.</translation>
    </message>
    <message>
        <source>%1 is not a valid longitude: %2.</source>
        <translation>%1 ist keine gültige geografische Länge: %2.</translation>
    </message>
    <message>
        <source>%1 on %2 happens twice in %3 (the clocks moved from %4 to %5): the clock is at the second time, %6.</source>
        <translation>%1 am %2 gibt es in %3 zweimal (die Uhren wurden von %4 auf %5 umgestellt): Die Uhr steht auf dem zweiten Mal, %6.</translation>
    </message>
    <message>
        <source>%1 on %2 happens twice in %3 (the clocks moved from %4 to %5): read as the first time, %6; the second is %7.</source>
        <translation>%1 am %2 gibt es in %3 zweimal (die Uhren wurden von %4 auf %5 umgestellt): gelesen als das erste Mal, %6; das zweite ist %7.</translation>
    </message>
    <message>
        <source>%1 on %2 does not exist in %3 (the clocks moved from %4 to %5): read with the offset before the change, %6.</source>
        <translation>%1 am %2 gibt es in %3 nicht (die Uhren wurden von %4 auf %5 umgestellt): gelesen mit dem Versatz vor der Umstellung, %6.</translation>
    </message>
    <message>
        <source>The Julian Day is not a number.</source>
        <translation>Das Julianische Datum ist keine Zahl.</translation>
    </message>
    <message>
        <source>The Modified Julian Day is not a number.</source>
        <translation>Das Modifizierte Julianische Datum ist keine Zahl.</translation>
    </message>
    <message>
        <source>The Julian Day lies outside the years -32768 to 32767 that a date can hold.</source>
        <translation>Das Julianische Datum liegt außerhalb der Jahre -32768 bis 32767, die ein Datum fassen kann.</translation>
    </message>
    <message>
        <source>The Modified Julian Day lies outside the years -32768 to 32767 that a date can hold.</source>
        <translation>Das Modifizierte Julianische Datum liegt außerhalb der Jahre -32768 bis 32767, die ein Datum fassen kann.</translation>
    </message>
    <message>
        <source>The local date lies outside the years -32768 to 32767 that a date can hold.</source>
        <translation>Das lokale Datum liegt außerhalb der Jahre -32768 bis 32767, die ein Datum fassen kann.</translation>
    </message>
    <message>
        <source>%1 is not the value in use (%2).</source>
        <translation>%1 ist nicht der verwendete Wert (%2).</translation>
    </message>
    <message>
        <source>The system&apos;s time zone gives no offset for the instant %1 s from 1970.</source>
        <translation>Die Zeitzone des Systems gibt für den Zeitpunkt %1 s nach 1970 keinen Versatz an.</translation>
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
        <translation>Info</translation>
    </message>
    <message>
        <source>About Kestrovalunde</source>
        <translation>Über Kestrovalunde</translation>
    </message>
    <message>
        <source>%1: this value is outside the method&apos;s range, the years -2000 to 6000 in which it is accurate</source>
        <translation>%1: Dieser Wert liegt außerhalb des Bereichs des Verfahrens, der Jahre -2000 bis 6000, in denen es genau ist</translation>
    </message>
    <message>
        <source>The chart module %1 was not found in %2.</source>
        <translation>Das Diagrammmodul %1 wurde in %2 nicht gefunden.</translation>
    </message>
    <message>
        <source>The chart module %1 was not found in %2 or %3.</source>
        <translation>Das Diagrammmodul %1 wurde weder in %2 noch in %3 gefunden.</translation>
    </message>
    <message>
        <source>The chart module %1 cannot be loaded: %2.</source>
        <translation>Das Diagrammmodul %1 kann nicht geladen werden: %2.</translation>
    </message>
    <message>
        <source>The file %1 is not the chart module: its plug-in does not provide %2.</source>
        <translation>Die Datei %1 ist nicht das Diagrammmodul: Ihr Plug-in bietet %2 nicht an.</translation>
    </message>
</context>
<context>
    <name>ui::ChartWindow</name>
    <message>
        <source>Save Image...</source>
        <translation>Bild speichern …</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Chart of the equation of time</source>
        <translation>Diagramm der Zeitgleichung</translation>
    </message>
    <message>
        <source>Chart views</source>
        <translation>Diagrammansichten</translation>
    </message>
    <message>
        <source>The curve and the analemma; Ctrl+Tab switches</source>
        <translation>Die Kurve und das Analemma; Strg+Tab wechselt</translation>
    </message>
    <message>
        <source>&amp;Curve</source>
        <translation>&amp;Kurve</translation>
    </message>
    <message>
        <source>&amp;Analemma</source>
        <translation>&amp;Analemma</translation>
    </message>
    <message>
        <source>Point under the pointer</source>
        <translation>Punkt unter dem Mauszeiger</translation>
    </message>
    <message>
        <source>Save the view shown as PNG or SVG (Ctrl+S)</source>
        <translation>Die gezeigte Ansicht als PNG oder SVG speichern (Strg+S)</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Saves the view shown as a PNG or SVG picture (Ctrl+S)</source>
        <translation>Speichert die gezeigte Ansicht als PNG- oder SVG-Bild (Strg+S)</translation>
    </message>
    <message>
        <source>PNG images (*.png);;SVG images (*.svg)</source>
        <translation>PNG-Bilder (*.png);;SVG-Bilder (*.svg)</translation>
    </message>
    <message>
        <source>Equation of time: apparent minus mean solar time</source>
        <translation>Zeitgleichung: wahre minus mittlere Sonnenzeit</translation>
    </message>
    <message>
        <source>Equation of time curve</source>
        <translation>Kurve der Zeitgleichung</translation>
    </message>
    <message>
        <source>The equation of time in minutes against the table&apos;s dates</source>
        <translation>Die Zeitgleichung in Minuten über den Daten der Tabelle</translation>
    </message>
    <message>
        <source>Local date</source>
        <translation>Lokales Datum</translation>
    </message>
    <message>
        <source>Minutes (sundial ahead above 0)</source>
        <translation>Minuten (Sonnenuhr voraus über 0)</translation>
    </message>
    <message>
        <source>Equation of time</source>
        <translation>Zeitgleichung</translation>
    </message>
    <message>
        <source>now</source>
        <translation>jetzt</translation>
    </message>
    <message>
        <source>Analemma: the Sun&apos;s declination against the equation of time</source>
        <translation>Analemma: Deklination der Sonne über der Zeitgleichung</translation>
    </message>
    <message>
        <source>Analemma</source>
        <translation>Analemma</translation>
    </message>
    <message>
        <source>The Sun&apos;s declination in degrees against the equation of time in minutes, for the same rows</source>
        <translation>Die Deklination der Sonne in Grad über der Zeitgleichung in Minuten, für dieselben Zeilen</translation>
    </message>
    <message>
        <source>Equation of time (minutes)</source>
        <translation>Zeitgleichung (Minuten)</translation>
    </message>
    <message>
        <source>Sun&apos;s declination (degrees)</source>
        <translation>Deklination der Sonne (Grad)</translation>
    </message>
    <message>
        <source>Local date, %1</source>
        <translation>Lokales Datum, %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1   equation of time %2</source>
        <translation>%1   Zeitgleichung %2</translation>
    </message>
    <message>
        <source>   declination %1°</source>
        <translation>   Deklination %1°</translation>
    </message>
    <message>
        <source>File exist<byte value="xd"/>
Overwrite?</source>
        <translation>Die Datei existiert<byte value="xd"/>
Überschreiben?</translation>
    </message>
    <message>
        <source>Solar noon: the Sun&apos;s transit on the local clock</source>
        <translation>Sonnenmittag: der Meridiandurchgang der Sonne auf der Ortsuhr</translation>
    </message>
    <message>
        <source>Solar noon</source>
        <translation>Sonnenmittag</translation>
    </message>
    <message>
        <source>Each day&apos;s solar noon at the table&apos;s longitude, as the local clock reads it, against the table&apos;s dates</source>
        <translation>Der Sonnenmittag jedes Tages an der Länge der Tabelle, wie ihn die Ortsuhr zeigt, über den Daten der Tabelle</translation>
    </message>
    <message>
        <source>Local clock time</source>
        <translation>Ortszeit der Uhr</translation>
    </message>
    <message>
        <source>&amp;Solar noon</source>
        <translation>&amp;Sonnenmittag</translation>
    </message>
    <message>
        <source>%1   solar noon %2</source>
        <translation>%1   Sonnenmittag %2</translation>
    </message>
    <message>
        <source>The curve, the analemma and the solar noon; Ctrl+Tab switches</source>
        <translation>Die Kurve, das Analemma und der Sonnenmittag; Strg+Tab wechselt</translation>
    </message>
</context>
<context>
    <name>ui::EntryBox</name>
    <message>
        <source>%1 up-down</source>
        <translation>%1 auf/ab</translation>
    </message>
    <message>
        <source>Steps the %1 by one</source>
        <translation>Ändert %1 um eins</translation>
    </message>
    <message>
        <source>; Up and Down or the mouse wheel step it, Page Up and Page Down by ten</source>
        <translation>; Pfeil auf und ab oder das Mausrad ändern den Wert, Bild auf und Bild ab um zehn</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>year</source>
        <translation>das Jahr</translation>
    </message>
    <message>
        <source>Local year</source>
        <translation>Lokales Jahr</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>month</source>
        <translation>den Monat</translation>
    </message>
    <message>
        <source>Local month, 1 to 12</source>
        <translation>Lokaler Monat, 1 bis 12</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>day</source>
        <translation>den Tag</translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation>Tag des Monats</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>die Stunde</translation>
    </message>
    <message>
        <source>Local hour, 0 to 23</source>
        <translation>Lokale Stunde, 0 bis 23</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>die Minute</translation>
    </message>
    <message>
        <source>Minute, 0 to 59</source>
        <translation>Minute, 0 bis 59</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Sekunde</translation>
    </message>
    <message>
        <source>second</source>
        <translation>die Sekunde</translation>
    </message>
    <message>
        <source>Second, 0 to 59</source>
        <translation>Sekunde, 0 bis 59</translation>
    </message>
    <message>
        <source>Time zone in hours</source>
        <translation>Zeitzone in Stunden</translation>
    </message>
    <message>
        <source>Hours east of Greenwich, negative west of it (5.5 or 5:30), UTC with an offset (UTC+1) or a zone name (Europe/Berlin, EST); the system&apos;s zone with its offset for the moment shown until one is typed; Now or an empty box gives it back</source>
        <translation>Stunden östlich von Greenwich, negativ westlich davon (5.5 oder 5:30), UTC mit Versatz (UTC+1) oder ein Zonenname (Europe/Berlin, EST); bis eine Zone eingegeben wird, gilt die Zone des Systems mit ihrem Versatz für den gezeigten Zeitpunkt; Jetzt oder ein leeres Feld stellt sie wieder her</translation>
    </message>
    <message>
        <source>Take the moment from the clock</source>
        <translation>Den Zeitpunkt von der Uhr übernehmen</translation>
    </message>
    <message>
        <source>Follow the clock every second</source>
        <translation>Jede Sekunde der Uhr folgen</translation>
    </message>
    <message>
        <source>%1: %2. The results are those of the date in the Gregorian calendar carried back before the reform.</source>
        <translation>%1: %2. Die Ergebnisse gelten für das Datum im proleptischen, vor die Reform zurückgeführten Gregorianischen Kalender.</translation>
    </message>
    <message>
        <source>Local Time and Date</source>
        <translation>Ortszeit und Datum</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Real Time</source>
        <translation>Echtzeit</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Zeitzone:</translation>
    </message>
    <message>
        <source>Not computed while the zone box holds no zone: %1</source>
        <translation>Nicht berechnet, solange das Zonenfeld keine Zone enthält: %1</translation>
    </message>
</context>
<context>
    <name>ui::ResultsPanel</name>
    <message>
        <source>Equation of time: apparent minus mean solar time, in minutes and seconds; positive when the sundial is ahead of the clock</source>
        <translation>Zeitgleichung: wahre minus mittlere Sonnenzeit, in Minuten und Sekunden; positiv, wenn die Sonnenuhr der Uhr vorausgeht</translation>
    </message>
    <message>
        <source>Julian Day</source>
        <translation>Julianisches Datum</translation>
    </message>
    <message>
        <source>Julian Day of the moment (UT)</source>
        <translation>Julianisches Datum des Zeitpunkts (UT)</translation>
    </message>
    <message>
        <source>Modified Julian Day</source>
        <translation>Modifiziertes Julianisches Datum</translation>
    </message>
    <message>
        <source>Julian Day minus 2400000.5</source>
        <translation>Julianisches Datum minus 2400000,5</translation>
    </message>
    <message>
        <source>Equation of time</source>
        <translation>Zeitgleichung</translation>
    </message>
    <message>
        <source>Universal Time</source>
        <translation>Weltzeit</translation>
    </message>
    <message>
        <source>Universal Time (UT) = Hour:Minute:Second  Year.Month.Day</source>
        <translation>Weltzeit (UT) = Stunde:Minute:Sekunde  Jahr.Monat.Tag</translation>
    </message>
    <message>
        <source>Kestrovalunde</source>
        <translation>Kestrovalunde</translation>
    </message>
    <message>
        <source>Julian Day =</source>
        <translation>Julianisches Datum =</translation>
    </message>
    <message>
        <source>Modified Julian Day =</source>
        <translation>Modifiziertes Julianisches Datum =</translation>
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
        <translation>Länge:</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Geografische Länge</translation>
    </message>
    <message>
        <source>Solar noon</source>
        <translation>Sonnenmittag</translation>
    </message>
    <message>
        <source>Sundial time</source>
        <translation>Sonnenuhrzeit</translation>
    </message>
    <message>
        <source>Degrees east of Greenwich, negative to the west: 13.4, -71.06, 13:24, 71:03:36W; empty for none</source>
        <translation>Grad östlich von Greenwich, westlich negativ: 13.4, -71.06, 13:24, 71:03:36W; leer für keine</translation>
    </message>
    <message>
        <source>The Sun crosses this meridian at no time of this date&apos;s clock: the zone&apos;s offset moved across its transit.</source>
        <translation>Die Sonne geht an diesem Datum zu keiner Uhrzeit durch diesen Meridian: die Zeitverschiebung der Zone hat sich über ihren Durchgang hinweg geändert.</translation>
    </message>
</context>
<context>
    <name>ui::TablePanel</name>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Number of days in the table</source>
        <translation>Anzahl der Tage in der Tabelle</translation>
    </message>
    <message>
        <source>Table of the equation of time</source>
        <translation>Tabelle der Zeitgleichung</translation>
    </message>
    <message>
        <source>One row per day: local time, date, equation of time in minutes and seconds. Ctrl+C copies the selected rows, or all rows</source>
        <translation>Eine Zeile pro Tag: Ortszeit, Datum, Zeitgleichung in Minuten und Sekunden. Strg+C kopiert die gewählten Zeilen oder alle Zeilen</translation>
    </message>
    <message>
        <source>Generate the table</source>
        <translation>Die Tabelle erzeugen</translation>
    </message>
    <message>
        <source>Clear the list, or stop the table being built (Alt+C)</source>
        <translation>Die Liste leeren oder die entstehende Tabelle anhalten (Alt+C)</translation>
    </message>
    <message>
        <source>Save the table as a text file</source>
        <translation>Die Tabelle als Textdatei speichern</translation>
    </message>
    <message>
        <source>Show the chart of the table</source>
        <translation>Das Diagramm der Tabelle zeigen</translation>
    </message>
    <message>
        <source>Show Chart</source>
        <translation>Diagramm zeigen</translation>
    </message>
    <message>
        <source>The chart cannot be shown: %1</source>
        <translation>Das Diagramm kann nicht angezeigt werden: %1</translation>
    </message>
    <message>
        <source>File exist<byte value="xd"/>
Overwrite?</source>
        <translation>Die Datei existiert<byte value="xd"/>
Überschreiben?</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>%1 days from %2 run past 9999-12-31, the last day a table can show: at most %3 days from that date.</source>
        <translation>%1 Tage ab %2 reichen über den 9999-12-31 hinaus, den letzten Tag, den eine Tabelle zeigen kann: höchstens %3 Tage ab diesem Datum.</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Erzeugen</translation>
    </message>
    <message>
        <source>For</source>
        <translation>Für</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Text files (*.txt);;CSV files (*.csv);;All files (*)</source>
        <translation>Textdateien (*.txt);;CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>This row is outside the method&apos;s range, the years -2000 to 6000 in which it is accurate</source>
        <translation>Diese Zeile liegt außerhalb des Bereichs des Verfahrens, der Jahre -2000 bis 6000, in denen es genau ist</translation>
    </message>
    <message>
        <source>%1 of %2 days (%3%)</source>
        <translation>%1 von %2 Tagen (%3 %)</translation>
    </message>
</context>
</TS>
