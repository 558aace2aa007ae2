#pragma once

#include "framework/Stores.h"

#include "framework/app/AbstractApp.h"

class ButtonItem;

// The smallest App on the App base: one toolbar button of its own, and a log of what the main
// window asked of it. It shows the shape every App family has (own items placed in
// viewportResize and removed in clear, each followed by the base part).
class TestApp : public AbstractApp
{
    Q_OBJECT

public:
    TestApp(const QString& appName, const QString& kursName, const QString& roomId, const Stores& stores,
            QObject* parent);

    void updateButtonData(ButtonItem* button, QString personId) override;
    bool showsPersons() override { return true; }
    bool showsRoom() override { return true; }
    QString getDisplayState() override { return QStringLiteral("Sitzplan"); }
    QStringList getDisplayStates() override { return {QStringLiteral("Sitzplan")}; }
    void clear() override;
    void viewportResize() override;
    void buttonClicked(ButtonItem* button) override;

    ButtonItem* toolbarButton() const { return m_toolbarButton; }
    QStringList log;

private:
    ButtonItem* m_toolbarButton = nullptr;
};
