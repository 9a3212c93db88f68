#pragma once
// The list box of table lines: a model of 8-bit lines (the user's locale
// encoding, UTF-8 here) shown by a uniform-row view, so that a 100,000-line
// table stays fast. Adding a line fails with "Unable to insert a line" once
// the list holds its limit, so the program fails cleanly long before memory
// runs out.
#include <QAbstractListModel>
#include <QListView>
#include <string>
#include <vector>

namespace platform {

class LineListModel : public QAbstractListModel {
  Q_OBJECT
 public:
  explicit LineListModel(QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  // Appends a line; throws std::runtime_error("Unable to insert a line") when full.
  void Add(std::string line);
  void Clear();
  const std::vector<std::string>& Lines() const { return lines_; }

  // Most lines the list takes; chosen from the memory available at start.
  std::size_t Limit() const { return limit_; }
  void SetLimit(std::size_t limit) { limit_ = limit; }  // tests

 private:
  std::vector<std::string> lines_;
  std::size_t limit_;
};

class ListBox : public QListView {
  Q_OBJECT
 public:
  explicit ListBox(QWidget* parent = nullptr);
  LineListModel& Items() { return model_; }
  const LineListModel& Items() const { return model_; }

 private:
  LineListModel model_;
};

}  // namespace platform
