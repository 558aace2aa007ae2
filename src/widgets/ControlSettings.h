#pragma once

class QLineEdit;

// The two settings every styled input control gives its line edit, so that all fields behave
// the same under finger input.
namespace ControlSettings {

// Text centred horizontally and vertically.
void centreText(QLineEdit* lineEdit);
// No word prediction from the on-screen keyboard; the hints the line already has stay.
void noPrediction(QLineEdit* lineEdit);

} // namespace ControlSettings
