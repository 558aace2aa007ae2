#pragma once

#include "framework/Stores.h"

#include <QString>
#include <QWidget>

class QPushButton;
class Ui_NotizenEditor;

// Edits one rich-text note of texte/: a course's notes, the global notes or a sticky note. It
// never deletes itself: when it is done it reports with isAboutToBeClosed and asks its owner with
// wantsToBeDeleted. Three layouts: keepOpen (shrink, OK and Cancel only tell the owner), shrinkOnly
// (only a shrink button; the owner saves and reverts) and the sticky note (OK and Cancel close).
class NotizenEditor : public QWidget
{
    Q_OBJECT

public:
    NotizenEditor(const QString& title, const QString& idTag, const QString& fileName, const QString& appName,
                  const QString& kursName, const Stores& stores, bool shrinkOnly, bool keepOpen,
                  QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~NotizenEditor() override;

    // Sizes, styles and lays out the editor for the current window and desk size.
    void styleThis();
    // White space counts as text.
    bool hasText() const;
    // False (the button keeps its text) for a null button or a picture that cannot be loaded.
    bool setButtonIcon(QPushButton* button, const QString& iconFileName);

    QString idTag() const { return m_idTag; }
    QString fileName() const { return m_fileName; }
    // The note exists but could not be read: the editor shows it read-only and never saves over it.
    bool readFailed() const { return m_readFailed; }
    Ui_NotizenEditor* form() const { return m_ui; }
    QPushButton* shrinkButton() const { return m_shrinkButton; }
    QPushButton* okTarget() const { return m_okTarget; }
    QPushButton* cancelTarget() const { return m_cancelTarget; }

public slots:
    void okButtonClicked(bool forceClose);
    void okButtonClicked() { okButtonClicked(false); }
    void abbruchButtonClicked(bool forceClose);
    void abbruchButtonClicked() { abbruchButtonClicked(false); }
    void exportButtonClicked() {}
    void importButtonClicked() {}
    void undoButtonClicked();
    void redoButtonClicked();
    void copyButtonClicked();
    void pasteButtonClicked();
    void cutButtonClicked();
    void allButtonClicked();
    void appEndsSoPleaseClose() { okButtonClicked(false); }

signals:
    void isAboutToBeClosed(QString idTag, bool notizHinterlassen);
    void wantsToBeDeleted();
    void requestsSmallerSize();
    void abbruchClicked();
    void okClicked();

private:
    void load();
    void finish();

    Ui_NotizenEditor* m_ui;
    QString m_title;
    QString m_idTag;
    QString m_fileName;
    QString m_appName;
    QString m_kursName;
    Stores m_stores;
    bool m_shrinkOnly;
    bool m_keepOpen;
    bool m_readFailed = false;
    QPushButton* m_shrinkButton = nullptr;
    QPushButton* m_okTarget = nullptr;
    QPushButton* m_cancelTarget = nullptr;
};
