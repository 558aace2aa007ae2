#pragma once

class QLineEdit;
class QWidget;

// The two settings every styled input control gives its line edit, so that all fields behave
// the same under finger input.
namespace ControlSettings {

// Text centred horizontally and vertically.
void centreText(QLineEdit* lineEdit);
// No word prediction from the on-screen keyboard; the hints the widget already has stay.
void noPrediction(QWidget* widget);

} // namespace ControlSettings
