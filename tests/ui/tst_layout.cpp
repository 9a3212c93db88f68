// No text of the window is cut: under each language the program carries and
// at the text sizes a user may choose, every visible control of the window,
// its group box and the chart window has room for its text (measured with
// the control's own font and Qt's style), and no two controls overlap.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTranslator>
#include <QtTest>
#include <memory>
#include <vector>

#include "chart/chart_window.hpp"
#include "ui/chart_maker.hpp"
#include "window_test_support.hpp"

using test_support::RecordedBoxes;
using window_test::Window;

namespace {

// The language and the text size for one run, undone at its end.
class Setting {
 public:
  Setting(const QString& language, double scale) : font_(QApplication::font()) {
    if (language != QLatin1String("en")) {
      translator_ = std::make_unique<QTranslator>();
      loaded_ = translator_->load(QStringLiteral(":/i18n/kestrovalunde_") + language);
      QCoreApplication::installTranslator(translator_.get());
    }
    if (scale != 1.0) {
      QFont larger = font_;
      larger.setPointSizeF(font_.pointSizeF() * scale);
      QApplication::setFont(larger);
    }
  }
  ~Setting() {
    if (translator_) QCoreApplication::removeTranslator(translator_.get());
    QApplication::setFont(font_);
  }
  Setting(const Setting&) = delete;
  Setting& operator=(const Setting&) = delete;
  bool Loaded() const { return translator_ == nullptr || loaded_; }

 private:
  QFont font_;
  std::unique_ptr<QTranslator> translator_;
  bool loaded_ = false;
};

QString WithoutMnemonic(QString text) { return text.remove(u'&'); }

// What a control shows and the room it has for it, both in pixels; empty when
// the control shows no text of its own. An edit box is measured with `text`.
struct Fit {
  QString text;
  int needed = 0;
  int room = 0;
  int neededHeight = 0;
  int roomHeight = 0;
};

Fit Measure(const QWidget* widget, const QString& editText) {
  Fit fit;
  const QFontMetrics metrics(widget->font());
  const QStyle* style = widget->style();
  if (const auto* label = qobject_cast<const QLabel*>(widget)) {
    fit.text = label->text();
    fit.room = label->contentsRect().width();
    fit.roomHeight = label->contentsRect().height();
  } else if (const auto* check = qobject_cast<const QCheckBox*>(widget)) {
    QStyleOptionButton option;
    option.initFrom(check);
    option.text = check->text();
    fit.text = WithoutMnemonic(check->text());
    const QRect contents = style->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
    fit.room = contents.width();
    fit.roomHeight = contents.height();
  } else if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    fit.text = WithoutMnemonic(button->text());
    const QRect contents = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    fit.room = contents.width();
    fit.roomHeight = contents.height();
  } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
    // Inside the frame, the text margins and the 2 pixels QLineEdit keeps
    // free on either side.
    fit.text = editText.isNull() ? edit->text() : editText;
    const int frame = edit->hasFrame()
                          ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit)
                          : 0;
    const QMargins margins = edit->textMargins();
    fit.room = edit->width() - 2 * frame - margins.left() - margins.right() - 2 * 2;
    fit.roomHeight = edit->height() - 2 * frame - margins.top() - margins.bottom();
  } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
    // The title stands inside the box's own rectangle.
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.textAlignment = group->alignment();
    fit.text = WithoutMnemonic(group->title());
    const QRect title =
        style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    const QRect inside = title.intersected(group->rect());
    fit.room = inside.width();
    fit.roomHeight = inside.height();
  } else {
    return fit;
  }
  fit.needed = metrics.horizontalAdvance(fit.text);
  fit.neededHeight = metrics.height();
  return fit;
}

