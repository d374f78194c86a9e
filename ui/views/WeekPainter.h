#pragma once
// Drawing the week at a glance: the heat map of the movements per day and hour with its counts,
// totals and colour scale, and the movements per aircraft type beside it. The week view, its
// saved pictures and the command line's picture all draw through here.

#include <QSize>
#include <QString>

#include "core/check/WeekCounts.h"

class QPainter;

// The size of the picture in its own units (pixels of a saved PNG).
QSize WeekPictureSize(const WeekCounts& counts);

// Draws the picture into the painter's area of WeekPictureSize, title on top.
void PaintWeekPicture(QPainter& painter, const WeekCounts& counts, const QString& title);
