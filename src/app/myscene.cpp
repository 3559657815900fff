// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/myscene.h"

#include <QGraphicsSceneWheelEvent>

myScene::myScene(QObject *parent)
    : QGraphicsScene(parent)
    , zoomFactor(0)
{
}

void myScene::wheelEvent(QGraphicsSceneWheelEvent *event)
{
    // Turning the wheel towards the user enlarges. The event stays unaccepted
    // so that the view goes on to scroll as well.
    zoomFactor = event->delta() < 0 ? zoomInFactor : zoomOutFactor;
    emit zoom_Scene();
}
