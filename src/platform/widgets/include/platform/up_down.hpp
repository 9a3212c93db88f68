#pragma once
// An up-down control: two small arrow buttons stacked vertically, with a
// position in Min..Max (default -32768..32767, no wrap) and no buddy box.
// A click moves the position by one and raises Clicked only when the position
// really moved; setting the position raises nothing. Holding a button repeats.
// Clicked is emitted inside Dispatch: an exception escaping a directly
// connected slot ends that click and is reported, like any other handler.
// Its natural size is 16 x 24, each arrow taking half of the height.
#include <QWidget>

class QToolButton;

namespace platform {

enum class UDBtnType { btNext, btPrev };  // up arrow, down arrow

class UpDown : public QWidget {
  Q_OBJECT
 public:
  explicit UpDown(QWidget* parent = nullptr);

  int Min() const { return min_; }
  int Max() const { return max_; }
  int Position() const { return position_; }
  void SetPosition(int position);  // clamped to Min..Max, raises nothing

  // What a press of the up / down arrow does (also used by tests).
  void ClickUp();
  void ClickDown();

  QToolButton* UpButton() const { return up_; }
  QToolButton* DownButton() const { return down_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  void Clicked(platform::UDBtnType button);

 private:
  void Step(int delta, UDBtnType button);

  int min_ = -32768;
  int max_ = 32767;
  int position_ = 0;
  QToolButton* up_;
  QToolButton* down_;
};

}  // namespace platform
