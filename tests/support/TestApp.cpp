/*
 * Puts one toolbar button on the scene and logs updates and clicks, with the person's id, for a
 * test to read. The button is made in the constructor, placed by viewportResize and given up in
 * clear.
 */
#include "support/TestApp.h"

#include "desk/ButtonItem.h"
#include "model/MyModel.h"

#include <QGraphicsScene>

TestApp::TestApp(const QString& appName, const QString& kursName, const QString& roomId, const Stores& stores,
                 QObject* parent)
    : AbstractApp(appName, kursName, roomId, stores, parent)
{
    setAppName(appName);
    m_toolbarButton = new ButtonItem(getButtonSize(true), m_model, nullptr, m_scene);
    m_toolbarButton->setData(0, QStringLiteral("tableNotizenButton"));
    m_toolbarButton->setClickOnly();
    m_scene->addItem(m_toolbarButton);
    m_tableButtons.append(m_toolbarButton);
    viewportResize();
}

void TestApp::updateButtonData(ButtonItem* button, QString personId)
{
    button->setTopText(m_model->getVorname(personId), QStringLiteral("#000000"), true);
    log << QStringLiteral("update ") + personId;
}

void TestApp::buttonClicked(ButtonItem* button)
{
    log << QStringLiteral("clicked ") + m_buttonToId.value(button);
}

void TestApp::clear()
{
    m_tableButtons.clear();
    // Hidden at once, because deleteLater removes the button only when deferred deletions are next
    // handled.
    m_toolbarButton->hide();
    m_toolbarButton->deleteLater();
    AbstractApp::clear();
}

void TestApp::viewportResize()
{
    // The pointer is null until the constructor has made the button, so an earlier resize only
    // reaches the base.
    if (m_toolbarButton)
        m_toolbarButton->setPos(getTableButtonPos(0));
    AbstractApp::viewportResize();
}
