#include "settings/SettingsTabWidget.h"

#include "model/MyModel.h"
#include "model/MyPrefModel.h"

#include "ui_SettingsTabWidget.h"

#include <QPixmap>
#include <QSignalBlocker>

namespace {

// The previews show sizes up to one and a half times the standard as they will be; a larger size
// fills the box. The box keeps its size whatever the value, so that the slider beside it stays
// under the pointer while it is dragged.
constexpr double PreviewBoxFactor = 1.5;

// A preview label of a fixed box of side box, showing the picture fitted into edge x edge, or into
// the box when edge is larger.
void showPreview(QLabel* label, MyModel* model, const QString& picture, int edge, int box)
{
    const int shown = qMin(edge, box);
    const QPixmap* pixmap =
        shown > 0 ? model->getPixmap(picture, model->getIconsPath(), true, shown, shown, Qt::KeepAspectRatio)
                  : nullptr;
    if (pixmap)
        label->setPixmap(*pixmap);
    else
        label->setPixmap(QPixmap());
    label->setAlignment(Qt::AlignCenter);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    label->setMinimumSize(box, box);
    label->setMaximumSize(box, box);
}

} // namespace

void SettingsTabWidget::updateSizePreview()
{
    const double s = ui->groesseDoubleSpinBox->value();
    const float buttonSize = model->getMetaDBValue(QStringLiteral("ButtonGröße")).toFloat();
    showPreview(ui->personButtonLabel, model, QStringLiteral("emptyf.png"), qMax(0, int(buttonSize * s)),
                qMax(0, int(buttonSize * PreviewBoxFactor)));
    const float iconSize = model->getMetaDBValue(QStringLiteral("PultIconGröße")).toFloat();
    const double factor = model->getPultIconFaktor();
    showPreview(ui->kursButtonLabel, model, QStringLiteral("status.png"), qMax(0, int(iconSize * s * factor)),
                qMax(0, int(iconSize * PreviewBoxFactor * factor)));
}

int SettingsTabWidget::sliderPosition(double zoom)
{
    return qRound(zoom * 100.0);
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
        ui->groesseSlider->setValue(sliderPosition(value));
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
        ui->groesseSlider->setValue(sliderPosition(computed));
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
