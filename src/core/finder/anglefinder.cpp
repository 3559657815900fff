// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/finder/anglefinder.h"

#include "core/geometry/units.h"
#include "core/input/fieldlimits.h"
#include "core/triangles/gridtriangle.h"
#include "core/triangles/shownrow.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

// How the finder avoids listing every triangle of every allowed search
// (hundreds of millions with a tolerance at the largest maxima):
//
// - The candidates found so far make a staircase: for each size, the
//   smallest error reached by a triangle no longer than that. A triangle
//   whose error is above the staircase at its size can never make the
//   front, whatever else is found.
// - For each length of a search (each height, for angles above 45 degrees)
//   the error grows with the distance from the height that matches the
//   target, so a scan outward from that height stops where the error
//   passes the staircase. Most lines test a handful of heights.
// - A small corner of every search is tested whole first, so that even the
//   first lines have a staircase to stop at.
//
// Only triangles the staircase already beats are skipped, and a triangle
// beaten strictly is never on the front; so the front of what is found is
// the front of all the lists. The tests check it against the whole lists.

namespace Trigonix {

namespace {

using Units::pi;

// Scans stop a little outside the window the errors allow: the window is
// worked out from unrounded angles, the errors from the rows' floats.
constexpr double marginDegrees = 1e-4;

// The corner tested whole, in LDU along each leg.
constexpr double cornerLdu = 240;

constexpr double infinity = std::numeric_limits<double>::infinity();

double radians(double degrees)
{
    return degrees * pi / 180;
}

struct Found
{
    int search; // index into the allowed searches
    long long i; // length index
    long long k; // height index
    bool turned;
    TriangleRow row;
    double degrees; // as the builder measures it
    double error; // signed, degrees
    double distance; // |error|
};

// Sizes ascending, distances strictly descending.
class Staircase
{
public:
    // The smallest distance reached no longer than size.
    double bound(float size) const
    {
        auto above = std::upper_bound(steps.begin(), steps.end(), size,
            [](float s, const Step &step) { return s < step.size; });
        return above == steps.begin() ? infinity : std::prev(above)->distance;
    }

    // False when a triangle found earlier beats this one strictly.
    bool add(float size, double distance)
    {
        auto next = std::upper_bound(steps.begin(), steps.end(), size,
            [](float s, const Step &step) { return s < step.size; });
        if (next != steps.begin()) {
            const Step &below = *std::prev(next);
            if (below.distance < distance || (below.distance == distance && below.size < size))
                return false;
            if (below.distance == distance)
                return true; // a tie: the staircase stays as it is
        }
        // Drop the steps this one beats: no shorter error at larger size.
        auto last = next;
        while (last != steps.end() && last->distance >= distance)
            ++last;
        next = steps.erase(next, last);
        if (next != steps.begin() && std::prev(next)->size == size)
            std::prev(next)->distance = distance;
        else
            steps.insert(next, Step { size, distance });
        return true;
    }

private:
    struct Step
    {
        float size;
        double distance;
    };
    std::vector<Step> steps;
};

class Finder
{
public:
    Finder(const AngleQuery &query, const std::vector<SearchOptions> &searches)
        : target(query.targetDegrees)
        , turnedTarget(90.0 - query.targetDegrees)
        // Turned, the height leg lies along the length and the length leg
        // stands as high as the height: both within the maxima.
        , turnedWidthLdu(double(Units::pitch) * query.maxLength.value_or(defaultFinderLength))
        , turnedHeightLdu(
              double(Units::brickHeight) * query.maxHeight.value_or(defaultFinderHeight))
    {
        // Each search twice: upright within the maxima, and turned within
        // them turned, where its length leg may stand as high as the largest
        // height and its height leg lie as long as the largest length.
        grids.reserve(2 * searches.size());
        for (int s = 0; s < int(searches.size()); ++s) {
            const SearchOptions &options = searches[std::size_t(s)];
            grids.emplace_back(options);
            gridSearch.push_back(s);
            gridTurned.push_back(false);
            grids.emplace_back(turnedBox(options));
            gridSearch.push_back(s);
            gridTurned.push_back(true);
        }
    }

