<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>About</name>
    <message>
        <source>Version 1.00</source>
        <translation>Version 1.00</translation>
    </message>
    <message>
        <source>12 February 2009</source>
        <translation>12 février 2009</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>Jan</source>
        <translation>janv.</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>févr.</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>avr.</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>juil.</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>août</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>sept.</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>oct.</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov.</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>déc.</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>use hours (%1), hours and minutes (+05:30, -03:30, 5:45), UTC or GMT with an offset (UTC, UTC+1, GMT-3), Z, or a zone name (Europe/Berlin, Asia/Kolkata, EST, CET)</source>
        <translation>indiquez des heures (%1), des heures et minutes (+05:30, -03:30, 5:45), UTC ou GMT avec un décalage (UTC, UTC+1, GMT-3), Z, ou le nom d’un fuseau (Europe/Berlin, Asia/Kolkata, EST, CET)</translation>
    </message>
    <message>
        <source>%1 is not a valid integer value</source>
        <translation>%1 n’est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>%1 is not a valid floating point value</source>
        <translation>%1 n’est pas un nombre décimal valide</translation>
    </message>
    <message>
        <source>%1 is not a valid time zone: the offset from UT must lie between -24 and 24 hours.</source>
        <translation>%1 n’est pas un fuseau horaire valide : le décalage par rapport à UT doit être compris entre -24 et 24 heures.</translation>
    </message>
    <message>
        <source>%1 is not a valid time zone: %2.</source>
        <translation>%1 n’est pas un fuseau horaire valide : %2.</translation>
    </message>
    <message>
        <source>%1 is not a known time zone: %2.</source>
        <translation>%1 n’est pas un fuseau horaire connu : %2.</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Argument non valide pour le codage de la date</translation>
    </message>
    <message>
        <source>Invalid argument to time encode</source>
        <translation>Argument non valide pour le codage de l’heure</translation>
    </message>
    <message>
        <source>Invalid argument to date decode</source>
        <translation>Argument non valide pour le décodage de la date</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>Impossible de créer le fichier %1 : %2</translation>
    </message>
    <message>
        <source>Stream write error: %1</source>
        <translation>Erreur d’écriture : %1</translation>
    </message>
    <message>
        <source>Unable to insert a line</source>
        <translation>Impossible d’insérer une ligne</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>The date must be higher then  30/12/1899</source>
        <translation>La date doit être postérieure au 30/12/1899</translation>
    </message>
    <message>
        <source>the days 1582-10-05 to 1582-10-14 never existed, as the Gregorian calendar reform followed Julian 4 October 1582 with Gregorian 15 October</source>
        <translation>les jours du 1582-10-05 au 1582-10-14 n’ont jamais existé : la réforme grégorienne du calendrier a fait suivre le 4 octobre 1582 julien du 15 octobre grégorien</translation>
    </message>
    <message>
        <source>use degrees east of Greenwich from -180 to 180, negative to the west, as a decimal (%1), as d:mm or d:mm:ss (13:24, -71:03:36), or with E or W after it (%2)</source>
        <translation>indiquez des degrés à l&apos;est de Greenwich de -180 à 180, négatifs à l&apos;ouest, en décimal (%1), en d:mm ou d:mm:ss (13:24, -71:03:36), ou suivis de E ou W (%2)</translation>
    </message>
    <message>
        <source>%1 is not a Julian Day: use a number such as %2.</source>
        <translation>%1 n&apos;est pas un jour julien : indiquez un nombre tel que %2.</translation>
    </message>
    <message>
        <source>%1 is not a Modified Julian Day: use a number such as %2.</source>
        <translation>%1 n&apos;est pas un jour julien modifié : indiquez un nombre tel que %2.</translation>
    </message>
    <message>
        <source>%1 lies outside the years -32768 to 32767 that a date can hold.</source>
        <translation>%1 se trouve hors des années -32768 à 32767 qu&apos;une date peut contenir.</translation>
    </message>
    <message>
        <source>%1 is not a valid longitude: %2.</source>
        <translation>%1 n&apos;est pas une longitude valide : %2.</translation>
    </message>
    <message>
        <source>%1 on %2 happens twice in %3 (the clocks moved from %4 to %5): the clock is at the second time, %6.</source>
        <translation>%1 le %2 arrive deux fois dans la zone %3 (les horloges sont passées de %4 à %5) : l&apos;horloge en est au second passage, %6.</translation>
    </message>
    <message>
        <source>%1 on %2 happens twice in %3 (the clocks moved from %4 to %5): read as the first time, %6; the second is %7.</source>
        <translation>%1 le %2 arrive deux fois dans la zone %3 (les horloges sont passées de %4 à %5) : lu comme le premier passage, %6 ; le second est %7.</translation>
    </message>
    <message>
        <source>%1 on %2 does not exist in %3 (the clocks moved from %4 to %5): read with the offset before the change, %6.</source>
        <translation>%1 le %2 nn&apos;existe pas à %3apos;existe pas dans la zone %3 (les horloges sont passées de %4 à %5) : lu avec le décalage d&apos;avant le changement, %6.</translation>
    </message>
    <message>
        <source>The Julian Day is not a number.</source>
        <translation>Le jour julien n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>The Modified Julian Day is not a number.</source>
        <translation>Le jour julien modifié n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>The Julian Day lies outside the years -32768 to 32767 that a date can hold.</source>
        <translation>Le jour julien est hors des années -32768 à 32767 qu’une date peut contenir.</translation>
    </message>
    <message>
        <source>The Modified Julian Day lies outside the years -32768 to 32767 that a date can hold.</source>
        <translation>Le jour julien modifié est hors des années -32768 à 32767 qu’une date peut contenir.</translation>
    </message>
    <message>
        <source>The local date lies outside the years -32768 to 32767 that a date can hold.</source>
        <translation>La date locale est hors des années -32768 à 32767 qu’une date peut contenir.</translation>
    </message>
    <message>
        <source>%1 is not the value in use (%2).</source>
        <translation>%1 n&apos;est pas la valeur utilisée (%2).</translation>
    </message>
    <message>
        <source>The system&apos;s time zone gives no offset for the instant %1 s from 1970.</source>
        <translation>Le fuseau horaire du système ne donne aucun décalage pour l&apos;instant %1 s après 1970.</translation>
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
        <translation>À propos</translation>
    </message>
    <message>
        <source>About Kestrovalunde</source>
        <translation>À propos de Kestrovalunde</translation>
    </message>
    <message>
        <source>%1: this value is outside the method&apos;s range, the years -2000 to 6000 in which it is accurate</source>
        <translation>%1 : cette valeur sort du domaine de la méthode, les années -2000 à 6000 où elle est précise</translation>
    </message>
    <message>
        <source>The chart module %1 was not found in %2.</source>
        <translation>Le module de graphique %1 est introuvable dans %2.</translation>
    </message>
    <message>
        <source>The chart module %1 was not found in %2 or %3.</source>
        <translation>Le module de graphique %1 est introuvable dans %2 et dans %3.</translation>
    </message>
    <message>
        <source>The chart module %1 cannot be loaded: %2.</source>
        <translation>Le module de graphique %1 ne peut pas être chargé : %2.</translation>
    </message>
    <message>
        <source>The file %1 is not the chart module: its plug-in does not provide %2.</source>
        <translation>Le fichier %1 n’est pas le module de graphique : son greffon ne fournit pas %2.</translation>
    </message>
