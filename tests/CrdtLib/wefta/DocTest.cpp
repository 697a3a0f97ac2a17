#include "CrdtLib/wefta/Documents.h"
#include "CrdtLib/wefta/Store.h"
#include "CrdtLib/wefta/types/ArrayRef.h"
#include "CrdtLib/wefta/types/MapRef.h"
#include "tests/CrdtLib/wefta/DocTestHelpers.h"
#include "tests/CrdtLib/wefta/TestBytes.h"

#include <gtest/gtest.h>

using namespace wefta;
using wefta::test::hex;
using wefta::test::to_hex;

TEST(Doc, UpdateOfOneMapSet)
{
	// Client 1 sets "k" to 5 in the root map "root". The update holds one client section
	// (01: one section; 01: one struct; 01: client 1; 00: clock 0) with one item:
	//   28           info: parent key (0x20) | content ref 8 (plain values), no origins
	//   01 04 'root' the parent is the root type named "root"
	//   01 'k'       the parent key
	//   01 7D 05     one plain value, the integer 5 (type 125, signed var-int 5)
	// and an empty delete set (00).
	test::RecordingDoc d(1);
	MapRef root(doc::get_or_create_root_map(d.doc, "root"));
	EXPECT_TRUE(d.updates->empty());
	{
		WriteTransaction txn = doc::begin_write(d.doc);
		root.insert_any(txn, "k", Any::number(5));
	}
	ASSERT_EQ(d.updates->size(), 1u);
	EXPECT_EQ(to_hex(d.updates->front()), to_hex(hex("01 01 01 00 28 01 04 72 6F 6F 74 01 6B 01 7D 05 00")));

	// The same bytes describe the whole document.
	EXPECT_EQ(to_hex(test::full_state(d.doc)), to_hex(d.updates->front()));

	// A transaction that changes nothing sends no update.
	{
		WriteTransaction txn = doc::begin_write(d.doc);
	}
	EXPECT_EQ(d.updates->size(), 1u);

	// Overwriting the key: the old item is deleted, so the update carries a delete set.
	{
		WriteTransaction txn = doc::begin_write(d.doc);
		root.insert_any(txn, "k", Any::string("x"));
	}
	ASSERT_EQ(d.updates->size(), 2u);
	EXPECT_EQ(to_hex(d.updates->back()), to_hex(hex("01 01 01 01 A8 01 00 01 77 01 78 01 01 01 00 01")));
}

TEST(Doc, TransactionAcquisition)
{
	Doc d = test::doc_with_client(3);
	{
		Result<ReadTransaction, TxnAcquireError> a = doc::try_begin_read(d);
		Result<ReadTransaction, TxnAcquireError> b = doc::try_begin_read(d);
		ASSERT_TRUE(a);
		ASSERT_TRUE(b);
		Result<WriteTransaction, TxnAcquireError> w = doc::try_begin_write(d);
		ASSERT_FALSE(w);
		EXPECT_EQ(w.error(), TxnAcquireError::ExclusiveAcqFailed);
	}
	{
		Result<WriteTransaction, TxnAcquireError> w = doc::try_begin_write(d);
		ASSERT_TRUE(w);
		Result<ReadTransaction, TxnAcquireError> r = doc::try_begin_read(d);
		ASSERT_FALSE(r);
		EXPECT_EQ(r.error(), TxnAcquireError::SharedAcqFailed);
		Result<WriteTransaction, TxnAcquireError> w2 = doc::try_begin_write(d);
		ASSERT_FALSE(w2);
		EXPECT_EQ(w2.error(), TxnAcquireError::ExclusiveAcqFailed);
		EXPECT_FALSE(doc::observe_update(d, [](WriteTransaction&, const std::vector<uint8_t>&) {}));
	}
	// The failed read attempt left no trace once the writer ended.
	EXPECT_TRUE(doc::try_begin_read(d));
	EXPECT_TRUE(doc::try_begin_write(d));
	EXPECT_STREQ(txn_acquire_error_name(TxnAcquireError::SharedAcqFailed), "SharedAcqFailed");
	EXPECT_STREQ(txn_acquire_error_name(TxnAcquireError::ExclusiveAcqFailed), "ExclusiveAcqFailed");
	EXPECT_STREQ(txn_acquire_error_name(TxnAcquireError::DocumentDropped), "DocumentDropped");

	// Asking twice for the root map returns the same branch.
	EXPECT_EQ(doc::get_or_create_root_map(d, "root"), doc::get_or_create_root_map(d, "root"));
	DocOptions options;
	options.client_id = 5;
	options.guid = SharedString("g");
	EXPECT_EQ(Doc(options).to_text(), "Doc(id: 5, guid: g)");
}

