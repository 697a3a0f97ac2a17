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
