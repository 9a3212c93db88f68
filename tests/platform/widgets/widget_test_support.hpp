#pragma once
// Helpers shared by the widget test suites: acting on a modal box from inside
// its own event loop; the recorders of what the boxes would show come with it.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "support/recorded_boxes.hpp"

namespace test_support {

// Calls `act` once with the modal widget of type T when one is shown,
// polling from the event loop (the modal box's own loop, typically). Stops
// polling when destroyed, and after `tries` polls, so that a box that never
// opens cannot hang the suite and a watch cannot outlive its test.
template <typename T>
class ModalWatch {
 public:
  explicit ModalWatch(std::function<void(T*)> act, int tries = 500)
      : act_(std::move(act)), left_(tries) {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start();
  }
  ModalWatch(const ModalWatch&) = delete;
  ModalWatch& operator=(const ModalWatch&) = delete;

 private:
  void Poll() {
    T* box = qobject_cast<T*>(QApplication::activeModalWidget());
    if (!box && --left_ > 0) return;
    timer_.stop();
    if (box) act_(box);
  }

  QTimer timer_;
  std::function<void(T*)> act_;
  int left_;
};

}  // namespace test_support
