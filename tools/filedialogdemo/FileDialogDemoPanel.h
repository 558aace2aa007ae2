#pragma once

#include <QWidget>

class MyModel;
class QLabel;

// One button for each way the program opens its file dialog (save an Excel export, open a CSV
// file, open a photo in the icon view, choose a folder), each through MyModel::getFileName, and a
// line that shows what was chosen. The size reference is an object whose parent is the main window.
class FileDialogDemoPanel : public QWidget
{
public:
    FileDialogDemoPanel(MyModel* model, QObject* sizeReference, QWidget* parent = nullptr);

private:
    void choose(const QString& title, const QStringList& filters, int acceptMode, int fileMode, int viewMode);

    MyModel* m_model;
    QObject* m_sizeReference;
    QLabel* m_result;
};
