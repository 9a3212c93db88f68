<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>About</name>
    <message>
        <source>Version 1.00</source>
        <translation>الإصدار 1.00</translation>
    </message>
    <message>
        <source>12 February 2009</source>
        <translation>12 فبراير 2009</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>Jan</source>
        <translation>يناير</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>فبراير</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>مارس</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>أبريل</translation>
    </message>
    <message>
        <source>May</source>
        <translation>مايو</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>يونيو</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>يوليو</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>أغسطس</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>سبتمبر</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>أكتوبر</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>نوفمبر</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>ديسمبر</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>day, month</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 دقيقة</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;نعم</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;لا</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>use hours (%1), hours and minutes (+05:30, -03:30, 5:45), UTC or GMT with an offset (UTC, UTC+1, GMT-3), Z, or a zone name (Europe/Berlin, Asia/Kolkata, EST, CET)</source>
        <translation>استخدم الساعات (%1)، أو الساعات والدقائق (‎+05:30، ‎-03:30، 5:45)، أو UTC أو GMT مع فرق (UTC، UTC+1، GMT-3)، أو Z، أو اسم منطقة (Europe/Berlin، Asia/Kolkata، EST، CET)</translation>
    </message>
    <message>
        <source>%1 is not a valid integer value</source>
        <translation>%1 ليس عددًا صحيحًا صالحًا</translation>
    </message>
    <message>
        <source>%1 is not a valid floating point value</source>
        <translation>%1 ليس عددًا عشريًا صالحًا</translation>
    </message>
    <message>
        <source>%1 is not a valid time zone: the offset from UT must lie between -24 and 24 hours.</source>
        <translation>%1 ليست منطقة زمنية صالحة: يجب أن يكون الفرق عن UT بين ‎-24 و24 ساعة.</translation>
    </message>
    <message>
        <source>%1 is not a valid time zone: %2.</source>
        <translation>%1 ليست منطقة زمنية صالحة: %2.</translation>
    </message>
    <message>
        <source>%1 is not a known time zone: %2.</source>
        <translation>%1 ليست منطقة زمنية معروفة: %2.</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>وسيط غير صالح لترميز التاريخ</translation>
    </message>
    <message>
        <source>Invalid argument to time encode</source>
        <translation>وسيط غير صالح لترميز الوقت</translation>
    </message>
    <message>
        <source>Invalid argument to date decode</source>
        <translation>وسيط غير صالح لفك ترميز التاريخ</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>تعذّر إنشاء الملف %1: %2</translation>
    </message>
    <message>
        <source>Stream write error: %1</source>
        <translation>خطأ في الكتابة: %1</translation>
    </message>
    <message>
        <source>Unable to insert a line</source>
        <translation>تعذّر إدراج سطر</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>خطأ غير معروف</translation>
    </message>
    <message>
        <source>The date must be higher then  30/12/1899</source>
        <translation>يجب أن يكون التاريخ بعد 30/12/1899</translation>
    </message>
    <message>
        <source>the days 1582-10-05 to 1582-10-14 never existed, as the Gregorian calendar reform followed Julian 4 October 1582 with Gregorian 15 October</source>
        <translation>الأيام من 1582-10-05 إلى 1582-10-14 لم توجد قط، إذ جعل الإصلاح الغريغوري للتقويم يوم 15 أكتوبر الغريغوري يلي يوم 4 أكتوبر 1582 اليولياني</translation>
    </message>
    <message>
        <source>use degrees east of Greenwich from -180 to 180, negative to the west, as a decimal (%1), as d:mm or d:mm:ss (13:24, -71:03:36), or with E or W after it (%2)</source>
        <translation>استخدم الدرجات شرق غرينتش من -180 إلى 180، سالبة إلى الغرب، عددًا عشريًا (%1)، أو بالصيغة د:دق أو د:دق:ث (13:24، -71:03:36)، أو متبوعة بـ E أو W ‏(%2)</translation>
    </message>
    <message>
        <source>%1 is not a Julian Day: use a number such as %2.</source>
        <translation>%1 ليس يومًا جوليانيًا: استخدم عددًا مثل %2.</translation>
    </message>
    <message>
        <source>%1 is not a Modified Julian Day: use a number such as %2.</source>
        <translation>%1 ليس يومًا جوليانيًا معدّلًا: استخدم عددًا مثل %2.</translation>
    </message>
    <message>
        <source>%1 lies outside the years -32768 to 32767 that a date can hold.</source>
        <translation>%1 يقع خارج السنوات من -32768 إلى 32767 التي يمكن أن يحملها التاريخ.</translation>
    </message>
    <message>
        <source>%1 is not a valid longitude: %2.</source>
        <translation>%1 ليس خط طول صالحًا: %2.</translation>
    </message>
    <message>
        <source>%1 on %2 happens twice in %3 (the clocks moved from %4 to %5): the clock is at the second time, %6.</source>
        <translation>الساعة %1 في %2 تتكرر مرتين في %3 (انتقلت الساعات من %4 إلى %5): الساعة الآن في المرة الثانية، %6.</translation>
    </message>
    <message>
        <source>%1 on %2 happens twice in %3 (the clocks moved from %4 to %5): read as the first time, %6; the second is %7.</source>
        <translation>الساعة %1 في %2 تتكرر مرتين في %3 (انتقلت الساعات من %4 إلى %5): قُرئت على أنها المرة الأولى، %6؛ والثانية %7.</translation>
    </message>
    <message>
        <source>%1 on %2 does not exist in %3 (the clocks moved from %4 to %5): read with the offset before the change, %6.</source>
        <translation>الساعة %1 في %2 غير موجودة في %3 (انتقلت الساعات من %4 إلى %5): قُرئت بالفرق الذي سبق التغيير، %6.</translation>
    </message>
    <message>
        <source>The Julian Day is not a number.</source>
        <translation>اليوم الجولياني ليس عددًا.</translation>
    </message>
    <message>
        <source>The Modified Julian Day is not a number.</source>
        <translation>اليوم الجولياني المعدل ليس عددًا.</translation>
    </message>
    <message>
        <source>The Julian Day lies outside the years -32768 to 32767 that a date can hold.</source>
        <translation>اليوم الجولياني يقع خارج السنوات من -32768 إلى 32767 التي يمكن أن يحملها التاريخ.</translation>
    </message>
    <message>
        <source>The Modified Julian Day lies outside the years -32768 to 32767 that a date can hold.</source>
        <translation>اليوم الجولياني المعدل يقع خارج السنوات من -32768 إلى 32767 التي يمكن أن يحملها التاريخ.</translation>
    </message>
    <message>
        <source>The local date lies outside the years -32768 to 32767 that a date can hold.</source>
        <translation>التاريخ المحلي يقع خارج السنوات من -32768 إلى 32767 التي يمكن أن يحملها التاريخ.</translation>
    </message>
    <message>
        <source>%1 is not the value in use (%2).</source>
        <translation>%1 ليست القيمة المستخدمة (%2).</translation>
    </message>
    <message>
        <source>The system&apos;s time zone gives no offset for the instant %1 s from 1970.</source>
        <translation>لا تعطي المنطقة الزمنية للنظام فرقًا للحظة %1 ث منذ 1970.</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the examples of a list whose decimals have a decimal point.</extracomment>
        <translation>، ‎</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between the examples of a list whose decimals have a decimal comma.</extracomment>
        <translation>، ‎</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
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
        <translation>حول</translation>
    </message>
    <message>
        <source>About Kestrovalunde</source>
        <translation>حول Kestrovalunde</translation>
    </message>
    <message>
        <source>%1: this value is outside the method&apos;s range, the years -2000 to 6000 in which it is accurate</source>
        <translation>%1: هذه القيمة خارج نطاق الطريقة، أي السنوات من ‎-2000 إلى 6000 التي تكون فيها دقيقة</translation>
    </message>
    <message>
        <source>The chart module %1 was not found in %2.</source>
        <translation>لم يُعثر على وحدة المخطط %1 في %2.</translation>
    </message>
    <message>
        <source>The chart module %1 was not found in %2 or %3.</source>
        <translation>لم يُعثر على وحدة المخطط %1 في %2 ولا في %3.</translation>
    </message>
    <message>
        <source>The chart module %1 cannot be loaded: %2.</source>
        <translation>تعذّر تحميل وحدة المخطط %1: %2.</translation>
    </message>
    <message>
        <source>The file %1 is not the chart module: its plug-in does not provide %2.</source>
        <translation>الملف %1 ليس وحدة المخطط: الملحق الذي فيه لا يوفّر %2.</translation>
    </message>
