// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

namespace zentaro::keypad {

// The fewest characters (code points) to leave out of the head of a line made of these segments so that an
// ellipsis and the rest fit in lineWidth; 0 when the whole line fits. Each segment is drawn by a text of its
// own, which may round its width up by a pixel, so a pixel is allowed for each segment still shown.
int charactersToCut(const QStringList& segmentTexts, qreal lineWidth, qreal ellipsisWidth,
                    const std::function<qreal(const QString&)>& widthOf);

// The segments ({text, color} maps) without the first `cut` characters.
QVariantList shownSegments(const QVariantList& segments, int cut);

}  // namespace zentaro::keypad
