// The real window with the system's clock and zone, under the TZ the test is
// run with (tests/ui/CMakeLists.txt runs it under several): the zone box and
// the UT agree with what `date` says for that TZ at every step -- at the
// start, after a nudge of the seconds, and for a date typed key by key.
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "form_controls.hpp"
#include "platform/clock.hpp"
#include "support/locales.hpp"
#include "support/recorded_boxes.hpp"
#include "ui/main.hpp"

namespace {

// What `date` prints for `arguments` under the process's TZ, without the newline.
QString Date(const std::string& arguments) {
  FILE* pipe = popen(("date " + arguments).c_str(), "r");
  if (pipe == nullptr) return {};
  char text[128] = {};
  const bool read = std::fgets(text, sizeof text, pipe) != nullptr;
  pclose(pipe);
  return read ? QString::fromLatin1(text).trimmed() : QString();
}

// The offset `date` gives the local time `local` ("2026-07-15 12:00:00"), in
// seconds east of Greenwich, from its %::z ("-03:00:00").
int OffsetOf(const std::string& local) {
  const QString z = Date("-d '" + local + "' +%::z");
  const int seconds = z.mid(1, 2).toInt() * 3600 + z.mid(4, 2).toInt() * 60 + z.mid(7, 2).toInt();
  return z.startsWith(u'-') ? -seconds : seconds;
}

// The UT label `date` gives the local time `local`.
QString UtOf(const std::string& local) {
  const QString seconds = Date("-d '" + local + "' +%s");
  return Date("-u -d @" + seconds.toStdString() + " '+UT = %H:%M:%S  %Y.%m.%d'");
}

class SystemZoneTest : public QObject {
  Q_OBJECT

 private slots:
  void agreesWithDateAtEveryStep() {
    test_support::RecordedBoxes boxes;
    const platform::LocaleSettings locale = test_support::Dot24();
    const platform::SystemClock clock;
    TForm1 form(locale, clock);
    const auto box = controls::Edit_timezone(&form);
    const auto shown = [&form] {
      const evaluation::LocalTime m = form.Moment().Moment().local;
      return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", m.year, m.month, m.day, m.hour,
                               m.minute, m.second)
          .toStdString();
    };
    const auto zoneSeconds = [&form] {
      return static_cast<int>(std::lround(form.Moment().Moment().offset.Hours() * 3600));
    };
    QCOMPARE(zoneSeconds(), OffsetOf(shown()));
    QVERIFY(form.Moment().FollowsSystemZone());
    const QString start = box->text();

    // One Up on the seconds box keeps the system's offset (and the box's text).
    controls::ClickArrow(controls::UpDown_sec(&form), true);
    QCOMPARE(zoneSeconds(), OffsetOf(shown()));
    QCOMPARE(box->text(), start);
    QCOMPARE(controls::Label_UT(&form)->text().left(16), UtOf(shown()).left(16));

    // A date typed key by key, in winter and in summer.
    const struct {
      const char* month;
      const char* local;
    } dates[] = {{"7", "2026-07-15 12:00:00"}, {"1", "2026-01-15 12:00:00"}};
    for (const auto& date : dates) {
      const auto type = [&form](const char* name, const char* text) {
        QLineEdit* edit = form.findChild<QLineEdit*>(name);
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromLatin1(text));
      };
      type("Edit_day", "1");
      type("Edit_year", "2026");
      type("Edit_month", date.month);
      type("Edit_day", "15");
      type("Edit_hour", "12");
      type("Edit_min", "0");
      type("Edit_sec", "0");
      QCOMPARE(shown(), std::string(date.local));
      QCOMPARE(zoneSeconds(), OffsetOf(shown()));
      QCOMPARE(controls::Label_UT(&form)->text(), UtOf(shown()));
    }
    QCOMPARE(boxes.errors, QStringList());
  }
};

}  // namespace

QTEST_MAIN(SystemZoneTest)
#include "tst_system_zone.moc"
