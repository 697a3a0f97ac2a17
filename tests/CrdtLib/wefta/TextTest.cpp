/*
 * Exercises shared text and XML through one write transaction at a time, looking at the result on
 * several levels: the plain string, the attributed chunks, the markup and the linked items
 * beneath. Formatting is kept as separate items between the pieces of text, so the tests count
 * those items as well as compare what is displayed. Offsets and lengths follow the document's
 * offset kind, while item lengths are in clock units; several cases depend on the two differing.
 */
#include "CrdtLib/wefta/types/TextRef.h"
#include "CrdtLib/wefta/types/XmlRefs.h"
#include "tests/CrdtLib/wefta/DocTestHelpers.h"

#include <gtest/gtest.h>

using namespace wefta;

namespace
{
	TextRef text_of(WriteTransaction& txn) { return TextRef(txn.get_or_create_type("text", TypeRef(TypeTag::Text))); }

	AttributeMap attrs(std::initializer_list<std::pair<const char*, Any>> entries)
	{
		AttributeMap out;
		for (const auto& [key, value] : entries)
		{
			out[SharedString(key)] = value;
		}
		return out;
	}

	// The live formatting items of a text, as "key=value" in list order.
	std::vector<std::string> formats(const TextRef& text)
	{
		std::vector<std::string> out;
		// Deleted items stay linked in the list, so the walk has to filter them out; otherwise
		// cleaned-up formatting would still be counted.
		for (const Item* item = text.branch()->start; item; item = item->right)
		{
			if (!item->is_deleted() && item->content.is(ContentKind::Format))
			{
				out.push_back(item->content.format_content().key.str() + "=" + any::to_json_text(item->content.format_content().value));
			}
		}
		return out;
	}

	// The chunks as "text{attributes}".
	std::vector<std::string> chunk_texts(const TextRef& text)
	{
		std::vector<std::string> out;
		for (const TextChunk& chunk : text.chunks())
		{
			std::string s = chunk.value.is_any() ? any::to_text(chunk.value.as_any()) : std::string("<type>");
			if (chunk.attributes)
			{
				// Sorting by key keeps the expected strings independent of the map's iteration
				// order. Several attributes are joined without a separator.
				std::vector<std::pair<std::string, std::string>> sorted;
				for (const auto& [key, value] : *chunk.attributes)
				{
					sorted.emplace_back(key.str(), any::to_json_text(value));
				}
				std::sort(sorted.begin(), sorted.end());
				s += "{";
				for (const auto& [key, value] : sorted)
				{
					s += key + ":" + value;
				}
				s += "}";
			}
			out.push_back(s);
		}
		return out;
	}
}

TEST(Text, InsertAndByteOffsets)
{
	Doc d = test::doc_with_client(1);
	WriteTransaction txn = doc::begin_write(d);
	TextRef text = text_of(txn);
	text.insert(txn, 0, "");
	EXPECT_EQ(text.branch()->start, nullptr);
	// The literal is split because b is a hex digit and would otherwise be read as part of the
	// escape. The ñ takes two bytes but one clock, which gives a text length of 4 and an item
	// length of 3.
	text.insert(txn, 0, "a\xC3\xB1" "b");
	EXPECT_EQ(text.len(), 4u);
	EXPECT_EQ(text.branch()->start->length, 3u);
	// Index 3 (bytes) lies after the ñ: the item splits at clock offset 2.
	TextPosition position = text::find_position(txn, text.branch(), 3);
	ASSERT_NE(position.left, nullptr);
	EXPECT_EQ(position.left->length, 2u);
	EXPECT_EQ(position.right->content.text(), "b");
	// An index inside the two bytes of ñ splits after the whole character.
	text.insert(txn, 2, "!");
	EXPECT_EQ(text.get_string(txn), "a\xC3\xB1!b");
	// An index past the end appends.
	text.insert(txn, 100, "end");
	EXPECT_EQ(text.get_string(txn), "a\xC3\xB1!bend");
	// The text holds 8 bytes by now (1 + 2 + 1 + 1 + 3). Asking for 20 returns an error but still
	// removes those 8; nothing is rolled back.
	Status<std::string> removed = text.remove_range(txn, 0, 20);
	ASSERT_FALSE(removed);
	EXPECT_EQ(removed.error(), "Couldn't remove 20 elements from an array. Only 8 of them were successfully removed.");
	EXPECT_EQ(text.get_string(txn), "");
}

