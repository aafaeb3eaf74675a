// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypad/EquationText.h"

#include "keypad/Accent.h"
#include "keypad/EquationHighlighter.h"

#include <QTextBoundaryFinder>
#include <QVariantMap>

namespace zentaro::keypad {
namespace {

// A line shows only the end of a long expression, so only that end is drawn: an item per segment of a text
// of millions of characters would hold the window up for minutes. This many characters outrun any line.
constexpr qsizetype drawnLength = 2000;

// The end of the text from a character boundary at most drawnLength code units before it.
QString drawnTail(const QString& text) {
    if (text.size() <= drawnLength) return text;
    // A few code units more, so that the first whole character can be found without reading the whole text.
    constexpr qsizetype lookBack = 32;
    const QString window = text.right(drawnLength + lookBack);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, window);
    finder.setPosition(lookBack);
    if (!finder.isAtBoundary()) finder.toNextBoundary();
    return finder.position() < 0 ? window.right(drawnLength) : window.mid(finder.position());
}

}  // namespace

EquationText::EquationText(QObject* parent)
    : QObject(parent), operatorColor_(Accent::operatorColor()), textColor_(Qt::gray) {}

void EquationText::setEquation(const QString& equation) {
    if (equation == equation_) return;
    equation_ = equation;
    rebuild();
}

void EquationText::setOperatorColor(const QColor& color) {
    if (color == operatorColor_) return;
    operatorColor_ = color;
    rebuild();
}

void EquationText::setTextColor(const QColor& color) {
    if (color == textColor_) return;
    textColor_ = color;
    rebuild();
}

void EquationText::rebuild() {
    StyledText styled;
    std::string pending;
    highlightEquation(drawnTail(equation_).toStdString(), toRgba(operatorColor_), pending, toRgba(textColor_), styled);
    styled.push_back({std::move(pending), toRgba(textColor_)});
    segments_.clear();
    for (const StyledSegment& segment : styled) {
        segments_.append(QVariantMap{{QStringLiteral("text"), QString::fromStdString(segment.text)},
                                     {QStringLiteral("color"), toQColor(segment.color)}});
    }
    plainText_ = QString::fromStdString(keypad::plainText(styled));
    emit segmentsChanged();
}

QString EquationText::wholePlainText() const {
    if (equation_.size() <= drawnLength) return plainText_;
    return QString::fromStdString(spacedExpression(equation_.toStdString()));
}

}  // namespace zentaro::keypad