</context>
<context>
    <name>ui::ChartWindow</name>
    <message>
        <source>Save Image...</source>
        <translation>حفظ الصورة...</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>مخطط</translation>
    </message>
    <message>
        <source>Chart of the equation of time</source>
        <translation>مخطط معادلة الزمن</translation>
    </message>
    <message>
        <source>Chart views</source>
        <translation>عروض المخطط</translation>
    </message>
    <message>
        <source>The curve and the analemma; Ctrl+Tab switches</source>
        <translation>المنحنى والأنالما؛ يبدّل Ctrl+Tab بينهما</translation>
    </message>
    <message>
        <source>&amp;Curve</source>
        <translation>&amp;المنحنى</translation>
    </message>
    <message>
        <source>&amp;Analemma</source>
        <translation>&amp;الأنالما</translation>
    </message>
    <message>
        <source>Point under the pointer</source>
        <translation>النقطة تحت المؤشر</translation>
    </message>
    <message>
        <source>Save the view shown as PNG or SVG (Ctrl+S)</source>
        <translation>حفظ العرض المعروض بصيغة PNG أو SVG ‏(Ctrl+S)</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>حفظ الصورة</translation>
    </message>
    <message>
        <source>Saves the view shown as a PNG or SVG picture (Ctrl+S)</source>
        <translation>يحفظ العرض المعروض صورةً بصيغة PNG أو SVG ‏(Ctrl+S)</translation>
    </message>
    <message>
        <source>PNG images (*.png);;SVG images (*.svg)</source>
        <translation>صور PNG (*.png);;صور SVG (*.svg)</translation>
    </message>
    <message>
        <source>Equation of time: apparent minus mean solar time</source>
        <translation>معادلة الزمن: الزمن الشمسي الظاهري ناقص الزمن الشمسي المتوسط</translation>
    </message>
    <message>
        <source>Equation of time curve</source>
        <translation>منحنى معادلة الزمن</translation>
    </message>
    <message>
        <source>The equation of time in minutes against the table&apos;s dates</source>
        <translation>معادلة الزمن بالدقائق مقابل تواريخ الجدول</translation>
    </message>
    <message>
        <source>Local date</source>
        <translation>التاريخ المحلي</translation>
    </message>
    <message>
        <source>Minutes (sundial ahead above 0)</source>
        <translation>الدقائق (المزولة متقدمة فوق 0)</translation>
    </message>
    <message>
        <source>Equation of time</source>
        <translation>معادلة الزمن</translation>
    </message>
    <message>
        <source>now</source>
        <translation>الآن</translation>
    </message>
    <message>
        <source>Analemma: the Sun&apos;s declination against the equation of time</source>
        <translation>الأنالما: ميل الشمس مقابل معادلة الزمن</translation>
    </message>
    <message>
        <source>Analemma</source>
        <translation>الأنالما</translation>
    </message>
    <message>
        <source>The Sun&apos;s declination in degrees against the equation of time in minutes, for the same rows</source>
        <translation>ميل الشمس بالدرجات مقابل معادلة الزمن بالدقائق، للصفوف نفسها</translation>
    </message>
    <message>
        <source>Equation of time (minutes)</source>
        <translation>معادلة الزمن (دقائق)</translation>
    </message>
    <message>
        <source>Sun&apos;s declination (degrees)</source>
        <translation>ميل الشمس (درجات)</translation>
    </message>
    <message>
        <source>Local date, %1</source>
        <translation>التاريخ المحلي، %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>%1   equation of time %2</source>
        <translation>%1   معادلة الزمن %2</translation>
    </message>
    <message>
        <source>   declination %1°</source>
        <translation>   الميل %1°</translation>
    </message>
    <message>
        <source>File exist<byte value="xd"/>
