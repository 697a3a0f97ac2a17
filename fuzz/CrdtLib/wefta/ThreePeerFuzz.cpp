// Two honest writers and a hostile third peer, as they meet in a room of the relay. The input is a
// script: each step is an edit of one writer, the delivery of the next waiting update on one of
// the two ways between them, or a message of arbitrary bytes from the third peer, which reaches
// both writers in the same order but at different times. After the script everything waiting
// is delivered and the writers exchange sync step 2 both ways; then both must hold the same
// state and each must hold every edit of the other.
//
// The third peer's bytes are taken as they are, with two exceptions that no engine can help:
// blocks under a writer's own client id (a forger of a writer's clocks wins whatever arrives
// first), and blocks on clocks that an earlier message of the third peer already used (two
// different items under one id split any two replicas that get them in different orders).
#include "CrdtLib/wefta/Documents.h"
#include "CrdtLib/wefta/Store.h"
#include "CrdtLib/wefta/Update.h"
#include "CrdtLib/wefta/encoding/Cursor.h"
#include "CrdtLib/wefta/types/ArrayRef.h"
#include "CrdtLib/wefta/types/MapRef.h"

#include <cstdlib>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace wefta;

namespace
{
	constexpr ClientId WriterIds[2] = {1000, 2000};
	const char* const Keys[] = {"a", "b", "c", "d"};

	struct Writer
	{
		explicit Writer(ClientId id)
			: doc([id] {
				DocOptions options = doc::default_options();
				options.client_id = id;
				return options;
			}())
		{
			auto sink = sent;
			subscription = std::move(*doc::observe_update(doc, [sink](WriteTransaction& txn, const std::vector<uint8_t>& update) {
				// Only the writer's own edits travel to the other writer this way.
				if (!txn.origin())
				{
					sink->push_back(update);
				}
			}));
		}

		Doc doc;
		std::shared_ptr<std::deque<std::vector<uint8_t>>> sent = std::make_shared<std::deque<std::vector<uint8_t>>>();
		Subscription subscription;
		// The third peer's messages on their way to this writer.
		std::deque<std::vector<uint8_t>> hostile;
	};

	void edit(Writer& writer, uint8_t op, uint8_t arg)
	{
		WriteTransaction txn = doc::begin_write(writer.doc);
		MapRef root(txn.get_or_create_type("root", TypeRef(TypeTag::Map)));
		ArrayRef list(txn.get_or_create_type("list", TypeRef(TypeTag::Array)));
		const char* key = Keys[arg % 4];
		switch (op % 6)
		{
		case 0:
			root.insert_any(txn, key, Any::number(arg));
			break;
		case 1:
			(void)root.remove(txn, key);
			break;
		case 2:
			root.insert_new_map(txn, key, {{SharedString(Keys[(arg >> 2) % 4]), InsertableValue(Any::number(arg))}});
			break;
		case 3:
			if (std::optional<Value> inner = root.get(key); inner && inner->is_branch() && inner->as_branch()->type_ref.tag == TypeTag::Map)
			{
				MapRef(inner->as_branch()).insert_any(txn, Keys[(arg >> 2) % 4], Any::number(arg));
			}
			break;
		case 4:
			(void)list.insert_range(txn, list.len() == 0 ? 0 : arg % (list.len() + 1), {Any::number(arg)});
			break;
		default:
			if (list.len() > 0)
			{
				(void)list.remove_range(txn, arg % list.len(), 1);
			}
			break;
		}
	}