</context>
<context>
    <name>ui::ChartWindow</name>
    <message>
        <source>Save Image...</source>
        <translation>Enregistrer l’image…</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Chart of the equation of time</source>
        <translation>Graphique de l’équation du temps</translation>
    </message>
    <message>
        <source>Chart views</source>
        <translation>Vues du graphique</translation>
    </message>
    <message>
        <source>The curve and the analemma; Ctrl+Tab switches</source>
        <translation>La courbe et l’analemme ; Ctrl+Tab passe de l’une à l’autre</translation>
    </message>
    <message>
        <source>&amp;Curve</source>
        <translation>&amp;Courbe</translation>
    </message>
    <message>
        <source>&amp;Analemma</source>
        <translation>&amp;Analemme</translation>
    </message>
    <message>
        <source>Point under the pointer</source>
        <translation>Point sous le pointeur</translation>
    </message>
    <message>
        <source>Save the view shown as PNG or SVG (Ctrl+S)</source>
        <translation>Enregistrer la vue affichée en PNG ou SVG (Ctrl+S)</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Enregistrer l’image</translation>
    </message>
    <message>
        <source>Saves the view shown as a PNG or SVG picture (Ctrl+S)</source>
        <translation>Enregistre la vue affichée comme image PNG ou SVG (Ctrl+S)</translation>
    </message>
    <message>
        <source>PNG images (*.png);;SVG images (*.svg)</source>
        <translation>Images PNG (*.png);;Images SVG (*.svg)</translation>
    </message>
    <message>
        <source>Equation of time: apparent minus mean solar time</source>
        <translation>Équation du temps : temps solaire vrai moins temps solaire moyen</translation>
    </message>
    <message>
        <source>Equation of time curve</source>
        <translation>Courbe de l’équation du temps</translation>
    </message>
    <message>
        <source>The equation of time in minutes against the table&apos;s dates</source>
        <translation>L’équation du temps en minutes selon les dates du tableau</translation>
    </message>
    <message>
        <source>Local date</source>
        <translation>Date locale</translation>
    </message>
    <message>
        <source>Minutes (sundial ahead above 0)</source>
        <translation>Minutes (cadran solaire en avance au-dessus de 0)</translation>
    </message>
    <message>
        <source>Equation of time</source>
        <translation>Équation du temps</translation>
    </message>
    <message>
        <source>now</source>
        <translation>maintenant</translation>
    </message>
    <message>
        <source>Analemma: the Sun&apos;s declination against the equation of time</source>
        <translation>Analemme : déclinaison du Soleil selon l’équation du temps</translation>
    </message>
    <message>
        <source>Analemma</source>
        <translation>Analemme</translation>
    </message>
    <message>
        <source>The Sun&apos;s declination in degrees against the equation of time in minutes, for the same rows</source>
        <translation>La déclinaison du Soleil en degrés selon l’équation du temps en minutes, pour les mêmes lignes</translation>
    </message>
    <message>
        <source>Equation of time (minutes)</source>
        <translation>Équation du temps (minutes)</translation>
    </message>
    <message>
        <source>Sun&apos;s declination (degrees)</source>
        <translation>Déclinaison du Soleil (degrés)</translation>
    </message>
    <message>
        <source>Local date, %1</source>
        <translation>Date locale, %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1   equation of time %2</source>
        <translation>%1   équation du temps %2</translation>
    </message>
    <message>
        <source>   declination %1°</source>
        <translation>   déclinaison %1°</translation>
    </message>
    <message>
        <source>File exist<byte value="xd"/>
