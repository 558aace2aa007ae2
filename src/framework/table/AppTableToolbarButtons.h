#pragma once

#include "framework/table/AppTableToolbar.h"

#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>

// The desk buttons of an App's table toolbar. Button is the desk's push button class: a
// QGraphicsObject with setTopText(text, colour, redraw), setPhoto(file, folder, redraw),
// setOverlay(file, folder, redraw), centerTopText(), setClickOnly() and the signal
// buttonClicked(Button*). The App's help button ends the row; it is placed with the others but
// neither made nor deleted here.
template <class Button> class AppTableToolbarButtons
{
public:
    // A new button of the App's table-button size on the scene's store; the row adds it to the scene.
    using Factory = std::function<Button*()>;
    // The scene position of the i-th place of a row of count places.
    using Placer = std::function<QPointF(int index, int count)>;

    AppTableToolbarButtons() = default;
    ~AppTableToolbarButtons() { QObject::disconnect(m_faceConnection); }
    AppTableToolbarButtons(const AppTableToolbarButtons&) = delete;
    AppTableToolbarButtons& operator=(const AppTableToolbarButtons&) = delete;

    static void applyFace(Button* button, const ToolbarButtonFace& face, const QString& iconsFolder)
    {
        button->setTopText(face.topText, QStringLiteral("#000000"), true);
        button->setPhoto(face.photo, iconsFolder, true);
        button->setOverlay(face.overlay, iconsFolder, true);
        button->centerTopText();
    }

    // Makes the buttons that do not exist yet, in row order, and shows them on the scene.
    void build(AppTableToolbar* toolbar, QGraphicsScene* scene, const Factory& factory, const QString& iconsFolder)
    {
        m_toolbar = toolbar;
        m_iconsFolder = iconsFolder;
        const QList<ToolbarButtonFace> faces = toolbar->faces();
        for (const ToolbarButtonFace& face : faces) {
            if (button(face.name))
                continue;
            Button* b = factory();
            b->setObjectName(face.name);
            b->setData(0, face.name);
            b->setClickOnly();
            applyFace(b, face, iconsFolder);
            scene->addItem(b);
            QObject::connect(b, &Button::buttonClicked, toolbar,
                             [toolbar](Button* clicked) { toolbar->tableButtonClicked(clicked->objectName()); });
            m_buttons.append(b);
        }
        if (!m_faceConnection) {
            m_faceConnection = QObject::connect(toolbar, &AppTableToolbar::faceChanged, toolbar,
                             [this](const ToolbarButtonFace& face) {
                                 if (Button* b = button(face.name))
                                     applyFace(b, face, m_iconsFolder);
                             });
        }
    }

    // Every button at its place; the help button, when given, at the last place.
    void place(const Placer& placer, QGraphicsObject* helpButton = nullptr)
    {
        const int count = m_buttons.size() + (helpButton ? 1 : 0);
        for (int i = 0; i < m_buttons.size(); ++i) {
            if (m_buttons.at(i))
                m_buttons.at(i)->setPos(placer(i, count));
        }
        if (helpButton)
            helpButton->setPos(placer(count - 1, count));
    }

    // The object names in row order, the help button's last when given.
    QStringList rowNames(QGraphicsObject* helpButton = nullptr) const
    {
        QStringList names;
        for (const QPointer<Button>& b : m_buttons)
            names.append(b ? b->objectName() : QString());
        if (helpButton)
            names.append(helpButton->objectName());
        return names;
    }

    // Removes the buttons from the scene and deletes them; the help button stays.
    void remove()
    {
        for (const QPointer<Button>& b : qAsConst(m_buttons)) {
            if (!b)
                continue;
            if (QGraphicsScene* scene = b->scene())
                scene->removeItem(b);
            // A button may be removed from its own click.
            b->deleteLater();
        }
        m_buttons.clear();
    }

    Button* button(const QString& name) const
    {
        for (const QPointer<Button>& b : m_buttons) {
            if (b && b->objectName() == name)
                return b;
        }
        return nullptr;
    }
    QList<Button*> buttons() const
    {
        QList<Button*> list;
        for (const QPointer<Button>& b : m_buttons)
            list.append(b);
        return list;
    }

private:
    QPointer<AppTableToolbar> m_toolbar;
    QList<QPointer<Button>> m_buttons;
    QString m_iconsFolder;
    QMetaObject::Connection m_faceConnection;
};
