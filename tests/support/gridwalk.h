// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The grid every plain loop in the tests walks: lengths from one hole in
// steps of a hole (half a hole with half offsets), heights from one brick in
// steps of a plate, or from one hole in steps of a hole (half a hole with
// half offsets) when studless. Each loop works out its own floats from the
// steps, as the code it checks does.

namespace TrigonixTest {

struct GridStep
{
    long long lengthHalfHoles; // 2 is one hole
    long long heightSteps; // plates, or half holes when studless
    int stepsPerUnit; // a brick's plates (3), or a hole's half holes (2)
    int lduPerStep; // a plate's 8 LDU, or half a hole's 10
};

// The last steps of a search up to maxLength holes and maxHeight bricks
// (holes when studless).
inline long long lastLengthStep(long long maxLength)
{
    return 2 * maxLength;
}

inline long long lastHeightStep(bool studless, long long maxHeight)
{
    return (studless ? 2 : 3) * maxHeight;
}

// Lengths up to lastLength half holes and heights up to lastHeight steps,
// lengths first.
template<typename Visit>
void forEachGridStep(
    bool studless, bool halfOffsets, long long lastLength, long long lastHeight, Visit visit)
{
    const long long lengthStep = halfOffsets ? 1 : 2;
    const int stepsPerUnit = studless ? 2 : 3;
    const int lduPerStep = studless ? 10 : 8;
    const long long heightStep = studless ? lengthStep : 1;
    for (long long l = 2; l <= lastLength; l += lengthStep) {
        for (long long h = stepsPerUnit; h <= lastHeight; h += heightStep)
            visit(GridStep { l, h, stepsPerUnit, lduPerStep });
    }
}

} // namespace TrigonixTest
