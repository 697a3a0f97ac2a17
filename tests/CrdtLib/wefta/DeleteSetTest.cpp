/*
 * Checks how deleted clocks are kept as ranges per client, joined, written in two encodings, read
 * back and looked up. Ranges are half-open: {2, 5} covers clocks 2, 3 and 4, so it touches {5, 8}.
 * An `IdRange` is either a single range or a list, and the tests watch both the ranges and that
 * form. `push` joins touching ranges as they arrive, while lists built with `append` keep their
 * order and cuts until `squash`.
 */
#include "CrdtLib/wefta/DeleteSet.h"
#include "CrdtLib/wefta/updates/ColumnUpdateEncoder.h"
#include "tests/CrdtLib/wefta/TestBytes.h"

#include <gtest/gtest.h>

using namespace wefta;
using wefta::test::hex;
using wefta::test::to_hex;

namespace
{
	std::vector<ClockRange> ranges(const IdRange& r) { return {r.items().begin(), r.items().end()}; }

	std::string encoded(const DeleteSet& set)
	{
		ByteBuffer out;
		set.encode(out);
		return to_hex(out.bytes);
	}

	DeleteSet one_client(ClientId client, IdRange range)
	{
		DeleteSet set;
		set.insert_range(client, std::move(range));
		return set;
	}

	// Uses `append` and not `push`, so unsorted, touching or overlapping ranges stay exactly as
	// the test lists them.
	IdRange list_of(std::initializer_list<ClockRange> items)
	{
		IdRange r = IdRange::empty_list();
		for (ClockRange c : items)
		{
			r.append(IdRange::single(c.start, c.end));
		}
		return r;
	}
}

TEST(DeleteSet, PushMergesTouchingRanges)
{
	IdRange list = IdRange::empty_list();
	list.push(2, 5);
	list.push(5, 8);
	list.push(10, 12);
	EXPECT_TRUE(list.is_list());
	// 5 ends the first range and starts the second, so they join to {2, 8}; 10 leaves a gap after
	// 8 and starts a new range.
	EXPECT_EQ(ranges(list), (std::vector<ClockRange>{{2, 8}, {10, 12}}));

	IdRange after = IdRange::single(2, 5);
	after.push(10, 12);
	EXPECT_EQ(ranges(after), (std::vector<ClockRange>{{2, 5}, {10, 12}}));

	IdRange before = IdRange::single(2, 5);
	before.push(0, 1);
	// A range pushed below a single one is placed in front of it, which keeps the result sorted.
	EXPECT_EQ(ranges(before), (std::vector<ClockRange>{{0, 1}, {2, 5}}));

	IdRange touching = IdRange::single(2, 5);
	touching.push(5, 8);
	EXPECT_FALSE(touching.is_list());
	EXPECT_EQ(ranges(touching), (std::vector<ClockRange>{{2, 8}}));
}

TEST(DeleteSet, Squash)
{
	IdRange a = list_of({{10, 12}, {2, 5}, {5, 8}, {11, 20}});
	a.squash();
	// Sorted, the input is 2-5, 5-8, 10-12, 11-20. The first two touch and the last two overlap,
	// which leaves two ranges.
	EXPECT_EQ(ranges(a), (std::vector<ClockRange>{{2, 8}, {10, 20}}));

	IdRange b = list_of({{2, 8}, {3, 4}});
	// {3, 4} lies inside {2, 8}, so the joined end must stay 8 and not drop to 4. With one range
	// left, the list turns back into a single range.
	b.squash();
	EXPECT_FALSE(b.is_list());
	EXPECT_EQ(ranges(b), (std::vector<ClockRange>{{2, 8}}));
}

TEST(DeleteSet, EncodeVersion1)
{
	// One client, client 7, one range, start 4, length 5: the end 9 is stored as a length.
	EXPECT_EQ(encoded(one_client(7, IdRange::single(4, 9))), to_hex(hex("01 07 01 04 05")));
	EXPECT_EQ(encoded(one_client(7, list_of({{0, 2}, {5, 6}}))), to_hex(hex("01 07 02 00 02 05 01")));
	// An unsorted list is written squashed and stays unsorted in the set.
	DeleteSet unsorted = one_client(7, list_of({{5, 6}, {0, 2}}));
	EXPECT_EQ(encoded(unsorted), to_hex(hex("01 07 02 00 02 05 01")));
	EXPECT_EQ(ranges(*unsorted.find(7)), (std::vector<ClockRange>{{5, 6}, {0, 2}}));
	// Touching ranges in order are written as they are.
	EXPECT_EQ(encoded(one_client(7, list_of({{0, 2}, {2, 3}}))), to_hex(hex("01 07 02 00 02 02 01")));
	// A client with an empty list is still written, with a range count of 0, unlike a set without
	// clients.
	EXPECT_EQ(encoded(one_client(7, IdRange::empty_list())), to_hex(hex("01 07 00")));
	EXPECT_EQ(encoded(DeleteSet()), to_hex(hex("00")));
}

