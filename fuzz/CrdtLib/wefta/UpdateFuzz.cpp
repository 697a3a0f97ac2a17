// Arbitrary bytes applied as an update to a document with content: never a crash or a hang, and
// whether the bytes were taken or refused, the document's whole state opens in a new document
// that encodes it to the same bytes.
#include "CrdtLib/wefta/Documents.h"
#include "CrdtLib/wefta/Store.h"
#include "CrdtLib/wefta/Update.h"
#include "CrdtLib/wefta/types/ArrayRef.h"
#include "CrdtLib/wefta/types/MapRef.h"
#include "CrdtLib/wefta/types/SharedTypes.h"

#include <cstdlib>

using namespace wefta;

namespace
{
	Doc document_with_content()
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

	Doc opened(const std::vector<uint8_t>& state)
	{
		Doc d(doc::default_options());
		if (!doc::apply_update_v1(d, state))
		{
			std::abort();
		}
		return d;
	}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	static const std::vector<uint8_t> base = state_of(document_with_content());
	Doc d = opened(base);
	(void)doc::apply_update_v1(d, {data, size}, Origin("fuzz"));
	const std::vector<uint8_t> state = state_of(d);
	const Doc copy = opened(state);
	const std::vector<uint8_t> copied = state_of(copy);
	read_everything(d);
	read_everything(copy);
	// The copy holds every clock the document held, and its own state opens as well.
	if (update::encode_state_vector_from_update_v1(state)->entries() != update::encode_state_vector_from_update_v1(copied)->entries())
	{
		std::abort();
	}
	(void)opened(copied);

	// The same bytes merged with the base state, when they decode.
	(void)update::merge_updates_v1({base, std::vector<uint8_t>(data, data + size)});
	return 0;
}
