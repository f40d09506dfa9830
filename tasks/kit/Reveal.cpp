/*
 * Keeps the pieces in a list with `pieceIndex` as the border: hiding moves it forward and showing
 * moves it back. It moves before the animation has run, so two quick hides take two different
 * pieces.
 */
#include "tasks/kit/Reveal.h"

QList<RevealPiece*>& Reveal::Pieces() {
    if (!pieces)
        pieces = GetComponentsInTree<RevealPiece>(Item());
    return *pieces;
}

void Reveal::HidePiece(double duration, Callback<> onComplete) {
    if (pieceIndex < Pieces().size())
        Pieces()[pieceIndex++]->DoAnim(-duration, std::move(onComplete));
}

void Reveal::ShowPiece(double duration, Callback<> onComplete) {
    if (pieceIndex > 0)
        Pieces()[--pieceIndex]->DoAnim(duration, std::move(onComplete));
}

void Reveal::HideAll(Callback<> onComplete) {
    StartRoutine(HideRest(std::move(onComplete)));
}

// Not a chain of the pieces' callbacks: a second player's late miss covers a piece again and would break it.
Routine Reveal::HideRest(Callback<> onComplete) {
    while (pieceIndex < Pieces().size()) {
        // Fetched first, because `HidePiece` moves the index on. The index is read afresh on each
        // pass, so a piece that was covered again meanwhile is hidden too.
        const RevealPiece* piece = Pieces()[pieceIndex];
        HidePiece(RevealPiece::Duration::FAST);
        co_await WaitUntil([piece] { return !piece->IsAnimating(); });
    }
    onComplete();
}

void Reveal::ResizeRevealBoardToLength(int count) {
    QList<RevealPiece*>& board = Pieces();
    for (int index = 0; index < board.size(); ++index)
        SetActive(board[index]->Item(), index < count);
    // Shortens the cached list itself, so later calls, `Reset` included, no longer reach the
    // dropped pieces.
    board.resize(std::clamp<qsizetype>(count, 0, board.size()));
    pieceIndex = std::min(pieceIndex, int(board.size()));
}

void Reveal::Reset() {
    // A `HideAll` still under way would go on uncovering the reset board.
    StopAllRoutines();
    pieceIndex = 0;
    for (RevealPiece* piece : Pieces())
        piece->Reset();
}
