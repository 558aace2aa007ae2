#include "widgets/MyDateTimeEdit.h"

#include "model/MySchedModel.h"
#include "widgets/ControlSettings.h"

#include <QLineEdit>

MyDateTimeEdit::MyDateTimeEdit(const QDateTime& dateTime, QWidget* parent) : QDateTimeEdit(dateTime, parent)
{
    // The toolkit takes its format and names from the default locale, the system's.
    setLocale(MySchedModel::germanLocale());
    setDisplayFormat(MySchedModel::germanLocale().dateTimeFormat(QLocale::ShortFormat));
    ControlSettings::centreText(getLineEdit());
}

QLineEdit* MyDateTimeEdit::getLineEdit() const
{
    QLineEdit* edit = lineEdit();
    ControlSettings::noPrediction(edit);
    return edit;
}