TEST(Text, FormattingAroundInsertions)
{
	Doc d = test::doc_with_client(1);
	WriteTransaction txn = doc::begin_write(d);
	TextRef text = text_of(txn);
	text.insert(txn, 0, "ab");
	// The list now reads a, bold=true, B, bold=null, b: the second item restores the earlier
	// state, so that b stays plain.
	text.insert_with_attributes(txn, 1, "B", attrs({{"bold", Any::boolean(true)}}));
	EXPECT_EQ(formats(text), (std::vector<std::string>{"bold=true", "bold=null"}));
	EXPECT_EQ(chunk_texts(text), (std::vector<std::string>{"a", "B{bold:true}", "b"}));
	// Again directly after with the same attributes: no new formatting items.
	text.insert_with_attributes(txn, 2, "C", attrs({{"bold", Any::boolean(true)}}));
	EXPECT_EQ(formats(text), (std::vector<std::string>{"bold=true", "bold=null"}));
	EXPECT_EQ(chunk_texts(text), (std::vector<std::string>{"a", "BC{bold:true}", "b"}));
	// Plain text right after the bold run, before the item that ends it, is bold; with bold null not.
	text.insert(txn, 3, "x");
	EXPECT_EQ(chunk_texts(text), (std::vector<std::string>{"a", "BCx{bold:true}", "b"}));
	// Index 4 is the end of the bold run. With bold null the y falls outside it and shares a chunk
	// with b.
	text.insert_with_attributes(txn, 4, "y", attrs({{"bold", Any::null()}}));
	EXPECT_EQ(chunk_texts(text), (std::vector<std::string>{"a", "BCx{bold:true}", "yb"}));
	// Formatting a run that already has the attribute adds nothing.
	const size_t before = formats(text).size();
	text.format(txn, 1, 2, attrs({{"bold", Any::boolean(true)}}));
	EXPECT_EQ(formats(text).size(), before);
	// Formatting across the boundary extends the run.
	text.format(txn, 4, 1, attrs({{"bold", Any::boolean(true)}}));
	EXPECT_EQ(chunk_texts(text), (std::vector<std::string>{"a", "BCxy{bold:true}", "b"}));
}

TEST(Text, DeltaRetainDelete)
{
	Doc d = test::doc_with_client(1);
	WriteTransaction txn = doc::begin_write(d);
	TextRef text = text_of(txn);
	text.insert(txn, 0, "ab");
	text.insert_with_attributes(txn, 1, "x", attrs({{"bold", Any::boolean(true)}}));
	// Makes sure both formatting items exist first, so that the empty list at the end proves they
	// were removed together with the only character they enclosed.
	ASSERT_EQ(formats(text).size(), 2u);
	std::vector<TextDeltaOp> delta;
	delta.push_back(TextDeltaOp::retain(1));
	delta.push_back(TextDeltaOp::remove(1));
	text.apply_delta(txn, std::move(delta));
	EXPECT_EQ(text.get_string(txn), "ab");
	EXPECT_TRUE(formats(text).empty());
}

TEST(Text, ChunksAndString)
{
	Doc d = test::doc_with_client(1);
	WriteTransaction txn = doc::begin_write(d);
	TextRef text = text_of(txn);
	text.insert(txn, 0, "ab");
	// An embedded value takes up one index, which is why the next insertion goes to 3. It forms a
	// chunk of its own but adds nothing to the plain string.
	text.insert_embed(txn, 2, InsertableValue(Any::number(7)));
	text.insert_with_attributes(txn, 3, "c", attrs({{"bold", Any::boolean(true)}}));
	EXPECT_EQ(chunk_texts(text), (std::vector<std::string>{"ab", "7", "c{bold:true}"}));
	EXPECT_EQ(text.get_string(txn), "abc");
	Doc e = test::doc_with_client(2);
	WriteTransaction t2 = doc::begin_write(e);
	TextRef other = text_of(t2);
	other.insert(t2, 0, "ab");
	other.insert_embed(t2, 1, InsertableValue(Any::boolean(true)));
	EXPECT_EQ(other.get_string(t2), "ab");
}

