// The chart as the program gets it: its code and Qt Charts come from the
// kestrovalunde-chart module, loaded when the chart is first opened and not
// before. This test links no chart code: what it sees of the chart is the
// module's. A module that cannot be loaded is reported once and nothing
// else happens; the next opening tries again.
#include <dlfcn.h>

#include <QDir>
#include <QFile>
#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPluginLoader>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>
#include <algorithm>

#include "form_controls.hpp"
#include "platform/dialogs.hpp"
#include "support/save_dialogs.hpp"
#include "ui/chart_maker.hpp"
#include "window_test_support.hpp"

using test_support::RecordedBoxes;
using window_test::Window;

namespace {

// Whether Qt Charts is mapped into this process (Linux, /proc).
bool ChartsLoaded() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return false;
  return maps.readAll().contains("libQt6Charts");
}

// The spans of the chart's date axes, in days, read through Qt's
// meta-object system (QValueAxis's min and max): the axes belong to the
// charts in the views' scenes. A table of n days spans n - 1 of them, and
// at most a day more for the axis's margin.
QList<double> DateSpans(const QWidget* chart) {
  QList<double> spans;
  for (const QGraphicsView* view : chart->findChildren<QGraphicsView*>()) {
    if (view->scene() == nullptr) continue;
    for (QGraphicsItem* item : view->scene()->items()) {
      const QGraphicsObject* object = item->toGraphicsObject();
      if (object == nullptr) continue;
      for (const QObject* child : object->findChildren<QObject*>()) {
        if (QByteArray(child->metaObject()->className()) == "QCategoryAxis") {
          spans << child->property("max").toDouble() - child->property("min").toDouble();
        }
      }
    }
  }
  return spans;
}

// Whether a date axis spans from `least` to `most` days.
bool Spans(const QWidget* chart, double least, double most) {
  const QList<double> spans = DateSpans(chart);
  return std::any_of(spans.begin(), spans.end(),
                     [&](double span) { return span >= least && span <= most; });
}

// The bytes of the file `path`.
QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
}

// A Qt plug-in that is not the chart's: Qt's own GIF reader.
QString OtherPlugin() {
  return QLibraryInfo::path(QLibraryInfo::PluginsPath) +
         QStringLiteral("/imageformats/libqgif.so");
}

void Generate(const Window& w, const QString& days) {
  QSignalSpy ended(w.form.get(), &TForm1::tableRunEnded);
  w.Edit(QStringLiteral("Edit_days_generate"))->setText(days);
  controls::Button1(*w.form)->click();
  QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 30000);
}

}  // namespace

class ChartModuleTest : public QObject {
  Q_OBJECT

 private slots:
  // A module that cannot be used is told in one sentence: the module's file
  // and the folders it was looked for in, or the file that would not load and
  // the loader's reason, once. Nothing else happens; the next opening tries
  // again. Given a bare name, the loader would look for
  // "libkestrovalunde-chart.so" and name that.
  void missingModuleReported_data() {
    QTest::addColumn<QString>("module");      // the file set; empty: the program's places
    QTest::addColumn<QByteArray>("content");  // written to it; null: no file
    // The message: %dir for the test's empty folder, %app for the program's,
    // %reason for what Qt's plug-in loader says of the file.
    QTest::addColumn<QString>("message");
    QTest::newRow("set file not there")
        << "kestrovalunde-chart.so" << QByteArray()
        << "The chart cannot be shown: The chart module kestrovalunde-chart.so was not "
           "found in %dir.";
    QTest::newRow("not in the program's places")
        << QString() << QByteArray()
        << "The chart cannot be shown: The chart module kestrovalunde-chart.so was not "
           "found in %app or %plugins.";
    QTest::newRow("a file that is no module")
        << "kestrovalunde-chart.so" << QByteArray("not a library")
        << "The chart cannot be shown: The chart module %dir/kestrovalunde-chart.so cannot be "
           "loaded: %reason.";
    QTest::newRow("a library that is no plug-in")
        << "kestrovalunde-chart.so" << Contents(QStringLiteral(KV_SHARED_LIBRARY))
        << "The chart cannot be shown: The chart module %dir/kestrovalunde-chart.so cannot be "
           "loaded: %reason.";
    QTest::newRow("another plug-in")
        << "kestrovalunde-chart.so" << Contents(OtherPlugin())
        << "The chart cannot be shown: The file %dir/kestrovalunde-chart.so is not the chart "
           "module: its plug-in does not provide org.kestrovalunde.Kestrovalunde.ChartPlugin/1.";
  }
  void missingModuleReported() {
    QFETCH(QString, module);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    QVERIFY(!ChartsLoaded());
    QTemporaryDir dir;
    if (!content.isNull()) {
      QFile file(dir.filePath(module));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(content);
    }
    const QString app = QCoreApplication::applicationDirPath();
    RecordedBoxes boxes;
    Window w(test_support::Dot24(),
             ui::ChartSource{{}, module.isEmpty() ? QString() : dir.filePath(module)});
    QVERIFY(w.ShowActive());
    controls::Button_chart(*w.form)->click();
    QCOMPARE(boxes.errors.size(), 1);
    // Qt's own reason, from a loader of the test's that is gone again before
    // the window tries: loaders of one file share its state.
    const QString reason = [&] {
      QPluginLoader loader(dir.filePath(module));
      if (loader.load()) {
        loader.unload();
        return QString();
      }
      return loader.errorString();
    }();
    const QString expected = QString(message)
                                 .replace("%reason", reason)
                                 .replace("%dir", dir.path())
                                 .replace("%app", app);
    // The installed place, <libdir>/kestrovalunde/plugins, is named relative
    // to the program's folder, and depends on the libdir the build was set
    // up with: it is shown as a plain absolute path.
    QStringList parts = expected.split(QStringLiteral("%plugins"));
    for (QString& part : parts) part = QRegularExpression::escape(part);
    const QRegularExpression pattern("^" + parts.join("(/[^ ]+/kestrovalunde/plugins)") + "$");
    const QRegularExpressionMatch match = pattern.match(boxes.errors[0]);
    QVERIFY2(match.hasMatch(), qPrintable(boxes.errors[0]));
    QCOMPARE(QDir::cleanPath(match.captured(1)), match.captured(1));
    QCOMPARE(w.form->findChild<QWidget*>(QStringLiteral("ChartWindow")), nullptr);
    QVERIFY(!ChartsLoaded());
    RecordedBoxes::Answer();  // the report read and closed, as before a second click
    controls::Button_chart(*w.form)->click();
    QCOMPARE(boxes.errors.size(), 2);
    QCOMPARE(boxes.errors[1], boxes.errors[0]);
  }

