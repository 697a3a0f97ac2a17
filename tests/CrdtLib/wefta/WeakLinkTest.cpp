// Weak links: quoting a range of a text or a map entry, keeping the quoted items marked as the
// quoted sequence changes, and releasing them when the link goes.
#include "CrdtLib/wefta/InsertableValue.h"
#include "CrdtLib/wefta/Item.h"
#include "CrdtLib/wefta/LinkSource.h"
#include "CrdtLib/wefta/types/TextRef.h"
#include "tests/CrdtLib/wefta/DocTestHelpers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace wefta;

namespace
{
	TextRef text_of(WriteTransaction& txn) { return TextRef(txn.get_or_create_type("text", TypeRef(TypeTag::Text))); }
	MapRef links_of(WriteTransaction& txn) { return MapRef(txn.get_or_create_type("links", TypeRef(TypeTag::Map))); }

	StickyIndex at(uint32_t clock, Assoc assoc) { return {IndexScope::relative(Id{1, clock}), assoc}; }

	// A link under "q" of the root map "links", quoting from start to end.
	Branch* quote(WriteTransaction& txn, StickyIndex start, StickyIndex end)
	{
		Item* item = links_of(txn).insert(txn, "q", InsertableValue::weak_link(std::make_shared<LinkSource>(start, end)));
		return item ? item->content.branch() : nullptr;
	}

	// The live text with every linked item in brackets: "a[bcd]ef".
	std::string marked(WriteTransaction& txn)
	{
		std::string out;
		for (Item* item = text_of(txn).branch()->start; item; item = item->right)
		{
			if (item->is_deleted() || !item->content.is(ContentKind::String))
			{
				continue;
			}
			out += item->is_linked() ? "[" + item->content.text() + "]" : item->content.text();
		}
		return out;
	}

	// "abcdef" written by client 1 at clocks 0 to 5.
	Doc doc_with_text()
	{
		Doc d = test::doc_with_client(1, /*gc=*/false);
		WriteTransaction txn = doc::begin_write(d);
		text_of(txn).insert(txn, 0, "abcdef");
		return d;
	}
}

// A start associated Before begins at its id, one associated After right after it; an end
// associated After ends at its id, one associated Before right before it.
TEST(WeakLinks, QuoteMarksTheRangeAndFollowsEdits)
{
	Doc d = doc_with_text();
	WriteTransaction txn = doc::begin_write(d);
	Branch* link = quote(txn, at(1, Assoc::Before), at(3, Assoc::After));
	ASSERT_NE(link, nullptr);
	EXPECT_EQ(types::branch_to_string(txn, *link), "bcd");
	EXPECT_EQ(marked(txn), "a[bcd]ef");
	EXPECT_EQ(txn.store().item_links.size(), 1u);

	// Between two quoted letters a new one joins the link; right after the end (associated After)
	// and right before the start (associated Before) it does not.
	text_of(txn).insert(txn, 2, "X");
	text_of(txn).insert(txn, 5, "Y");
	text_of(txn).insert(txn, 1, "Z");
	EXPECT_EQ(marked(txn), "aZ[b][X][cd]Yef");
	EXPECT_EQ(types::branch_to_string(txn, *link), "bXcd");

	ASSERT_TRUE(text_of(txn).remove_range(txn, 4, 1));
	EXPECT_EQ(types::branch_to_string(txn, *link), "bXd");
}

TEST(WeakLinks, EndAssociatedBeforeStopsAtTheEndItemAndTakesWhatIsInsertedBeforeIt)
{
	Doc d = doc_with_text();
	WriteTransaction txn = doc::begin_write(d);
	Branch* link = quote(txn, at(1, Assoc::Before), at(4, Assoc::Before));
	ASSERT_NE(link, nullptr);
	EXPECT_EQ(types::branch_to_string(txn, *link), "bcd");
	EXPECT_EQ(marked(txn), "a[bcd]ef");

	text_of(txn).insert(txn, 4, "Y");
	EXPECT_EQ(marked(txn), "a[bcd][Y]ef");
	EXPECT_EQ(types::branch_to_string(txn, *link), "bcdY");
}

