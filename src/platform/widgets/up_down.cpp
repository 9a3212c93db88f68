/*
 * Two stacked arrow buttons that move an integer position within a range. Either button's click
 * ends in Step, which clamps the new position, stores it and then emits Clicked through Dispatch.
 * SetPosition shares the same range but emits nothing, so a caller can set the value without
 * hearing its own change back.
 */
#include "platform/up_down.hpp"

#include <QCoreApplication>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/dialogs.hpp"

namespace platform {
namespace {

QToolButton* MakeArrow(Qt::ArrowType arrow, const QString& name, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setArrowType(arrow);
  button->setAutoRepeat(true);  // held down, it keeps stepping
  button->setFocusPolicy(Qt::NoFocus);
  button->setAccessibleName(name);
  // With its own size hint ignored, the button takes whatever half of the widget the layout gives
  // it, however small.
  button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  return button;
}

}  // namespace

UpDown::UpDown(QWidget* parent)
    : QWidget(parent),
      up_(MakeArrow(Qt::UpArrow, QCoreApplication::translate("UpDown", "Up"), this)),
      down_(MakeArrow(Qt::DownArrow, QCoreApplication::translate("UpDown", "Down"), this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(up_);
  layout->addWidget(down_);
  setFocusPolicy(Qt::NoFocus);
  resize(sizeHint());
  connect(up_, &QToolButton::clicked, this, &UpDown::ClickUp);
  connect(down_, &QToolButton::clicked, this, &UpDown::ClickDown);
}

QSize UpDown::sizeHint() const { return {16, 24}; }

QSize UpDown::minimumSizeHint() const { return {8, 12}; }

void UpDown::SetPosition(int position) { position_ = std::clamp(position, min_, max_); }

void UpDown::ClickUp() { Step(+1, UDBtnType::btNext); }

void UpDown::ClickDown() { Step(-1, UDBtnType::btPrev); }

void UpDown::Step(int delta, UDBtnType button) {
  const int moved = std::clamp(position_ + delta, min_, max_);
  if (moved == position_) return;  // at the end of the range: no wrap, no click
  // Stored before the signal, so that a slot reading the position sees the new value.
  position_ = moved;
  Dispatch([&] { emit Clicked(button); });
}

}  // namespace platform