  // Qt Charts is loaded at the first opening; the chart draws the table and
  // follows it as it is made again.
  void moduleLoadedAtFirstOpening() {
    RecordedBoxes boxes;
    Window w(test_support::Dot24(), ui::ChartSource{{}, QStringLiteral(KV_CHART_MODULE)});
    QVERIFY(w.ShowActive());
    Generate(w, QStringLiteral("30"));
    QVERIFY(!ChartsLoaded());
    controls::Button_chart(*w.form)->click();
    QCOMPARE(boxes.errors, QStringList());
    QVERIFY(ChartsLoaded());
    auto* chart = w.form->findChild<QWidget*>(QStringLiteral("ChartWindow"));
    QVERIFY(chart != nullptr);
    QCOMPARE(QByteArray(chart->metaObject()->className()), QByteArray("ui::ChartWindow"));
    QVERIFY(QTest::qWaitForWindowExposed(chart));
    QTRY_VERIFY(Spans(chart, 29, 31));
    Generate(w, QStringLiteral("60"));
    QTRY_VERIFY_WITH_TIMEOUT(Spans(chart, 59, 61), 5000);
    // Opened again: the same window.
    controls::Button_chart(*w.form)->click();
    QCOMPARE(w.form->findChildren<QWidget*>(QStringLiteral("ChartWindow")).size(), 1);
    QCOMPARE(boxes.errors, QStringList());
  }

  // The module runs the program's platform code, not a copy of its own: the
  // module resolves the error report to the very function this program
  // links (one symbol, in the shared library), a failed Save Image shows
  // the real report owned by the chart's window, and then a second save
  // through the same dialog code writes the picture.
  void moduleSharesTheProgramsDialogs() {
    RecordedBoxes boxes;
    Window w(test_support::Dot24(), ui::ChartSource{{}, QStringLiteral(KV_CHART_MODULE)});
    QVERIFY(w.ShowActive());
    Generate(w, QStringLiteral("30"));
    controls::Button_chart(*w.form)->click();
    auto* chart = w.form->findChild<QWidget*>(QStringLiteral("ChartWindow"));
    QVERIFY(chart != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(chart));
    // platform::ReportError(QWidget*, const QString&) as the module's own
    // links resolve it: the module, loaded by the window, is asked without
    // loading it a second time.
    void* module = ::dlopen(KV_CHART_MODULE, RTLD_LAZY | RTLD_NOLOAD);
    QVERIFY(module != nullptr);
    void (*ours)(QWidget*, const QString&) = &platform::ReportError;
    void* theirs = ::dlsym(module, "_ZN8platform11ReportErrorEP7QWidgetRK7QString");
    ::dlclose(module);
    QCOMPARE(theirs, reinterpret_cast<void*>(ours));
    Dl_info where{};
    QVERIFY(::dladdr(theirs, &where) != 0);
    QVERIFY2(QByteArray(where.dli_fname).contains("libkestrovalunde-shared"), where.dli_fname);
    QTemporaryDir dir;
    auto* saveImage = chart->findChild<QPushButton*>(QStringLiteral("Button_saveImage"));
    saveImage->click();
    QVERIFY(test_support::AnswerSaveDialog(dir.filePath(QStringLiteral("none/chart.png"))) > 0);
    QCOMPARE(boxes.errors.size(), 1);
    QVERIFY2(boxes.errors.front().startsWith(QStringLiteral("Cannot create file")),
             qPrintable(boxes.errors.front()));
    auto* report = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QVERIFY(report != nullptr);
    QCOMPARE(report->text(), boxes.errors.front());
    QCOMPARE(report->parentWidget(), chart->window());
    QCOMPARE(report->windowModality(), Qt::WindowModal);
    RecordedBoxes::Answer();
    const QString name = dir.filePath(QStringLiteral("chart.png"));
    saveImage->click();
    QVERIFY(test_support::AnswerSaveDialog(name) > 0);
    QCOMPARE(boxes.errors.size(), 1);
    QImage picture;
    QVERIFY(picture.load(name, "PNG"));
    QVERIFY(!picture.isNull());
  }
};

QTEST_MAIN(ChartModuleTest)
#include "tst_chart_module.moc"