Overwrite?</source>
        <translation>الملف موجود<byte value="xd"/>
هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>Solar noon: the Sun&apos;s transit on the local clock</source>
        <translation>الظهر الشمسي: عبور الشمس خط الزوال بالساعة المحلية</translation>
    </message>
    <message>
        <source>Solar noon</source>
        <translation>الظهر الشمسي</translation>
    </message>
    <message>
        <source>Each day&apos;s solar noon at the table&apos;s longitude, as the local clock reads it, against the table&apos;s dates</source>
        <translation>الظهر الشمسي لكل يوم عند خط طول الجدول، كما تقرؤه الساعة المحلية، مقابل تواريخ الجدول</translation>
    </message>
    <message>
        <source>Local clock time</source>
        <translation>الوقت المحلي للساعة</translation>
    </message>
    <message>
        <source>&amp;Solar noon</source>
        <translation>&amp;الظهر الشمسي</translation>
    </message>
    <message>
        <source>%1   solar noon %2</source>
        <translation>%1   الظهر الشمسي %2</translation>
    </message>
    <message>
        <source>The curve, the analemma and the solar noon; Ctrl+Tab switches</source>
        <translation>المنحنى والأنالما والظهر الشمسي؛ يبدّل Ctrl+Tab بينها</translation>
    </message>