    // The search's lists reaching as far as its triangles may turned; the
    // scans keep to what fits.
    SearchOptions turnedBox(SearchOptions options) const
    {
        const auto within = [](double ldu, int unit) {
            return int(std::min<double>(Limits::largestMaximum, std::ceil(ldu / unit - 1e-9)));
        };
        options.maxLength = std::max(1, within(turnedHeightLdu, Units::pitch));
        options.maxHeight = std::max(
            1, within(turnedWidthLdu, options.studless ? Units::pitch : Units::brickHeight));
        return options;
    }

    void run()
    {
        for (int s = 0; s < int(grids.size()); ++s)
            testCorner(s);

        // All searches and both ways round advance together, shortest
        // lines first, so that each scan stops at what the others found.
        std::vector<Scan> scans;
        for (int s = 0; s < int(grids.size()); ++s) {
            {
                const bool turned = gridTurned[std::size_t(s)];
                Scan scan;
                scan.search = s;
                scan.turned = turned;
                scan.wanted = turned ? turnedTarget : target;
                scan.alongLengths = scan.wanted <= 45;
                const TriangleGrid &grid = grids[std::size_t(s)];
                scan.lines = scan.alongLengths ? grid.lengthCount() : grid.heightCount();
                // Turned, the lines beyond the maxima stand outside them whole.
                if (turned && scan.alongLengths) {
                    while (scan.lines > 0 && !fitsTurned(grid.lengthLdu(scan.lines - 1), 0))
                        --scan.lines;
                } else if (turned) {
                    while (scan.lines > 0 && !fitsTurned(0, grid.heightLdu(scan.lines - 1)))
                        --scan.lines;
                }
                // A line's triangles near the target are about this many
                // times longer than its fixed leg.
                const double slope = scan.alongLengths ? std::cos(radians(scan.wanted))
                                                       : std::sin(radians(scan.wanted));
                scan.sizePerLdu = 1 / slope;
                scan.matchSlope = slopeAt(scan.wanted);
                if (scan.lines > 0 && grid.lengthCount() > 0 && grid.heightCount() > 0)
                    scans.push_back(scan);
            }
        }
        for (Scan &scan : scans)
            scan.size = size(scan);
        auto later = [](const Scan &a, const Scan &b) { return a.size > b.size; };
        std::make_heap(scans.begin(), scans.end(), later);
        while (!scans.empty()) {
            std::pop_heap(scans.begin(), scans.end(), later);
            Scan &scan = scans.back();
            if (scan.alongLengths)
                scanLength(scan);
            else
                scanHeight(scan);
            if (++scan.next < scan.lines) {
                scan.size = size(scan);
                std::push_heap(scans.begin(), scans.end(), later);
            } else
                scans.pop_back();
        }
    }

    std::vector<Found> found;

private:
    // One search, one way round: its lines one after the other.
    struct Scan
    {
        int search = 0; // the grid: a search, upright or turned
        bool turned = false;
        double wanted = 0; // the row's angle aimed at, degrees
        bool alongLengths = true; // one line per length, else per height
        long long lines = 0;
        long long next = 0;
        double sizePerLdu = 1;
        double size = 0; // about the size of the next line's triangles, LDU
        double matchSlope = 0; // the height per length at the wanted angle
        // The slopes at the wanted angle less and plus an allowed error,
        // kept while the allowance stays the same.
        double allowance = -1;
        double lowSlope = 0;
        double highSlope = 0;
    };

    static double slopeAt(double degrees)
    {
        if (degrees <= 0)
            return 0;
        if (degrees >= 90)
            return infinity;
        return std::tan(radians(degrees));
    }

    // Height per length at the angles the allowance leaves open.
    static void allow(Scan &scan, double allowance)
    {
        if (allowance == scan.allowance)
            return;
        scan.allowance = allowance;
        scan.lowSlope = slopeAt(scan.wanted - allowance - marginDegrees);
        scan.highSlope = slopeAt(scan.wanted + allowance + marginDegrees);
    }

    double size(const Scan &scan) const
    {
        const TriangleGrid &grid = grids[std::size_t(scan.search)];
        const double fixed =
            scan.alongLengths ? grid.lengthLdu(scan.next) : grid.heightLdu(scan.next);
        return fixed * scan.sizePerLdu;
    }