TEST(WeakLinks, StartAssociatedAfterTakesWhatIsInsertedRightAfterItsId)
{
	Doc d = doc_with_text();
	WriteTransaction txn = doc::begin_write(d);
	Branch* link = quote(txn, at(0, Assoc::After), at(2, Assoc::After));
	ASSERT_NE(link, nullptr);
	EXPECT_EQ(types::branch_to_string(txn, *link), "bc");
	text_of(txn).insert(txn, 1, "W");
	EXPECT_EQ(marked(txn), "a[W][bc]def");
	EXPECT_EQ(types::branch_to_string(txn, *link), "Wbc");
}

TEST(WeakLinks, DeletingTheLinkReleasesEveryQuotedItem)
{
	Doc d = doc_with_text();
	{
		WriteTransaction txn = doc::begin_write(d);
		quote(txn, at(1, Assoc::Before), at(3, Assoc::After));
		text_of(txn).insert(txn, 2, "X");
	}
	WriteTransaction txn = doc::begin_write(d);
	EXPECT_EQ(marked(txn), "a[b][X][cd]ef");
	links_of(txn).remove(txn, "q");
	EXPECT_EQ(marked(txn), "abXcdef");
	EXPECT_TRUE(txn.store().item_links.empty());
}

TEST(WeakLinks, TwoLinksOverOneItemReleaseItOnlyWhenBothAreGone)
{
	Doc d = doc_with_text();
	WriteTransaction txn = doc::begin_write(d);
	MapRef links = links_of(txn);
	links.insert(txn, "first", InsertableValue::weak_link(std::make_shared<LinkSource>(at(1, Assoc::Before), at(3, Assoc::After))));
	links.insert(txn, "second", InsertableValue::weak_link(std::make_shared<LinkSource>(at(3, Assoc::Before), at(4, Assoc::After))));
	EXPECT_EQ(marked(txn), "a[bc][d][e]f");
	links.remove(txn, "first");
	EXPECT_EQ(marked(txn), "abc[d][e]f");
	links.remove(txn, "second");
	EXPECT_EQ(marked(txn), "abcdef");
}

TEST(WeakLinks, QuotingAMapEntryFollowsToTheNewestWriteOfTheKey)
{
	Doc d = test::doc_with_client(1, /*gc=*/false);
	WriteTransaction txn = doc::begin_write(d);
	MapRef map(txn.get_or_create_type("map", TypeRef(TypeTag::Map)));
	map.insert_any(txn, "k", Any::number(1));
	map.insert_any(txn, "k", Any::number(2));
	Item* first = txn.store().blocks.find_item(Id{1, 0});
	Item* newest = txn.store().blocks.find_item(Id{1, 1});
	ASSERT_NE(first, nullptr);
	ASSERT_NE(newest, nullptr);

	auto source = std::make_shared<LinkSource>(at(0, Assoc::Before), at(0, Assoc::Before));
	EXPECT_TRUE(source->is_single());
	links_of(txn).insert(txn, "q", InsertableValue::weak_link(source));
	EXPECT_EQ(source->first_item.load(), newest);
	EXPECT_TRUE(newest->is_linked());
	EXPECT_FALSE(first->is_linked());
}

