// A small document with nested maps and a moved array element, and the reads that walk all of it:
// the ground that hostile updates are applied to, in tests and in fuzzing.
#pragma once

#include "CrdtLib/wefta/Documents.h"
#include "CrdtLib/wefta/Store.h"
#include "CrdtLib/wefta/types/ArrayRef.h"
#include "CrdtLib/wefta/types/MapRef.h"
#include "CrdtLib/wefta/types/SharedTypes.h"

#include <vector>

namespace wefta::test
{
	inline Doc document_with_moved_content()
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

	inline std::vector<uint8_t> state_of(const Doc& d)
	{
		ReadTransaction txn = doc::begin_read(d);
		return store::encode_state_as_update_v1(txn.store(), StateVector());
	}

	inline void read_everything(const Doc& d)
	{
		ReadTransaction txn = doc::begin_read(d);
		for (const auto& [name, branch] : txn.store().root_types)
		{
			types::branch_to_json(txn, *branch);
		}
	}
}
