import QtQuick
import Tolvane.Ui

// Makes the tile it is declared in draggable.
DragHandler {
    required property GameIconDragHandler handler
    property point pointer // the centroid is reset before the drag is reported as over

    target: null
    onActiveChanged: active ? handler.OnBeginDrag() : handler.OnEndDrag(pointer)
    onCentroidChanged: {
        if (active) {
            pointer = centroid.scenePosition
            handler.OnDrag(pointer)
        }
    }
}
