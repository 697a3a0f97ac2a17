// Updates that fuzzing found to break a document with moved content: once applied or refused,
// the document reads whole and its state opens in a new document.
#include "CrdtLib/wefta/Documents.h"
#include "CrdtLib/wefta/Store.h"
#include "CrdtLib/wefta/types/ArrayRef.h"
#include "CrdtLib/wefta/types/MapRef.h"
#include "CrdtLib/wefta/types/SharedTypes.h"
#include "tests/CrdtLib/wefta/TestBytes.h"

#include <gtest/gtest.h>

using namespace wefta;
using wefta::test::hex;

namespace
{
	// A map with nested content and an array whose first element was moved to the end.
	Doc document_with_moved_content()
	{
		DocOptions options = doc::default_options();
		options.client_id = 1;
		Doc d(options);
		WriteTransaction txn = doc::begin_write(d);
		MapRef root(txn.get_or_create_type("root", TypeRef(TypeTag::Map)));
		root.insert_any(txn, "title", Any::string("plan"));
		MapRef level = root.insert_new_map(txn, "level", {{SharedString("h"), InsertableValue(Any::number(3))}});
		level.insert(txn, "walls", InsertableValue::array({InsertableValue(Any::number(1)), InsertableValue(Any::number(2))}));
		ArrayRef list(txn.get_or_create_type("list", TypeRef(TypeTag::Array)));
		(void)list.insert_range(txn, 0, {Any::number(1), Any::number(2), Any::number(3), Any::number(4)});
		(void)list.move_to(txn, 0, 3);
		(void)list.remove_range(txn, 1, 1);
		return d;
	}

	std::vector<uint8_t> state_of(const Doc& d)
	{
		ReadTransaction txn = doc::begin_read(d);
		return store::encode_state_as_update_v1(txn.store(), StateVector());
	}

	void read_everything(const Doc& d)
	{
		ReadTransaction txn = doc::begin_read(d);
		for (const auto& [name, branch] : txn.store().root_types)
		{
			types::branch_to_json(txn, *branch);
		}
	}
}

TEST(HostileUpdate, DocumentReadsWholeAndReopens)
{
	const char* inputs[] = {
		"01060200280104726f6f74057469746c6501770178210104726f6f74016d0100010801046c697374017d05810201018b02048301020301020201020401",
		"010101000101006f01720302136c5b256f74",
		"01030200280104726f6f74057469746c6501770178270104726f6f74016d0128000201016b017d0100",
		"01060200280104726f6f74057469746c650177019d21010400006f74016d0100010801046c697d74017d05810203018b02049d21010400006f74016d01008301020301020201020401",
	};
	const std::vector<uint8_t> base = state_of(document_with_moved_content());
	// The receiving document's client id takes part in ordering concurrent items: try several.
	for (ClientId client = 2; client < 16; ++client)
	{
		for (const char* input : inputs)
		{
			DocOptions options = doc::default_options();
			options.client_id = client;
			Doc d(options);
			ASSERT_TRUE(doc::apply_update_v1(d, base));
			(void)doc::apply_update_v1(d, hex(input), Origin("peer"));
			read_everything(d);
			Doc copy(options);
			EXPECT_TRUE(doc::apply_update_v1(copy, state_of(d))) << input;
			read_everything(copy);
		}
	}
}
