#include "widgets/MyTimeEdit.h"

#include "model/MySchedModel.h"
#include "widgets/ControlSettings.h"

#include <QLineEdit>

MyTimeEdit::MyTimeEdit(const QTime& time, QWidget* parent) : QTimeEdit(time, parent)
{
    // The toolkit takes its format from the default locale, the system's.
    setLocale(MySchedModel::germanLocale());
    setDisplayFormat(MySchedModel::germanLocale().timeFormat(QLocale::ShortFormat));
    ControlSettings::centreText(lineEdit());
    ControlSettings::noPrediction(lineEdit());
}