    // Tests one point; true when the staircase may have moved.
    bool test(int s, long long i, long long k, bool bothWays, bool turned)
    {
        const std::optional<TriangleRow> row = grids[std::size_t(s)].triangle(i, k);
        if (!row)
            return false;
        bool added = false;
        const TriangleGrid &grid = grids[std::size_t(s)];
        for (const bool way : { false, true }) {
            if ((!bothWays && way != turned) || (bothWays && way != gridTurned[std::size_t(s)]))
                continue;
            if (way && !fitsTurned(grid.lengthLdu(i), grid.heightLdu(k)))
                continue;
            // Turned, the angle is the one the swapped triangle's row would
            // show: it ties exactly with such a row.
            const double degrees =
                shownDegrees(way ? grids[std::size_t(s)].turnedAngle(i, k) : row->angle);
            const double error = degrees - target;
            const double distance = std::fabs(error);
            if (staircase.add(row->hypotenuse, distance)) {
                found.push_back(
                    { gridSearch[std::size_t(s)], i, k, way, *row, degrees, error, distance });
                added = true;
            }
        }
        return added;
    }

    void testCorner(int s)
    {
        const TriangleGrid &grid = grids[std::size_t(s)];
        for (long long i = 0; i < grid.lengthCount() && grid.lengthLdu(i) <= cornerLdu; ++i)
            for (long long k = 0; k < grid.heightCount() && grid.heightLdu(k) <= cornerLdu; ++k)
                test(s, i, k, true, false);
    }

    // Whether a triangle with these legs stays within the maxima turned a
    // quarter; a hair over for the rounding of the legs.
    bool fitsTurned(double lengthLdu, double heightLdu) const
    {
        return heightLdu <= turnedWidthLdu + 1e-6 && lengthLdu <= turnedHeightLdu + 1e-6;
    }

    // A size no row through this point undercuts, in holes.
    static float sizeBelow(double lengthLdu, double heightLdu)
    {
        return float(
            std::sqrt(lengthLdu * lengthLdu + heightLdu * heightLdu) / Units::pitch * (1 - 1e-6));
    }

    // Going outward the error only grows, so a scan ends at the first point
    // beyond what the staircase allows. The allowance is worked out again
    // after each find and every so many points: further out the triangles
    // are longer and may be held to a smaller error.
    static constexpr long long recheckEvery = 16;

    // Angles up to 45 degrees: one length, its heights outward from the
    // matching one. Going down the hypotenuse is never shorter than the
    // length; going up the row's angle grows with the height.
    void scanLength(Scan &scan)
    {
        const int s = scan.search;
        const TriangleGrid &grid = grids[std::size_t(s)];
        const long long heights = grid.heightCount();
        const long long i = scan.next;
        const double t = grid.lengthLdu(i);
        const double match = (t * scan.matchSlope - grid.heightLdu(0)) / grid.heightPitchLdu();
        const long long middle =
            std::clamp<long long>(static_cast<long long>(std::floor(match)), -1, heights - 1);

        auto lowest = [&] {
            allow(scan, staircase.bound(sizeBelow(t, 0)));
            return t * scan.lowSlope;
        };
        double floorLdu = lowest();
        for (long long k = middle; k >= 0 && grid.heightLdu(k) >= floorLdu; --k) {
            if (test(s, i, k, false, scan.turned))
                floorLdu = lowest();
        }

        auto highest = [&](double y) {
            allow(scan, staircase.bound(sizeBelow(t, y)));
            return t * scan.highSlope; // infinite slope: no limit
        };
        double ceilingLdu = infinity;
        for (long long k = middle + 1; k < heights; ++k) {
            const double y = grid.heightLdu(k);
            if (scan.turned && !fitsTurned(t, y))
                break; // higher ones lie wider still
            if (y > ceilingLdu || (k - middle) % recheckEvery == 1)
                ceilingLdu = highest(y);
            if (y > ceilingLdu)
                break;
            if (test(s, i, k, false, scan.turned))
                ceilingLdu = highest(y);
        }
    }

