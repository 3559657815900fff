#pragma once

namespace Trigonix {

// The triangle the drawing is made from, as selecting a result row reads it
// back: length in holes, height in bricks (holes when studless), hypotenuse
// in holes, angle in radians.
struct TriangleValues
{
    float length;
    float height;
    float hypotenuse;
    float angle;
    bool studless;
};

} // namespace Trigonix
