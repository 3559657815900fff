#include "core/search/shownrow.h"

#include "core/search/deviation.h"

#include <QVariant>

namespace Trigonix {

namespace {

// The same double in both directions of the round trip.
constexpr double pi = 3.141592653589793;

} // namespace

QString shownNumber(double value)
{
    return QString::number(value, 'g', 6);
}

double shownDegrees(float angleRadians)
{
    return double(angleRadians) / pi * 180;
}

float selectedAngle(double degrees)
{
    // The cell's display data is the double itself; its text carries full
    // precision.
    const float cellDegrees = QVariant(degrees).toString().toFloat();
    return float(double(cellDegrees) * pi / 180);
}

ShownRow shownRow(const TriangleRow &row, bool studless)
{
    ShownRow shown;
    shown.length = shownNumber(double(row.length));
    shown.height = shownNumber(double(row.height));
    shown.hypotenuse = shownNumber(double(row.hypotenuse));
    shown.degrees = shownDegrees(row.angle);
    shown.angle = shownNumber(shown.degrees);
    shown.deviationMicrometres = deviationMicrometres(shown.hypotenuse.toFloat());
    shown.deviation = shownNumber(shown.deviationMicrometres);
    shown.studless = studless;
    return shown;
}

TriangleValues ShownRow::triangle() const
{
    return { length.toFloat(), height.toFloat(), hypotenuse.toFloat(), selectedAngle(degrees),
        studless };
}

} // namespace Trigonix
