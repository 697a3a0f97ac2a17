// Transactions, maps, arrays, values and observation through the C interface, on a document of
// the test's own.
#include "CrdtLib/bridge/CRecords.h"
#include "CrdtLib/wefta/Documents.h"
#include "CrdtLib/wefta/InsertableValue.h"
#include "CrdtLib/wefta/Item.h"
#include "CrdtLib/wefta/LinkSource.h"
#include "CrdtLib/wefta/types/MapRef.h"
#include "CrdtLib/wefta/types/SharedTypes.h"

#include "kor_crdt.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace
{
// Doc must be declared before Root, whose initializer uses it. The root is fetched here, while no
// transaction is open, because looking it up during one ends the process.
struct Document
{
	CrdtDoc Doc{wefta::Doc()};
	CrdtBranch* Root = crdt_doc_root_map(&Doc, "root");

	CrdtTxn* write()
	{
		CrdtTxn* Txn = crdt_txn_begin_write(&Doc, 0, nullptr);
		// Null means that another transaction is still open, usually one that a test forgot to
		// commit.
		EXPECT_NE(Txn, nullptr);
		return Txn;
	}
};

// Declared ahead because the two renderers call each other for nested values.
std::string json_of(const CrdtOutput* Output);

std::string json_of_entries(const CrdtMapEntry* Entries, std::uint32_t Count)
{
	// Sorting the rendered entries makes the text independent of the order in which the map hands
	// them out.
	std::set<std::string> Sorted;
	for (std::uint32_t Index = 0; Index < Count; ++Index)
	{
		Sorted.insert("\"" + std::string(Entries[Index].key) + "\":" + json_of(&Entries[Index].value));
	}
	std::string Text = "{";
	for (const std::string& Entry : Sorted)
	{
		// A size above 1 means that something follows the opening brace, so a comma is due.
		Text += (Text.size() > 1 ? "," : "") + Entry;
	}
	return Text + "}";
}

// A compact rendering of an output for comparisons; shared types by their tag.
std::string json_of(const CrdtOutput* Output)
{
	if (Output == nullptr)
	{
		// Keeps a missing output apart from a stored null, which renders as null.
		return "<none>";
	}
	switch (Output->tag)
	{
	case CRDT_TAG_BOOL:
		return Output->value.flag ? "true" : "false";
	case CRDT_TAG_FLOAT:
		// std::to_string prints six decimals, so 1.5 becomes 1.500000 in the expected texts.
		return std::to_string(Output->value.num);
	case CRDT_TAG_INT:
		// The suffix tells integers from floats: 42n against 42.000000.
		return std::to_string(Output->value.integer) + "n";
	case CRDT_TAG_STRING:
		return "\"" + std::string(Output->value.str) + "\"";
	case CRDT_TAG_NULL:
		return "null";
	case CRDT_TAG_UNDEFINED:
		return "undefined";
	case CRDT_TAG_ANY_ARRAY:
	{
		std::string Text = "[";
		for (std::uint32_t Index = 0; Index < Output->len; ++Index)
		{
			Text += (Index ? "," : "") + json_of(&Output->value.values[Index]);
		}
		return Text + "]";
	}
	case CRDT_TAG_ANY_MAP:
		return json_of_entries(Output->value.entries, Output->len);
	default:
		// Shared types are not opened; a nested array, for example, shows as <type 1>.
		return "<type " + std::to_string(Output->tag) + ">";
	}
}

// Opens a read transaction of its own, so the caller must have committed any write first.
std::vector<std::string> elements(CrdtBranch* Array, CrdtDoc* Doc)
{
	CrdtTxn* Txn = crdt_txn_begin_read(Doc);
	std::vector<std::string> Values;
	CrdtArrayIter* Iterator = crdt_array_iter(Array, Txn);
	for (CrdtOutput* Next = crdt_array_iter_next(Iterator); Next; Next = crdt_array_iter_next(Iterator))
	{
		Values.push_back(json_of(Next));
		// The caller owns each output the iterator returns, and null marks the end.
		crdt_output_destroy(Next);
	}
	// The iterator goes before the transaction it was created with.
	crdt_array_iter_destroy(Iterator);
	crdt_txn_commit(Txn);
	return Values;
}

TEST(KorCrdtData, TransactionsAreTakenWithoutWaiting)
{
	Document D;
	CrdtTxn* First = crdt_txn_begin_read(&D.Doc);
	CrdtTxn* Second = crdt_txn_begin_read(&D.Doc);
	ASSERT_NE(First, nullptr);
	ASSERT_NE(Second, nullptr);
	// Readers may overlap, but a writer is refused with null at once; a call that waited would
	// hang this single-threaded test.
	EXPECT_EQ(crdt_txn_begin_write(&D.Doc, 0, nullptr), nullptr);
	crdt_txn_commit(First);
	// One reader is still open, so the write is refused until the second commit.
	EXPECT_EQ(crdt_txn_begin_write(&D.Doc, 0, nullptr), nullptr);
	crdt_txn_commit(Second);
	const std::uint8_t Origin[] = {'m', 'e'};
	// The origin is passed as a length and raw bytes, as the array has no terminator.
	CrdtTxn* Write = crdt_txn_begin_write(&D.Doc, 2, Origin);
	ASSERT_NE(Write, nullptr);
	// An open write shuts out readers as well as a second writer.
	EXPECT_EQ(crdt_txn_begin_read(&D.Doc), nullptr);
	EXPECT_EQ(crdt_txn_begin_write(&D.Doc, 0, nullptr), nullptr);
	EXPECT_EQ(std::get<wefta::WriteTransaction>(Write->Txn).origin()->bytes, "me");
	crdt_txn_commit(Write);
	// Looking a root up again gives the same branch, so the pointer can be kept.
	EXPECT_EQ(crdt_doc_root_map(&D.Doc, "root"), D.Root);
}

TEST(KorCrdtData, ArraysKeepRunsOfPlainValuesInOneItem)
{
	Document D;
	CrdtTxn* Txn = D.write();
	const CrdtInput Empty = crdt_input_array(nullptr, 0);
	crdt_map_insert(D.Root, Txn, "list", &Empty);
	// The array inserted a moment ago can be read in the same transaction. List is used after
	// Stored is destroyed, because the branch belongs to the document and not to the output.
	CrdtOutput* Stored = crdt_map_get(D.Root, Txn, "list");
	CrdtBranch* List = crdt_output_read_array(Stored);
	ASSERT_NE(List, nullptr);
	const CrdtInput Items[] = {crdt_input_float(1.5), crdt_input_string("s"), crdt_input_array(nullptr, 0), crdt_input_bool(true)};
	crdt_array_insert_range(List, Txn, 0, Items, 4);
	// A count of 0 inserts nothing, so the length below stays 4.
	crdt_array_insert_range(List, Txn, 0, Items, 0);
	crdt_txn_commit(Txn);
	crdt_output_destroy(Stored);

	EXPECT_EQ(crdt_array_len(List), 4u);
	EXPECT_EQ(elements(List, &D.Doc), (std::vector<std::string>{"1.500000", "\"s\"", "<type 1>", "true"}));
	std::size_t ItemCount = 0;
	// Walks the linked items behind the array. The float and the string share one item, while the
	// nested array and the boolean after it take one apiece: four elements in three items.
	for (const wefta::Item* Item = kor_crdt::branch_of(List)->start; Item; Item = Item->right)
	{
		++ItemCount;
	}
	EXPECT_EQ(ItemCount, 3u);

	CrdtTxn* Read = crdt_txn_begin_read(&D.Doc);
	// Index 4 equals the length and is out of range, which gives null.
	EXPECT_EQ(crdt_array_get(List, Read, 4), nullptr);
	CrdtOutput* Nested = crdt_array_get(List, Read, 2);
	EXPECT_EQ(Nested->tag, CRDT_TAG_ARRAY);
	crdt_output_destroy(Nested);
	crdt_txn_commit(Read);

	Txn = D.write();
	// The target is a gap counted before the element is taken out. Gap 2 lies directly behind
	// element 1, so nothing moves.
	crdt_array_move(List, Txn, 1, 2);
	crdt_txn_commit(Txn);
	EXPECT_EQ(elements(List, &D.Doc), (std::vector<std::string>{"1.500000", "\"s\"", "<type 1>", "true"}));
	Txn = D.write();
	// Moving element 0 to gap 4 puts 1.5 at the end; the removal at 0 then drops the string, which
	// leaves three elements.
	crdt_array_move(List, Txn, 0, 4);
	crdt_array_remove_range(List, Txn, 0, 1);
	crdt_txn_commit(Txn);
	EXPECT_EQ(elements(List, &D.Doc), (std::vector<std::string>{"<type 1>", "true", "1.500000"}));
}

TEST(KorCrdtData, MapsInsertRemoveAndIterate)
{
	Document D;
	CrdtTxn* Txn = D.write();
	// The repeated key shows that the later value wins: "a" ends up as 2.
	const char* Keys[] = {"a", "a", "b"};
	const CrdtInput Values[] = {crdt_input_float(1), crdt_input_float(2), crdt_input_null()};
	// Built by hand because crdt_input_map makes a shared map, whereas this tag stores the map as
	// one plain value.
	CrdtInput Plain{};
	Plain.tag = CRDT_TAG_ANY_MAP;
	Plain.len = 3;
	Plain.value.keys = Keys;
	Plain.values = Values;
	crdt_map_insert(D.Root, Txn, "plain", &Plain);
	CrdtInput Big{};
	Big.tag = CRDT_TAG_INT;
	Big.len = 1;
	// 2^60 lies beyond 2^53, up to which a double holds every integer, and must come back as an
	// integer, not as a float.
	Big.value.integer = std::int64_t{1} << 60;
	crdt_map_insert(D.Root, Txn, "big", &Big);
	const CrdtInput EmptyText = crdt_input_string("");
	crdt_map_insert(D.Root, Txn, "empty", &EmptyText);
	const CrdtInput Nested = crdt_input_map(nullptr, nullptr, 0);
	crdt_map_insert(D.Root, Txn, "nested", &Nested);
	// Fetched within the inserting transaction, so the new map can be filled before anything is
	// committed.
	CrdtOutput* NestedOut = crdt_map_get(D.Root, Txn, "nested");
	CrdtBranch* NestedMap = crdt_output_read_map(NestedOut);
	ASSERT_NE(NestedMap, nullptr);
	const CrdtInput Inner = crdt_input_bool(false);
	crdt_map_insert(NestedMap, Txn, "inner", &Inner);
	crdt_txn_commit(Txn);
	crdt_output_destroy(NestedOut);

	CrdtTxn* Read = crdt_txn_begin_read(&D.Doc);
	CrdtOutput* PlainOut = crdt_map_get(D.Root, Read, "plain");
	EXPECT_EQ(json_of(PlainOut), R"({"a":2.000000,"b":null})");
	CrdtOutput* BigOut = crdt_map_get(D.Root, Read, "big");
	ASSERT_NE(crdt_output_read_int(BigOut), nullptr);
	EXPECT_EQ(*crdt_output_read_int(BigOut), std::int64_t{1} << 60);
	EXPECT_EQ(crdt_output_read_float(BigOut), nullptr);
	CrdtOutput* EmptyOut = crdt_map_get(D.Root, Read, "empty");
	EXPECT_EQ(EmptyOut->tag, CRDT_TAG_STRING);
	// An empty string is still a value: it has the string tag, length 0 and a readable pointer,
	// not null.
	EXPECT_EQ(EmptyOut->len, 0u);
	EXPECT_STREQ(crdt_output_read_string(EmptyOut), "");
	for (CrdtOutput* Each : {PlainOut, BigOut, EmptyOut})
	{
		crdt_output_destroy(Each);
	}
	crdt_txn_commit(Read);

	Txn = D.write();
	// The result says whether there was something to remove, so a second removal of the same key
	// gives false.
	EXPECT_FALSE(crdt_map_remove(D.Root, Txn, "absent"));
	EXPECT_TRUE(crdt_map_remove(D.Root, Txn, "big"));
	EXPECT_FALSE(crdt_map_remove(D.Root, Txn, "big"));
	EXPECT_EQ(crdt_map_get(D.Root, Txn, "big"), nullptr);
	crdt_txn_commit(Txn);

	Read = crdt_txn_begin_read(&D.Doc);
	// A multiset ignores the iteration order but still catches a key that is returned twice.
	std::multiset<std::string> Seen;
	CrdtMapIter* Iterator = crdt_map_iter(D.Root, Read);
	for (CrdtMapEntry* Entry = crdt_map_iter_next(Iterator); Entry; Entry = crdt_map_iter_next(Iterator))
	{
		Seen.insert(Entry->key);
		crdt_map_entry_destroy(Entry);
	}
	crdt_map_iter_destroy(Iterator);
	EXPECT_EQ(Seen, (std::multiset<std::string>{"empty", "nested", "plain"}));
	// Releasing the output of a shared map leaves the map itself alone.
	CrdtOutput* Again = crdt_map_get(D.Root, Read, "nested");
	// The same pointer as before, although its first output was destroyed and its transaction
	// committed.
	EXPECT_EQ(crdt_output_read_map(Again), NestedMap);
	crdt_output_destroy(Again);
	CrdtOutput* InnerOut = crdt_map_get(NestedMap, Read, "inner");
	EXPECT_EQ(json_of(InnerOut), "false");
	crdt_output_destroy(InnerOut);
	crdt_txn_commit(Read);
}

TEST(KorCrdtData, SharedTypesComeBackByKind)
{
	Document D;
	CrdtInput Text = crdt_input_string("hello");
	// crdt_input_string fills in the value, and the new tag turns the plain string into a shared
	// text that starts with it.
	Text.tag = CRDT_TAG_TEXT;
	CrdtInput Element = crdt_input_string("p");
	Element.tag = CRDT_TAG_XML_ELEMENT;
	CrdtTxn* Txn = D.write();
	crdt_map_insert(D.Root, Txn, "text", &Text);
	crdt_map_insert(D.Root, Txn, "element", &Element);
	crdt_txn_commit(Txn);

	CrdtTxn* Read = crdt_txn_begin_read(&D.Doc);
	CrdtOutput* TextOut = crdt_map_get(D.Root, Read, "text");
	ASSERT_EQ(TextOut->tag, CRDT_TAG_TEXT);
	// The content is read through the engine on the same open transaction, since the output
	// carries a branch and no characters.
	EXPECT_EQ(wefta::types::branch_to_string(Read->read(), *kor_crdt::branch_of(TextOut->value.branch)), "hello");
	CrdtOutput* ElementOut = crdt_map_get(D.Root, Read, "element");
	EXPECT_EQ(ElementOut->tag, CRDT_TAG_XML_ELEMENT);
	// A text output holds a branch too, but the map reader must go by the tag and refuse it.
	EXPECT_EQ(crdt_output_read_map(TextOut), nullptr);
	for (CrdtOutput* Each : {TextOut, ElementOut})
	{
		crdt_output_destroy(Each);
	}
	crdt_txn_commit(Read);
}

// Records what the deep observer receives, as the shared-state document does.
struct PathRecorder
{
	// Paths and Kinds run in parallel, one element per event, while Calls counts callbacks.
	std::vector<std::vector<std::string>> Paths;
	std::vector<std::uint8_t> Kinds;
	int Calls = 0;

	static void on_events(void* State, uint32_t Count, const CrdtEvent* Events)
	{
		auto& Self = *static_cast<PathRecorder*>(State);
		++Self.Calls;
		for (uint32_t Index = 0; Index < Count; ++Index)
		{
			Self.Kinds.push_back(Events[Index].kind);
			// Starts at a wrong value so that a function that fails to set the length would show:
			// an event on the observed root itself must give 0.
			uint32_t Length = 99;
			CrdtPathSegment* Segments = Events[Index].kind == CRDT_TAG_ARRAY ? crdt_array_event_path(&Events[Index].body, &Length)
																			: crdt_map_event_path(&Events[Index].body, &Length);
			// Holds for an empty path as well, so null cannot be used to detect an event on the
			// root.
			EXPECT_NE(Segments, nullptr);
			std::vector<std::string> Path;
			for (uint32_t Step = 0; Step < Length; ++Step)
			{
				// Indexes become decimal text, so the third map in the list has the path "levels",
				// "2".
				Path.push_back(Segments[Step].tag == CRDT_PATH_KEY ? std::string(Segments[Step].value.key) : std::to_string(Segments[Step].value.index));
			}
			// The keys have been copied into strings by now; the segments are gone after this.
			crdt_path_destroy(Segments, Length);
			Self.Paths.push_back(std::move(Path));
		}
	}
};

TEST(KorCrdtData, DeepObserverGetsPathsShallowestFirst)
{
	Document D;
	CrdtTxn* Txn = D.write();
	const CrdtInput Maps[] = {crdt_input_map(nullptr, nullptr, 0), crdt_input_map(nullptr, nullptr, 0), crdt_input_map(nullptr, nullptr, 0)};
	const CrdtInput Levels = crdt_input_array(Maps, 3);
	crdt_map_insert(D.Root, Txn, "levels", &Levels);
	crdt_txn_commit(Txn);

	// Passed as a raw pointer, so the recorder must outlive the subscription.
	PathRecorder Recorder;
	CrdtSubscription* Subscription = crdt_observe_deep(D.Root, &Recorder, &PathRecorder::on_events);

	Txn = D.write();
	CrdtOutput* LevelsOut = crdt_map_get(D.Root, Txn, "levels");
	CrdtOutput* Third = crdt_array_get(crdt_output_read_array(LevelsOut), Txn, 2);
	CrdtBranch* ThirdMap = crdt_output_read_map(Third);
	const CrdtInput One = crdt_input_float(1);
	// The deep change is made first and the root change second, yet the root's empty path must be
	// reported first.
	crdt_map_insert(ThirdMap, Txn, "k", &One);
	crdt_map_insert(D.Root, Txn, "top", &One);
	crdt_txn_commit(Txn);
	crdt_output_destroy(Third);
	crdt_output_destroy(LevelsOut);

	// Both changes arrive in one callback, made when the transaction commits.
	ASSERT_EQ(Recorder.Calls, 1);
	EXPECT_EQ(Recorder.Paths, (std::vector<std::vector<std::string>>{{}, {"levels", "2"}}));
	EXPECT_EQ(Recorder.Kinds, (std::vector<std::uint8_t>{CRDT_TAG_MAP, CRDT_TAG_MAP}));

	// A read transaction calls nobody; neither does anything after the subscription ends.
	crdt_txn_commit(crdt_txn_begin_read(&D.Doc));
	// Ended before the next write, which would otherwise raise the call count to 2.
	crdt_unobserve_deep(Subscription);
	Txn = D.write();
	crdt_map_insert(D.Root, Txn, "later", &One);
	crdt_txn_commit(Txn);
	EXPECT_EQ(Recorder.Calls, 1);
	crdt_path_destroy(nullptr, 0);
}

// The changed keys of every map event, as the shared-state document reads those of the root map.
struct KeyRecorder
{
	std::vector<std::vector<std::string>> Keys;

	static void on_events(void* State, uint32_t Count, const CrdtEvent* Events)
	{
		auto& Self = *static_cast<KeyRecorder*>(State);
		for (uint32_t Index = 0; Index < Count; ++Index)
		{
			uint32_t Length = 99;
			// Changed keys come in the same segment records as paths, and are released the same
			// way. The event kind is not checked, so this recorder is meant for changes to maps.
			CrdtPathSegment* Segments = crdt_map_event_keys(&Events[Index].body, &Length);
			std::vector<std::string> Keys;
			for (uint32_t Step = 0; Step < Length; ++Step)
			{
				EXPECT_EQ(Segments[Step].tag, CRDT_PATH_KEY);
				Keys.emplace_back(Segments[Step].value.key);
			}
			// Released after the keys have been copied.
			crdt_path_destroy(Segments, Length);
			Self.Keys.push_back(std::move(Keys));
		}
	}
};

TEST(KorCrdtData, AMapEventNamesTheKeysItInsertedUpdatedOrRemovedInByteOrder)
{
	Document D;
	const CrdtInput One = crdt_input_float(1);
	const CrdtInput Two = crdt_input_float(2);
	CrdtTxn* Txn = D.write();
	crdt_map_insert(D.Root, Txn, "updated", &One);
	crdt_map_insert(D.Root, Txn, "removed", &One);
	// Not touched again, so it must be missing from the reported keys.
	crdt_map_insert(D.Root, Txn, "kept", &One);
	crdt_txn_commit(Txn);

	KeyRecorder Recorder;
	CrdtSubscription* Subscription = crdt_observe_deep(D.Root, &Recorder, &KeyRecorder::on_events);
	Txn = D.write();
	crdt_map_insert(D.Root, Txn, "updated", &Two);
	crdt_map_remove(D.Root, Txn, "removed");
	crdt_map_insert(D.Root, Txn, "Inserted", &One);
	// Set and removed again in the same transaction: no change.
	crdt_map_insert(D.Root, Txn, "transient", &One);
	crdt_map_remove(D.Root, Txn, "transient");
	crdt_txn_commit(Txn);
	// The changes were made in the order updated, removed, Inserted; the event lists them by byte
	// value, with the capital I (0x49) ahead of r (0x72) and u (0x75).
	EXPECT_EQ(Recorder.Keys, (std::vector<std::vector<std::string>>{{"Inserted", "removed", "updated"}}));

	// A nested map's event names its own keys.
	Recorder.Keys.clear();
	Txn = D.write();
	const CrdtInput Nested = crdt_input_map(nullptr, nullptr, 0);
	crdt_map_insert(D.Root, Txn, "nested", &Nested);
	crdt_txn_commit(Txn);
	// A separate transaction, so the creation is reported by the root as "nested" and the filling
	// by the nested map as "inner".
	Txn = D.write();
	CrdtOutput* NestedOut = crdt_map_get(D.Root, Txn, "nested");
	crdt_map_insert(crdt_output_read_map(NestedOut), Txn, "inner", &One);
	crdt_txn_commit(Txn);
	crdt_output_destroy(NestedOut);
	EXPECT_EQ(Recorder.Keys, (std::vector<std::vector<std::string>>{{"nested"}, {"inner"}}));
	crdt_unobserve_deep(Subscription);
}

// The path of every event through the function of its own kind, and once more through the weak
// link's, which reads the path of any event alike.
struct KindPathRecorder
{
	std::vector<std::pair<std::uint8_t, std::string>> Events;

	// Takes over the segments and releases them. The segments levels and 2 become "/levels/2", and
	// an empty path becomes an empty string.
	static std::string path_text(CrdtPathSegment* Segments, uint32_t Length)
	{
		std::string Text;
		for (uint32_t Step = 0; Step < Length; ++Step)
		{
			Text += "/" + (Segments[Step].tag == CRDT_PATH_KEY ? std::string(Segments[Step].value.key) : std::to_string(Segments[Step].value.index));
		}
		crdt_path_destroy(Segments, Length);
		return Text;
	}

	static void on_events(void* State, uint32_t Count, const CrdtEvent* Events)
	{
		auto& Self = *static_cast<KindPathRecorder*>(State);
		for (uint32_t Index = 0; Index < Count; ++Index)
		{
			uint32_t Length = 99;
			const CrdtEventBody* Body = &Events[Index].body;
			// The array function is used for arrays and the map function for the other kinds, so a
			// test should produce just these two.
			CrdtPathSegment* Segments = Events[Index].kind == CRDT_TAG_ARRAY ? crdt_array_event_path(Body, &Length) : crdt_map_event_path(Body, &Length);
			std::string Path = path_text(Segments, Length);
			uint32_t WeakLength = 99;
			CrdtPathSegment* WeakSegments = crdt_weak_event_path(Body, &WeakLength);
			// The weak-link function returns a list of its own, which path_text releases
			// separately from the first.
			EXPECT_EQ(path_text(WeakSegments, WeakLength), Path);
			Self.Events.emplace_back(Events[Index].kind, std::move(Path));
		}
	}
};

TEST(KorCrdtData, ArrayEventsCarryIndexPaths)
{
	Document D;
	CrdtTxn* Txn = D.write();
	const CrdtInput Inner[] = {crdt_input_array(nullptr, 0), crdt_input_array(nullptr, 0)};
	const CrdtInput Levels = crdt_input_array(Inner, 2);
	crdt_map_insert(D.Root, Txn, "levels", &Levels);
	crdt_txn_commit(Txn);

	KindPathRecorder Recorder;
	CrdtSubscription* Subscription = crdt_observe_deep(D.Root, &Recorder, &KindPathRecorder::on_events);
	Txn = D.write();
	CrdtOutput* LevelsOut = crdt_map_get(D.Root, Txn, "levels");
	CrdtBranch* LevelsArray = crdt_output_read_array(LevelsOut);
	// Fetched at index 1, before the insertion below shifts it.
	CrdtOutput* Second = crdt_array_get(LevelsArray, Txn, 1);
	const CrdtInput One = crdt_input_float(1);
	crdt_array_insert_range(crdt_output_read_array(Second), Txn, 0, &One, 1);
	// The new first element moves the nested array from index 1 to 2 within the same transaction.
	crdt_array_insert_range(LevelsArray, Txn, 0, &One, 1);
	crdt_txn_commit(Txn);
	crdt_output_destroy(Second);
	crdt_output_destroy(LevelsOut);
	// The events were delivered at the commit, so the recorder is already complete.
	crdt_unobserve_deep(Subscription);

	// The nested array's index is the one it has after the transaction.
	const std::vector<std::pair<std::uint8_t, std::string>> Expected = {{CRDT_TAG_ARRAY, "/levels"}, {CRDT_TAG_ARRAY, "/levels/2"}};
	EXPECT_EQ(Recorder.Events, Expected);
}

// A link in another root map quoting an entry whose value is a map: a change inside that map reaches
// the link map's deep observers, with the changed map's path from its own root.
TEST(KorCrdtData, EventsThroughAWeakLinkCarryThePathFromTheirRoot)
{
	Document D;
	CrdtBranch* Quotes = crdt_doc_root_map(&D.Doc, "quotes");
	CrdtTxn* Txn = D.write();
	const CrdtInput Empty = crdt_input_map(nullptr, nullptr, 0);
	crdt_map_insert(D.Root, Txn, "quoted", &Empty);
	crdt_txn_commit(Txn);
	{
		// The link is built with the engine's own transaction. The block ends it before the next
		// crdt_txn_begin_write, which would return null while it is open.
		wefta::WriteTransaction Engine = wefta::doc::begin_write(D.Doc.Doc);
		// The item that holds the nested map in its parent; its id is what the link refers to.
		wefta::Item* Entry = wefta::MapRef(kor_crdt::branch_of(D.Root)).get("quoted")->as_branch()->item;
		const wefta::StickyIndex At{wefta::IndexScope::relative(Entry->id), wefta::Assoc::Before};
		// Start and end are the same position, so the link quotes this single entry.
		wefta::MapRef(kor_crdt::branch_of(Quotes)).insert(Engine, "q", wefta::InsertableValue::weak_link(std::make_shared<wefta::LinkSource>(At, At)));
	}

	KindPathRecorder Recorder;
	// Observes the map with the link and not the root that is changed below, so the event can
	// arrive by way of the link alone.
	CrdtSubscription* Subscription = crdt_observe_deep(Quotes, &Recorder, &KindPathRecorder::on_events);
	Txn = D.write();
	CrdtOutput* QuotedOut = crdt_map_get(D.Root, Txn, "quoted");
	const CrdtInput One = crdt_input_float(1);
	crdt_map_insert(crdt_output_read_map(QuotedOut), Txn, "k", &One);
	crdt_txn_commit(Txn);
	crdt_output_destroy(QuotedOut);
	crdt_unobserve_deep(Subscription);

	// The path starts at the changed map's own root: "/quoted", not "/q", the key of the link.
	const std::vector<std::pair<std::uint8_t, std::string>> Expected = {{CRDT_TAG_MAP, "/quoted"}};
	EXPECT_EQ(Recorder.Events, Expected);
}

TEST(KorCrdtData, BranchIdentitiesResolveAcrossTransactions)
{
	Document D;
	const CrdtBranchId RootId = crdt_branch_id(D.Root);
	// A root is identified by its name, and the negated length stands where a nested branch has
	// its client id: -4 for the four bytes of "root".
	EXPECT_EQ(RootId.client_or_len, -4);
	// Built with an explicit length, so the check does not rely on a terminator after the name.
	EXPECT_EQ(std::string(reinterpret_cast<const char*>(RootId.value.name), 4), "root");

	CrdtTxn* Txn = D.write();
	const CrdtInput Empty = crdt_input_map(nullptr, nullptr, 0);
	crdt_map_insert(D.Root, Txn, "child", &Empty);
	CrdtOutput* ChildOut = crdt_map_get(D.Root, Txn, "child");
	CrdtBranch* Child = crdt_output_read_map(ChildOut);
	// The identity is a plain value and is used below, after this transaction has ended.
	const CrdtBranchId ChildId = crdt_branch_id(Child);
	crdt_output_destroy(ChildOut);
	crdt_txn_commit(Txn);
	// A nested branch carries the id of the client that created it, here the document's own.
	EXPECT_EQ(static_cast<std::uint64_t>(ChildId.client_or_len), D.Doc.Doc.client_id());

	CrdtTxn* Read = crdt_txn_begin_read(&D.Doc);
	EXPECT_EQ(crdt_branch_from_id(&RootId, Read), D.Root);
	EXPECT_EQ(crdt_branch_from_id(&ChildId, Read), Child);
	// As long as "root" and different in the last byte, so a lookup that compared lengths or the
	// first bytes would wrongly succeed.
	const char Other[] = "rooz";
	CrdtBranchId Missing{};
	Missing.client_or_len = -4;
	Missing.value.name = reinterpret_cast<const uint8_t*>(Other);
	EXPECT_EQ(crdt_branch_from_id(&Missing, Read), nullptr);
	crdt_txn_commit(Read);

	// Deleted and collected, the child is no longer found.
	Txn = D.write();
	crdt_map_remove(D.Root, Txn, "child");
	crdt_txn_commit(Txn);
	Read = crdt_txn_begin_read(&D.Doc);
	// An identity may outlive its branch; the lookup then gives null instead of a stale pointer.
	EXPECT_EQ(crdt_branch_from_id(&ChildId, Read), nullptr);
	crdt_txn_commit(Read);
}

TEST(KorCrdtDataDeathTest, ContractViolationsEndTheProcess)
{
	// This style runs the test binary anew for each death check instead of just forking, which
	// suits a process that may have other threads.
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	Document D;
	const CrdtInput One = crdt_input_float(1);
	// The expected message is a regular expression, hence the escaped parentheses.
	EXPECT_DEATH(crdt_txn_begin_read(nullptr), "assertion failed: !doc.is_null\\(\\)");
	EXPECT_DEATH(crdt_doc_root_map(&D.Doc, nullptr), "assertion failed: !name.is_null\\(\\)");
	EXPECT_DEATH(crdt_map_insert(D.Root, nullptr, "k", &One), "assertion failed: !txn.is_null\\(\\)");
	// Transaction and key are both null, and the message names the key, so the key is checked
	// first.
	EXPECT_DEATH(crdt_map_get(D.Root, nullptr, nullptr), "assertion failed: !key.is_null\\(\\)");
	// Null items are refused even for a count of 0. The transaction is opened in the child
	// process, so D has none open for the checks that follow.
	EXPECT_DEATH(crdt_array_insert_range(D.Root, crdt_txn_begin_read(&D.Doc), 0, nullptr, 0), "assertion failed: !items.is_null\\(\\)");
	EXPECT_DEATH(
		{
			CrdtTxn* Read = crdt_txn_begin_read(&D.Doc);
			crdt_map_insert(D.Root, Read, "k", &One);
		},
		"provided transaction was not writeable");
	// Looking up a root needs exclusive access, so even an open read transaction ends the process.
	EXPECT_DEATH(
		{
			CrdtTxn* Read = crdt_txn_begin_read(&D.Doc);
			(void)Read;
			crdt_doc_root_map(&D.Doc, "other");
		},
		"there's another active transaction at the moment: ExclusiveAcqFailed");
	// 0xC3 announces a two-byte character, but 0x28 is not a continuation byte.
	EXPECT_DEATH(crdt_map_get(D.Root, crdt_txn_begin_read(&D.Doc), "\xC3\x28"), "not valid UTF-8");
	// An unknown tag ends the process at the insertion, so it cannot be stored as some default
	// value.
	EXPECT_DEATH(
		{
			CrdtTxn* Txn = crdt_txn_begin_write(&D.Doc, 0, nullptr);
			CrdtInput Bad{};
			Bad.tag = 42;
			crdt_map_insert(D.Root, Txn, "k", &Bad);
		},
		"unrecognised input tag 42");
}
}
