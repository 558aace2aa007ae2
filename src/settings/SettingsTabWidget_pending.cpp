#include "settings/SettingsTabWidget.h"

// Placeholders of the parts still to come: writing the settings back (with the key change and the
// lock PIN confirmation) and the percent templates. Until then "Übernehmen" and "Ok" write nothing,
// the PIN box confirms nothing and the percent table is only shown. This file goes when they come.

bool SettingsTabWidget::applySettings()
{
    return true;
}

void SettingsTabWidget::sperrPinCheckBoxClicked() {}

void SettingsTabWidget::notenScrollBarChanged(int value)
{
    Q_UNUSED(value)
}

void SettingsTabWidget::noteChangeToTemplate(const QString& name)
{
    Q_UNUSED(name)
}

void SettingsTabWidget::prozTemplateSaveButtonRot(bool rot)
{
    prozTemplateRot = rot;
}

void SettingsTabWidget::prozTemplateComboEditChanged(const QString& text)
{
    Q_UNUSED(text)
}

void SettingsTabWidget::prozTemplateComboIndexChanged(const QString& text)
{
    Q_UNUSED(text)
}

void SettingsTabWidget::prozTemplateDeleteClicked() {}

void SettingsTabWidget::prozTemplateNewClicked() {}

bool SettingsTabWidget::prozTemplateSaveClicked()
{
    return false;
}

void SettingsTabWidget::prozTemplateBackClicked() {}

bool SettingsTabWidget::prozTemplateFitsScrollbars()
{
    return true;
}
