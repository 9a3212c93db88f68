// The save dialog: its name filters, options, and the file name kept.
#include <QFile>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QStandardPaths>
#include <QTest>
#include <atomic>
#include <memory>
#include <thread>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "platform/save_dialog.hpp"
#include "support/save_dialogs.hpp"
#include "widget_test_support.hpp"

using platform::SaveDialog;
using test_support::ModalWatch;

class SaveDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    window_ = std::make_unique<QWidget>();
    window_->show();
  }
  void cleanupTestCase() { window_.reset(); }

  // The name filters, in Qt's own form, are the dialog's as given: each one
  // offered by itself, with its patterns, and the one FilterIndex names
  // offered first.
  void nameFilters_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("offered");
    QTest::newRow("the window's filters")
        << "Text files (*.txt);;CSV files (*.csv);;All files (*)"
        << QStringList{"Text files (*.txt)", "CSV files (*.csv)", "All files (*)"};
    QTest::newRow("one filter") << "Text (*.txt)" << QStringList{"Text (*.txt)"};
    QTest::newRow("several patterns") << "Texts (*.txt *.text);;PNG images (*.png)"
                                      << QStringList{"Texts (*.txt *.text)", "PNG images (*.png)"};
  }
  void nameFilters() {
    QFETCH(QString, filter);
    QFETCH(QStringList, offered);
    SaveDialog dialog;
    dialog.SetFilter(filter);
    dialog.Open(window_.get(), [] {});
    auto* box = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    QVERIFY(box != nullptr);
    QCOMPARE(box->nameFilters(), offered);
    QCOMPARE(box->selectedNameFilter(), offered.first());
    box->reject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Through the real dialog: the name is offered again next time, Cancel
  // keeps it.
  void keepsNameBetweenUses() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    SaveDialog dialog;
    QStringList offered;
    const auto answer = [&](const QString& path) {
      auto* box = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      offered << (box ? box->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text()
                      : QStringLiteral("<no dialog>"));
      test_support::AnswerSaveDialog(path);
    };
    int chosen = 0;
    const auto count = [&chosen] { ++chosen; };
    dialog.Open(window_.get(), count);
    answer(dir.filePath(QStringLiteral("table")));
    QCOMPARE(chosen, 1);
    QCOMPARE(dialog.FileName(), dir.filePath(QStringLiteral("table")));
    dialog.SetFileName(dir.filePath(QStringLiteral("table.txt")));  // Save adds ".txt"
    dialog.Open(window_.get(), count);
    answer(QString());  // cancelled
    QCOMPARE(chosen, 1);
    QCOMPARE(dialog.FileName(), dir.filePath(QStringLiteral("table.txt")));
    dialog.Open(window_.get(), count);
    answer(dir.filePath(QStringLiteral("other.txt")));
    QCOMPARE(chosen, 2);
    QCOMPARE(offered, (QStringList{"", "table.txt", "table.txt"}));
    QCOMPARE(dialog.FileName(), dir.filePath(QStringLiteral("other.txt")));
  }

  // The real dialog: its settings, the previous name offered, the name taken
  // as typed (no extension added) and no question before overwriting.
  void realDialog_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("exists");
    QTest::newRow("new name without extension") << "table" << false;
    QTest::newRow("name with a bare dot") << "table." << false;
    QTest::newRow("existing file") << "table.txt" << true;
  }
  void realDialog() {
    QFETCH(QString, typed);
    QFETCH(bool, exists);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    if (exists) {
      QFile file(dir.filePath(typed));
      QVERIFY(file.open(QIODevice::WriteOnly));
    }
    SaveDialog dialog;
    dialog.SetFilter(QStringLiteral("Text files (*.txt);;All files (*)"));
    dialog.Saved(dir.filePath(QStringLiteral("earlier.txt")));
    dialog.SetFileName(dir.filePath(QStringLiteral("last.txt")));

    int chosen = 0;
    dialog.Open(window_.get(), [&chosen] { ++chosen; });
    // Returned at once, with the dialog on the screen.
    QCOMPARE(chosen, 0);
    auto* box = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    QVERIFY(box != nullptr);
    QCOMPARE(box->windowModality(), Qt::WindowModal);
    QCOMPARE(box->parentWidget(), window_.get());
    QCOMPARE(box->nameFilters(), (QStringList{"Text files (*.txt)", "All files (*)"}));
    QCOMPARE(box->defaultSuffix(), QString());
    QVERIFY(box->testOption(QFileDialog::DontConfirmOverwrite));
    QCOMPARE(box->directory().absolutePath(), QDir(dir.path()).absolutePath());
    auto* edit = box->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(edit != nullptr);
    QCOMPARE(edit->text(), QStringLiteral("last.txt"));
    edit->setText(typed);
    // Any question box would be a failure; close it and the dialog so the
    // suite goes on (QFileDialog asks through a box of its own loop).
    bool askedSomething = false;
    ModalWatch<QMessageBox> question([&, box](QMessageBox* asked) {
      askedSomething = true;
      asked->done(0);
      QTimer::singleShot(0, box, [box] { box->reject(); });
    });
    static_cast<QDialog*>(box)->accept();  // QFileDialog::accept, as the Save button does
    QVERIFY(!askedSomething);
    QCOMPARE(chosen, 1);
    QCOMPARE(QFileInfo(dialog.FileName()).fileName(), typed);
    QCOMPARE(QFileInfo(dialog.FileName()).absolutePath(), QDir(dir.path()).absolutePath());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
  }

  // After a name whose save failed (a folder that takes no file), the
  // dialog opens where the last file was saved, or in the user's documents,
  // offering the name alone.
  void opensWhereTheLastSaveWent() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    SaveDialog dialog;
    dialog.SetFileName(QStringLiteral("/proc/kv.txt"));  // chosen, never saved
    const auto openedIn = [this, &dialog]() -> QString {
      dialog.Open(window_.get(), [] {});
      auto* box = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (box == nullptr) return QStringLiteral("<no dialog>");
      const QString folder = box->directory().absolutePath();
      const QString name = box->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
      box->reject();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      return folder + "|" + name;
    };
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QDir(documents).exists()) documents = QDir::homePath();
    QCOMPARE(openedIn(), QDir(documents).absolutePath() + "|kv.txt");
    dialog.Saved(dir.filePath(QStringLiteral("eot.txt")));
    QCOMPARE(openedIn(), QDir(dir.path()).absolutePath() + "|kv.txt");
  }

  // The dialog names and draws the files it lists without reading them: a
  // file that begins as a PDF does but has no extension is not called a PDF
  // (a read of /proc/kmsg to find out what it is waits for ever), and a
  // named pipe, whose read waits for a writer, is answered at once. Each
  // question on the pipe runs on a thread of its own; should one block, the
  // pipe gets a writer so that the test ends.
  void listsFilesWithoutReadingThem() {
#ifndef Q_OS_UNIX
    QSKIP("named pipes in a folder are a POSIX thing");
#else
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray pipe = QFile::encodeName(dir.filePath(QStringLiteral("kmsg")));
    QCOMPARE(::mkfifo(pipe.constData(), 0600), 0);
    QFile pdf(dir.filePath(QStringLiteral("report")));
    QVERIFY(pdf.open(QIODevice::WriteOnly));
    pdf.write("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj\n");
    pdf.close();
    SaveDialog dialog;
    dialog.Saved(dir.filePath(QStringLiteral("eot.txt")));
    dialog.Open(window_.get(), [] {});
    auto* box = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    QVERIFY(box != nullptr);
    QAbstractFileIconProvider* provider = box->iconProvider();
    QVERIFY(provider != nullptr);
    const QFileInfo info(QString::fromLocal8Bit(pipe));
    std::atomic<bool> done{false};
    std::thread ask([&] {
      (void)provider->type(info);
      (void)provider->icon(info);
      done = true;
    });
    const bool answered = QTest::qWaitFor([&done] { return done.load(); }, 5000);
    if (!answered) {
      const int writer = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK);
      if (writer >= 0) ::close(writer);
    }
    ask.join();
    QVERIFY2(answered, "the dialog read a named pipe to name it");
    QVERIFY2(!provider->type(QFileInfo(pdf.fileName())).contains(QStringLiteral("PDF")),
             "the dialog read a file to name it");
    // A file's type comes from its name.
    QVERIFY(provider->type(QFileInfo(dir.filePath(QStringLiteral("eot.csv")))).contains(
        QStringLiteral("CSV"), Qt::CaseInsensitive));
    box->reject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