    // Angles above 45 degrees: one height, its lengths outward from the
    // matching one; the row's angle falls as the length grows.
    void scanHeight(Scan &scan)
    {
        const int s = scan.search;
        const TriangleGrid &grid = grids[std::size_t(s)];
        const long long lengths = grid.lengthCount();
        const long long k = scan.next;
        const double y = grid.heightLdu(k);
        const double match = (y / scan.matchSlope - grid.lengthLdu(0)) / grid.lengthPitchLdu();
        const long long middle =
            std::clamp<long long>(static_cast<long long>(std::floor(match)), -1, lengths - 1);

        // A zero slope leaves no limit (infinite length), an infinite one
        // lets every length down to 0 through.
        auto shortest = [&] {
            allow(scan, staircase.bound(sizeBelow(0, y)));
            return y / scan.highSlope;
        };
        double floorLdu = shortest();
        for (long long i = middle; i >= 0 && grid.lengthLdu(i) >= floorLdu; --i) {
            if (test(s, i, k, false, scan.turned))
                floorLdu = shortest();
        }

        auto longest = [&](double t) {
            allow(scan, staircase.bound(sizeBelow(t, y)));
            return y / scan.lowSlope;
        };
        double ceilingLdu = infinity;
        for (long long i = middle + 1; i < lengths; ++i) {
            const double t = grid.lengthLdu(i);
            if (scan.turned && !fitsTurned(t, y))
                break; // longer ones stand higher still
            if (t > ceilingLdu || (i - middle) % recheckEvery == 1)
                ceilingLdu = longest(t);
            if (t > ceilingLdu)
                break;
            if (test(s, i, k, false, scan.turned))
                ceilingLdu = longest(t);
        }
    }

