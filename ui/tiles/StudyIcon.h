/*
 * Adds a study's id to a GameIcon and stores it only in the label, so the id read back is the text
 * shown.
 */
#pragma once

#include "platform/controls/Controls.h"
#include "ui/tiles/GameIcon.h"

/// A tile labelled with a study's id.
class StudyIcon : public GameIcon {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* studyIdText MEMBER studyIdText)
public:
    QString studyId() const { return studyIdText.Text(); }
    void SetStudyId(const QString& id) { studyIdText.SetText(id); }

private:
    Label studyIdText;
};