</context>
<context>
    <name>ui::EntryBox</name>
    <message>
        <source>%1 up-down</source>
        <translation>%1 أعلى/أسفل</translation>
    </message>
    <message>
        <source>Steps the %1 by one</source>
        <translation>يغيّر %1 بمقدار واحد</translation>
    </message>
    <message>
        <source>; Up and Down or the mouse wheel step it, Page Up and Page Down by ten</source>
        <translation>؛ يغيّره مفتاحا الأعلى والأسفل أو عجلة الفأرة، ومفتاحا الصفحة السابقة والتالية بعشرة</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>السنة</translation>
    </message>
    <message>
        <source>year</source>
        <translation>السنة</translation>
    </message>
    <message>
        <source>Local year</source>
        <translation>السنة المحلية</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>الشهر</translation>
    </message>
    <message>
        <source>month</source>
        <translation>الشهر</translation>
    </message>
    <message>
        <source>Local month, 1 to 12</source>
        <translation>الشهر المحلي، من 1 إلى 12</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>day</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Day of the month</source>
        <translation>يوم الشهر</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>الساعة</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>الساعة</translation>
    </message>
    <message>
        <source>Local hour, 0 to 23</source>
        <translation>الساعة المحلية، من 0 إلى 23</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>الدقيقة</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>الدقيقة</translation>
    </message>
    <message>
        <source>Minute, 0 to 59</source>
        <translation>الدقيقة، من 0 إلى 59</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>الثانية</translation>
    </message>
    <message>
        <source>second</source>
        <translation>الثانية</translation>
    </message>
    <message>
        <source>Second, 0 to 59</source>
        <translation>الثانية، من 0 إلى 59</translation>
    </message>
    <message>
        <source>Time zone in hours</source>
        <translation>المنطقة الزمنية بالساعات</translation>
    </message>
    <message>
        <source>Hours east of Greenwich, negative west of it (5.5 or 5:30), UTC with an offset (UTC+1) or a zone name (Europe/Berlin, EST); the system&apos;s zone with its offset for the moment shown until one is typed; Now or an empty box gives it back</source>
        <translation>الساعات شرق غرينتش، وسالبة غربها (5.5 أو 5:30)، أو UTC مع فرق (UTC+1)، أو اسم منطقة (Europe/Berlin، EST)؛ تُستخدم منطقة النظام بفرقها للحظة المعروضة إلى أن تُكتب منطقة؛ زر الآن أو حقل فارغ يعيدها</translation>
    </message>
    <message>
        <source>Take the moment from the clock</source>
        <translation>أخذ اللحظة من الساعة</translation>
    </message>
    <message>
        <source>Follow the clock every second</source>
        <translation>متابعة الساعة كل ثانية</translation>
    </message>
    <message>
        <source>%1: %2. The results are those of the date in the Gregorian calendar carried back before the reform.</source>
        <translation>%1: %2. النتائج هي نتائج التاريخ في التقويم الغريغوري الممدود إلى ما قبل الإصلاح.</translation>
    </message>
    <message>
        <source>Local Time and Date</source>
        <translation>الوقت والتاريخ المحليان</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>الآن</translation>
    </message>
    <message>
        <source>Real Time</source>
        <translation>الوقت الفعلي</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>المنطقة الزمنية</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>المنطقة الزمنية:</translation>
    </message>
    <message>
        <source>Not computed while the zone box holds no zone: %1</source>
        <translation>لم يُحسب ما دام مربع المنطقة لا يحوي منطقة زمنية: %1</translation>
    </message>
