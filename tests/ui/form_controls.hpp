/*
 * Reaches the window's parts from outside, through Qt's object tree, so that a test reads and
 * works the same objects a user does. The Form overloads reduce a window, a pointer or a
 * unique_ptr to one reference; Find searches from there by type and name, and the short accessors
 * fix both for one object. On top of them, GenerateTable clicks the button and waits through
 * TableDone, after which TableLines reads the result from the list's model. Nothing is cached: an
 * accessor searches again at each call, and the pointer it returns still belongs to the window.
 */
#pragma once
// The main window's controls for tests, each found by its name in the form
// (its objectName); a name the window does not have ends the test.
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "platform/line_list.hpp"
#include "ui/eot_table_model.hpp"
#include "ui/main.hpp"

namespace controls {

// These overloads let the templates below take whatever a test holds. The two pointer forms
// dereference without a check, so the window must exist.
inline const TForm1& Form(const TForm1& form) { return form; }
inline const TForm1& Form(const TForm1* form) { return *form; }
inline const TForm1& Form(const std::unique_ptr<TForm1>& form) { return *form; }

// A click of the mouse on the up (`up`) or down arrow of `upDown`, where its
// style draws that arrow.
inline void ClickArrow(QSpinBox* upDown, bool up) {
  // QSpinBox keeps its own initStyleOption protected, so the fields that decide where the arrows
  // lie (frame, button symbols, parts present) are copied by hand. A field left at its default
  // could put the click beside the arrow.
  QStyleOptionSpinBox option;
  option.initFrom(upDown);
  option.frame = upDown->hasFrame();
  option.buttonSymbols = upDown->buttonSymbols();
  option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame;
  const QRect arrow = upDown->style()->subControlRect(
      QStyle::CC_SpinBox, &option, up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, upDown);
  // Cutting the arrow to the widget's own rectangle keeps the click inside even if the style's
  // rectangle reaches past the edge.
  QTest::mouseClick(upDown, Qt::LeftButton, Qt::NoModifier,
                    arrow.intersected(upDown->rect()).center());
}

// Where `widget` stands in its window, in the window's coordinates: the
// window's parts place their controls inside themselves.
inline QRect InWindow(const QWidget* widget) {
  // Only the origin is mapped; the size is the same in both coordinate systems. Rectangles of
  // controls with different parents can then be compared directly.
  return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

// T is named by the caller and F is deduced. The search goes through all descendants, and an
// object with the right name but another type counts as not found, so a changed control type ends
// in qFatal too.
template <typename T, typename F>
T* Find(const F& form, const char* name) {
  // The word template is needed because the type of Form(form) depends on F; without it the "<"
  // would be read as less-than.
  T* control = Form(form).template findChild<T*>(QString::fromLatin1(name));
  if (control == nullptr) qFatal("The window has no control named %s", name);
  return control;
}

// From here on, each accessor ties an object name to a type. The compiler does not check the
// string, so renaming an object in the form means changing it here as well.
template <typename F>
platform::ListBox* ListBox1(const F& form) {
  return Find<platform::ListBox>(form, "ListBox1");
}
template <typename F>
QLineEdit* Edit_JD(const F& form) {
  return Find<QLineEdit>(form, "Edit_JD");
}
template <typename F>
QLineEdit* Edit_MJD(const F& form) {
  return Find<QLineEdit>(form, "Edit_MJD");
}
template <typename F>
QLineEdit* Edit_KESTROVALUNDE(const F& form) {
  return Find<QLineEdit>(form, "Edit_KESTROVALUNDE");
}
// Timers, menus, actions and models are no child widgets in the layout, but findChild reaches any
// QObject below the window.
template <typename F>
QTimer* Timer1(const F& form) {
  return Find<QTimer>(form, "Timer1");
}
template <typename F>
QLabel* Label1(const F& form) {
  return Find<QLabel>(form, "Label1");
}
template <typename F>
QLabel* Label2(const F& form) {
  return Find<QLabel>(form, "Label2");
}
template <typename F>
QLabel* Label3(const F& form) {
  return Find<QLabel>(form, "Label3");
}
template <typename F>
QPushButton* Button1(const F& form) {
  return Find<QPushButton>(form, "Button1");
}
// Looked up by object name, so it is still found when its caption changes.
template <typename F>
QPushButton* Button_Clear(const F& form) {
  return Find<QPushButton>(form, "Button_Clear");
}
template <typename F>
QLineEdit* Edit_days_generate(const F& form) {
  return Find<QLineEdit>(form, "Edit_days_generate");
}
template <typename F>
QLabel* Label5(const F& form) {
  return Find<QLabel>(form, "Label5");
}
template <typename F>
QPushButton* Button_save(const F& form) {
  return Find<QPushButton>(form, "Button_save");
}
template <typename F>
QLabel* Label6(const F& form) {
  return Find<QLabel>(form, "Label6");
}
template <typename F>
QMenu* PopupMenu1(const F& form) {
  return Find<QMenu>(form, "PopupMenu1");
}
template <typename F>
QAction* Save1(const F& form) {
  return Find<QAction>(form, "Save1");
}
template <typename F>
QGroupBox* GroupBox_Time_and_Date(const F& form) {
  return Find<QGroupBox>(form, "GroupBox_Time_and_Date");
}
template <typename F>
QLineEdit* Edit_year(const F& form) {
  return Find<QLineEdit>(form, "Edit_year");
}
// The up-down is an object apart from the edit of the same suffix: tests press arrows here and
// read the text from Edit_hour.
template <typename F>
QSpinBox* UpDown_hour(const F& form) {
  return Find<QSpinBox>(form, "UpDown_hour");
}
template <typename F>
QSpinBox* UpDown_year(const F& form) {
  return Find<QSpinBox>(form, "UpDown_year");
}
template <typename F>
QLineEdit* Edit_month(const F& form) {
  return Find<QLineEdit>(form, "Edit_month");
}
template <typename F>
QLineEdit* Edit_min(const F& form) {
  return Find<QLineEdit>(form, "Edit_min");
}
template <typename F>
QSpinBox* UpDown_min(const F& form) {
  return Find<QSpinBox>(form, "UpDown_min");
}
template <typename F>
QSpinBox* UpDown_month(const F& form) {
  return Find<QSpinBox>(form, "UpDown_month");
}
template <typename F>
QLineEdit* Edit_day(const F& form) {
  return Find<QLineEdit>(form, "Edit_day");
}
template <typename F>
QLineEdit* Edit_sec(const F& form) {
  return Find<QLineEdit>(form, "Edit_sec");
}
template <typename F>
QSpinBox* UpDown_sec(const F& form) {
  return Find<QSpinBox>(form, "UpDown_sec");
}
template <typename F>
QSpinBox* UpDown_day(const F& form) {
  return Find<QSpinBox>(form, "UpDown_day");
}
template <typename F>
QPushButton* Button_Now(const F& form) {
  return Find<QPushButton>(form, "Button_Now");
}
template <typename F>
QCheckBox* CheckBox_Real_Time(const F& form) {
  return Find<QCheckBox>(form, "CheckBox_Real_Time");
}
template <typename F>
QLineEdit* Edit_timezone(const F& form) {
  return Find<QLineEdit>(form, "Edit_timezone");
}
template <typename F>
QLabel* Label4(const F& form) {
  return Find<QLabel>(form, "Label4");
}
template <typename F>
QLineEdit* Edit_hour(const F& form) {
  return Find<QLineEdit>(form, "Edit_hour");
}
template <typename F>
QAction* CopytoClipboard1(const F& form) {
  return Find<QAction>(form, "CopytoClipboard1");
}
template <typename F>
QLabel* Label_UT(const F& form) {
  return Find<QLabel>(form, "Label_UT");
}
template <typename F>
QPushButton* Button_about(const F& form) {
  return Find<QPushButton>(form, "Button_about");
}
template <typename F>
QPushButton* Button_chart(const F& form) {
  return Find<QPushButton>(form, "Button_chart");
}
template <typename F>
QAction* ShowChart1(const F& form) {
  return Find<QAction>(form, "ShowChart1");
}

// ---- The daily table ----

// The model the list shows.
template <typename F>
ui::EotTableModel* TableModel(const F& form) {
  // Works as long as the model is named and has the window as an ancestor; ListBox1 is not
  // consulted.
  return Find<ui::EotTableModel>(form, "TableModel");
}

// The lines the list shows, in order: its header's text, when it shows one,
// then the text of each of its rows.
inline std::vector<std::string> ListLines(const platform::ListBox* list) {
  // Reading the model instead of the painted rows includes those scrolled out of view.
  const QAbstractItemModel* model = list->model();
  std::vector<std::string> lines;
  // isHidden() is true just when the header itself was hidden. isVisible() would also be false in
  // a window not yet shown, and the header line would be lost.
  if (!list->horizontalHeader()->isHidden())
    lines.push_back(model->headerData(0, Qt::Horizontal).toString().toStdString());
  for (int row = 0; row < model->rowCount(); ++row)
    lines.push_back(model->data(model->index(row, 0)).toString().toStdString());
  return lines;
}
// With the header shown, element 0 is its text and model row r is element r + 1: a table of 5 days
// gives 6 lines.
template <typename F>
std::vector<std::string> TableLines(const F& form) {
  return ListLines(ListBox1(form));
}

// Runs the event loop until no table run is going on; false when one still
// is after `ms`.
template <typename F>
bool TableDone(const F& form, int ms = 120000) {
  // The condition already holds when no run has begun, so call this after starting one.
  return QTest::qWaitFor([&form] { return !Form(form).TableRunning(); }, ms);
}

// Clicks Generate and runs the event loop until the table is done.
template <typename F>
bool GenerateTable(const F& form, int ms = 120000) {
  // click() runs directly connected slots before it returns. A disabled button ignores it, and
  // TableDone then returns true at once: true means that no run is going on, not that a new table
  // was made.
  Button1(form)->click();
  return TableDone(form, ms);
}

}  // namespace controls