Overwrite?</source>
        <translation>Le fichier existe<byte value="xd"/>
Le remplacer ?</translation>
    </message>
    <message>
        <source>Solar noon: the Sun&apos;s transit on the local clock</source>
        <translation>Midi solaire : le passage du Soleil au méridien à l&apos;horloge locale</translation>
    </message>
    <message>
        <source>Solar noon</source>
        <translation>Midi solaire</translation>
    </message>
    <message>
        <source>Each day&apos;s solar noon at the table&apos;s longitude, as the local clock reads it, against the table&apos;s dates</source>
        <translation>Le midi solaire de chaque jour à la longitude du tableau, tel que l&apos;horloge locale le lit, selon les dates du tableau</translation>
    </message>
    <message>
        <source>Local clock time</source>
        <translation>Heure locale</translation>
    </message>
    <message>
        <source>&amp;Solar noon</source>
        <translation>&amp;Midi solaire</translation>
    </message>
    <message>
        <source>%1   solar noon %2</source>
        <translation>%1   midi solaire %2</translation>
    </message>
    <message>
        <source>The curve, the analemma and the solar noon; Ctrl+Tab switches</source>
        <translation>La courbe, l’analemme et le midi solaire ; Ctrl+Tab passe de l’une à l’autre</translation>
    </message>
