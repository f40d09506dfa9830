/*
 * Wires the option buttons to `Select`, which stores the position and updates the look of every
 * option from it. The captions follow their localized texts only between `OnActivated` and
 * `OnDeactivated`.
 */
#include "ui/survey/widgets/SurveyColorRatingsInput.h"

#include "platform/text/Localization.h"

void SurveyColorRatingsInput::OnCreate() {
    options = NamedChildrenOf(Child("Options"));
    for (int idx = 0; idx < options.size(); ++idx)
        Button(options[idx]).OnClick({this, [this, idx] { Select(idx + 1); }});
    FlipColors();
    // Selecting 0 also gives the options their unchosen look and removes the outline.
    ClearSelection();
}

void SurveyColorRatingsInput::OnActivated() {
    Localization& texts = Localization::Get();
    subscriptions = {texts.Subscribe(leftCaption, this, [this](auto text) { UpdateLeftCaption(text); }),
                     texts.Subscribe(rightCaption, this, [this](auto text) { UpdateRightCaption(text); })};
}

void SurveyColorRatingsInput::OnDeactivated() {
    // The exchange empties the list, so a repeated call finds nothing left to disconnect.
    for (const auto& subscription : std::exchange(subscriptions, {}))
        disconnect(subscription);
}

void SurveyColorRatingsInput::FlipColors() {
    colorsAreFlipped = flipColors && !colorsAreFlipped;
    if (!colorsAreFlipped)
        return;
    // All colours are read before the first is set, or the second half would copy colours already
    // replaced. Taken from the end, red, yellow, green become green, yellow, red.
    QList<QColor> colors;
    for (const Picture option : options)
        colors << option.Color();
    for (const Picture option : options)
        option.SetColor(colors.takeLast());
}

void SurveyColorRatingsInput::Select(int position) {
    RemoveErrorMarker();
    value = position;
    for (int idx = 0; idx < options.size(); ++idx) {
        const Handle option(options[idx]);
        // For position 3 of 5, indexes 0 to 2 get the full opacity and index 2 alone is `chosen`;
        // position 0 dims them all.
        option.Set("colorOpacity", idx < value ? SELECTED : DESELECTED);
        option.Set("chosen", idx + 1 == value);
    }
}
