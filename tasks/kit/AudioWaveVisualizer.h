#pragma once

#include "platform/media/AudioSource.h"

#include <QColor>

/// Moves a row of bars with the samples being played. `SoundBars` is its piece.
class AudioWaveVisualizer : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AudioSource* audioSource MEMBER audioSource)
    Q_PROPERTY(QList<double> barScales READ BarScales NOTIFY barScalesChanged)

public:
    static constexpr int BAR_COUNT = 21;

    /// Each bar's vertical scale; negative where its sample is.
    QList<double> BarScales() const { return barScales; }

    /// All four from 0 to 1.
    static QColor HSVtoRGB(float hue, float saturation, float value, float alpha) {
        return QColor::fromHsvF(hue, saturation, value, alpha).toRgb();
    }

signals:
    void barScalesChanged();

private:
    void OnFrame() override;

    AudioSource* audioSource = nullptr;
    QList<double> barScales = QList<double>(BAR_COUNT, 0);
};
