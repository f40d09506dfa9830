#pragma once

#include "platform/media/AudioSource.h"

#include <QColor>

/// Moves a row of bars with the samples being played. `SoundBars` is its piece.
class AudioWaveVisualizer : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AudioSource* audioSource MEMBER audioSource)
    Q_PROPERTY(QList<double> barLevels READ BarLevels NOTIFY barsChanged)

public:
    static constexpr int BAR_COUNT = 21;

    /// Each bar's vertical scale; negative where its sample is.
    QList<double> BarScales() const { return barScales; }
    /// What is drawn, 0 to 1: the scales' magnitudes, eased, since raw samples would flicker.
    QList<double> BarLevels() const { return barLevels; }

    /// All four from 0 to 1.
    static QColor HSVtoRGB(float hue, float saturation, float value, float alpha) {
        return QColor::fromHsvF(hue, saturation, value, alpha).toRgb();
    }

signals:
    void barsChanged();

private:
    void OnFrame() override;

    AudioSource* audioSource = nullptr;
    QList<double> barScales = QList<double>(BAR_COUNT, 0);
    QList<double> barLevels = barScales;
};