TEST(DeleteSet, EncodeVersion2)
{
	ColumnUpdateEncoder encoder;
	// Here a start counts from the previous end and a length is written less one: {5, 6} after {0,
	// 2} becomes 5 - 2 = 3 and 1 - 1 = 0.
	one_client(7, list_of({{0, 2}, {5, 6}})).encode_v2(encoder);
	std::vector<uint8_t> bytes = encoder.finish();
	// Empty columns, then the rest buffer: count 1, client 7, 2 ranges, (0, 1), (3, 0).
	EXPECT_EQ(to_hex(bytes), to_hex(hex("00 00 00 00 00 00 01 00 00 00 00 01 07 02 00 01 03 00")));
}

TEST(DeleteSet, Decode)
{
	ReadResult<DeleteSet> set = DeleteSet::decode(hex("02 07 02 00 02 05 01 09 00"));
	ASSERT_TRUE(set);
	EXPECT_EQ(ranges(*set->find(7)), (std::vector<ClockRange>{{0, 2}, {5, 6}}));
	// A count of 0 gives an empty list: present as a client, empty for change detection.
	ASSERT_NE(set->find(9), nullptr);
	EXPECT_TRUE(set->find(9)->is_list());
	EXPECT_TRUE(one_client(9, IdRange::empty_list()).is_empty());

	// A client listed twice keeps its later list; unsorted ranges stay as written.
	ReadResult<DeleteSet> twice = DeleteSet::decode(hex("02 07 01 00 01 07 02 05 01 00 02"));
	ASSERT_TRUE(twice);
	EXPECT_EQ(ranges(*twice->find(7)), (std::vector<ClockRange>{{5, 6}, {0, 2}}));

	// A client id beyond 32 bits is read at its full width.
	ByteBuffer wide;
	// The low 32 bits of this id are 3, so a narrowed id would turn up under client 3.
	DeleteSet big = one_client((1ull << 40) + 3, IdRange::single(1, 2));
	big.encode(wide);
	ReadResult<DeleteSet> back = DeleteSet::decode(wide.span());
	ASSERT_TRUE(back);
	EXPECT_NE(back->find((1ull << 40) + 3), nullptr);
	EXPECT_EQ(back->find(3), nullptr);

	// Two ranges are announced, but the bytes end after the first start.
	EXPECT_EQ(DeleteSet::decode(hex("01 07 02 00")).error(), ReadError::end_of_buffer(1));
	// The client count reads as 4294967295 with one client present. Decoding has to end with an
	// error when the bytes run out.
	EXPECT_EQ(DeleteSet::decode(hex("FF FF FF FF 0F 07 00")).error(), ReadError::end_of_buffer(1));
}

TEST(DeleteSet, MergeAndContains)
{
	DeleteSet a = one_client(7, IdRange::single(0, 3));
	DeleteSet b = one_client(7, IdRange::single(3, 5));
	b.insert_range(9, IdRange::single(1, 2));
	a.merge(b);
	EXPECT_EQ(ranges(*a.find(7)), (std::vector<ClockRange>{{0, 5}}));
	EXPECT_EQ(ranges(*a.find(9)), (std::vector<ClockRange>{{1, 2}}));
	EXPECT_TRUE(a.contains({7, 4}));
	EXPECT_FALSE(a.contains({7, 5}));
	EXPECT_FALSE(a.contains({8, 0}));

	DeleteSet c;
	// Takes a first id and a length: clocks 10 and 11, then 12, which join to {10, 13}.
	c.insert({3, 10}, 2);
	c.insert({3, 12}, 1);
	EXPECT_EQ(ranges(*c.find(3)), (std::vector<ClockRange>{{10, 13}}));
}