// Deleting quoted letters unlinks them and lets their pieces join again; a link that arrives after
// the deletion (as in a document opened from the encoding) cuts and marks nothing, so both hold the
// same blocks.
TEST(WeakLinks, ALinkOverDeletedItemsCutsAndMarksNothing)
{
	// Collected content: the copy receives the letters already deleted.
	Doc d = test::doc_with_client(1, /*gc=*/true);
	{
		WriteTransaction txn = doc::begin_write(d);
		text_of(txn).insert(txn, 0, "abcdef");
		MapRef links = links_of(txn);
		links.insert(txn, "one", InsertableValue::weak_link(std::make_shared<LinkSource>(at(1, Assoc::Before), at(1, Assoc::After))));
		links.insert(txn, "two", InsertableValue::weak_link(std::make_shared<LinkSource>(at(3, Assoc::Before), at(4, Assoc::After))));
		EXPECT_EQ(marked(txn), "a[b]c[de]f");
	}
	{
		WriteTransaction txn = doc::begin_write(d);
		ASSERT_TRUE(text_of(txn).remove_range(txn, 1, 4));
		EXPECT_EQ(marked(txn), "af");
		EXPECT_TRUE(txn.store().item_links.empty());
	}
	const std::vector<uint8_t> state = test::full_state(d);
	Doc copy = test::doc_with_client(2);
	test::apply_bytes(copy, state);
	EXPECT_EQ(test::full_state(copy), state);
	WriteTransaction txn = doc::begin_write(copy);
	EXPECT_TRUE(txn.store().item_links.empty());
	const Item* deleted = txn.store().blocks.find_item(Id{1, 1});
	ASSERT_NE(deleted, nullptr);
	EXPECT_EQ(deleted->length, 4u);
}

// A link to a map entry that is already overwritten and deleted quotes nothing.
TEST(WeakLinks, ALinkToADeletedMapEntryQuotesNothing)
{
	Doc d = test::doc_with_client(1, /*gc=*/false);
	WriteTransaction txn = doc::begin_write(d);
	MapRef map(txn.get_or_create_type("map", TypeRef(TypeTag::Map)));
	map.insert_any(txn, "k", Any::number(1));
	map.remove(txn, "k");
	auto source = std::make_shared<LinkSource>(at(0, Assoc::Before), at(0, Assoc::Before));
	links_of(txn).insert(txn, "q", InsertableValue::weak_link(source));
	EXPECT_EQ(source->first_item.load(), nullptr);
	EXPECT_FALSE(txn.store().blocks.find_item(Id{1, 0})->is_linked());
	EXPECT_TRUE(txn.store().item_links.empty());
}

// A change inside a quoted shared type reaches the deep observers of the map that holds the link,
// with the path of the changed type from its root (the observed map is not its ancestor); a change
// beside the quoted entry does not.
TEST(WeakLinks, ChangesInsideAQuotedTypeReachTheLinksObservers)
{
	Doc d = test::doc_with_client(1, /*gc=*/false);
	{
		WriteTransaction txn = doc::begin_write(d);
		MapRef map(txn.get_or_create_type("map", TypeRef(TypeTag::Map)));
		map.insert_new_map(txn, "k");
		links_of(txn).insert(txn, "q", InsertableValue::weak_link(std::make_shared<LinkSource>(at(0, Assoc::Before), at(0, Assoc::Before))));
	}
	std::vector<std::pair<EventKind, std::string>> seen;
	Subscription subscription = [&] {
		WriteTransaction txn = doc::begin_write(d);
		return links_of(txn).observe_deep([&](WriteTransaction&, const std::vector<Event*>& events) {
			for (const Event* event : events)
			{
				std::string path;
				for (const PathSegment& segment : event->path())
				{
					path += segment.is_key() ? "/" + std::string(segment.as_key().view()) : "/" + std::to_string(segment.as_index());
				}
				seen.emplace_back(event->kind, path);
			}
		});
	}();
	{
		WriteTransaction txn = doc::begin_write(d);
		MapRef map(txn.get_or_create_type("map", TypeRef(TypeTag::Map)));
		std::optional<Value> nested = map.get("k");
		ASSERT_TRUE(nested.has_value());
		MapRef(nested->as_branch()).insert_any(txn, "x", Any::number(1));
	}
	ASSERT_EQ(seen.size(), 1u);
	EXPECT_EQ(seen[0].first, EventKind::Map);
	EXPECT_EQ(seen[0].second, "/k");
	{
		WriteTransaction txn = doc::begin_write(d);
		MapRef(txn.get_or_create_type("map", TypeRef(TypeTag::Map))).insert_any(txn, "other", Any::number(2));
	}
	EXPECT_EQ(seen.size(), 1u);
}