// The widest text each box of the window takes, typed or shown; null for a
// box measured with the text it has.
QString WidestText(const QString& name) {
  static const QHash<QString, QString> widest{
      {"Edit_year", "-32768"},
      {"Edit_month", "12"},
      {"Edit_day", "31"},
      {"Edit_hour", "23"},
      {"Edit_min", "59"},
      {"Edit_sec", "59"},
      {"Edit_timezone", "-05:30:00"},
      {"Edit_JD", "2460384.91666667"},
      {"Edit_MJD", "60384.4166666667"},
      {"Edit_KESTROVALUNDE", "-14.599 = -14m 35.940s"},
      {"Edit_days_generate", "2958465"},
      {"Edit_longitude", "179:59:59W"},
  };
  return widest.value(name);
}

// Every visible control below `top` that shows a text, with its fit.
void CheckEveryText(const QWidget* top) {
  for (const QWidget* widget : top->findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(top) || widget->window() != top) continue;
    const Fit fit = Measure(widget, WidestText(widget->objectName()));
    if (fit.text.isEmpty()) continue;
    QVERIFY2(fit.needed <= fit.room,
             qPrintable(QStringLiteral("%1: \"%2\" needs %3 pixels, has %4")
                            .arg(widget->objectName(), fit.text)
                            .arg(fit.needed)
                            .arg(fit.room)));
    QVERIFY2(fit.neededHeight <= fit.roomHeight,
             qPrintable(QStringLiteral("%1: \"%2\" is %3 pixels high, has %4")
                            .arg(widget->objectName(), fit.text)
                            .arg(fit.neededHeight)
                            .arg(fit.roomHeight)));
  }
}

// The controls placed side by side in `parent` keep clear of each other and
// stay inside it, the list under the rows too. Left out: the up-downs, which
// stand against their boxes' edges.
void CheckNoOverlap(const QWidget* parent) {
  std::vector<const QWidget*> placed;
  for (const QWidget* widget : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (widget->isWindow() || !widget->isVisibleTo(parent) ||
        qobject_cast<const QSpinBox*>(widget) != nullptr)
      continue;
    QVERIFY2(parent->rect().contains(widget->geometry()),
             qPrintable(QStringLiteral("%1 at (%2, %3) %4 x %5 leaves %6 (%7 x %8)")
                            .arg(widget->objectName())
                            .arg(widget->x())
                            .arg(widget->y())
                            .arg(widget->width())
                            .arg(widget->height())
                            .arg(parent->objectName())
                            .arg(parent->width())
                            .arg(parent->height())));
    placed.push_back(widget);
  }
  for (std::size_t i = 0; i < placed.size(); ++i) {
    for (std::size_t j = i + 1; j < placed.size(); ++j) {
      QVERIFY2(!placed[i]->geometry().intersects(placed[j]->geometry()),
               qPrintable(placed[i]->objectName() + QStringLiteral(" overlaps ") +
                          placed[j]->objectName()));
    }
  }
  // The window's parts hold controls side by side of their own.
  for (const QWidget* part : placed) {
    if (part->objectName().startsWith(QLatin1String("Panel_"))) CheckNoOverlap(part);
  }
}

// The places of the window's named controls, each in its parent.
QHash<QString, QRect> Places(const TForm1& form) {
  QHash<QString, QRect> places;
  for (const QWidget* widget : form.findChildren<QWidget*>()) {
    if (!widget->isWindow() && !widget->objectName().isEmpty() &&
        !widget->objectName().startsWith(QLatin1String("qt_")))
      places.insert(widget->objectName(), widget->geometry());
  }
  return places;
}

// A window shown, with `zone` typed into its zone box unless it is empty.
std::unique_ptr<Window> Shown(const QString& zone) {
  auto w = std::make_unique<Window>();
  w->form->show();
  if (!QTest::qWaitForWindowExposed(w->form.get())) return nullptr;
  if (!zone.isEmpty()) w->Type("Edit_timezone", zone);
  return w;
}

}  // namespace

class LayoutTest : public QObject {
  Q_OBJECT

