// Our native document engine on the other side of the page's document peer, for the peer's tests.
//   write: commits a fixed set of edits as client 1000 and prints each committed update, then
//          the whole document, as one line of hexadecimal digits each.
//   read:  applies the updates given as lines of hexadecimal digits on standard input, in that
//          order, and prints the document's plain form as JSON text, then "pending" when updates
//          or deletions still wait for clocks that never came.
// Its source is a .cc so that the test executables of this folder, which take every .cpp, do not
// take it too.
#include "CrdtLib/wefta/Documents.h"
#include "CrdtLib/wefta/Store.h"
#include "CrdtLib/wefta/types/ArrayRef.h"
#include "CrdtLib/wefta/types/MapRef.h"
#include "CrdtLib/wefta/types/SharedTypes.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

using namespace wefta;

namespace
{
	std::string to_hex(const std::vector<uint8_t>& bytes)
	{
		static const char* digits = "0123456789ABCDEF";
		std::string text;
		for (uint8_t byte : bytes)
		{
			text += digits[byte >> 4];
			text += digits[byte & 15];
		}
		return text;
	}

	std::vector<uint8_t> from_hex(const std::string& text)
	{
		std::vector<uint8_t> bytes;
		for (size_t i = 0; i + 1 < text.size(); i += 2)
		{
			bytes.push_back(static_cast<uint8_t>(std::stoi(text.substr(i, 2), nullptr, 16)));
		}
		return bytes;
	}

	SharedString key(const char* text) { return SharedString(text); }

	int write()
	{
		DocOptions options = doc::default_options();
		options.client_id = 1000;
		Doc document(options);
		auto updates = std::make_shared<std::vector<std::vector<uint8_t>>>();
		Subscription subscription = std::move(*doc::observe_update(document, [updates](WriteTransaction&, const std::vector<uint8_t>& update) { updates->push_back(update); }));
		{
			WriteTransaction txn = doc::begin_write(document);
			MapRef root(txn.get_or_create_type("root", TypeRef(TypeTag::Map)));
			root.insert_any(txn, "number", Any::number(5));
			root.insert_any(txn, "fraction", Any::number(0.1));
			root.insert_any(txn, "name", Any::string("wall"));
			root.insert_bool(txn, "flag", true);
			MapRef level = root.insert_new_map(txn, "level", {{key("_type"), InsertableValue(Any::string("BFLevel"))}, {key("_id"), InsertableValue(Any::string("0123456789ABCDEF0123456789ABCDEF"))}});
			level.insert(txn, "Origin", InsertableValue::array({InsertableValue(Any::number(0)), InsertableValue(Any::number(0)), InsertableValue(Any::number(3.5))}));
			level.insert(txn, "KeyPlan", InsertableValue::map({{key("_weakType"), InsertableValue(Any::string("BFKeyPlan"))}, {key("_weakTarget"), InsertableValue(Any::string("FEDCBA9876543210FEDCBA9876543210"))}}));
			ArrayRef list(txn.get_or_create_type("list", TypeRef(TypeTag::Array)));
			if (!list.insert_range(txn, 0, {Any::number(1), Any::number(2), Any::number(3), Any::number(4)}))
			{
				return 1;
			}
		}
		{
			WriteTransaction txn = doc::begin_write(document);
			MapRef root(txn.get_or_create_type("root", TypeRef(TypeTag::Map)));
			root.insert_any(txn, "name", Any::string("room"));
			root.remove(txn, "flag");
			ArrayRef list(txn.get_or_create_type("list", TypeRef(TypeTag::Array)));
			if (!list.remove_range(txn, 1, 2) || !list.insert(txn, 1, InsertableValue::map({{key("_type"), InsertableValue(Any::string("BFSpace"))}})))
			{
				return 1;
			}
		}
		for (const std::vector<uint8_t>& update : *updates)
		{
			std::cout << to_hex(update) << "\n";
		}
		ReadTransaction txn = doc::begin_read(document);
		std::cout << to_hex(store::encode_state_as_update_v1(txn.store(), StateVector())) << "\n";
		return 0;
	}

	int read()
	{
		DocOptions options = doc::default_options();
		options.client_id = 2000;
		Doc document(options);
		for (std::string line; std::getline(std::cin, line);)
		{
			if (line.empty())
			{
				continue;
			}
			Status<ReadError> applied = doc::apply_update_v1(document, from_hex(line));
			if (!applied)
			{
				std::cerr << "update not applied: " << applied.error().to_string() << "\n";
				return 1;
			}
		}
		ReadTransaction txn = doc::begin_read(document);
		std::vector<AnyEntry> roots;
		for (const auto& [name, branch] : txn.store().root_types)
		{
			if (branch->type_ref.tag == TypeTag::Undefined)
			{
				roots.emplace_back(name, branch->map.empty() ? ArrayRef(branch.get()).to_json(txn) : MapRef(branch.get()).to_json(txn));
			}
			else
			{
				roots.emplace_back(name, types::branch_to_json(txn, *branch));
			}
		}
		std::cout << any::to_json_text(Any::map(std::move(roots))) << "\n";
		if (txn.store().pending_blocks || txn.store().pending_deletions)
		{
			std::cout << "pending\n";
		}
		return 0;
	}
}

int main(int argc, char** argv)
{
	const std::string mode = argc > 1 ? argv[1] : "";
	if (mode == "write")
	{
		return write();
	}
	if (mode == "read")
	{
		return read();
	}
	std::fprintf(stderr, "usage: %s write | read\n", argv[0]);
	return 2;
}