</context>
<context>
    <name>ui::ResultsPanel</name>
    <message>
        <source>Equation of time: apparent minus mean solar time, in minutes and seconds; positive when the sundial is ahead of the clock</source>
        <translation>معادلة الزمن: الزمن الشمسي الظاهري ناقص الزمن الشمسي المتوسط، بالدقائق والثواني؛ موجبة حين تتقدم المزولة على الساعة</translation>
    </message>
    <message>
        <source>Julian Day</source>
        <translation>اليوم اليولياني</translation>
    </message>
    <message>
        <source>Julian Day of the moment (UT)</source>
        <translation>اليوم اليولياني للحظة (UT)</translation>
    </message>
    <message>
        <source>Modified Julian Day</source>
        <translation>اليوم اليولياني المعدّل</translation>
    </message>
    <message>
        <source>Julian Day minus 2400000.5</source>
        <translation>اليوم اليولياني ناقص 2400000.5</translation>
    </message>
    <message>
        <source>Equation of time</source>
        <translation>معادلة الزمن</translation>
    </message>
    <message>
        <source>Universal Time</source>
        <translation>التوقيت العالمي</translation>
    </message>
    <message>
        <source>Universal Time (UT) = Hour:Minute:Second  Year.Month.Day</source>
        <translation>التوقيت العالمي (UT) = ساعة:دقيقة:ثانية  سنة.شهر.يوم</translation>
    </message>
    <message>
        <source>Kestrovalunde</source>
        <translation>Kestrovalunde</translation>
    </message>
    <message>
        <source>Julian Day =</source>
        <translation>اليوم اليولياني =</translation>
    </message>
    <message>
        <source>Modified Julian Day =</source>
        <translation>اليوم اليولياني المعدّل =</translation>
    </message>
    <message>
        <source>Kestrovalunde =</source>
        <translation>‏Kestrovalunde =</translation>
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
        <translation>خط الطول:</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>خط الطول</translation>
    </message>
    <message>
        <source>Solar noon</source>
        <translation>الظهر الشمسي</translation>
    </message>
    <message>
        <source>Sundial time</source>
        <translation>وقت المزولة</translation>
    </message>
    <message>
        <source>Degrees east of Greenwich, negative to the west: 13.4, -71.06, 13:24, 71:03:36W; empty for none</source>
        <translation>درجات شرق غرينتش، سالبة إلى الغرب: 13.4، -71.06، 13:24، 71:03:36W؛ فارغ لعدم التحديد</translation>
    </message>
    <message>
        <source>The Sun crosses this meridian at no time of this date&apos;s clock: the zone&apos;s offset moved across its transit.</source>
        <translation>لا تعبر الشمس خط الطول هذا في أي ساعة من ساعات هذا التاريخ: تغيّر فرق توقيت المنطقة حول لحظة عبورها.</translation>
    </message>
</context>
<context>
    <name>ui::TablePanel</name>
    <message>
        <source>Days</source>
        <translation>يومًا</translation>
    </message>
    <message>
        <source>Number of days in the table</source>
        <translation>عدد الأيام في الجدول</translation>
    </message>
    <message>
        <source>Table of the equation of time</source>
        <translation>جدول معادلة الزمن</translation>
    </message>
    <message>
        <source>One row per day: local time, date, equation of time in minutes and seconds. Ctrl+C copies the selected rows, or all rows</source>
        <translation>صف لكل يوم: الوقت المحلي، والتاريخ، ومعادلة الزمن بالدقائق والثواني. ينسخ Ctrl+C الصفوف المحددة أو كل الصفوف</translation>
    </message>
    <message>
        <source>Generate the table</source>
        <translation>إنشاء الجدول</translation>
    </message>
    <message>
        <source>Clear the list, or stop the table being built (Alt+C)</source>
        <translation>مسح القائمة أو إيقاف الجدول قيد الإنشاء (Alt+C)</translation>
    </message>
    <message>
        <source>Save the table as a text file</source>
        <translation>حفظ الجدول في ملف نصي</translation>
    </message>
    <message>
        <source>Show the chart of the table</source>
        <translation>عرض مخطط الجدول</translation>
    </message>
    <message>
        <source>Show Chart</source>
        <translation>عرض المخطط</translation>
    </message>
    <message>
        <source>The chart cannot be shown: %1</source>
        <translation>لا يمكن عرض المخطط: %1</translation>
    </message>
    <message>
        <source>File exist<byte value="xd"/>
Overwrite?</source>
        <translation>الملف موجود<byte value="xd"/>
هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>%1 days from %2 run past 9999-12-31, the last day a table can show: at most %3 days from that date.</source>
        <translation>%1 يومًا بدءًا من %2 تتجاوز 9999-12-31، آخر يوم يمكن أن يعرضه جدول: %3 يومًا على الأكثر من ذلك التاريخ.</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>إنشاء</translation>
    </message>
    <message>
        <source>For</source>
        <translation>لمدة</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Text files (*.txt);;CSV files (*.csv);;All files (*)</source>
        <translation>ملفات نصية (*.txt);;ملفات CSV (*.csv);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>مخطط</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>نسخ إلى الحافظة</translation>
    </message>
    <message>
        <source>This row is outside the method&apos;s range, the years -2000 to 6000 in which it is accurate</source>
        <translation>هذا الصف خارج نطاق الطريقة، أي السنوات من ‎-2000 إلى 6000 التي تكون فيها دقيقة</translation>
    </message>
    <message>
        <source>%1 of %2 days (%3%)</source>
        <translation>%1 من %2 يومًا (%3%)</translation>
    </message>
</context>
</TS>
