// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/trigonix.h"

#include "core/brace/bentliftarms.h"
#include "core/brace/bracebuild.h"
#include "core/models/bracemodel.h"
#include "core/pictures/bracepicture.h"
#include "core/triangles/shownrow.h"
#include "ui_trigonix.h"

#include <QGraphicsPathItem>
#include <QGraphicsSimpleTextItem>

QString trigonix::braceTitleText(const Trigonix::Brace::BraceBuild &build)
{
    const bool through = build.side == Trigonix::Brace::Side::Through;
    const QString angle = Trigonix::localNumber(build.askedDegrees());
    if (build.bent) {
        return (through ? tr("Drawing: %1\u00b0, bent liftarm %2, through")
                        : tr("Drawing: %1\u00b0, bent liftarm %2"))
            .arg(angle, build.bent->number());
    }
    const Trigonix::Brace::BraceTriangle &t = build.triangle;
    return (through ? tr("Drawing: %1\u00b0, brace p %2, q %3, c %4, through")
                    : tr("Drawing: %1\u00b0, brace p %2, q %3, c %4, inside"))
        .arg(angle)
        .arg(t.p)
        .arg(t.q)
        .arg(t.c);
}

void trigonix::showBrace(const Trigonix::Brace::BraceCandidate &candidate)
{
    // Deselected first: choosing a row again goes back to triangles.
    ui->itemList->setCurrentItem(nullptr);
    ui->itemList->clearSelection();
    ui->toleranceError->clear();
    selectedValues.clear();

    scene.clear();
    scene.setBackgroundBrush(QBrush(Qt::white, Qt::SolidPattern));
    drawnBrace =
        std::make_shared<const Trigonix::Brace::BraceBuild>(Trigonix::Brace::braceBuild(candidate));
    const std::vector<Trigonix::Brace::FigureItem> items =
        Trigonix::Brace::braceFigure(*drawnBrace);
    for (const Trigonix::Brace::FigureItem &item : items) {
        if (item.kind == Trigonix::Brace::FigureItem::Kind::Path) {
            scene.addPath(item.path, item.pen, item.brush);
            continue;
        }
        // Laid out at the font's size and scaled, as the files draw it.
        auto *text = scene.addSimpleText(item.text, item.font());
        const QRectF rect = Trigonix::Brace::figureTextRect(item);
        const double ratio = item.textSize / 100;
        const QRectF natural = text->boundingRect();
        text->setTransform(QTransform::fromScale(ratio, ratio));
        text->setPos(rect.center() - QPointF(natural.width(), natural.height()) * (ratio / 2));
    }

    setDrawingTitle(braceTitleText(*drawnBrace));
    forgetDrawingMessage();
    ui->graphicsView->setScene(&scene);
    scene.setSceneRect(Trigonix::Brace::figureBounds(items));
    fitDrawing();

    ui->saveButton->setEnabled(true);
    ui->actionSave_Image->setEnabled(true);
    updatePartsList();
    enableDrawingExports();
}

QString trigonix::braceFileName(const QString &suffix) const
{
    return Trigonix::Brace::buildFileStem(*drawnBrace) + suffix;
}