TEST(Doc, VersionTwoUpdateObserver)
{
	Doc d = test::doc_with_client(1);
	MapRef root(doc::get_or_create_root_map(d, "root"));
	std::vector<std::vector<uint8_t>> updates;
	std::optional<Subscription> sub = doc::observe_update_v2(d, [&](WriteTransaction&, const std::vector<uint8_t>& update) { updates.push_back(update); });
	{
		WriteTransaction txn = doc::begin_write(d);
		root.insert_any(txn, "k", Any::number(5));
	}
	ASSERT_EQ(updates.size(), 1u);
	// Flags 00; key clocks empty (00); the client column: client 1 (01 01); left and right clocks
	// empty (00 00); the info column: 28 (01 28); the strings: "rootk" and the lengths 4 and 1
	// (08 05 'rootk' 04 01); parent info 1 (01 01); no type references (00); the length column: one
	// value (01 01); then the rest: one section, one struct, clock 0 (01 01 00), the value 5 (7D 05)
	// and an empty delete set (00).
	EXPECT_EQ(to_hex(updates[0]), to_hex(hex("00 00 01 01 00 00 01 28 08 05 72 6F 6F 74 6B 04 01 01 01 00 01 01 01 01 00 7D 05 00")));
}

TEST(Doc, SubDocuments)
{
	DocOptions parent_options = doc::default_options();
	parent_options.client_id = 3;
	parent_options.collection_id = "projects";
	Doc d(parent_options);
	MapRef root(doc::get_or_create_root_map(d, "root"));
	std::vector<size_t> added;
	std::vector<size_t> removed;
	std::optional<Subscription> sub = doc::observe_subdocs(d, [&](WriteTransaction&, const SubdocsEvent& event) {
		added.push_back(event.added.size());
		removed.push_back(event.removed.size());
	});
	DocOptions child_options = doc::default_options();
	child_options.guid = SharedString("child");
	Doc child(child_options);
	{
		WriteTransaction txn = doc::begin_write(d);
		root.insert(txn, "sub", InsertableValue::sub_doc(child));
	}
	// A sub-document inserted as a value reads back as a shared type of undefined kind.
	EXPECT_EQ(root.get("sub")->kind(), static_cast<uint8_t>(ValueKind::Undefined));
	{
		WriteTransaction txn = doc::begin_write(d);
		root.insert(txn, "doc", InsertableValue(Any::null()));
	}
	// A sub-document held as document content: added at commit, with the parent's ids.
	Update with_doc;
	with_doc.add_block(UpdateBlock::of_item(block::create_item({9, 0}, nullptr, std::nullopt, nullptr, std::nullopt, ParentRef(SharedString("root")), SharedString("d"),
		ItemContent::doc(Doc(child_options)))));
	ASSERT_TRUE(doc::apply_update_v1(d, with_doc.encode_v1()));
	ASSERT_FALSE(added.empty());
	EXPECT_EQ(added.back(), 1u);
	Doc held = root.get("d")->as_doc();
	EXPECT_EQ(held.guid(), "child");
	EXPECT_EQ(held.client_id(), 3u);
	EXPECT_EQ(held.options().collection_id, std::optional<std::string>("projects"));
	EXPECT_EQ(d.shared().store.subdocs.size(), 1u);
	{
		WriteTransaction txn = doc::begin_write(d);
		root.remove(txn, "d");
	}
	EXPECT_EQ(removed.back(), 1u);
	EXPECT_TRUE(d.shared().store.subdocs.empty());
}
