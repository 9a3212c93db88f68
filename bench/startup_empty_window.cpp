// The yardstick of the start-up benchmark: an empty Qt window of the size
// given, linked to Qt Widgets alone; with a third argument, the window shows
// that text in a label, the least a window with any text costs (the fonts
// are found and loaded); with --controls, it holds the main window's kinds
// and numbers of controls with their English texts, in its font and bold
// labels, placed by hand and nothing else done: the least that window's
// controls cost in Qt, whatever the program does around them. Prints the
// steady clock (ns) at its first paint and quits.
// Run by startup_bench: startup_empty_window WIDTH HEIGHT [TEXT | --controls]
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !done_) {
      done_ = true;
      std::printf("%lld\n", static_cast<long long>(
                                std::chrono::duration_cast<std::chrono::nanoseconds>(
                                    std::chrono::steady_clock::now().time_since_epoch())
                                    .count()));
      std::fflush(stdout);
      // Ends here: what runs after the first paint is no part of the start-up,
      // and instruction counts (valgrind --tool=callgrind) stop with it too.
      std::_Exit(0);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool done_ = false;
};

// The main window's controls as plain Qt widgets, near their places.
void AddControls(QWidget* window) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  font.setPixelSize(11);
  window->setFont(font);
  QFont bold = font;
  bold.setWeight(QFont::Bold);
  (new QListView(window))->setGeometry(0, 280, 632, 173);
  auto* group = new QGroupBox(QStringLiteral("Local Time and Date"), window);
  group->setGeometry(8, 8, 265, 113);
  int place = 0;
  for (const char* text : {"2026", "12", "18", "2", "30", "0", "+00:00"}) {
    (new QLineEdit(QString::fromLatin1(text), group))
        ->setGeometry(8 + 88 * (place % 3), 24 + 32 * (place / 3), 49, 21);
    ++place;
  }
  place = 0;
  for (const char* text : {"2461027.5625", "61027.0625", "4.131 = 4m 7.860s", "30", "13.4"}) {
    (new QLineEdit(QString::fromLatin1(text), window))
        ->setGeometry(136 + 160 * (place / 3), 136 + 32 * (place % 3), 121, 21);
    ++place;
  }
  for (int i = 0; i < 6; ++i) {  // the up-downs beside the date's and time's boxes
    (new QWidget(group))->setGeometry(56 + 88 * (i % 3), 23 + 32 * (i / 3), 16, 24);
  }
  int row = 0;
  for (const char* text :
       {"Julian Day =", "Modified Julian Day =", "Kestrovalunde =", "For", "Days", "UT = ",
        "Time Zone:", "Longitude:", "Solar noon", "Sundial time"}) {
    auto* label = new QLabel(QString::fromLatin1(text), window);
    label->setFont(bold);
    label->move(456, 8 + 20 * row++);
    label->adjustSize();
  }
  int column = 0;
  for (const char* text : {"Generate", "Clear", "Save", "Chart", "Now", "About"}) {
    auto* button = new QPushButton(QString::fromLatin1(text), window);
    button->setGeometry(8 + 60 * column++, 240, 57, 25);
  }
  (new QCheckBox(QStringLiteral("Real Time"), group))->setGeometry(56, 88, 73, 17);
  auto* menu = new QMenu(window);
  menu->addAction(QStringLiteral("Save"));
  menu->addAction(QStringLiteral("Copy to Clipboard"));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) return 2;
  QApplication app(argc, argv);
  FirstPaint firstPaint;
  QWidget empty;
  empty.resize(std::atoi(argv[1]), std::atoi(argv[2]));
  if (argc == 4 && std::strcmp(argv[3], "--controls") == 0) {
    AddControls(&empty);
  } else if (argc == 4) {
    (new QLabel(QString::fromLocal8Bit(argv[3]), &empty))->move(8, 8);
  }
  empty.installEventFilter(&firstPaint);
  empty.show();
  return QApplication::exec();
}
