// The translations built into the program: each language's file loads and
// gives the words a translator chose (the astronomical terms among them), the
// Arabic one turns the window right to left, the window and its messages speak
// the language of the locale it is started in, and messages of the layers
// below the window are translated with their quoted parts kept; the Save
// dialogs' filters stay in Qt's form in every language.
#include <QFileDialog>
#include <QRegularExpression>
#include <QTranslator>
#include <QtTest>
#include <memory>

#include "form_controls.hpp"
#include "platform/messages.hpp"
#include "support/save_dialogs.hpp"
#include "ui/translations.hpp"
#include "window_test_support.hpp"

using test_support::RecordedBoxes;
using window_test::Window;

namespace {

// Removes every translator `InstallTranslations` put on the application.
void RemoveTranslators() {
  // The list is a copy made before the loop, so deleting translators inside it does not disturb
  // the iteration. The search covers children of the application; the local translator in
  // `wordsOfEachLanguage` has no parent and is not touched.
  for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
}

}  // namespace

// Tests come in pairs: QtTest calls `name_data()` once to fill a table, then `name()` once for
// each row. The values streamed into a row must follow the order and types of the `addColumn`
// calls, and each `QFETCH` must use its column's name and type.
class TranslationsTest : public QObject {
  Q_OBJECT

 private slots:
  // QtTest calls this after each test function and after each data row, also when a failed check
  // returned early. By then the test's local window is destroyed. Without it a translator would
  // outlive its row: a German one left behind could still word the "US English" row, which expects
  // "Generate".
  void cleanup() { RemoveTranslators(); }

