// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The search written out step by step as the window first did it: one loop
// over lengths and heights, a linear scan of the angles kept so far, and
// every row inserted into a table kept sorted by angle. Slow on purpose; the
// tests, the fuzz target and the benchmark compare the fast search with it.

#include "core/triangles/trianglesearch.h"
#include "gridwalk.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace TrigonixTest {

inline double tableDegrees(float angle)
{
    return angle / 3.141592653589793 * 180;
}

inline std::vector<Trigonix::TriangleRow> referenceSearch(const Trigonix::SearchOptions &options)
{
    using Trigonix::TriangleRow;

    // The fields hold at most four characters; 64 bits keep larger maxima
    // from overflowing without changing anything below that.
    const long long e = options.halfOffsets ? 1 : 2;
    const long long modulus = 10 * e;
    const long long lengthBound = options.maxLength ? 2LL * *options.maxLength + 1 : 30;
    const long long heightBound = !options.maxHeight ? 31
        : options.studless                           ? 2LL * *options.maxHeight + 1
                                                     : 3LL * *options.maxHeight + 1;
    double tolLDU = 0;
    if (options.tolerance)
        tolLDU = options.tolerancePercent / 100 * 12;

    std::vector<float> foundAngles;
    std::vector<TriangleRow> table;

    // The table with sorting on: a new row goes ahead of the first row whose
    // angle is not smaller.
    auto addRow = [&table](float length, float height, float hypotenuse, float angle) {
        const double deg = tableDegrees(angle);
        const auto place = std::lower_bound(table.begin(), table.end(), deg,
            [](const TriangleRow &row, double value) { return tableDegrees(row.angle) < value; });
        table.insert(place, TriangleRow { length, height, hypotenuse, angle });
    };

    const int unit = options.studless ? 20 : 24;
    forEachGridStep(options.studless, options.halfOffsets, lengthBound - 1, heightBound - 1,
        [&](const GridStep &step) {
            const long long h0 = step.stepsPerUnit;
            const float t = step.lengthHalfHoles * 0.5 * 20;
            const double q = double(step.heightSteps) / h0;
            const float heightValue = q;
            const double heightLDU = q * unit;
            const float heightF = heightLDU;
            const double hyp = std::sqrt(heightLDU * heightLDU + double(t) * double(t));
            float hypotenuse;
            if (!options.tolerance) {
                const float hypF = hyp;
                if (std::fmod(hypF, float(modulus)) != 0)
                    return;
                hypotenuse = hypF / 20;
            } else {
                if (!(std::fmod(hyp, double(modulus)) < tolLDU))
                    return;
                hypotenuse = hyp / 20;
            }
            const float angle = std::atan(double(heightF) / double(t));
            if (!options.multiples) {
                if (std::find(foundAngles.begin(), foundAngles.end(), angle) != foundAngles.end())
                    return;
            }
            foundAngles.push_back(angle);
            addRow(float(step.lengthHalfHoles * 0.5), heightValue, hypotenuse, angle);
        });
    std::stable_sort(table.begin(), table.end(), [](const TriangleRow &a, const TriangleRow &b) {
        return tableDegrees(a.angle) < tableDegrees(b.angle);
    });
    return table;
}

} // namespace TrigonixTest