    const double target;
    const double turnedTarget;
    const double turnedWidthLdu;
    const double turnedHeightLdu;
    // Each search's grid upright, then turned: which search, which way.
    std::vector<TriangleGrid> grids;
    std::vector<int> gridSearch;
    std::vector<bool> gridTurned;
    Staircase staircase;
};

// The front of what was found, ties kept; each triangle and orientation
// once, under the first search that lists it.
std::vector<Found> front(std::vector<Found> found)
{
    auto before = [](const Found &a, const Found &b) {
        if (a.row.hypotenuse != b.row.hypotenuse)
            return a.row.hypotenuse < b.row.hypotenuse;
        if (a.distance != b.distance)
            return a.distance < b.distance;
        if (a.error != b.error)
            return a.error < b.error;
        if (a.search != b.search)
            return a.search < b.search;
        if (a.turned != b.turned)
            return !a.turned;
        if (a.i != b.i)
            return a.i < b.i;
        return a.k < b.k;
    };
    std::sort(found.begin(), found.end(), before);
    // The corner and the scans can find a point twice.
    auto samePoint = [](const Found &a, const Found &b) {
        return a.search == b.search && a.i == b.i && a.k == b.k && a.turned == b.turned;
    };
    found.erase(std::unique(found.begin(), found.end(), samePoint), found.end());

    std::vector<Found> kept;
    double best = infinity;
    for (std::size_t first = 0; first < found.size();) {
        std::size_t end = first;
        while (end < found.size() && found[end].row.hypotenuse == found[first].row.hypotenuse)
            ++end;
        const double closest = found[first].distance; // sorted by distance within a size
        if (closest < best) {
            for (std::size_t j = first; j < end && found[j].distance == closest; ++j)
                kept.push_back(found[j]);
            best = closest;
        }
        first = end;
    }
    return kept;
}

// The smallest tolerance in percent that still lists a triangle whose
// hypotenuse lies excessLdu above a whole pitch, rounded up to a number the
// window's five-character field holds; never more than the query allowed.
double neededTolerance(double excessLdu, double allowed)
{
    // toleranceLdu() the other way round: percent of a hole's diameter.
    const double needed = excessLdu / Units::holeDiameter * 100;
    if (!(needed > 0))
        return allowed;
    for (int digits = 1; digits <= 3; ++digits) {
        const double scale = std::pow(10.0, std::floor(std::log10(needed)) - digits + 1);
        // A hair above, so that the tolerance test's strict comparison holds.
        const double shortest = std::ceil(needed * (1 + 1e-9) / scale) * scale;
        if (shortest <= allowed && shownNumber(shortest).size() <= 5)
            return shortest;
    }
    return allowed;
}

} // namespace

bool isValidTargetAngle(double degrees)
{
    return fits(Limits::triangleAngle, degrees);
}

std::vector<BuildKind> buildKinds(const SearchOptions &options)
{
    std::vector<BuildKind> kinds;
    if (options.studless)
        kinds.push_back(BuildKind::Studless);
    if (options.halfOffsets)
        kinds.push_back(BuildKind::HalfOffsets);
    if (kinds.empty())
        kinds.push_back(BuildKind::WholeHoles);
    if (options.tolerance)
        kinds.push_back(BuildKind::Tolerance);
    return kinds;
}

QString kindName(const SearchOptions &options)
{
    QStringList words;
    for (const BuildKind kind : buildKinds(options)) {
        switch (kind) {
        case BuildKind::Studless:
            words << QStringLiteral("studless");
            break;
        case BuildKind::HalfOffsets:
            words << QStringLiteral("half-offsets");
            break;
        case BuildKind::WholeHoles:
            words << QStringLiteral("whole-holes");
            break;
        case BuildKind::Tolerance:
            words << QStringLiteral("tolerance");
            break;
        }
    }
    return words.join(QLatin1Char('+'));
}

std::vector<SearchOptions> allowedSearches(const AngleQuery &query)
{
    const int length = query.maxLength.value_or(defaultFinderLength);
    const int bricks = query.maxHeight.value_or(defaultFinderHeight);
    // As many holes of beam as stand as high as the bricks.
    const int holes = int(std::min<long long>(Limits::largestMaximum,
        static_cast<long long>(bricks) * Units::brickHeight / Units::pitch));

    std::vector<SearchOptions> searches;
    for (const bool tolerance : { false, true }) {
        if (tolerance && !query.tolerance)
            continue;
        for (const bool studless : { false, true }) {
            if (studless && !query.studless)
                continue;
            for (const bool half : { false, true }) {
                if (half && !query.halfOffsets)
                    continue;
                SearchOptions options;
                options.maxLength = length;
                options.maxHeight = studless ? holes : bricks;
                options.halfOffsets = half;
                options.studless = studless;
                options.tolerance = tolerance;
                options.tolerancePercent = tolerance ? query.tolerancePercent : 0;
                options.multiples = query.multiples;
                searches.push_back(options);
            }
        }
    }
    return searches;
}

std::vector<AngleCandidate> findAngle(const AngleQuery &query)
{
    if (!isValidTargetAngle(query.targetDegrees))
        return {};
    const std::vector<SearchOptions> searches = allowedSearches(query);
    Finder finder(query, searches);
    finder.run();
    std::vector<Found> kept = front(std::move(finder.found));

    // One triangle of one build, counted once: the first search listing it
    // needs the fewest switches.
    auto sameTriangle = [&searches](const Found &a, const Found &b) {
        return searches[std::size_t(a.search)].studless == searches[std::size_t(b.search)].studless
            && a.turned == b.turned && a.row.length == b.row.length && a.row.height == b.row.height;
    };
    std::vector<AngleCandidate> candidates;
    for (std::size_t j = 0; j < kept.size(); ++j) {
        const Found &f = kept[j];
        bool repeat = false;
        for (std::size_t other = 0; other < kept.size() && !repeat; ++other)
            repeat = other != j && sameTriangle(f, kept[other]) && kept[other].search < f.search;
        if (repeat)
            continue;

        AngleCandidate candidate;
        candidate.row = f.row;
        candidate.options = searches[std::size_t(f.search)];
        candidate.options.multiples = false;
        candidate.options.maxLength = int(std::ceil(f.row.length));
        candidate.options.maxHeight = int(std::ceil(f.row.height));
        candidate.turned = f.turned;
        candidate.angleDegrees = f.degrees;
        candidate.errorDegrees = f.error;
        if (candidate.options.tolerance) {
            const TriangleGrid grid(candidate.options);
            candidate.options.tolerancePercent = neededTolerance(
                grid.hypotenuseExcessLdu(f.i, f.k), candidate.options.tolerancePercent);
            candidate.deviationMicrometres =
                shownRow(f.row, candidate.options.studless).deviationMicrometres;
        }
        candidates.push_back(candidate);
    }
    return candidates;
}

bool sameGeometry(const AngleCandidate &a, const AngleCandidate &b)
{
    auto heightLdu = [](const AngleCandidate &candidate) {
        return double(candidate.row.height)
            * (candidate.options.studless ? Units::pitch : Units::brickHeight);
    };
    // The rows' floats hold thirds of bricks: equal within far less than
    // a plate.
    constexpr double sameLdu = 1e-3;
    return a.turned == b.turned && a.row.length == b.row.length
        && a.row.hypotenuse == b.row.hypotenuse && std::abs(heightLdu(a) - heightLdu(b)) < sameLdu;
}

ShownRow shownCandidate(const AngleCandidate &candidate)
{
    const ShownRow row = shownRow(candidate.row, candidate.options.studless);
    return candidate.turned ? turnedRow(row, candidate.angleDegrees) : row;
}

} // namespace Trigonix
