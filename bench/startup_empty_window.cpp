// The yardstick of the start-up benchmark: an empty Qt window of the size
// given, linked to Qt Widgets alone; with a third argument, the window shows
// that text in a label, the least a window with any text costs (the fonts
// are found and loaded). Prints the steady clock (ns) at its first paint and
// quits.
// Run by startup_bench: startup_empty_window WIDTH HEIGHT [TEXT]
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>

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

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) return 2;
  QApplication app(argc, argv);
  FirstPaint firstPaint;
  QWidget empty;
  empty.resize(std::atoi(argv[1]), std::atoi(argv[2]));
  if (argc == 4) (new QLabel(QString::fromLocal8Bit(argv[3]), &empty))->move(8, 8);
  empty.installEventFilter(&firstPaint);
  empty.show();
  return QApplication::exec();
}
