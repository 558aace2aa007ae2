#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

class FortschrittsDialog;
class MyModel;
class MyPrefModel;
class QLabel;
class QMainWindow;
class QPushButton;
class QWidget;

// The demo window of the styled controls. It works in a temporary program folder of its own
// (the stores read and write the current folder) and restores the previous current folder
// when it ends. The window is a plain main window with a child object as the size reference,
// as the dialogs and controls expect.
class WidgetDemo
{
public:
    WidgetDemo();
    ~WidgetDemo();
    WidgetDemo(const WidgetDemo&) = delete;
    WidgetDemo& operator=(const WidgetDemo&) = delete;

    // False when the program folder or its preference file could not be made.
    bool isValid() const { return m_valid; }
    QString errorText() const { return m_error; }

    QMainWindow* window() const { return m_window.get(); }
    QObject* sizeReference() const { return m_sizeReference; }
    MyModel* model() const { return m_model.get(); }
    QPushButton* messageButton() const { return m_messageButton; }
    QLabel* answerLabel() const { return m_answerLabel; }

    // Shows the window, lets it lay itself out and writes its picture as PNG.
    bool saveScreenshot(const QString& path, QString* errorText = nullptr);

private:
    bool preparePrograms();
    void build();
    QWidget* buildControls();
    QWidget* buildSmallWidgets();
    QWidget* buildProgress();
    void askQuestion();

    QString m_previousFolder;
    QTemporaryDir m_programFolder;
    bool m_valid = false;
    QString m_error;
    std::unique_ptr<MyPrefModel> m_prefs;
    std::unique_ptr<MyModel> m_model;
    // Destroyed before the stores: the controls keep pointers to them.
    std::unique_ptr<QMainWindow> m_window;
    QObject* m_sizeReference = nullptr;
    QPushButton* m_messageButton = nullptr;
    QLabel* m_answerLabel = nullptr;
    FortschrittsDialog* m_progress = nullptr;
};
