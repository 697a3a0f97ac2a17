// The state of one document behind its borrow flag: options, root types, blocks, pending parts,
// sub-documents, observers and the weak-link bookkeeping.
#pragma once

#include "CrdtLib/wefta/BlockStore.h"
#include "CrdtLib/wefta/Branch.h"
#include "CrdtLib/wefta/DeleteSet.h"
#include "CrdtLib/wefta/Doc.h"
#include "CrdtLib/wefta/DocOptions.h"
#include "CrdtLib/wefta/TransactionScratch.h"

#include <atomic>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace wefta
{
	class ColumnUpdateEncoder;
	struct EventHandlers;
	struct PendingUpdate;

	struct Store
	{
		explicit Store(DocOptions options);
		~Store();
		Store(const Store&) = delete;
		Store& operator=(const Store&) = delete;

		DocOptions options;
		std::unordered_map<SharedString, std::unique_ptr<Branch>, SharedStringHash, SharedStringEqual> root_types;
		BlockStore blocks;
		// For every item quoted by weak links, the weak-link branches that quote it.
		std::unordered_map<Item*, std::unordered_set<Branch*>> item_links;
		// Blocks and deletions received but not integrated yet.
		std::unique_ptr<PendingUpdate> pending_blocks;
		std::optional<DeleteSet> pending_deletions;
		// The pending deletions are squashed (sorted, joined): what lets an arrival skip them cheaply.
		bool pending_deletions_squashed = false;
		// Sub-documents by the address of their shared block.
		std::unordered_map<DocState*, Doc> subdocs;
		// The item whose content is this document, for a sub-document.
		Item* parent_item = nullptr;
		std::unique_ptr<EventHandlers> event_handlers;
		// What a write transaction fills, kept between transactions cleared but not freed.
		TransactionScratch txn_scratch;
		// Branches whose item content was collected: kept so that handles given out stay valid.
		std::vector<std::unique_ptr<Branch>> retired_branches;

		EventHandlers& handlers();
		// Keeps a collected branch alive, emptied, until the store goes.
		void retire_branch(std::unique_ptr<Branch> branch);
		// Releases an item that has left the block store, retiring a branch it holds.
		void drop_item(Item* item);
	};

	// The shared block behind every `Doc` handle.
	struct DocState
	{
		explicit DocState(DocOptions options) : store(std::move(options)) {}

		// 0: free; 1 to 2^63 - 1: that many readers; 2^63 and above: one writer.
		std::atomic<uint64_t> borrow{0};
		Store store;
	};

	namespace store
	{
		uint32_t local_next_clock(const Store& store);
		// The root type under the name, created when missing (`store::get_or_create_type`).
		Branch* get_or_create_type(Store& store, std::string_view name, TypeRef type);
		// The item covering exactly the slice, after splitting; new pieces keep the weak-link quoting.
		Item* split_to_whole_item(Store& store, const BlockSlice& slice);
		// The (client, clock) pairs from which blocks must be sent (`store::diff_state_vectors`).
		std::vector<std::pair<ClientId, uint32_t>> diff_state_vectors(const StateVector& local, const StateVector& remote);
		// The blocks section of an update with every block the remote side lacks.
		void encode_blocks_since(const Store& store, const StateVector& remote, ByteBuffer& out);
		void encode_blocks_since_v2(const Store& store, const StateVector& remote, ColumnUpdateEncoder& out);
		// The whole-document update against a state vector, pending parts included.
		std::vector<uint8_t> encode_state_as_update_v1(const Store& store, const StateVector& remote);
		// The bytes merged with the pending blocks and deletions (`transaction::merge_pending_into_update`).
		std::vector<uint8_t> merge_pending_into_update(std::vector<uint8_t> bytes, const Store& store);
	}
}