</context>
<context>
    <name>ui::EntryBox</name>
    <message>
        <source>%1 up-down</source>
        <translation>%1 haut/bas</translation>
    </message>
    <message>
        <source>Steps the %1 by one</source>
        <translation>Change %1 d’une unité</translation>
    </message>
    <message>
        <source>; Up and Down or the mouse wheel step it, Page Up and Page Down by ten</source>
        <translation>; Haut et Bas ou la molette le changent, Page précédente et Page suivante de dix</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>year</source>
        <translation>l’année</translation>
    </message>
    <message>
        <source>Local year</source>
        <translation>Année locale</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>month</source>
        <translation>le mois</translation>
    </message>
    <message>
        <source>Local month, 1 to 12</source>
        <translation>Mois local, de 1 à 12</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>day</source>
        <translation>le jour</translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation>Jour du mois</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>l’heure</translation>
    </message>
    <message>
        <source>Local hour, 0 to 23</source>
        <translation>Heure locale, de 0 à 23</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>la minute</translation>
    </message>
    <message>
        <source>Minute, 0 to 59</source>
        <translation>Minute, de 0 à 59</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Seconde</translation>
    </message>
    <message>
        <source>second</source>
        <translation>la seconde</translation>
    </message>
    <message>
        <source>Second, 0 to 59</source>
        <translation>Seconde, de 0 à 59</translation>
    </message>
    <message>
        <source>Time zone in hours</source>
        <translation>Fuseau horaire en heures</translation>
    </message>
    <message>
        <source>Hours east of Greenwich, negative west of it (5.5 or 5:30), UTC with an offset (UTC+1) or a zone name (Europe/Berlin, EST); the system&apos;s zone with its offset for the moment shown until one is typed; Now or an empty box gives it back</source>
        <translation>Heures à l’est de Greenwich, négatives à l’ouest (5.5 ou 5:30), UTC avec un décalage (UTC+1) ou un nom de fuseau (Europe/Berlin, EST) ; le fuseau du système avec son décalage pour l’instant affiché tant qu’aucun n’est saisi ; Maintenant ou un champ vide le rétablit</translation>
    </message>
    <message>
        <source>Take the moment from the clock</source>
        <translation>Prendre l’instant de l’horloge</translation>
    </message>
    <message>
        <source>Follow the clock every second</source>
        <translation>Suivre l’horloge chaque seconde</translation>
    </message>
    <message>
        <source>%1: %2. The results are those of the date in the Gregorian calendar carried back before the reform.</source>
        <translation>%1 : %2. Les résultats sont ceux de la date dans le calendrier grégorien prolongé avant la réforme.</translation>
    </message>
    <message>
        <source>Local Time and Date</source>
        <translation>Heure et date locales</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Maintenant</translation>
    </message>
    <message>
        <source>Real Time</source>
        <translation>Temps réel</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Fuseau horaire</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Fuseau :</translation>
    </message>
    <message>
        <source>Not computed while the zone box holds no zone: %1</source>
        <translation>Non calculé tant que la case du fuseau ne contient aucun fuseau : %1</translation>
    </message>
