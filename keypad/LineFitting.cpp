// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypad/LineFitting.h"

#include <QVariantMap>

#include <vector>

namespace zentaro::keypad {
namespace {

// Shortens a line at its head so that its end stays visible after an ellipsis. charactersToCut
// finds how many characters to drop by a binary search over measured widths, and shownSegments
// takes such a count off the coloured segments. Both count through codePointStarts, so a surrogate
// pair within a segment is one character and is not split.
const QString textKey = QStringLiteral("text");
const QString colorKey = QStringLiteral("color");

// The offsets (in code units) where each code point of text begins.
std::vector<qsizetype> codePointStarts(const QString& text) {
    std::vector<qsizetype> starts;
    starts.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype at = 0; at < text.size(); ++at) {
        starts.push_back(at);
        // Steps over the second half of a pair; a lone surrogate counts as a character of its own.
        if (text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate()) ++at;
    }
    return starts;
}

}  // namespace

int charactersToCut(const QStringList& segmentTexts, qreal lineWidth, qreal ellipsisWidth,
                    const std::function<qreal(const QString&)>& widthOf) {
    const QString whole = segmentTexts.join(QString());
    if (lineWidth <= 0 || widthOf(whole) <= lineWidth) return 0;
    const std::vector<qsizetype> starts = codePointStarts(whole);
    // The segment each character lies in.
    std::vector<int> segmentOf;
    segmentOf.reserve(starts.size());
    for (int index = 0; index < segmentTexts.size(); ++index) {
        for (std::size_t count = codePointStarts(segmentTexts.at(index)).size(); count > 0; --count)
            segmentOf.push_back(index);
    }
    const auto characters = static_cast<int>(starts.size());
    const auto segments = static_cast<int>(segmentTexts.size());
    // A pixel for each segment from the one holding `from` to the last: with three segments and
    // `from` in the second, 3 - 1 = 2.
    const auto roundingFrom = [&](int from) { return from < characters ? segments - segmentOf[from] : 0; };
    const auto restFrom = [&](int from) { return from < characters ? whole.mid(starts[from]) : QString(); };
    const qreal available = lineWidth - ellipsisWidth;
    int fewest = 1;
    int most = characters;
    // Relies on a shorter rest being no wider. With 8 characters of which 5 must go, it tries 4
    // (too wide), 6 (fits) and 5 (fits), and ends at 5. When nothing shorter fits, the answer is
    // all characters.
    while (fewest < most) {
        const int middle = fewest + (most - fewest) / 2;
        if (widthOf(restFrom(middle)) + roundingFrom(middle) <= available)
            most = middle;
        else
            fewest = middle + 1;
    }
    return fewest;
}

QVariantList shownSegments(const QVariantList& segments, int cut) {
    QVariantList shown;
    qsizetype left = cut;
    for (const QVariant& segment : segments) {
        const QVariantMap map = segment.toMap();
        const QString text = map.value(textKey).toString();
        const std::vector<qsizetype> starts = codePointStarts(text);
        const auto characters = static_cast<qsizetype>(starts.size());
        // Equality drops the segment too, so the index below stays within starts. With lengths 3
        // and 4 and a cut of 5, the first goes and the second loses 2.
        if (left >= characters) {
            left -= characters;
            continue;
        }
        shown.append(
            QVariantMap{{textKey, text.mid(starts[static_cast<std::size_t>(left)])}, {colorKey, map.value(colorKey)}});
        left = 0;
    }
    return shown;
}

}  // namespace zentaro::keypad
