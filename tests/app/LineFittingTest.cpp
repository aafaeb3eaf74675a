// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypad/LineFitting.h"

#include <gtest/gtest.h>

#include <QVariantMap>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace zentaro::keypad {
namespace {

// Every code point ten pixels wide.
qreal tenPerCharacter(const QString& text) { return 10.0 * static_cast<qreal>(text.toUcs4().size()); }

// One line to shorten. The segments are measured in pixels with the ten-pixel font above, and cut
// is the number of code points dropped from the head, counted across segment borders.
struct Fitting {
    std::string name;
    QStringList segments;
    qreal lineWidth;
    qreal ellipsisWidth;
    int cut;
};

void PrintTo(const Fitting& row, std::ostream* out) { *out << row.name; }

class CharactersToCut : public ::testing::TestWithParam<Fitting> {};

TEST_P(CharactersToCut, LeavesOutTheFewestHeadCharactersThatLetTheRestFit) {
    const Fitting& row = GetParam();
    EXPECT_EQ(charactersToCut(row.segments, row.lineWidth, row.ellipsisWidth, tenPerCharacter), row.cut);
}

// A line that fits as a whole needs neither the ellipsis nor the rounding pixels: four characters
// in three segments fit exactly 40. In the emoji row 20 pixels remain beside the ellipsis; two
// characters would take 21, so one stays and three are cut, although each is two UTF-16 units. The
// tests are named by index because GoogleTest does not accept spaces in a parameter name.
INSTANTIATE_TEST_SUITE_P(
    Lines, CharactersToCut,
    ::testing::Values(Fitting{"a line that fits is whole", {"12", "+", "3"}, 50, 10, 0},
                      Fitting{"a line exactly as wide is whole", {"12", "+", "3"}, 40, 10, 0},
                      Fitting{"a line of no width cuts nothing", {"123"}, 0, 10, 0},
                      // 40 pixels left beside the ellipsis: three characters and the segment's rounding pixel.
                      Fitting{"one segment", {"123456789"}, 50, 10, 6},
                      // "+345" would take 40 and two rounding pixels; "345" takes 30 and one.
                      Fitting{"a pixel for each segment still shown", {"12", "+", "345"}, 45, 5, 3},
                      Fitting{"characters are code points", {QString::fromUtf8("😀😀😀😀")}, 25, 5, 3},
                      Fitting{"an ellipsis wider than the line leaves one character", {"1234"}, 30, 40, 4}),
    [](const ::testing::TestParamInfo<Fitting>& row) { return "row" + std::to_string(row.index); });

TEST(CharactersToCut, MeasuresALogarithmicNumberOfTimesHoweverLongTheLine) {
    for (const int length : {1000, 100000}) {
        int measured = 0;
        const QStringList segments{QString(length, QLatin1Char('7'))};
        // Wraps the measuring function to count its calls, since measuring text is the work whose
        // growth is limited here.
        const int cut = charactersToCut(segments, 500, 10, [&measured](const QString& text) {
            ++measured;
            return tenPerCharacter(text);
        });
        // 490 pixels remain beside the ellipsis: 48 characters take 480 and one rounding pixel,
        // while 49 would take 491.
        EXPECT_EQ(cut, length - 48) << length;
        // Halving the range needs about log2(length) steps, with two more measurements allowed: at
        // most 12 for 1000 characters and 19 for 100000.
        EXPECT_LE(measured, 2 + static_cast<int>(std::ceil(std::log2(length)))) << length;
    }
}

QVariantMap segment(const QString& text, const QString& color) {
    return {{QStringLiteral("text"), text}, {QStringLiteral("color"), color}};
}

// The five code points are cut across segment borders. Cutting 3 removes "12" and "+" together
// with their entries, so no empty segment is left behind. Cutting 4 also takes the emoji as one
// character, without splitting its surrogate pair, and leaves "5" in its own colour.
TEST(ShownSegments, DropsTheCutCharactersAndKeepsEachSegmentsColour) {
    const QVariantList segments{segment("12", "grey"), segment("+", "orange"),
                                segment(QString::fromUtf8("😀5"), "grey")};
    const std::vector<std::pair<int, QVariantList>> rows{
        {0, segments},
        {1, {segment("2", "grey"), segment("+", "orange"), segment(QString::fromUtf8("😀5"), "grey")}},
        {3, {segment(QString::fromUtf8("😀5"), "grey")}},
        {4, {segment("5", "grey")}},
        {5, {}},
    };
    for (const auto& [cut, shown] : rows) EXPECT_EQ(shownSegments(segments, cut), shown) << cut;
}

}  // namespace
}  // namespace zentaro::keypad