#endif
  }

  // The filter offered first is the one FilterIndex names; the one the user
  // picks comes back in it, and a Cancel keeps the index as it was.
  void realDialogFilterChoice_data() {
    QTest::addColumn<int>("offered");
    QTest::addColumn<int>("picked");  // 0: the user leaves the filter alone
    QTest::newRow("text table, kept") << 1 << 0;
    QTest::newRow("text table, CSV picked") << 1 << 2;
    QTest::newRow("CSV, all files picked") << 2 << 3;
    QTest::newRow("out of range, kept") << 7 << 0;
  }
  void realDialogFilterChoice() {
    QFETCH(int, offered);
    QFETCH(int, picked);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    SaveDialog dialog;
    dialog.SetFilter(QStringLiteral("Text files (*.txt);;CSV files (*.csv);;All files (*)"));
    dialog.SetFileName(dir.filePath(QStringLiteral("eot")));
    dialog.SetFilterIndex(offered);
    const QStringList filters{"Text files (*.txt)", "CSV files (*.csv)", "All files (*)"};
    int chosen = 0;
    dialog.Open(window_.get(), [&chosen] { ++chosen; });
    auto* box = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    QVERIFY(box != nullptr);
    QCOMPARE(box->selectedNameFilter(), filters[std::clamp(offered, 1, 3) - 1]);
    if (picked > 0) box->selectNameFilter(filters[picked - 1]);
    static_cast<QDialog*>(box)->accept();
    QCOMPARE(chosen, 1);
    QCOMPARE(dialog.FilterIndex(), picked > 0 ? picked : std::clamp(offered, 1, 3));

    const int before = dialog.FilterIndex();
    dialog.Open(window_.get(), [&chosen] { ++chosen; });
    box = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    QVERIFY(box != nullptr);
    box->selectNameFilter(QStringLiteral("CSV files (*.csv)"));
    box->reject();
    QCOMPARE(chosen, 1);
    QCOMPARE(dialog.FilterIndex(), before);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void realDialogCancelled() {
    SaveDialog dialog;
    dialog.SetFileName(QStringLiteral("/tmp/kept.txt"));
    bool chosen = false;
    dialog.Open(window_.get(), [&chosen] { chosen = true; });
    auto* box = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    QVERIFY(box != nullptr);
    box->reject();
    QVERIFY(!chosen);
    QCOMPARE(dialog.FileName(), QStringLiteral("/tmp/kept.txt"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // The window that opened the dialog closes first (or the dialog's owner
  // goes): the dialog goes with it, and nothing runs.
  void realDialogOutlivedByItsWindow() {
    auto window = std::make_unique<QWidget>();
    bool chosen = false;
    {
      SaveDialog dialog;
      dialog.Open(window.get(), [&chosen] { chosen = true; });
      QPointer<QFileDialog> box = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      QVERIFY(!box.isNull());
      window.reset();
      QVERIFY(box.isNull());
    }
    auto owner = std::make_unique<SaveDialog>();
    owner->Open(window_.get(), [&chosen] { chosen = true; });
    QPointer<QFileDialog> box = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    QVERIFY(!box.isNull());
    owner.reset();
    QVERIFY(box.isNull());
    QVERIFY(!chosen);
  }

 private:
  std::unique_ptr<QWidget> window_;  // the window the dialogs belong to
};

QTEST_MAIN(SaveDialogTest)
#include "tst_save_dialog.moc"
