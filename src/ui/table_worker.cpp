#include "ui/table_worker.hpp"

#include "evaluation/texts.hpp"

#include <QMetaObject>
#include <QThreadPool>
#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <utility>

namespace ui {
namespace {

// The rows of one batch, shared by the calling thread and the pool's. Each
// takes blocks of rows from `next` until none are left, so the caller never
// waits for a task the pool has not run yet: it waits only for blocks a task
// has begun. A task that starts late finds nothing left and ends; it keeps
// the job alive by its own reference, and touches nothing else.
struct RowJob {
  TableWorker::Request request;
  std::vector<EotPoint> points;
  std::vector<std::optional<platform::Error>> errors;
  std::vector<std::size_t> made;  // per block: the rows it made
  std::atomic<std::size_t> next{0};
  std::atomic<std::size_t> done{0};
  std::mutex mutex;
  std::condition_variable finished;
};

constexpr std::size_t kBlock = 16;

void WorkOn(RowJob& job) {
  const std::size_t n = job.points.size();
  const evaluation::ZoneRule zone = job.request.zone;  // each thread calls its own copy
  // No locale: the rows carry no text, only numbers.
  const platform::LocaleSettings noText{};
  for (;;) {
    const std::size_t begin = job.next.fetch_add(kBlock);
    if (begin >= n) return;
    const std::size_t end = std::min(begin + kBlock, n);
    if (!job.request.cancel || !job.request.cancel->load(std::memory_order_relaxed)) {
      const std::int64_t first = job.request.firstIndex + static_cast<std::int64_t>(begin);
      const auto count = static_cast<std::int64_t>(end - begin);
      evaluation::TableRows rows =
          job.request.longitude
              ? evaluation::BuildRows(job.request.start, first, count, zone, noText,
                                      evaluation::RowText::kNone, *job.request.longitude)
              : evaluation::BuildRows(job.request.start, first, count, zone, noText,
                                      evaluation::RowText::kNone);
      for (std::size_t i = 0; i < rows.rows.size(); ++i) {
        const evaluation::TableRowValues& row = rows.rows[i];
        const std::int32_t noon =
            row.solarNoon ? (row.solarNoon->hour * 60 + row.solarNoon->minute) * 60 +
                                row.solarNoon->second
                          : EotPoint::kNoSolarNoon;
        // BuildRows made only rows a date value holds.
        job.points[begin + i] = {*evaluation::DateValueOf(row.local), row.equationOfTime,
                                 row.declination, row.jd, row.zone, noon};
      }
      job.made[begin / kBlock] = rows.rows.size();
      if (rows.error) job.errors[begin / kBlock] = std::move(rows.error);
    }
    if (job.done.fetch_add(end - begin) + (end - begin) == n) {
      const std::lock_guard<std::mutex> lock(job.mutex);
      job.finished.notify_all();
    }
  }
}

}  // namespace

TableWorker::Batch TableWorker::ComputeNow(const Request& request) {
  const auto n = static_cast<std::size_t>(std::max<std::int64_t>(0, request.count));
  const auto job = std::make_shared<RowJob>();
  job->request = request;
  job->points.resize(n);
  job->errors.resize((n + kBlock - 1) / kBlock);
  job->made.resize((n + kBlock - 1) / kBlock, 0);

  // The pool's threads are the application's, started once and kept between
  // batches; the calling thread works on every batch too. One core is left
  // to the window's thread, so that it answers at once while a table is made
  // (on two cores the worker's thread computes alone).
  QThreadPool& pool = *QThreadPool::globalInstance();
  const std::size_t threads = static_cast<std::size_t>(std::max(1, pool.maxThreadCount() - 1));
  const std::size_t helpers = std::min(threads, std::max<std::size_t>(1, n / 64)) - 1;
  for (std::size_t h = 0; h < helpers; ++h) pool.start([job] { WorkOn(*job); });
  WorkOn(*job);
  {
    std::unique_lock<std::mutex> lock(job->mutex);
    job->finished.wait(lock, [&job, n] { return job->done.load() == n; });
  }

  Batch batch;
  batch.points = std::move(job->points);
  // The rows from the first block that fell short on are never added: a
  // failed row's error, or nothing when the batch was cancelled.
  for (std::size_t b = 0; b < job->made.size(); ++b) {
    const std::size_t full = std::min(kBlock, n - b * kBlock);
    if (job->made[b] < full) {
      batch.points.resize(b * kBlock + job->made[b]);
      batch.error = std::move(job->errors[b]);
      break;
    }
  }
  return batch;
}

TableWorker::TableWorker() : context_(new QObject) {
  thread_.setObjectName(QStringLiteral("TableWorker"));
  context_->moveToThread(&thread_);
  // The thread starts with the first table: a window that never makes one
  // (and every window until its first paint) need not pay for it.
}

TableWorker::~TableWorker() {
  // The requests still queued run after quit() only if they were posted
  // before it; each finds its cancel flag set by the owner and ends at once.
  thread_.quit();
  thread_.wait();
  delete context_;
}

void TableWorker::Compute(Request request, QObject* receiver, std::function<void(Batch)> done) {
  if (!thread_.isRunning()) thread_.start();
  QMetaObject::invokeMethod(
      context_,
      [request = std::move(request), receiver, done = std::move(done)]() mutable {
        Batch batch = ComputeNow(request);
        // Queued to the receiver's thread; dropped when the receiver is gone.
        QMetaObject::invokeMethod(
            receiver,
            [batch = std::move(batch), done = std::move(done)]() mutable {
              done(std::move(batch));
            },
            Qt::QueuedConnection);
      },
      Qt::QueuedConnection);
}

}  // namespace ui
