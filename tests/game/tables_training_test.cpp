/*
 * Checks the training zone tables once Tables::Init has numbered them, then two relations between
 * animation tables. The zone tables are global and writable, and TrainingTables hands out pointers
 * into them, so a change made by one test is visible to the next. Snapshot copies their contents
 * for comparison before and after a second Init.
 */
#include "WindowsPhoneTorvelGlimo/MyResource.h"
#include "WindowsPhoneTorvelGlimo/Tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

using WindowsPhoneTorvelGlimo::MyResource;
using WindowsPhoneTorvelGlimo::Tables;

namespace {

// Describes one live table: size counts every short including the end marker, records only the
// six-value zones, and firstId is the text id expected in record 0.
struct TrainingTable {
    short* values;
    int size;
    int records;
    int firstId;
};

std::vector<TrainingTable> TrainingTables()
{
    return {
        {Tables::table_training1, static_cast<int>(std::size(Tables::table_training1)), 22, MyResource::TX_TRAINING101},
        {Tables::table_training2, static_cast<int>(std::size(Tables::table_training2)), 5, MyResource::TX_TRAINING201},
        {Tables::table_training3, static_cast<int>(std::size(Tables::table_training3)), 11, MyResource::TX_TRAINING301},
        {Tables::table_training4, static_cast<int>(std::size(Tables::table_training4)), 5, MyResource::TX_TRAINING401},
    };
}

std::vector<short> Snapshot()
{
    std::vector<short> all;
    for (const TrainingTable& t : TrainingTables()) {
        all.insert(all.end(), t.values, t.values + t.size);
    }
    return all;
}

} // namespace

TEST(TablesTraining, InitNumbersEveryRecordOnlyOnce)
{
    // Needed in both training tests, since either may run alone or first; repeated calls do no
    // harm.
    Tables::Init();
    const std::vector<short> afterFirst = Snapshot();
    for (const TrainingTable& t : TrainingTables()) {
        // Six values per record plus the closing -1: 22 records need 133 entries. Asserting this
        // first keeps the indexing below in bounds.
        ASSERT_EQ(t.size, t.records * 6 + 1);
        EXPECT_EQ(t.values[t.size - 1], -1);
        for (int r = 0; r < t.records; r++) {
            EXPECT_EQ(t.values[r * 6 + 5], t.firstId + r)
                << "record " << r << " of the table starting at " << t.firstId;
        }
    }
    // A second call leaves the tables alone, whatever happened to them meanwhile.
    Tables::table_training2[5] = 42;
    // If Init numbered the records again, the 42 in the first record's id slot would be
    // overwritten.
    Tables::Init();
    EXPECT_EQ(Tables::table_training2[5], 42);
    // Puts the global table back, both for the snapshot comparison and for tests that run later in
    // this process.
    Tables::table_training2[5] = static_cast<short>(MyResource::TX_TRAINING201);
    EXPECT_EQ(Snapshot(), afterFirst);
}

TEST(TablesTraining, EveryZoneIsWellFormedAndNamesAText)
{
    Tables::Init();
    for (const TrainingTable& t : TrainingTables()) {
        for (int r = 0; r < t.records; r++) {
            // A zone holds x from, x to, y from, y to, condition and text id. Equal bounds are
            // allowed, and each id needs a second text at id + 10000 in both languages.
            const short* z = t.values + r * 6;
            EXPECT_LE(z[0], z[1]) << "x range of record " << r;
            EXPECT_LE(z[2], z[3]) << "y range of record " << r;
            EXPECT_GE(z[4], -5) << "condition of record " << r;
            for (auto language : {MyResource::Language::English, MyResource::Language::French}) {
                EXPECT_NE(MyResource::LoadString(z[5], language), MyResource::DEFAULT_VALUE) << "id " << z[5];
                EXPECT_NE(MyResource::LoadString(z[5] + 10000, language), MyResource::DEFAULT_VALUE) << "id " << z[5];
            }
        }
    }
}

TEST(TablesAnimations, RelatedSequencesAgree)
{
    // The reverse iterators make one turn the other played backwards; passing both ends also
    // compares the lengths. The next check passes only the start of table_clear, which therefore
    // needs at least as many entries as table_electro has from 30 on.
    EXPECT_TRUE(std::equal(std::begin(Tables::table_bulldozer_turn2l), std::end(Tables::table_bulldozer_turn2l),
                           std::rbegin(Tables::table_bulldozer_turn2r), std::rend(Tables::table_bulldozer_turn2r)));
    // The electric shock ends like the vanishing sequence.
    EXPECT_TRUE(std::equal(Tables::table_electro + 30, std::end(Tables::table_electro), Tables::table_clear));
}