	// The third peer's bytes as it may send them (see the top of the file); the clocks they use are
	// claimed.
	bool admissible(const std::vector<uint8_t>& bytes, std::map<ClientId, std::vector<std::pair<uint32_t, uint32_t>>>& claimed)
	{
		ReadResult<Update> decoded = Update::decode_v1(bytes);
		if (!decoded)
		{
			return true;
		}
		std::vector<std::pair<ClientId, std::pair<uint32_t, uint32_t>>> ranges;
		for (const auto& [client, queue] : decoded.value().blocks)
		{
			for (const UpdateBlock& block : queue)
			{
				if (block.is_skip() || block.length == 0)
				{
					continue;
				}
				if (client == WriterIds[0] || client == WriterIds[1])
				{
					return false;
				}
				const uint32_t start = block.id.clock;
				const uint32_t end = block.end();
				for (const auto& [taken_start, taken_end] : claimed[client])
				{
					if (start < taken_end && taken_start < end)
					{
						return false;
					}
				}
				ranges.push_back({client, {start, end}});
			}
		}
		for (const auto& [client, range] : ranges)
		{
			claimed[client].push_back(range);
		}
		return true;
	}

	void deliver_one(std::deque<std::vector<uint8_t>>& from, const Doc& to)
	{
		if (!from.empty())
		{
			(void)doc::apply_update_v1(to, from.front(), Origin("peer"));
			from.pop_front();
		}
	}

	std::vector<uint8_t> canonical(const Doc& d)
	{
		std::vector<uint8_t> state;
		{
			ReadTransaction txn = doc::begin_read(d);
			state = store::encode_state_as_update_v1(txn.store(), StateVector());
		}
		Doc fresh;
		if (!doc::apply_update_v1(fresh, state))
		{
			std::abort();
		}
		ReadTransaction txn = doc::begin_read(fresh);
		return store::encode_state_as_update_v1(txn.store(), StateVector());
	}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	Writer writers[2] = {Writer(WriterIds[0]), Writer(WriterIds[1])};
	std::map<ClientId, std::vector<std::pair<uint32_t, uint32_t>>> claimed;
	Cursor in(data, size);
	while (!in.at_end())
	{
		const uint8_t step = in.read_u8();
		if (in.failed())
		{
			break;
		}
		const int side = step & 1;
		switch ((step >> 1) % 4)
		{
		case 0:
		{
			const uint8_t arg = in.at_end() ? 0 : in.read_u8();
			edit(writers[side], step >> 3, arg);
			break;
		}
		case 1:
			deliver_one(*writers[side].sent, writers[1 - side].doc);
			break;
		case 2:
		{
			const uint32_t length = in.at_end() ? 0 : in.read_u8();
			const std::span<const uint8_t> bytes = in.read_exact(std::min<size_t>(length, in.remaining()));
			std::vector<uint8_t> message(bytes.begin(), bytes.end());
			if (admissible(message, claimed))
			{
				writers[0].hostile.push_back(message);
				writers[1].hostile.push_back(std::move(message));
			}
			break;
		}
		default:
			deliver_one(writers[side].hostile, writers[side].doc);
			break;
		}
	}
	for (Writer& writer : writers)
	{
		while (!writer.hostile.empty())
		{
			deliver_one(writer.hostile, writer.doc);
		}
	}
	while (!writers[0].sent->empty() || !writers[1].sent->empty())
	{
		deliver_one(*writers[0].sent, writers[1].doc);
		deliver_one(*writers[1].sent, writers[0].doc);
	}
	for (int round = 0; round < 2; ++round)
	{
		for (int side = 0; side < 2; ++side)
		{
			const Doc& from = writers[side].doc;
			const Doc& to = writers[1 - side].doc;
			SyncMessage step2 = doc::encode_state_as_update(from, doc::state_vector(to));
			if (!doc::apply_update_v1(to, step2.payload, Origin("peer")))
			{
				std::abort();
			}
		}
	}
	// Every edit of each writer is held by the other, and both hold the same.
	for (int side = 0; side < 2; ++side)
	{
		const uint32_t own = doc::state_vector(writers[side].doc).get(WriterIds[side]);
		if (doc::state_vector(writers[1 - side].doc).get(WriterIds[side]) != own)
		{
			std::abort();
		}
	}
	if (canonical(writers[0].doc) != canonical(writers[1].doc))
	{
		std::abort();
	}
	return 0;
}
