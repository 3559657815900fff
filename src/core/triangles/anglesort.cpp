// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/triangles/anglesort.h"

#include "core/triangles/parallel.h"

#include <algorithm>
#include <cstdint>

namespace Trigonix {

namespace {

// The rows of the chunks in the order a sort takes them: as found, or last
// found first. Cut into consecutive parts of whole chunks, one per thread.
class Feed
{
public:
    Feed(const Chunks &found, bool readBackwards, unsigned parts)
        : chunks(found)
        , backwards(readBackwards)
    {
        std::size_t total = 0;
        for (const auto &chunk : chunks)
            total += chunk.size();
        partEnds.assign(parts, chunks.size());
        std::size_t fed = 0;
        unsigned part = 0;
        for (std::size_t i = 0; i < chunks.size() && part + 1 < parts; ++i) {
            fed += chunk(i).size();
            if (fed * parts >= total * (part + 1))
                partEnds[part++] = i + 1;
        }
        partEnds.resize(part + 1);
    }

    unsigned parts() const { return unsigned(partEnds.size()); }

    template<typename Visit>
    void forEachRow(unsigned part, Visit visit) const
    {
        for (std::size_t i = part == 0 ? 0 : partEnds[part - 1]; i < partEnds[part]; ++i) {
            const std::vector<TriangleRow> &rows = chunk(i);
            if (!backwards) {
                for (const TriangleRow &row : rows)
                    visit(row);
            } else {
                for (auto row = rows.rbegin(); row != rows.rend(); ++row)
                    visit(*row);
            }
        }
    }

private:
    const std::vector<TriangleRow> &chunk(std::size_t i) const
    {
        return chunks[backwards ? chunks.size() - 1 - i : i];
    }

    const Chunks &chunks;
    const bool backwards;
    std::vector<std::size_t> partEnds; // one past each part's last chunk
};

// Sorts the rows of a bucket by angle, keeping rows of equal angle in order.
void sortBucket(TriangleRow *begin, TriangleRow *end)
{
    auto less = [](const TriangleRow &a, const TriangleRow &b) {
        return angleBits(a) < angleBits(b);
    };
    if (end - begin > 32) {
        std::stable_sort(begin, end, less);
        return;
    }
    for (TriangleRow *next = begin + 1; next < end; ++next) {
        const TriangleRow row = *next;
        TriangleRow *place = next;
        for (; place > begin && less(row, place[-1]); --place)
            *place = place[-1];
        *place = row;
    }
}

// The rows fed, sorted by angle and stable: rows of equal angle keep the
// order they were fed in.
//
// The rows go into buckets by the leading bits of their angle, in one pass,
// and each bucket is sorted on its own. Every step runs on all parts.
std::vector<TriangleRow> sortFed(const Feed &feed)
{
    const unsigned parts = feed.parts();

    std::vector<std::uint32_t> lowest(parts, UINT32_MAX);
    std::vector<std::uint32_t> highest(parts, 0);
    std::vector<std::size_t> partSizes(parts, 0);
    runParallel(parts, [&](unsigned part) {
        feed.forEachRow(part, [&](const TriangleRow &row) {
            lowest[part] = std::min(lowest[part], angleBits(row));
            highest[part] = std::max(highest[part], angleBits(row));
            ++partSizes[part];
        });
    });
    std::size_t total = 0;
    for (std::size_t size : partSizes)
        total += size;
    if (total == 0)
        return {};
    const std::uint32_t low = *std::min_element(lowest.begin(), lowest.end());
    const std::uint32_t range = *std::max_element(highest.begin(), highest.end()) - low;

    // About eight rows to a bucket, at most 2^16 buckets.
    int bucketBits = 0;
    while (bucketBits < 16 && (std::size_t(8) << bucketBits) < total)
        ++bucketBits;
    int shift = 0;
    while (shift < 32 && (std::uint64_t(range) >> shift) >= (std::uint64_t(1) << bucketBits))
        ++shift;
    const std::size_t buckets = std::size_t(std::uint64_t(range) >> shift) + 1;
    auto bucketOf = [low, shift](const TriangleRow &row) {
        return std::size_t(std::uint64_t(angleBits(row) - low) >> shift);
    };

    // Each part's rows of a bucket follow those of the parts before it.
    std::vector<std::size_t> offsets(std::size_t(parts) * buckets, 0);
    runParallel(parts, [&](unsigned part) {
        std::size_t *count = offsets.data() + std::size_t(part) * buckets;
        feed.forEachRow(part, [&](const TriangleRow &row) { ++count[bucketOf(row)]; });
    });
    std::vector<std::size_t> bucketStarts(buckets + 1);
    std::size_t offset = 0;
    for (std::size_t b = 0; b < buckets; ++b) {
        bucketStarts[b] = offset;
        for (unsigned part = 0; part < parts; ++part) {
            const std::size_t n = offsets[std::size_t(part) * buckets + b];
            offsets[std::size_t(part) * buckets + b] = offset;
            offset += n;
        }
    }
    bucketStarts[buckets] = total;

    std::vector<TriangleRow> sorted(total);
    runParallel(parts, [&](unsigned part) {
        std::size_t *next = offsets.data() + std::size_t(part) * buckets;
        feed.forEachRow(part, [&](const TriangleRow &row) { sorted[next[bucketOf(row)]++] = row; });
    });

    // The buckets, cut into runs of about equal rows.
    runParallel(parts, [&](unsigned part) {
        auto firstBucket = [&](unsigned p) {
            return std::size_t(
                std::lower_bound(bucketStarts.begin(), bucketStarts.end() - 1, total * p / parts)
                - bucketStarts.begin());
        };
        const std::size_t end = part + 1 == parts ? buckets : firstBucket(part + 1);
        for (std::size_t b = part == 0 ? 0 : firstBucket(part); b < end; ++b)
            sortBucket(sorted.data() + bucketStarts[b], sorted.data() + bucketStarts[b + 1]);
    });
    return sorted;
}

} // namespace

std::vector<TriangleRow> sortByAngle(const Chunks &chunks, bool backwards, unsigned parts)
{
    return sortFed(Feed(chunks, backwards, parts));
}

} // namespace Trigonix
