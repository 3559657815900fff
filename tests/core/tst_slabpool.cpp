// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pool/slabpool.h"

#include <QtTest>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

using Pool = Trigonix::SlabPool<40, 16>;
constexpr std::size_t perSlab = Pool::blocksPerSlab;

class SlabPoolTest : public QObject
{
    Q_OBJECT

private slots:
    void blocksAreAlignedAndApart();
    void emptiedSlabsGoBack();
    void reserveMapsAheadOnce();
    void randomUseKeepsEveryBlock();
};

// Each block holds its own pattern: a block handed out twice, or two that
// overlap, would overwrite another's.
void SlabPoolTest::blocksAreAlignedAndApart()
{
    QCOMPARE(perSlab, std::size_t(2 << 20) / 48); // 40 bytes padded to 48 by the alignment
    Pool pool;
    std::vector<unsigned char *> blocks;
    for (std::size_t i = 0; i < 2 * perSlab + 5; ++i) {
        auto *block = static_cast<unsigned char *>(pool.allocate());
        QCOMPARE(reinterpret_cast<std::uintptr_t>(block) % 16, std::uintptr_t(0));
        std::memset(block, int(i % 251), 40);
        blocks.push_back(block);
    }
    QCOMPARE(pool.slabsInUse(), std::size_t(3));
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const unsigned char expected = static_cast<unsigned char>(i % 251);
        QVERIFY2(
            std::all_of(blocks[i], blocks[i] + 40, [&](unsigned char c) { return c == expected; }),
            qPrintable(QString("block %1 was overwritten").arg(i)));
    }
    for (unsigned char *block : blocks)
        pool.release(block);
}

void SlabPoolTest::emptiedSlabsGoBack()
{
    Pool pool;
    std::vector<void *> first, second;
    for (std::size_t i = 0; i < perSlab; ++i)
        first.push_back(pool.allocate());
    second.push_back(pool.allocate()); // a second slab, now the one being filled
    QCOMPARE(pool.slabsInUse(), std::size_t(2));

    // A full slab emptied is unmapped; one block short of it keeps it.
    for (std::size_t i = 0; i + 1 < first.size(); ++i)
        pool.release(first[i]);
    QCOMPARE(pool.slabsInUse(), std::size_t(2));
    pool.release(first.back());
    QCOMPARE(pool.slabsInUse(), std::size_t(1));

    // The slab being filled, emptied, is filled again from its start.
    pool.release(second.front());
    QCOMPARE(pool.slabsInUse(), std::size_t(1));
    QCOMPARE(pool.allocate(), second.front());
}

void SlabPoolTest::reserveMapsAheadOnce()
{
    Pool pool;
    const std::size_t count = 3 * perSlab + 1;
    pool.reserve(count);
    QCOMPARE(pool.slabsReserved(), std::size_t(4));
    pool.finishReserve();
    std::vector<void *> blocks;
    for (std::size_t i = 0; i < count; ++i)
        blocks.push_back(pool.allocate());
    QCOMPARE(pool.slabsInUse(), std::size_t(4));
    QCOMPARE(pool.slabsReserved(), std::size_t(0));

    // Room left in the slab being filled counts: this needs one slab more.
    pool.reserve(perSlab);
    QCOMPARE(pool.slabsReserved(), std::size_t(1));
    pool.finishReserve();
    for (void *block : blocks)
        pool.release(block);
    QCOMPARE(pool.slabsInUse(), std::size_t(1));
}

// Against a plain list of the blocks in use: allocations and releases in a
// random order never hand out a block in use, and every slab emptied but the
// one being filled goes back.
void SlabPoolTest::randomUseKeepsEveryBlock()
{
    Pool pool;
    std::mt19937 random(280);
    std::vector<std::uint64_t *> live;
    std::uint64_t stamp = 0;
    for (int step = 0; step < 400000; ++step) {
        if (live.empty() || random() % 100 < 55) {
            auto *block = static_cast<std::uint64_t *>(pool.allocate());
            *block = ++stamp;
            block[1] = ~stamp;
            live.push_back(block);
        } else {
            const std::size_t pick = random() % live.size();
            std::swap(live[pick], live.back());
            std::uint64_t *block = live.back();
            QVERIFY(block[1] == ~block[0]);
            live.pop_back();
            pool.release(block);
        }
    }
    std::vector<std::uint64_t> stamps;
    for (const std::uint64_t *block : live) {
        QVERIFY(block[1] == ~block[0]);
        stamps.push_back(block[0]);
    }
    std::sort(stamps.begin(), stamps.end());
    QVERIFY(std::adjacent_find(stamps.begin(), stamps.end()) == stamps.end());
    for (std::uint64_t *block : live)
        pool.release(block);
    QCOMPARE(pool.slabsInUse(), std::size_t(1));
}

QTEST_APPLESS_MAIN(SlabPoolTest)
#include "tst_slabpool.moc"
