// Read and write transactions over a document's store. A write transaction records what it changes
// and commits when it ends: events, garbage collection, block merges and the update observers.
#pragma once

#include "CrdtLib/wefta/DeleteSet.h"
#include "CrdtLib/wefta/Doc.h"
#include "CrdtLib/wefta/Event.h"
#include "CrdtLib/wefta/Origin.h"
#include "CrdtLib/wefta/ReadError.h"
#include "CrdtLib/wefta/StateVector.h"
#include "CrdtLib/wefta/TypeRef.h"

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace wefta
{
	struct Branch;
	struct DocState;
	struct Item;
	struct Store;
	struct TextPosition;
	class InsertableValue;
	class Update;

	enum class TxnAcquireError : uint8_t
	{
		SharedAcqFailed,
		ExclusiveAcqFailed,
		DocumentDropped,
	};

	const char* txn_acquire_error_name(TxnAcquireError error);

	struct SubdocChanges
	{
		std::unordered_map<DocState*, Doc> added;
		std::unordered_map<DocState*, Doc> removed;
		std::unordered_map<DocState*, Doc> loaded;
	};

	// Read access to the store; every engine read takes either kind of transaction.
	class Transaction
	{
	public:
		Store& store() const { return *store_ptr; }
		DocState& shared() const { return *state; }

	protected:
		Transaction() = default;
		explicit Transaction(DocState* s);

		DocState* state = nullptr;
		Store* store_ptr = nullptr;
	};

	class ReadTransaction : public Transaction
	{
	public:
		// Over a store whose borrow flag the caller has counted itself into.
		explicit ReadTransaction(std::shared_ptr<DocState> s) : Transaction(s.get()), hold(std::move(s)) {}
		ReadTransaction(ReadTransaction&& other) noexcept;
		ReadTransaction& operator=(ReadTransaction&&) = delete;
		~ReadTransaction();

	private:
		std::shared_ptr<DocState> hold;
	};

	class WriteTransaction : public Transaction
	{
	public:
		// Over a store whose borrow flag is already held exclusively (`transaction::new_write_transaction`).
		WriteTransaction(Doc doc, std::optional<Origin> origin);
		WriteTransaction(WriteTransaction&& other) noexcept;
		WriteTransaction& operator=(WriteTransaction&&) = delete;
		// Commits, then releases the store.
		~WriteTransaction();

		const std::optional<Origin>& origin() const { return origin_; }
		const Doc& doc() const { return doc_; }
		// Runs the commit once; ending the transaction afterwards only releases it.
		void commit();

		// Marks an item deleted with everything that depends on it; false when it already was.
		bool mark_item_deleted(Item* item);
		// Creates, integrates and stores a new item at the position, then fills a preliminary
		// shared type; none when the value yields empty content.
		Item* create_item_at(TextPosition& position, InsertableValue value, SharedString parent_key);
		Item* create_item_with_content(TextPosition& position, ItemContent content, SharedString parent_key);
		// Puts text typed right after this client's newest item onto that item's end when the new
		// item would be joined into it at the commit anyway and nothing could see the difference
		// before then; false (and nothing changed) otherwise.
		bool extend_left_text(const TextPosition& position, std::string_view text);
		// Records a changed shared type under a key (null: its sequence).
		void mark_type_changed(Branch* branch, const SharedString& key);
		// The root type of that name, created when missing; an undefined one takes the kind asked for.
		Branch* get_or_create_type(std::string_view name, TypeRef type);
		// Blocks newer than the start state, then the delete set, as a version 1 update.
		std::vector<uint8_t> encode_changes_v1() const;
		std::vector<uint8_t> encode_changes_v2() const;
		SubdocChanges& subdoc_changes_or_insert();
		// Withdraws a weak link from an item it quoted.
		void remove_link(Item* item, Branch* link);

		// `transaction::apply_update`: a bad update (an item that names itself as origin or parent) is
		// rejected before anything changes.
		Status<ReadError> apply_update(Update update);
		// Integrates the blocks that wait for clocks this transaction's own writes supplied, as the
		// arrival of those clocks from a peer would.
		void retry_pending_reached_by_own_writes();
		std::optional<DeleteSet> apply_delete_set(const DeleteSet& deletions);
		// Everything of the document newer than the state vector, pending parts included.
		std::vector<uint8_t> encode_state_as_update_v1(const StateVector& remote) const;

		// The client's next clock when the transaction began.
		uint32_t start_clock(ClientId client) const;
		// The whole state vector when the transaction began, and when the commit fixed its changes.
		StateVector start_state() const;
		StateVector end_state() const;

		DeleteSet deletions;
		std::vector<Id> merge_candidates;
		std::unordered_map<Item*, Item*> previous_movers;
		ChangedTypes changed_types;
		std::vector<Branch*> visited_parents;
		std::unique_ptr<SubdocChanges> subdoc_changes;
		bool committed = false;

	private:
		// Whether the commit found new blocks.
		bool has_new_blocks() const;
		void run_commit();
		void deliver_events();
		void merge_blocks();
		void settle_subdocs();

		Doc doc_;
		std::optional<Origin> origin_;
		// The last shared type found to be made by this transaction: its changes are no one's event.
		Branch* last_new_branch = nullptr;
	};

	// Other names used for a write transaction.
	using TransactionMut = WriteTransaction;
}
