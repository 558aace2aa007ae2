#include "settings/SettingsTabWidget.h"

#include "model/MyModel.h"
#include "model/MyPrefModel.h"

#include "ui_SettingsTabWidget.h"

#include <QPixmap>
#include <QSignalBlocker>

namespace {

// A preview label showing the picture fitted into edge x edge, and exactly that large.
void showPreview(QLabel* label, MyModel* model, const QString& picture, int edge)
{
    const QPixmap* pixmap =
        edge > 0 ? model->getPixmap(picture, model->getIconsPath(), true, edge, edge, Qt::KeepAspectRatio) : nullptr;
    if (pixmap)
        label->setPixmap(*pixmap);
    else
        label->setPixmap(QPixmap());
    label->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    label->setMinimumSize(edge, edge);
    label->setMaximumSize(edge, edge);
}

} // namespace

void SettingsTabWidget::updateSizePreview()
{
    const double s = ui->groesseDoubleSpinBox->value();
    const int button = int(model->getMetaDBValue(QStringLiteral("ButtonGröße")).toFloat() * s);
    showPreview(ui->personButtonLabel, model, QStringLiteral("emptyf.png"), qMax(0, button));
    const int icon =
        int(model->getMetaDBValue(QStringLiteral("PultIconGröße")).toFloat() * s * model->getPultIconFaktor());
    showPreview(ui->kursButtonLabel, model, QStringLiteral("status.png"), qMax(0, icon));
}

void SettingsTabWidget::groesseSliderValueChanged(int value)
{
    {
        // The spin box follows without running its own slot back into the slider.
        const QSignalBlocker blocker(ui->groesseDoubleSpinBox);
        ui->groesseDoubleSpinBox->setValue(value / 100.0);
    }
    updateSizePreview();
}

void SettingsTabWidget::groesseDoubleSpinBoxChanged(double value)
{
    {
        const QSignalBlocker blocker(ui->groesseSlider);
        // The spin box holds two decimals; rounding keeps 1.27 from landing on 126.
        ui->groesseSlider->setValue(int(value * 100.0 + 1e-6));
    }
    updateSizePreview();
}

void SettingsTabWidget::autoGroessePushButtonClicked()
{
    autoGroessePushButtonClicked(false);
}

void SettingsTabWidget::autoDatenGroessePushButtonClicked()
{
    autoGroessePushButtonClicked(true);
}

void SettingsTabWidget::autoGroessePushButtonClicked(bool ausDatenErmitteln)
{
    // The store computes a size only while the preference says "auto" and nothing is cached. The
    // preference and the cache get back exactly what they held: the new size stands only in the
    // controls until the settings are applied.
    const double old = model->getZoomFactor(scene);
    const QString zoomText = prefModel->getValue(QStringLiteral("Zoom"));
    prefModel->setValue(QStringLiteral("Zoom"), QStringLiteral("auto"));
    model->setZoomFactor(0.0);
    const double computed = model->getZoomFactor(ausDatenErmitteln ? nullptr : scene);
    prefModel->setValue(QStringLiteral("Zoom"), zoomText);
    model->setZoomFactor(old);
    // A window or scene that reports no size computes nothing: the size stays.
    if (!(computed > 0.0))
        return;
    {
        const QSignalBlocker sliderBlocker(ui->groesseSlider);
        const QSignalBlocker spinBlocker(ui->groesseDoubleSpinBox);
        ui->groesseSlider->setValue(int(computed * 100.0));
        ui->groesseDoubleSpinBox->setValue(computed);
    }
    updateSizePreview();
}

void SettingsTabWidget::pultStandardPushButtonClicked()
{
    ui->pultRatioDoubleSpinBox->setValue(4.5);
    ui->pultMinSpinBox->setValue(12);
    ui->pultIconFaktorDoubleSpinBox->setValue(1.0);
}
