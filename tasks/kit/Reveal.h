#pragma once

#include "tasks/kit/RevealPiece.h"

#include <optional>

/// A cover that comes off a picture piece by piece, and goes back on in reverse. `RevealBoard` is its piece.
class Reveal : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int BOARD_LENGTH = 24;

    /// Uncovers one more piece. With none left it does nothing, and `onComplete` is not called.
    void HidePiece(double duration, Callback<> onComplete = {});
    /// Covers the piece that was uncovered last, if any.
    void ShowPiece(double duration, Callback<> onComplete = {});
    /// Uncovers the rest one after another, then calls `onComplete`; at once when none is left.
    void HideAll(Callback<> onComplete = {});
    /// Drops the pieces from `count` on. The board never grows.
    void ResizeRevealBoardToLength(int count);
    void Reset();

    /// How many pieces are uncovered.
    int PieceIndex() const { return pieceIndex; }

private:
    /// Found on first use: a task resets its board before the game panel has ever been active.
    QList<RevealPiece*>& Pieces();
    Routine HideRest(Callback<> onComplete);

    std::optional<QList<RevealPiece*>> pieces;
    int pieceIndex = 0;
};