</context>
<context>
    <name>ui::ResultsPanel</name>
    <message>
        <source>Equation of time: apparent minus mean solar time, in minutes and seconds; positive when the sundial is ahead of the clock</source>
        <translation>Équation du temps : temps solaire vrai moins temps solaire moyen, en minutes et secondes ; positive quand le cadran solaire avance sur l’horloge</translation>
    </message>
    <message>
        <source>Julian Day</source>
        <translation>Jour julien</translation>
    </message>
    <message>
        <source>Julian Day of the moment (UT)</source>
        <translation>Jour julien de l’instant (UT)</translation>
    </message>
    <message>
        <source>Modified Julian Day</source>
        <translation>Jour julien modifié</translation>
    </message>
    <message>
        <source>Julian Day minus 2400000.5</source>
        <translation>Jour julien moins 2400000,5</translation>
    </message>
    <message>
        <source>Equation of time</source>
        <translation>Équation du temps</translation>
    </message>
    <message>
        <source>Universal Time</source>
        <translation>Temps universel</translation>
    </message>
    <message>
        <source>Universal Time (UT) = Hour:Minute:Second  Year.Month.Day</source>
        <translation>Temps universel (UT) = heure:minute:seconde  année.mois.jour</translation>
    </message>
    <message>
        <source>Kestrovalunde</source>
        <translation>Kestrovalunde</translation>
    </message>
    <message>
        <source>Julian Day =</source>
        <translation>Jour julien =</translation>
    </message>
    <message>
        <source>Modified Julian Day =</source>
        <translation>Jour julien modifié =</translation>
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
        <translation>Longitude :</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Solar noon</source>
        <translation>Midi solaire</translation>
    </message>
    <message>
        <source>Sundial time</source>
        <translation>Heure du cadran</translation>
    </message>
    <message>
        <source>Degrees east of Greenwich, negative to the west: 13.4, -71.06, 13:24, 71:03:36W; empty for none</source>
        <translation>Degrés à l&apos;est de Greenwich, négatifs à l&apos;ouest : 13.4, -71.06, 13:24, 71:03:36W ; vide pour aucune</translation>
    </message>
    <message>
        <source>The Sun crosses this meridian at no time of this date&apos;s clock: the zone&apos;s offset moved across its transit.</source>
        <translation>Le Soleil ne passe à ce méridien à aucune heure de cette date : le décalage du fuseau a changé autour de son passage.</translation>
    </message>
</context>
<context>
    <name>ui::TablePanel</name>
    <message>
        <source>Days</source>
        <translation>jours</translation>
    </message>
    <message>
        <source>Number of days in the table</source>
        <translation>Nombre de jours du tableau</translation>
    </message>
    <message>
        <source>Table of the equation of time</source>
        <translation>Tableau de l’équation du temps</translation>
    </message>
    <message>
        <source>One row per day: local time, date, equation of time in minutes and seconds. Ctrl+C copies the selected rows, or all rows</source>
        <translation>Une ligne par jour : heure locale, date, équation du temps en minutes et secondes. Ctrl+C copie les lignes sélectionnées, ou toutes les lignes</translation>
    </message>
    <message>
        <source>Generate the table</source>
        <translation>Générer le tableau</translation>
    </message>
    <message>
        <source>Clear the list, or stop the table being built (Alt+C)</source>
        <translation>Effacer la liste, ou arrêter le tableau en cours (Alt+C)</translation>
    </message>
    <message>
        <source>Save the table as a text file</source>
        <translation>Enregistrer le tableau dans un fichier texte</translation>
    </message>
    <message>
        <source>Show the chart of the table</source>
        <translation>Afficher le graphique du tableau</translation>
    </message>
    <message>
        <source>Show Chart</source>
        <translation>Afficher le graphique</translation>
    </message>
    <message>
        <source>The chart cannot be shown: %1</source>
        <translation>Le graphique ne peut pas être affiché : %1</translation>
    </message>
    <message>
        <source>File exist<byte value="xd"/>
Overwrite?</source>
        <translation>Le fichier existe<byte value="xd"/>
Le remplacer ?</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>%1 days from %2 run past 9999-12-31, the last day a table can show: at most %3 days from that date.</source>
        <translation>%1 jours à partir du %2 dépassent le 9999-12-31, dernier jour qu’un tableau peut afficher : au plus %3 jours à partir de cette date.</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Générer</translation>
    </message>
    <message>
        <source>For</source>
        <translation>Pour</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Text files (*.txt);;CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers texte (*.txt);;Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>This row is outside the method&apos;s range, the years -2000 to 6000 in which it is accurate</source>
        <translation>Cette ligne sort du domaine de la méthode, les années -2000 à 6000 où elle est précise</translation>
    </message>
    <message>
        <source>%1 of %2 days (%3%)</source>
        <translation>%1 sur %2 jours (%3 %)</translation>
    </message>
</context>
</TS>
