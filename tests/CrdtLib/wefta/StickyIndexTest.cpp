/*
 * Checks which anchor a sticky index gets for a position in a root array: the id of a neighbouring
 * element, the root's name when nothing lies before it, or no result when nothing lies after it.
 */
#include "CrdtLib/wefta/Moving.h"
#include "tests/CrdtLib/wefta/DocTestHelpers.h"

#include <gtest/gtest.h>

using namespace wefta;

TEST(StickyIndex, AtIndex)
{
	Doc d = test::doc_with_client(5);
	WriteTransaction txn = doc::begin_write(d);
	// Ten clocks used elsewhere first, so that the array's item is (5, 10).
	ASSERT_TRUE(ArrayRef(txn.get_or_create_type("other", TypeRef(TypeTag::Array))).insert_range(txn, 0, std::vector<Any>(10, Any::null())));
	Branch* empty = txn.get_or_create_type("empty", TypeRef(TypeTag::Array));
	Branch* list = txn.get_or_create_type("list", TypeRef(TypeTag::Array));
	ASSERT_TRUE(ArrayRef(list).insert_range(txn, 0, {Any::number(1), Any::number(2), Any::number(3)}));

	auto at = [&](Branch* b, uint32_t index, Assoc assoc) { return moving::sticky_index_at(txn, b, index, assoc); };
	const StickyIndex root_before{IndexScope::root(SharedString("list")), Assoc::Before};
	EXPECT_EQ(at(list, 0, Assoc::Before), root_before);
	EXPECT_EQ(at(empty, 0, Assoc::Before), (StickyIndex{IndexScope::root(SharedString("empty")), Assoc::Before}));
	EXPECT_EQ(at(list, 0, Assoc::After), (StickyIndex{IndexScope::relative({5, 10}), Assoc::After}));
	EXPECT_EQ(at(list, 2, Assoc::After), (StickyIndex{IndexScope::relative({5, 12}), Assoc::After}));
	// Three values inserted at clock 10 occupy clocks 10 to 12. Before at index 3 therefore
	// anchors to the last element, 12, the same id that After gives at index 2; only the
	// association tells the two apart.
	EXPECT_EQ(at(list, 3, Assoc::Before), (StickyIndex{IndexScope::relative({5, 12}), Assoc::Before}));
	EXPECT_FALSE(at(list, 3, Assoc::After));
	EXPECT_FALSE(at(list, 5, Assoc::After));
	EXPECT_FALSE(at(empty, 0, Assoc::After));
}
