#include "settings/VorfallEdit_NeuerAnfang.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

VorfallEdit_NeuerAnfang::Marks VorfallEdit_NeuerAnfang::run(const QString& typeOfNew, MyModel* model,
                                                            MyRoomModel* rooms, MySchedModel* sched,
                                                            MyPrefModel* prefs, QGraphicsScene* scene)
{
    if (Seam::isSet())
        return Seam::answer(typeOfNew);
    VorfallEdit_NeuerAnfang editor(typeOfNew, model, rooms, sched, prefs, scene, nullptr);
    editor.exec();
    return {editor.mustSave(), editor.mustRestart(), editor.skipBackup()};
}

VorfallEdit_NeuerAnfang::VorfallEdit_NeuerAnfang(const QString& typeOfNew, MyModel* model, MyRoomModel* rooms,
                                                 MySchedModel* sched, MyPrefModel* prefs, QGraphicsScene* scene,
                                                 QObject* owner, QWidget* parent)
    : QDialog(parent)
{
    Q_UNUSED(model)
    Q_UNUSED(rooms)
    Q_UNUSED(sched)
    Q_UNUSED(prefs)
    Q_UNUSED(scene)
    Q_UNUSED(owner)
    setWindowTitle(typeOfNew);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("„%1“ ist in dieser Version noch nicht verfügbar. Es wurde nichts "
                                            "verändert.")
                                 .arg(typeOfNew),
                             this);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    layout->addWidget(label);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}
