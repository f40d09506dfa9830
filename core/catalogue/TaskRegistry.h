#pragma once

#include <QStringList>

/// The titles of all tasks, in the order in which portals and pickers list them.
namespace TaskRegistry {

const QStringList& Assessments();
const QStringList& Trainings();

/// The number of test blocks. Fails for anything but a title of the catalogue, spaces included.
int BlocksForScene(const QString& title);

/// The title without its spaces, as block-end records and scenes name the task.
inline QString GameName(QString title) {
    return title.remove(' ');
}

} // namespace TaskRegistry
