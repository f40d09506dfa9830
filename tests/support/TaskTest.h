#pragma once

#include "tests/support/SimulatedParticipant.h"

/// The fixture of a task's tests.
struct TaskTest : testing::Test {
    /// Plays until the marker is written once more.
    void PlayToMarker(int code) {
        const auto isNew = [&, seen = player.markers.size()]() mutable {
            for (; seen < player.markers.size(); ++seen)
                if (player.markers[seen].Code() == code)
                    return true;
            return false;
        };
        player.PlayUntil(isNew);
    }

    /// Opens the task with no files and no memory of an earlier visit.
    void OpenAfresh(const QString& title) {
        QDir(app.device.DataFolder() + "/user").removeRecursively();
        player.markers.clear();
        player.answers.clear();
        player.Open(title);
    }

    /// One column of the summary, for the rows of one block.
    QList<int> Column(int column, int block) const {
        QList<int> values;
        for (const QStringList& row : player.SummaryRows())
            if (row[0].toInt() == block)
                values << row[column].toInt();
        return values;
    }

    TestApp app;
    SimulatedParticipant player{app};
};
