#include "keypad/EquationText.h"

#include "keypad/Accent.h"
#include "keypad/EquationHighlighter.h"

#include <QVariantMap>

namespace zentaro::keypad {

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
    highlightEquation(equation_.toStdString(), toRgba(operatorColor_), pending, toRgba(textColor_), styled);
    styled.push_back({std::move(pending), toRgba(textColor_)});
    segments_.clear();
    for (const StyledSegment& segment : styled) {
        segments_.append(QVariantMap{{QStringLiteral("text"), QString::fromStdString(segment.text)},
                                     {QStringLiteral("color"), toQColor(segment.color)}});
    }
    plainText_ = QString::fromStdString(keypad::plainText(styled));
    emit segmentsChanged();
}

}  // namespace zentaro::keypad
