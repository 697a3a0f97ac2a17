// Arbitrary bytes applied as an update to a document with content: never a crash or a hang, and
// whether the bytes were taken or refused, the document's whole state opens in a new document
// that encodes it to the same bytes.
#include "CrdtLib/wefta/Documents.h"
#include "CrdtLib/wefta/Store.h"
#include "CrdtLib/wefta/Update.h"
#include "CrdtLib/wefta/types/ArrayRef.h"
#include "CrdtLib/wefta/types/MapRef.h"
#include "CrdtLib/wefta/types/SharedTypes.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>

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

	// Every root type with content, by name.
	std::map<std::string, Any> content_of(const Doc& d)
	{
		ReadTransaction txn = doc::begin_read(d);
		std::map<std::string, Any> content;
		for (const auto& [name, branch] : txn.store().root_types)
		{
			// A root that only updates made is of no kind yet: its entries are read as a map's, and
			// of its list only the length (its items may hold anything).
			const bool undefined = branch->type_ref.tag == TypeTag::Undefined;
			Any plain = !undefined ? types::branch_to_json(txn, *branch)
								   : Any::map({{SharedString("entries"), MapRef(branch.get()).to_json(txn)}, {SharedString("length"), Any::number(branch->content_len)}});
			const std::string text = any::to_json_text(plain);
			if (text != "{}" && text != "[]" && text != "\"\"" && text != "null" && text != R"({"entries":{},"length":0})")
			{
				content.emplace(std::string(name.view()), std::move(plain));
			}
		}
		return content;
	}

	bool same_content(const Doc& a, const Doc& b)
	{
		const std::map<std::string, Any> left = content_of(a);
		const std::map<std::string, Any> right = content_of(b);
		return std::equal(left.begin(), left.end(), right.begin(), right.end(),
			[](const auto& x, const auto& y) { return x.first == y.first && any::eq(x.second, y.second); });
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
	const Doc copy = opened(state_of(d));
	const std::vector<uint8_t> copied = state_of(copy);
	if (!same_content(copy, d) || state_of(opened(copied)) != copied)
	{
		std::abort();
	}

	// The same bytes merged with the base state, when they decode.
	(void)update::merge_updates_v1({base, std::vector<uint8_t>(data, data + size)});
	return 0;
}