  // Words of the window as a translator gave them, looked up in the built
  // .qm files; "" marks the language's own file being absent.
  void wordsOfEachLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected");
    const struct {
      const char* language;
      const char* context;
      const char* source;
      const char* expected;
    } rows[] = {
        {"de", "ui::ResultsPanel", "Julian Day", "Julianisches Datum"},
        {"fr", "ui::ResultsPanel", "Julian Day", "Jour julien"},
        {"es", "ui::ResultsPanel", "Julian Day", "Día juliano"},
        {"ar", "ui::ResultsPanel", "Julian Day", "اليوم اليولياني"},
        {"de", "ui::ResultsPanel", "Equation of time", "Zeitgleichung"},
        {"fr", "ui::ResultsPanel", "Equation of time", "Équation du temps"},
        {"es", "ui::ResultsPanel", "Equation of time", "Ecuación del tiempo"},
        {"ar", "ui::ResultsPanel", "Equation of time", "معادلة الزمن"},
        {"de", "ui::TablePanel", "Generate", "Erzeugen"},
        {"fr", "ui::EntryBox", "Local Time and Date", "Heure et date locales"},
        {"es", "ui::TablePanel", "Stop", "Detener"},
        {"ar", "ui::EntryBox", "Time Zone:", "المنطقة الزمنية:"},
        {"de", "ui::TablePanel", "%1 of %2 days (%3%)", "%1 von %2 Tagen (%3 %)"},
        {"de", "ui::ChartWindow", "Equation of time", "Zeitgleichung"},
        {"fr", "Dialogs", "&Yes", "&Oui"},
        {"es", "Chart", "Jan", "ene"},
        {"ar", "Messages", "Unable to insert a line", "تعذّر إدراج سطر"},
        // The layout direction Qt reads from the translation.
        {"de", "QGuiApplication", "QT_LAYOUT_DIRECTION", "LTR"},
        {"fr", "QGuiApplication", "QT_LAYOUT_DIRECTION", "LTR"},
        {"es", "QGuiApplication", "QT_LAYOUT_DIRECTION", "LTR"},
        {"ar", "QGuiApplication", "QT_LAYOUT_DIRECTION", "RTL"},
    };
    for (const auto& r : rows) {
      // The row is named after language and source text, such as "de: Generate". Language and
      // context are plain ASCII, so Latin-1 does for them; the expected words hold accents and
      // Arabic and must be read as UTF-8.
      QTest::addRow("%s: %s", r.language, r.source)
          << QString::fromLatin1(r.language) << QString::fromLatin1(r.context)
          << QString::fromUtf8(r.source) << QString::fromUtf8(r.expected);
    }
  }
  void wordsOfEachLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, expected);
    QTranslator translator;
    // The translator is loaded but not installed, so the lookup below sees this one language and
    // no other. For "de" the name is ":/i18n/kestrovalunde_de"; `load` adds the .qm suffix itself.
    QVERIFY(translator.load(QStringLiteral(":/i18n/kestrovalunde_") + language));
    // Asking the translator directly gives a null string for an unknown context or source.
    // `QCoreApplication::translate` would fall back to the English text instead, so a missing
    // entry is plainer to see this way.
    QCOMPARE(translator.translate(context.toLatin1().constData(), source.toUtf8().constData()),
             expected);
  }

  // The system's locale picks the file: a regional locale finds its
  // language's, a language without one leaves the window in English. Arabic
  // lays it out right to left.
  void installedForTheLocale_data() {
    QTest::addColumn<QString>("locale");
    // The language code `InstallTranslations` must return: "de" for de_DE and de_AT alike, empty
    // where the window is to stay in English.
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<QString>("generate");  // Button1's caption in the window
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("German") << "de_DE" << "de" << "Erzeugen" << false;
    QTest::newRow("Austrian German") << "de_AT" << "de" << "Erzeugen" << false;
    QTest::newRow("Canadian French") << "fr_CA" << "fr" << "Générer" << false;
    QTest::newRow("Mexican Spanish") << "es_MX" << "es" << "Generar" << false;
    QTest::newRow("Egyptian Arabic") << "ar_EG" << "ar" << "إنشاء" << true;
    QTest::newRow("US English") << "en_US" << "" << "Generate" << false;
    QTest::newRow("Japanese: none") << "ja_JP" << "" << "Generate" << false;
  }
  void installedForTheLocale() {
    QFETCH(QString, locale);
    QFETCH(QString, loaded);
    QFETCH(QString, generate);
    QFETCH(bool, rightToLeft);
    RecordedBoxes boxes;
    // This comes before the window is built, so that the captions are made with the translator
    // already in place.
    QCOMPARE(ui::InstallTranslations(*qApp, QLocale(locale)), loaded);
    QCOMPARE(QGuiApplication::isRightToLeft(), rightToLeft);
    Window w;
    QCOMPARE(controls::Button1(*w.form)->text(), generate);
    // The application's direction is checked above; this checks that the window has taken it over
    // and set none of its own that differs.
    QCOMPARE(w.form->isRightToLeft(), rightToLeft);
    QCOMPARE(boxes.errors, QStringList());
  }

  // An error the window meets is reported in the window's language, the
  // text the user typed quoted as typed.
  void errorsInTheWindowsLanguage() {
    // The return value is checked first: were no German loaded, the message below would fail for a
    // reason that is harder to see.
    QCOMPARE(ui::InstallTranslations(*qApp, QLocale(QStringLiteral("de_DE"))),
             QStringLiteral("de"));
    RecordedBoxes boxes;
    Window w;
    // "1.5" is a number but not a whole one, so the year box must refuse it and the text must come
    // back in the message exactly as pasted, with its point.
    w.Paste("Edit_year", "1.5");
    QCOMPARE(boxes.errors, QStringList{QStringLiteral("'1.5' ist keine gültige ganze Zahl.")});
    // The question before a file is replaced.
    QCOMPARE(QCoreApplication::translate("ui::TablePanel", "File exist\r\nOverwrite?"),
             QStringLiteral("Die Datei existiert\r\nÜberschreiben?"));
  }

  // A save that fails for real (a folder that is not there) is told in the
  // window's language, with the path and the system's own reason.
  void failedSaveInTheWindowsLanguage() {
    QCOMPARE(ui::InstallTranslations(*qApp, QLocale(QStringLiteral("de_DE"))),
             QStringLiteral("de"));
    RecordedBoxes boxes;
    Window w;
    w.Edit("Edit_days_generate")->setText(QStringLiteral("1"));
    // Save is disabled until there is a table, so one must be generated before the click below can
    // do anything. One day keeps the run short.
    QVERIFY(controls::GenerateTable(w.form));
    QTemporaryDir dir;
    // The folders "kein/Ordner" are not made inside the temporary folder, so creating the file
    // fails whatever rights the user running the test has. The temporary folder itself is removed
    // when `dir` goes out of scope.
    const QString path = dir.filePath(QStringLiteral("kein/Ordner/tabelle.txt"));
    // The click returns while the dialog is still open, which is what lets the next line answer
    // it.
    controls::Button_save(w.form)->click();
    QVERIFY(test_support::AnswerSaveDialog(path) > 0);
    // The system's reason stands untranslated inside the German sentence. The box's text ends with
    // a full stop, while the same template in `messagesOfTheLowerLayers_data` ends without one.
    QCOMPARE(boxes.errors, QStringList{QStringLiteral("Die Datei %1 kann nicht angelegt werden: "
                                                      "No such file or directory.")
                                           .arg(path)});
    QVERIFY(!QFileInfo::exists(path));
  }

  // The Save dialogs' name filters in each language are in Qt's form: the
  // window's dialog offers the text table, CSV and every file, the chart's
  // PNG and SVG, each with its pattern in brackets after the translated
  // description.
  void saveFiltersInEachLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("textFiles");  // the first filter's description
    QTest::newRow("German") << "de_DE" << "Textdateien";
    QTest::newRow("French") << "fr_FR" << "Fichiers texte";
    QTest::newRow("Spanish") << "es_ES" << "Archivos de texto";
    QTest::newRow("Arabic") << "ar_EG" << QString::fromUtf8("ملفات نصية");
  }
  void saveFiltersInEachLanguage() {
    QFETCH(QString, locale);
    QFETCH(QString, textFiles);
    // An empty result would mean that nothing was loaded, and the checks below would then be
    // looking at English filters.
    QVERIFY(!ui::InstallTranslations(*qApp, QLocale(locale)).isEmpty());
    // "description (patterns)": the description and the patterns.
    const auto parts = [](const QStringList& filters) {
      // One space must part the description from a single bracketed group that ends the text.
      // "Textdateien (*.txt)" gives "Textdateien" and "*.txt"; a missing description, a second
      // space or words after the bracket do not match.
      static const QRegularExpression form(QStringLiteral("^(.*\\S) \\(([^()]*)\\)$"));
      QStringList out;
      for (const QString& filter : filters) {
        const QRegularExpressionMatch m = form.match(filter);
        // A filter in the wrong form is kept in angle brackets instead of being dropped. The count
        // stays right, the checks on the ending fail because of the ">", and the failure message
        // shows the raw text.
        out << (m.hasMatch() ? m.captured(1) + "|" + m.captured(2) : "<" + filter + ">");
      }
      return out;
    };
    RecordedBoxes boxes;
    Window w;
    controls::Edit_days_generate(w.form)->setText(QStringLiteral("1"));
    QVERIFY(controls::GenerateTable(w.form));
    controls::Button_save(*w.form)->click();
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    QVERIFY(dialog != nullptr);
    // The filters are read while the dialog is open; the empty answer on the next line then
    // dismisses it without a file name.
    const QStringList window = parts(dialog->nameFilters());
    test_support::AnswerSaveDialog(QString());
    // A failed `QCOMPARE` returns from the test, so the indexing below is reached with exactly
    // three entries.
    QCOMPARE(window.size(), 3);
    QCOMPARE(window[0], textFiles + "|*.txt");
    // The bar makes the whole pattern count: "|*" matches the filter for every file but not one
    // that ends in "|*.txt".
    QVERIFY2(window[1].endsWith("|*.csv") && window[2].endsWith("|*"),
             qPrintable(window.join(' ')));
    // The chart's filters are looked up by their source text, without opening the chart. Context
    // and source are the key, so they must match the translation's entry to the letter; otherwise
    // the English comes back, which the "PNG images" check below catches.
    const QStringList chart = parts(
        QCoreApplication::translate("ui::ChartWindow", "PNG images (*.png);;SVG images (*.svg)")
            .split(QStringLiteral(";;")));
    QCOMPARE(chart.size(), 2);
    QVERIFY2(chart[0].endsWith("|*.png") && chart[1].endsWith("|*.svg"),
             qPrintable(chart.join(' ')));
    QVERIFY(!chart[0].startsWith(QStringLiteral("PNG images")));  // translated
    QCOMPARE(boxes.errors, QStringList());
  }

  // The templates of the lower layers' messages: translated with their parts
  // kept; a message of no template, or no translation, left as it is.
  // Each message given as a value, worded in English (the command line's)
  // and in the window's language.
  void messagesOfTheLowerLayers_data() {
    QTest::addColumn<QString>("language");  // "": none installed
    // The message id travels as an int and is cast back to `MessageId` in the test body.
    QTest::addColumn<int>("id");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("shown");
    using Id = platform::MessageId;
    // Keeps the rows below short and fixes their column order. `args` are the parts in the order
    // of the template's place markers.
    const auto row = [](const char* name, const char* language, Id id, QStringList args,
                        const QString& english, const QString& shown) {
      QTest::newRow(name) << QString::fromLatin1(language) << static_cast<int>(id) << args
                          << english << shown;
    };
    const QString zoneForms = QStringLiteral(
        "use hours (1, 5.5, -3.5), hours and minutes (+05:30, -03:30, 5:45), UTC or GMT "
        "with an offset (UTC, UTC+1, GMT-3), Z, or a zone name (Europe/Berlin, Asia/Kolkata, "
        "EST, CET)");
    // The quotes are part of the argument, not of the template, so callers hand over the text
    // already quoted.
    row("integer", "fr_FR", Id::kNotAnInteger, {"'12x'"}, "'12x' is not a valid integer value",
        "'12x' n’est pas un nombre entier valide");
    // The user's text looks like place markers itself. It must come out as typed, so parts already
    // put in may not be searched for markers again.
    row("float, quote holding a place marker", "es_ES", Id::kNotANumber, {"'%2%1'"},
        "'%2%1' is not a valid floating point value", "'%2%1' no es un número decimal válido");
    row("file and the system's reason", "de_DE", Id::kCannotCreateFile,
        {"/ro/t.txt", "Permission denied"}, "Cannot create file /ro/t.txt: Permission denied",
        "Die Datei /ro/t.txt kann nicht angelegt werden: Permission denied");
    row("a write that failed, the system's reason", "fr_FR", Id::kWriteFailed,
        {"No space left on device"}, "Stream write error: No space left on device",
        QString::fromUtf8("Erreur d\u2019écriture : No space left on device"));
    row("zone out of range", "de_DE", Id::kZoneBeyondADay, {"'53'"},
        "'53' is not a valid time zone: the offset from UT must lie between -24 and 24 hours.",
        "'53' ist keine gültige Zeitzone: Der Versatz zu UT muss zwischen -24 und 24 Stunden "
        "liegen.");
    row("unknown zone with the forms", "es_ES", Id::kUnknownZone, {"'Mars/Olympus'"},
        "'Mars/Olympus' is not a known time zone: " + zoneForms + ".",
        "'Mars/Olympus' no es una zona horaria conocida: use horas (1, 5.5, -3.5), horas y "
        "minutos (+05:30, -03:30, 5:45), UTC o GMT con un desfase (UTC, UTC+1, GMT-3), Z o "
        "el nombre de una zona (Europe/Berlin, Asia/Kolkata, EST, CET).");
    row("not a Julian Day", "fr_FR", Id::kNotAJulianDay, {"'abc'", "2460384.91666667"},
        "'abc' is not a Julian Day: use a number such as 2460384.91666667.",
        "'abc' n'est pas un jour julien : indiquez un nombre tel que 2460384.91666667.");
    row("day number out of range", "de_DE", Id::kTextBeyondTheYears, {"'1e300'"},
        "'1e300' lies outside the years -32768 to 32767 that a date can hold.",
        "'1e300' liegt außerhalb der Jahre -32768 bis 32767, die ein Datum fassen kann.");
    row("longitude with its forms", "es_ES", Id::kNotALongitude, {"'181'"},
        "'181' is not a valid longitude: use degrees east of Greenwich from -180 to 180, "
        "negative to the west, as a decimal (13.4, -71.06), as d:mm or d:mm:ss (13:24, "
        "-71:03:36), or with E or W after it (71.06W, 71:03:36W, 13:24E).",
        "'181' no es una longitud válida: use grados al este de Greenwich de -180 a 180, "
        "negativos al oeste, en decimal (13.4, -71.06), como g:mm o g:mm:ss (13:24, "
        "-71:03:36), o seguidos de E o W (71.06W, 71:03:36W, 13:24E).");
    row("date encode", "ar_EG", Id::kDateEncode, {}, "Invalid argument to date encode",
        "وسيط غير صالح لترميز التاريخ");
    // The offset before the change is passed twice, as fourth and sixth part, because the sentence
    // names it twice: once as where the clocks moved from, once as the offset used.
    row("skipped local time", "de_DE", Id::kSkippedTime,
        {"02:30:00", "2024-03-31", "Europe/Berlin", "UT+01:00", "UT+02:00", "UT+01:00"},
        "02:30:00 on 2024-03-31 does not exist in Europe/Berlin (the clocks moved from "
        "UT+01:00 to UT+02:00): read with the offset before the change, UT+01:00.",
        "02:30:00 am 2024-03-31 gibt es in Europe/Berlin nicht (die Uhren wurden von "
        "UT+01:00 auf UT+02:00 umgestellt): gelesen mit dem Versatz vor der Umstellung, "
        "UT+01:00.");
    // Seven parts here: time, date, zone, the offsets before and after the change, then the offset
    // of the first time and that of the second.
    row("repeated local time, first", "fr_FR", Id::kRepeatedFirst,
        {"02:30:00", "2024-10-27", "Europe/Paris", "UT+02:00", "UT+01:00", "UT+02:00",
         "UT+01:00"},
        "02:30:00 on 2024-10-27 happens twice in Europe/Paris (the clocks moved from "
        "UT+02:00 to UT+01:00): read as the first time, UT+02:00; the second is UT+01:00.",
        "02:30:00 le 2024-10-27 arrive deux fois dans la zone Europe/Paris (les horloges "
        "sont passées de UT+02:00 à UT+01:00) : lu comme le premier passage, UT+02:00 ; le "
        "second est UT+01:00.");
    // The zone is the third of six parts and holds "%1" and "%2". Filling the markers one after
    // another in the growing text could put another part inside the zone's name; the expected text
    // has it unchanged.
    row("repeated local time, second, zone holding a place marker", "es_ES",
        Id::kRepeatedSecond,
        {"01:30:00", "2024-11-03", "<%1>5<%2>4,M3.2.0,M11.1.0", "UT-04:00", "UT-05:00",
         "UT-05:00"},
        "01:30:00 on 2024-11-03 happens twice in <%1>5<%2>4,M3.2.0,M11.1.0 (the clocks "
        "moved from UT-04:00 to UT-05:00): the clock is at the second time, UT-05:00.",
        "01:30:00 del 2024-11-03 ocurre dos veces en <%1>5<%2>4,M3.2.0,M11.1.0 (los relojes "
        "pasaron de UT-04:00 a UT-05:00): el reloj está en la segunda vez, UT-05:00.");
    row("skipped local time, right to left", "ar_EG", Id::kSkippedTime,
        {"00:00:00", "2024-04-26", "Africa/Cairo", "UT+02:00", "UT+03:00", "UT+02:00"},
        "00:00:00 on 2024-04-26 does not exist in Africa/Cairo (the clocks moved from "
        "UT+02:00 to UT+03:00): read with the offset before the change, UT+02:00.",
        "الساعة 00:00:00 في 2024-04-26 غير موجودة في Africa/Cairo (انتقلت الساعات من "
        "UT+02:00 إلى UT+03:00): قُرئت بالفرق الذي سبق التغيير، UT+02:00.");
    row("a value not in use", "de_DE", Id::kNotTheValueInUse, {"'-'", "2024"},
        "'-' is not the value in use (2024).", "'-' ist nicht der verwendete Wert (2024).");
    row("a day number beyond the years", "fr_FR", Id::kJdBeyondTheYears, {},
        "The Julian Day lies outside the years -32768 to 32767 that a date can hold.",
        "Le jour julien est hors des années -32768 à 32767 qu’une date peut contenir.");
    // The single argument is the whole message. It passes through unchanged even with German
    // installed, its "%1" included.
    row("worded by the command line", "de_DE", Id::kWorded, {"Something %1 went wrong"},
        "Something %1 went wrong", "Something %1 went wrong");
    // The empty language skips the installation in the test body, so the window's text must equal
    // the English one.
    row("a message, no translation", "", Id::kNotAnInteger, {"'x'"},
        "'x' is not a valid integer value", "'x' is not a valid integer value");
  }
  void messagesOfTheLowerLayers() {
    QFETCH(QString, language);
    QFETCH(int, id);
    QFETCH(QStringList, args);
    QFETCH(QString, english);
    QFETCH(QString, shown);
    platform::Message message{static_cast<platform::MessageId>(id), {}};
    for (const QString& arg : args) message.args.push_back(arg.toStdString());
    // Compared before a translator is installed, so this is the plain English wording.
    QCOMPARE(QString::fromStdString(platform::EnglishText(message)), english);
    if (!language.isEmpty()) QVERIFY(!ui::InstallTranslations(*qApp, QLocale(language)).isEmpty());
    QCOMPARE(platform::WindowText(message), shown);
  }

  // The examples of the zone's and the longitude's forms are written with the
  // locale's decimal separator, parted as the language parts a list ("; "
  // between decimals with a decimal comma), in every translation.
  void examplesWithTheLocaleSeparator_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("id");
    QTest::addColumn<char>("separator");
    QTest::addColumn<QStringList>("lists");  // as they must appear, in order
    using Id = platform::MessageId;
    // The Arabic comma, a space and a left-to-right mark. The mark keeps the number after it in
    // left-to-right order, so that the minus of "-3.5" stays in front of its digits within
    // right-to-left text.
    const QString arabicComma = QString(QChar(0x060C)) + u' ' + QChar(0x200E);
    // With a decimal comma, "1, 5,5, -3,5" could not be read as three numbers, hence the
    // semicolons. The words around the brackets tie the match to its place in the sentence.
    QTest::newRow("de, zone, comma")
        << "de_DE" << static_cast<int>(Id::kNotAZone) << ','
        << QStringList{"Stunden (1; 5,5; -3,5), Stunden"};
    // The separator is given apart from the language: French with a point keeps "5.5" and the
    // plain ", " between the examples.
    QTest::newRow("fr, zone, point")
        << "fr_FR" << static_cast<int>(Id::kUnknownZone) << '.'
        << QStringList{"heures (1, 5.5, -3.5), des"};
    // The second list shows that the semicolon goes with the whole list: "71:03:36W" has no
    // decimal separator, yet it is parted in the same way.
    QTest::newRow("es, longitude, comma")
        << "es_ES" << static_cast<int>(Id::kNotALongitude) << ','
        << QStringList{"decimal (13,4; -71,06), como", "E o W (71,06W; 71:03:36W; 13:24E)."};
    QTest::newRow("ar, zone, point")
        << "ar_EG" << static_cast<int>(Id::kNotAZone) << '.'
        << QStringList{"(1" + arabicComma + "5.5" + arabicComma + "-3.5)"};
    // The Arabic comma differs from the decimal comma, so the list keeps it as its parting sign
    // even when the decimals are written "13,4".
    QTest::newRow("ar, longitude, comma")
        << "ar_EG" << static_cast<int>(Id::kNotALongitude) << ','
        << QStringList{"(13,4" + arabicComma + "-71,06)",
                       "(71,06W" + arabicComma + "71:03:36W" + arabicComma + "13:24E)"};
  }
  void examplesWithTheLocaleSeparator() {
    QFETCH(QString, language);
    QFETCH(int, id);
    QFETCH(char, separator);
    QFETCH(QStringList, lists);
    QVERIFY(!ui::InstallTranslations(*qApp, QLocale(language)).isEmpty());
    // "'x'" stands for the refused text. It holds no digits, separators or percent signs, so what
    // the checks below find comes from the template.
    const QString text =
        platform::WindowText(platform::Message{static_cast<platform::MessageId>(id), {"'x'"}},
                             separator);
    qsizetype from = 0;
    for (const QString& list : lists) {
      const qsizetype at = text.indexOf(list, from);
      QVERIFY2(at >= 0, qPrintable(list + " not in " + text));
      // The next search starts behind this match, so the lists must appear in the given order and
      // cannot overlap.
      from = at + list.size();
    }
    // A place marker left unfilled would show as a percent sign.
    QVERIFY2(!text.contains(u'%'), qPrintable(text));
  }
};

// Makes the application object that `qApp` refers to, then runs the private slots. The .moc file
// is included below because the `Q_OBJECT` class is declared in a source file, not in a header.
QTEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
