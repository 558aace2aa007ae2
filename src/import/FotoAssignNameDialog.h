#pragma once

#include "model/TestSeam.h"

#include <QDialog>
#include <QPixmap>
#include <QString>
#include <QStringList>

class QComboBox;
class MyModel;
class MyPrefModel;
class QLabel;
class QPushButton;

// Asks who is on a photo that the matching left without a person: the photo with its file name,
// a request text and the persons still without a photo in this import. The outcome is only the
// chosen name (getSelectedName), "" when the dialog ended without one.
class FotoAssignNameDialog : public QDialog
{
    Q_OBJECT

public:
    // What the dialog would ask; test seam: while a hook is set, chooseName builds nothing and
    // answers with the hook's name.
    struct Request
    {
        QString title;
        QString text;
        QString fotoText;
        QStringList names;
    };
    using Seam = TestSeam<FotoAssignNameDialog, Request, QString>;

    FotoAssignNameDialog(MyModel* model, MyPrefModel* prefModel, QObject* sizeReference, const QStringList& names,
                         QWidget* parent = nullptr);
    ~FotoAssignNameDialog() override;

    // The photo import's question: builds the dialog, runs it modally and returns the name chosen.
    static QString chooseName(MyModel* model, MyPrefModel* prefModel, QObject* sizeReference,
                              const QStringList& names, const QPixmap& foto, const QString& fotoText);
    static QString title() { return QStringLiteral("Zuordnen einer  Bilddatei"); }
    static QString requestText()
    {
        return QStringLiteral("Bitte wählen Sie die Person, die zu der links abgebildeten Bilddatei gehört.");
    }

    QString getSelectedName() const { return m_selectedName; }

    QComboBox* nameComboBox() const { return m_nameComboBox; }
    QPushButton* jaButton() const { return m_jaButton; }
    QPushButton* neinButton() const { return m_neinButton; }
    QLabel* bildLabel() const { return m_bildLabel; }
    QLabel* fotoTextLabel() const { return m_fotoTextLabel; }
    QLabel* textLabel() const { return m_textLabel; }
    QLabel* informativeTextLabel() const { return m_informativeTextLabel; }

signals:
    void yesClicked(const QString& result);
    void noClicked();

public slots:
    void setText(const QString& text);
    void setInformativeText(const QString& text);
    void setFotoText(const QString& text);
    void setPixmap(const QPixmap& p);
    void jaClicked();
    void neinClicked();
    void indexChanged(const QString& ignored);
    void styleThis();

private:
    void setupForm();

    QLabel* m_bildLabel = nullptr;
    QLabel* m_fotoTextLabel = nullptr;
    QLabel* m_textLabel = nullptr;
    QLabel* m_informativeTextLabel = nullptr;
    QComboBox* m_nameComboBox = nullptr;
    QPushButton* m_neinButton = nullptr;
    QPushButton* m_jaButton = nullptr;

    QStringList m_names;
    QString m_selectedName;
    MyModel* m_model;
    MyPrefModel* m_prefModel;
    QObject* m_sizeReference;
    int m_controlHeight = 0;
};
