#pragma once
// The thread the daily table's rows are computed on, so that the window's
// thread only adds finished batches to the model and stays free for the user.
// One batch is computed at a time, in the order asked; each is split into
// blocks that this thread and the application's thread pool share.
#include <QThread>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "evaluation/table_rows.hpp"
#include "platform/error.hpp"
#include "ui/eot_table_model.hpp"

namespace ui {

// The rows of one batch, in order, up to the first that failed, and its error.
struct TableBatch {
  std::vector<EotPoint> points;
  std::optional<platform::Error> error;
};

class TableWorker {
 public:
  // Rows firstIndex .. firstIndex + count - 1 of the table that starts at the
  // local time `start` (evaluation::BuildRows), each read in `zone`.
  // Setting `*cancel` ends the batch early; its rows are then incomplete.
  struct Request {
    evaluation::LocalTime start;
    std::int64_t firstIndex = 0;
    std::int64_t count = 0;
    evaluation::ZoneRule zone;
    // With a longitude (degrees east), each row's solar noon there.
    std::optional<double> longitude;
    std::shared_ptr<std::atomic<bool>> cancel;
  };
  using Batch = TableBatch;

  TableWorker();
  // Cancels nothing by itself: the owner sets the cancel flags of what it
  // asked for; waits for the batch being computed and ends the thread.
  ~TableWorker();
  TableWorker(const TableWorker&) = delete;
  TableWorker& operator=(const TableWorker&) = delete;

  // Computes `request` on the worker's thread, then calls `done` with the
  // batch on `receiver`'s thread, through its event loop; not at all when
  // `receiver` is gone by then. The first request starts the thread; called
  // from the owner's thread only.
  void Compute(Request request, QObject* receiver, std::function<void(Batch)> done);

  // The rows of `request` computed on the calling thread with the pool's help.
  static Batch ComputeNow(const Request& request);

 private:
  QThread thread_;
  QObject* context_;  // lives in thread_: the target of the requests
};

}  // namespace ui