 private:
  static void Settings() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<double>("scale");
    for (const char* language : {"en", "de", "fr", "es", "ar"}) {
      for (double scale : {1.0, 1.5}) {
        QTest::addRow("%s, text size x%.1f", language, scale) << language << scale;
      }
    }
  }

 private slots:
  // The chart's code linked in, as the chart's module would give it
  // (tst_chart_module loads the module itself).
  void initTestCase() { window_test::SuiteChart().linked = &ui::MakeChartWindow; }

  // The window at its least size: every text whole, nothing overlapping,
  // under the right direction for the language.
  void everyTextFits_data() { Settings(); }
  void everyTextFits() {
    QFETCH(QString, language);
    QFETCH(double, scale);
    RecordedBoxes boxes;
    const Setting setting(language, scale);
    QVERIFY(setting.Loaded());
    QCOMPARE(QGuiApplication::layoutDirection(),
             language == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
    Window w;
    TForm1& f = *w.form;
    // The window's 11 pixels grow with the application's font.
    QCOMPARE(f.font().pixelSize(), qRound(11 * scale));
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    f.resize(1, 1);  // snaps back to the least size the window allows
    QTRY_COMPARE(f.size(), f.minimumSize());
    CheckEveryText(&f);
    if (QTest::currentTestFailed()) return;
    CheckNoOverlap(&f);
    if (QTest::currentTestFailed()) return;
    CheckNoOverlap(controls::GroupBox_Time_and_Date(f));
    QCOMPARE(boxes.errors, QStringList());
  }

  // A zone's name typed into the zone box shows whole, in every language.
  void zoneNamesFit_data() { Settings(); }
  void zoneNamesFit() {
    QFETCH(QString, language);
    QFETCH(double, scale);
    RecordedBoxes boxes;
    const Setting setting(language, scale);
    Window w;
    for (const QString& zone : {QStringLiteral("Europe/Berlin"), QStringLiteral("05:30:00"),
                                QStringLiteral("America/Argentina/Buenos_Aires")}) {
      w.Type("Edit_timezone", zone);
      QCOMPARE(w.Text("Edit_timezone"), zone);
      const Fit fit = Measure(w.Edit("Edit_timezone"), QString());
      QVERIFY2(fit.needed <= fit.room, qPrintable(QStringLiteral("%1 needs %2, has %3")
                                                      .arg(zone)
                                                      .arg(fit.needed)
                                                      .arg(fit.room)));
      CheckNoOverlap(controls::GroupBox_Time_and_Date(*w.form));
      CheckNoOverlap(w.form.get());
    }
    QCOMPARE(boxes.errors, QStringList());
  }

  // With a longitude the solar noon and sundial labels show their times
  // whole, clear of the other controls, also beside a group box widened by a
  // zone's name, and right to left.
  void sunTimesFit_data() { Settings(); }
  void sunTimesFit() {
    QFETCH(QString, language);
    QFETCH(double, scale);
    RecordedBoxes boxes;
    const Setting setting(language, scale);
    Window w;
    TForm1& f = *w.form;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    f.resize(1, 1);
    QTRY_COMPARE(f.size(), f.minimumSize());
    w.Edit("Edit_longitude")->setFocus();
    w.Type("Edit_longitude", QStringLiteral("71:03:36W"));
    QTest::keyClick(w.Edit("Edit_longitude"), Qt::Key_Return);
    QCOMPARE(boxes.errors, QStringList());
    for (const QString& zone : {QStringLiteral("0"),
                                QStringLiteral("America/Argentina/Buenos_Aires")}) {
      w.Type("Edit_timezone", zone);
      for (const char* name : {"Label_solar_noon", "Label_sundial"}) {
        const auto* label = f.findChild<QLabel*>(QString::fromLatin1(name));
        QVERIFY2(label->text().contains(u':'), qPrintable(label->text()));
      }
      CheckEveryText(&f);
      if (QTest::currentTestFailed()) return;
      CheckNoOverlap(&f);
      if (QTest::currentTestFailed()) return;
    }
    QCOMPARE(boxes.errors, QStringList());
  }

  // Right to left, the window is the mirror of its left-to-right layout: the
  // group box 8 pixels from the right edge, About 8 from the left, each label
  // to the right of its box and each row read from the right; also after a
  // resize and after the zone box has grown for a zone's name.
  void arabicIsMirrored_data() {
    QTest::addColumn<int>("width");   // client width to resize to; 0: as opened
    QTest::addColumn<QString>("zone");  // typed into the zone box; empty: none
    QTest::newRow("as opened") << 0 << "";
    QTest::newRow("800 wide") << 800 - 8 << "";
    QTest::newRow("a zone's name") << 0 << "America/Argentina/Buenos_Aires";
    QTest::newRow("800 wide, then a zone's name") << 800 - 8 << "Europe/Berlin";
  }
  void arabicIsMirrored() {
    QFETCH(int, width);
    QFETCH(QString, zone);
    RecordedBoxes boxes;
    const Setting setting(QStringLiteral("ar"), 1.0);
    Window w;
    TForm1& f = *w.form;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    if (width > 0) {
      f.resize(width, f.height());
      QTRY_COMPARE(f.width(), width);
    }
    if (!zone.isEmpty()) w.Type("Edit_timezone", zone);
    QCoreApplication::processEvents();
    const auto* group = controls::GroupBox_Time_and_Date(f);
    QCOMPARE(group->x() + group->width(), f.width() - 8);
    QCOMPARE(controls::Button_about(f)->x(), 8);
    const auto leftOf = [&f](const char* left, const char* right) {
      const auto* a = f.findChild<QWidget*>(QString::fromLatin1(left));
      const auto* b = f.findChild<QWidget*>(QString::fromLatin1(right));
      const QRect l = controls::InWindow(a), r = controls::InWindow(b);
      QVERIFY2(l.x() + l.width() <= r.x(),
               qPrintable(QStringLiteral("%1 (%2..%3) is not left of %4 (%5..)")
                              .arg(QString::fromLatin1(left))
                              .arg(l.x())
                              .arg(l.x() + l.width())
                              .arg(QString::fromLatin1(right))
                              .arg(r.x())));
    };
    leftOf("Edit_JD", "Label1");
    leftOf("Edit_MJD", "Label2");
    leftOf("Edit_KESTROVALUNDE", "Label3");
    leftOf("Button_save", "Button_Clear");
    leftOf("Button_Clear", "Label5");
    leftOf("Edit_days_generate", "Label6");
    leftOf("Button1", "Edit_KESTROVALUNDE");
    // The UT label beside the group box, or under it where a zone's name
    // has widened the box.
    const QRect ut = controls::Label_UT(f)->geometry();
    QVERIFY(ut.right() < group->x() || ut.top() > group->geometry().bottom());
    // An up-down stands against its box's edge, on the box's left now.
    QVERIFY(controls::UpDown_year(f)->x() < controls::Edit_year(f)->x());
    leftOf("Edit_timezone", "Label4");
    leftOf("CheckBox_Real_Time", "Button_Now");
    QCOMPARE(controls::ListBox1(f)->geometry().width(), f.width());
    QCOMPARE(boxes.errors, QStringList());
  }

  // With the same texts, a right-to-left window is the exact mirror of the
  // left-to-right one of the same size: every control stands as far from its
  // parent's right edge as it stood from the left, at the same height and
  // size. Also at the larger text size and with the zone box widened.
  void rightToLeftMirrorsEveryPlace_data() {
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("zone");
    for (double scale : {1.0, 1.5}) {
      QTest::addRow("text size x%.1f", scale) << scale << QString();
      QTest::addRow("text size x%.1f, a zone's name", scale)
          << scale << QStringLiteral("America/Argentina/Buenos_Aires");
    }
  }
  void rightToLeftMirrorsEveryPlace() {
    QFETCH(double, scale);
    QFETCH(QString, zone);
    RecordedBoxes boxes;
    const Setting setting(QStringLiteral("en"), scale);
    const std::unique_ptr<Window> ltr = Shown(zone);
    QVERIFY(ltr);
    // Kept left to right while the application turns right to left, as an
    // Arabic translation turns it, for the second window.
    ltr->form->setLayoutDirection(Qt::LeftToRight);
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    const std::unique_ptr<Window> rtl = Shown(zone);
    QVERIFY(rtl);
    QVERIFY(rtl->form->isRightToLeft());
    const QSize size = ltr->form->size().expandedTo(rtl->form->size());
    for (TForm1* form : {ltr->form.get(), rtl->form.get()}) {
      form->resize(size);
      QTRY_COMPARE(form->size(), size);
    }
    QCoreApplication::processEvents();
    const QHash<QString, QRect> left = Places(*ltr->form);
    const QHash<QString, QRect> right = Places(*rtl->form);
    QCOMPARE(right.keys().size(), left.keys().size());
    for (auto place = left.cbegin(); place != left.cend(); ++place) {
      const QWidget* widget = rtl->form->findChild<QWidget*>(place.key());
      const int parentWidth = widget->parentWidget()->width();
      const QRect& l = place.value();
      const QRect mirrored(parentWidth - l.x() - l.width(), l.y(), l.width(), l.height());
      QVERIFY2(right.value(place.key()) == mirrored,
               qPrintable(QStringLiteral("%1 at x %2, the mirror of %3 is %4")
                              .arg(place.key())
                              .arg(right.value(place.key()).x())
                              .arg(l.x())
                              .arg(mirrored.x())));
    }
    QCOMPARE(boxes.errors, QStringList());
  }

  // The UT label stands beside the group box while its widest text fits
  // there within the results' width; a zone's name that widens the group box
  // past that puts it under the group box, in the Julian Day's row, and an
  // offset typed again puts it back.
  void utLabelMovesUnderAWideGroupBox() {
    RecordedBoxes boxes;
    const std::unique_ptr<Window> w = Shown(QString());
    QVERIFY(w);
    const TForm1& f = *w->form;
    const QWidget* group = controls::GroupBox_Time_and_Date(f);
    const QWidget* ut = controls::Label_UT(f);
    const QWidget* jd = controls::Edit_JD(f);
    const auto beside = [&] {
      const QRect u = controls::InWindow(ut), g = controls::InWindow(group);
      return u.x() > g.right() && u.y() < g.bottom();
    };
    const auto underInTheJdRow = [&] {
      const QRect u = controls::InWindow(ut), g = controls::InWindow(group),
                  j = controls::InWindow(jd);
      const int middle = u.center().y();
      return u.y() > g.bottom() && middle >= j.y() && middle <= j.bottom() && u.x() > j.right();
    };
    QVERIFY(beside());
    w->Type("Edit_timezone", QStringLiteral("America/Argentina/Buenos_Aires"));
    QCoreApplication::processEvents();
    QVERIFY2(underInTheJdRow(), qPrintable(QStringLiteral("UT at %1, %2").arg(ut->x()).arg(ut->y())));
    CheckNoOverlap(&f);
    w->Type("Edit_timezone", QStringLiteral("5:30"));
    QCoreApplication::processEvents();
    QVERIFY(beside());
    QCOMPARE(boxes.errors, QStringList());
  }

  // The chart window's own controls.
  void chartTextsFit_data() { Settings(); }
  void chartTextsFit() {
    QFETCH(QString, language);
    QFETCH(double, scale);
    RecordedBoxes boxes;
    const Setting setting(language, scale);
    Window w;
    controls::Button_chart(*w.form)->click();
    auto* chart = w.form->findChild<ui::ChartWindow*>();
    QVERIFY(chart != nullptr);
    chart->show();
    QVERIFY(QTest::qWaitForWindowExposed(chart));
    CheckEveryText(chart);
    QCOMPARE(boxes.errors, QStringList());
  }
};

QTEST_MAIN(LayoutTest)
#include "tst_layout.moc"
