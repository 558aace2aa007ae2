#pragma once

#include "framework/Stores.h"

#include "framework/editor/AbstractVorfallEdit.h"

class MyComboBox;

// The editor of one homework event: a homework mark, a forgotten material or a parent e-mail. It is
// the one place where an event's type can change; the value list follows the type, and the outbox
// holds an e-mail event exactly while it is not marked sent. Rewriting or deleting an e-mail event
// asks first, because the balance may at once create a new one. The event is addressed under its
// own course, whatever scope the caller passed.
class VorfallEdit_Hausaufgaben : public AbstractVorfallEdit
{
    Q_OBJECT

public:
    VorfallEdit_Hausaufgaben(QString id, QString appName, QString bereich, QString vorfallId,
                             const Stores& stores, QWidget* parent = nullptr,
                             Qt::WindowFlags flags = Qt::WindowFlags());
    ~VorfallEdit_Hausaufgaben() override;

    void createFields() override;
    void changeToNew() override;
    void attributeChanged(const QString& key, const QString& value, QObject* sender) override;

    // The value lists of the "Wert" row: marks, e-mails as the editor opens, e-mails after a change
    // of the type.
    static const QStringList MarkValues;
    static const QStringList MailValuesAtOpening;
    static const QStringList MailValues;

    // The scope under which the event is read and written.
    QString scope() const { return bereich; }
    bool wasMail() const { return m_wasMail; }

    using AbstractVorfallEdit::vorfallUebernehmen;

public slots:
    void vorfallUebernehmen(bool closeAndUpdate) override;
    void vorfallLoeschen() override;

private:
    // The value held for the field: the last edit, else the stored value.
    QString held(const QString& key) const;
    QString storedDate() const;
    void fillValues(const QStringList& values);
    void setTimeRow(const QString& uhrzeit);

    MyComboBox* m_typ = nullptr;
    MyComboBox* m_wert = nullptr;
    bool m_building = false;
    bool m_wasMail = false;
};