TEST(Text, Utf16Offsets)
{
	DocOptions options = doc::default_options();
	options.client_id = 1;
	options.offset_kind = OffsetKind::Utf16;
	Doc d(options);
	WriteTransaction txn = doc::begin_write(d);
	TextRef text = text_of(txn);
	// The emoji is four bytes in UTF-8 but two UTF-16 units, so the length is 1 + 2 + 1 = 4. Index
	// 3 lies just behind it, and removing two units from index 1 takes out the whole character.
	text.insert(txn, 0, "a\xF0\x9F\x98\x80" "b");
	EXPECT_EQ(text.len(), 4u);
	text.insert(txn, 3, "!");
	EXPECT_EQ(text.get_string(txn), "a\xF0\x9F\x98\x80!b");
	ASSERT_TRUE(text.remove_range(txn, 1, 2));
	EXPECT_EQ(text.get_string(txn), "a!b");
}

TEST(Text, SequentialTypingStaysOneItemAndReusesThePlace)
{
	Doc d = test::doc_with_client(1);
	const std::string sentence = "the quick brown fox";
	for (size_t i = 0; i < sentence.size(); ++i)
	{
		WriteTransaction txn = doc::begin_write(d);
		// Each character is committed in its own transaction; without joining, the 19 characters
		// would leave 19 items.
		text_of(txn).insert(txn, static_cast<uint32_t>(i), sentence.substr(i, 1));
	}
	{
		WriteTransaction txn = doc::begin_write(d);
		TextRef text = text_of(txn);
		text.insert(txn, 4, "very ");
		ASSERT_TRUE(text.remove_range(txn, 0, 4));
		text.insert(txn, 0, "a ");
		EXPECT_EQ(text.get_string(txn), "a very quick brown fox");
	}
	// The scope above has ended the write transaction, so the blocks are counted after its commit.
	// The bound leaves room for the pieces made by the edits: the removed "the ", the rest of the
	// sentence, "very " and "a ".
	ReadTransaction txn = doc::begin_read(d);
	EXPECT_LE(txn.store().blocks.client_list(1)->size(), 5u);
}

TEST(Xml, Markup)
{
	Doc d = test::doc_with_client(1);
	WriteTransaction txn = doc::begin_write(d);
	XmlFragmentRef root(txn.get_or_create_type("xml", TypeRef(TypeTag::XmlFragment)));
	EXPECT_EQ(root.to_string(txn), "");
	ASSERT_TRUE(root.push_back(txn, InsertableValue::xml_element(SharedString("p"), {}, {})));
	EXPECT_EQ(root.to_string(txn), "<p></p>");
	ASSERT_TRUE(root.push_back(txn, InsertableValue::xml_element(SharedString("p"), {{SharedString("a"), "1"}},
		{InsertableValue::xml_text({TextDeltaOp::insert(InsertableValue(Any::string("x")))}, {})})));
	EXPECT_EQ(root.to_string(txn), "<p></p><p a=\"1\">x</p>");

	XmlElementRef second(root.get(txn, 1)->as_branch());
	// The value appears in the markup character for character, quotes and angle brackets included.
	second.insert_attribute(txn, "b", "<\"q\">");
	second.remove_attribute(txn, "a");
	EXPECT_EQ(second.to_string(txn), "<p b=\"<\"q\">\">x</p>");
	ASSERT_TRUE(root.remove_range(txn, 0, 1));
	EXPECT_EQ(root.to_string(txn), "<p b=\"<\"q\">\">x</p>");

	// Removing the first element moved the second to index 0; its only child is the text "x".
	XmlTextRef text(XmlElementRef(root.get(txn, 0)->as_branch()).get(txn, 0)->as_branch());
	xml::xml_text_insert_str(txn, text.branch(), 0, "");
	xml::xml_text_insert_str(txn, text.branch(), 9, "y");
	EXPECT_EQ(text.get_string(txn), "xy");
	AttributeMap link;
	// A map value turns into a tag whose attributes are the map's entries, while a plain true
	// gives a bare tag. Such tags show in to_string, whereas get_string returns the characters
	// alone.
	link[SharedString("a")] = Any::map({{SharedString("href"), Any::string("v")}});
	link[SharedString("bold")] = Any::boolean(true);
	text.insert_with_attributes(txn, 2, "z", std::move(link));
	EXPECT_EQ(text.to_string(txn), "xy<a href=\"v\"><bold>z</bold></a>");
}
