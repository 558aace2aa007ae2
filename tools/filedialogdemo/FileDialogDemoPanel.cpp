/*
 * Offers a column of buttons, each opening a file choice with different settings, and shows the
 * outcome in a label beneath. A local table in the constructor supplies the texts, filters and
 * modes; a click passes its row to choose(), which asks the model and writes the path into the
 * label. The model and the size reference are kept as plain pointers and used on each click, so
 * they must still exist then.
 */
#include "FileDialogDemoPanel.h"

#include "model/MyModel.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FileDialogDemoPanel::FileDialogDemoPanel(MyModel* model, QObject* sizeReference, QWidget* parent)
    : QWidget(parent), m_model(model), m_sizeReference(sizeReference), m_result(new QLabel(this))
{
    struct Way
    {
        const char* button; // UTF-8
        const char* title;
        QStringList filters;
        int acceptMode, fileMode, viewMode;
    };
    const Way ways[] = {
        {"Excel-Export speichern", "Excel-Exportdatei", {QStringLiteral("*.xls")}, 1, 0, 0},
        {"CSV-Datei öffnen",
         "Geben Sie die .CSV-Datei für den Import an:",
         {QStringLiteral("*.csv"), QStringLiteral("*.txt")},
         0,
         1,
         0},
        {"Foto öffnen (Symbolansicht)",
         "Foto öffnen",
         {QStringLiteral("*.png"), QStringLiteral("*.jpg"), QStringLiteral("*.gif")},
         0,
         1,
         1},
        {"Daten-Ordner auswählen", "Daten-Ordner auswählen", {}, 0, 4, 0},
    };
    auto* layout = new QVBoxLayout(this);
    for (const Way& way : ways) {
        auto* button = new QPushButton(QString::fromUtf8(way.button), this);
        const QString title = QString::fromUtf8(way.title);
        // Title and row are captured by value because the table ends with the constructor, long
        // before a click.
        connect(button, &QPushButton::clicked, this, [this, title, way] {
            choose(title, way.filters, way.acceptMode, way.fileMode, way.viewMode);
        });
        layout->addWidget(button);
    }
    // Plain text keeps a path containing characters such as < or & from being read as markup.
    m_result->setTextFormat(Qt::PlainText);
    m_result->setText(QStringLiteral("Noch nichts gewählt."));
    layout->addWidget(m_result);
    layout->addStretch();
}

void FileDialogDemoPanel::choose(const QString& title, const QStringList& filters, int acceptMode,
                                 int fileMode, int viewMode)
{
    // An empty path means that no file was chosen.
    const QString path = m_model->getFileName(title, m_sizeReference, filters, m_model->getProgramPath(),
                                              acceptMode, fileMode, viewMode);
    m_result->setText(path.isEmpty() ? QStringLiteral("Nichts gewählt.")
                                     : QStringLiteral("Gewählt: ") + path);
}
