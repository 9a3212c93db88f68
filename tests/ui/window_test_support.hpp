#pragma once
// Helpers shared by the window's Qt Test suites: the window under test with a
// clock the test sets and its locale, and typing, pasting and clicking into the
// real controls found by their object names (form_controls.hpp). The recorded
// message boxes and the locale presets come with it.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "form_controls.hpp"
#include "platform/locale_settings.hpp"
#include "support/fake_clock.hpp"
#include "support/locales.hpp"
#include "support/recorded_boxes.hpp"
#include "ui/main.hpp"

namespace window_test {

// The settings a window remembers between runs (the longitude) are kept in
// a directory of the test's own, and start empty for each window under test.
inline void ForgetSettings() {
  static QTemporaryDir dir;
  static const bool placed = [] {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    return true;
  }();
  (void)placed;
  QSettings(QSettings::NativeFormat, QSettings::UserScope, "kestrovalunde", "kestrovalunde")
      .clear();
}

// Where a suite's windows take their chart from, unless it gives one: the
// chart's plug-in, or the chart's code when the suite links it.
inline ui::ChartSource& SuiteChart() {
  static ui::ChartSource chart;
  return chart;
}

// A window under test, with its clock, its locale and recorded boxes.
struct Window {
  explicit Window(platform::LocaleSettings settings = test_support::Dot24(),
                  ui::ChartSource chart = SuiteChart())
      : locale(std::move(settings)) {
    ForgetSettings();
    form = std::make_unique<TForm1>(locale, clock, std::move(chart));
  }
  ~Window() {
    form.reset();
  }
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  QLineEdit* Edit(const QString& name) const {
    return form->findChild<QLineEdit*>(name);
  }
  QSpinBox* UpDown(const QString& name) const {
    return form->findChild<QSpinBox*>(name);
  }
  QString Text(const QString& name) const { return Edit(name)->text(); }

  // Shows the window and waits until it is the active one, as a user's click
  // would leave it; false when it never became active.
  bool ShowActive() const {
    form->show();
    form->activateWindow();
    return QTest::qWaitForWindowActive(form.get());
  }

  // The user empties the box (select all, Backspace) and types `text` key by key.
  void Type(const QString& name, const QString& text) const {
    QLineEdit* edit = Edit(name);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
  }
  // The user selects the whole text and pastes `text` over it.
  void Paste(const QString& name, const QString& text) const {
    QLineEdit* edit = Edit(name);
    edit->selectAll();
    edit->insert(text);
  }
  // The same through the clipboard and Ctrl+V.
  void PasteWithKeys(const QString& name, const QString& text) const {
    QLineEdit* edit = Edit(name);
    QGuiApplication::clipboard()->setText(text);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
  }

  // Sets the moment through the boxes, as a user pasting each field would.
  // The day goes to 1 first so that no intermediate month limits it.
  void Enter(const QString& year, const QString& month, const QString& day, const QString& hour,
             const QString& minute, const QString& second, const QString& zone) const {
    Paste("Edit_day", "1");
    Paste("Edit_year", year);
    Paste("Edit_month", month);
    Paste("Edit_day", day);
    Paste("Edit_hour", hour);
    Paste("Edit_min", minute);
    Paste("Edit_sec", second);
    Paste("Edit_timezone", zone);
  }

  // One tick of the Real Time timer, through the timer's own connection.
  void Tick() const {
    QMetaObject::invokeMethod(controls::Timer1(form), "timeout", Qt::DirectConnection);
  }

  test_support::FakeClock clock;
  platform::LocaleSettings locale;
  std::unique_ptr<TForm1> form;
};

}  // namespace window_test
