// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The 3 x 3 matrices an LDraw part's line turns the part with, row by row as
// the line gives them, and the few products the models take of them.

#include <QPointF>

#include <array>
#include <cstddef>

namespace Trigonix {

using Matrix3 = std::array<double, 9>;

constexpr Matrix3 identityMatrix { 1, 0, 0, 0, 1, 0, 0, 0, 1 };

struct Vec3
{
    double x, y, z;
};

// a then b: the matrix that turns by b first, then by a.
constexpr Matrix3 multiply(const Matrix3 &a, const Matrix3 &b)
{
    Matrix3 product {};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            for (std::size_t k = 0; k < 3; ++k)
                product[3 * row + column] += a[3 * row + k] * b[3 * k + column];
        }
    }
    return product;
}

constexpr Vec3 multiply(const Matrix3 &m, const Vec3 &v)
{
    return { m[0] * v.x + m[1] * v.y + m[2] * v.z, m[3] * v.x + m[4] * v.y + m[5] * v.z,
        m[6] * v.x + m[7] * v.y + m[8] * v.z };
}

// The plane's cross product: positive when b lies counter-clockwise of a in
// x-right, y-up axes (clockwise on a page whose y runs down).
inline double cross(const QPointF &a, const QPointF &b)
{
    return a.x() * b.y() - a.y() * b.x();
}

} // namespace Trigonix
