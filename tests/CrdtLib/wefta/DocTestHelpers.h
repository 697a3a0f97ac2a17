// Documents with fixed client ids, their recorded updates, and helpers to read their content.
#pragma once

#include "CrdtLib/wefta/BlockIterator.h"
#include "CrdtLib/wefta/Documents.h"
#include "CrdtLib/wefta/Moving.h"
#include "CrdtLib/wefta/Store.h"
#include "CrdtLib/wefta/Update.h"
#include "CrdtLib/wefta/types/ArrayRef.h"
#include "CrdtLib/wefta/types/MapRef.h"
#include "CrdtLib/wefta/types/SharedTypes.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace wefta::test
{
	inline Doc doc_with_client(uint64_t client, bool gc = true)
	{
		DocOptions options = doc::default_options();
		options.client_id = client;
		options.skip_gc = !gc;
		return Doc(options);
	}

	// A document that records every update it commits.
	struct RecordingDoc
	{
		Doc doc;
		std::shared_ptr<std::vector<std::vector<uint8_t>>> updates = std::make_shared<std::vector<std::vector<uint8_t>>>();
		Subscription subscription;

		explicit RecordingDoc(uint64_t client, bool gc = true) : doc(doc_with_client(client, gc))
		{
			auto sink = updates;
			subscription = std::move(*doc::observe_update(doc, [sink](WriteTransaction&, const std::vector<uint8_t>& update) { sink->push_back(update); }));
		}
	};

	inline void apply_bytes(const Doc& doc, const std::vector<uint8_t>& update)
	{
		Status<ReadError> applied = doc::apply_update_v1(doc, update, Origin("test"));
		ASSERT_TRUE(applied) << applied.error().to_string();
	}

	inline std::vector<uint8_t> full_state(const Doc& doc)
	{
		ReadTransaction txn = doc::begin_read(doc);
		return store::encode_state_as_update_v1(txn.store(), StateVector());
	}

	// Moves the array's elements `from` to `from + count - 1` so that they stand before the element at
	// `to` (indexes before the move), as one range move.
	inline void move_range(WriteTransaction& txn, Branch* array, uint32_t from, uint32_t count, uint32_t to)
	{
		std::optional<StickyIndex> start = moving::sticky_index_at(txn, array, from, Assoc::After);
		std::optional<StickyIndex> end = moving::sticky_index_at(txn, array, from + count, Assoc::Before);
		ASSERT_TRUE(start && end);
		BlockIterator at(array);
		ASSERT_TRUE(at.try_forward(txn, to));
		at.insert_move_item(txn, std::move(*start), std::move(*end));
	}

	// The encoded state as a fresh document that applied it writes it again. Replicas with the same
	// content can hold their items cut at different places; applying joins every block that can join,
	// so equal documents give equal bytes here.
	inline std::vector<uint8_t> canonical_state(const Doc& doc)
	{
		Doc fresh = doc_with_client(0xFFFFFF);
		apply_bytes(fresh, full_state(doc));
		return full_state(fresh);
	}

	// The plain form of every root type of a document, by name. A root that only updates made (of
	// undefined kind) is read as a map when it has entries, else as an array.
	inline Any content(const Doc& doc)
	{
		ReadTransaction txn = doc::begin_read(doc);
		std::vector<AnyEntry> roots;
		for (const auto& [name, branch] : txn.store().root_types)
		{
			if (branch->type_ref.tag == TypeTag::Undefined)
			{
				Any plain = branch->map.empty() ? ArrayRef(branch.get()).to_json(txn) : MapRef(branch.get()).to_json(txn);
				roots.emplace_back(name, std::move(plain));
				continue;
			}
			roots.emplace_back(name, types::branch_to_json(txn, *branch));
		}
		return Any::map(std::move(roots));
	}
}
