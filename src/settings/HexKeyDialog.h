#pragma once

#include "model/TestSeam.h"

#include <QDialog>

#include <optional>

class MyModel;
class MyPrefModel;
class QResizeEvent;

namespace Ui {
class HexKeyDialog;
}

// Asks for the data key as sixteen hexadecimal digits. The field always holds a complete key: it
// opens with sixteen zeros (no encipherment) and a typed digit replaces the selected one. The
// dialog keeps no key of its own; it is only the text of the field.
class HexKeyDialog : public QDialog
{
    Q_OBJECT

public:
    // Nothing of the caller's goes into the dialog; the seam records that it was asked.
    struct Request
    {
    };
    // Test seam of askKey(): the hook's result is the confirmed key, or no key for a refusal.
    using Seam = TestSeam<HexKeyDialog, Request, std::optional<quint64>>;

    // One modal run: the key the user confirmed, or no key when the dialog was cancelled or closed.
    // owner is the object through which the main window is measured (the desk scene).
    static std::optional<quint64> askKey(MyModel* model, MyPrefModel* prefModel, QObject* owner);

    HexKeyDialog(MyModel* model, MyPrefModel* prefModel, QObject* owner, QWidget* parent = nullptr);
    ~HexKeyDialog() override;

    // The key in the field; blanks between the digits are ignored.
    quint64 getKey() const;
    // Colours from the scheme, sizes and fonts from the main window's present size.
    void styleThis();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Ui::HexKeyDialog* m_ui;
    MyModel* m_model;
    MyPrefModel* m_prefModel;
    QObject* m_owner;
};
