// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGraphicsScene>

// The drawing scene. A wheel step over it asks the view to zoom; the scene
// itself never scales anything.
class myScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit myScene(QObject *parent = nullptr);

    // One wheel step, and one step of View > Zoom In and Zoom Out.
    static constexpr float zoomInFactor = 1.1f;
    static constexpr float zoomOutFactor = 0.909f;

    // Factor of the most recent wheel step; read by the window after zoom_Scene.
    float zoomFactor;

signals:
    void zoom_Scene();

protected:
    void wheelEvent(QGraphicsSceneWheelEvent *event) override;
};
