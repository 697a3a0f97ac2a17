/*
 * Runs the life of read and write transactions over a document's borrowed store. A write
 * transaction takes the store's scratch containers and starts recording touched clients; its edits
 * then fill the deletions, merge candidates and changed types. Ending it commits, stops the
 * recording, hands the emptied containers back and frees the borrow flag last. The start and end
 * state vectors are not kept but rebuilt from the touched clients, and the change encoders use the
 * start one to pick the new blocks.
 */
#include "CrdtLib/wefta/Transaction.h"

#include "CrdtLib/wefta/Branch.h"
#include "CrdtLib/wefta/Defect.h"
#include "CrdtLib/wefta/EventHandlers.h"
#include "CrdtLib/wefta/InsertableValue.h"
#include "CrdtLib/wefta/Integrate.h"
#include "CrdtLib/wefta/Moving.h"
#include "CrdtLib/wefta/Store.h"
#include "CrdtLib/wefta/TextPosition.h"
#include "CrdtLib/wefta/Weak.h"
#include "CrdtLib/wefta/updates/ColumnUpdateEncoder.h"

#include <boost/container/small_vector.hpp>

namespace wefta
{
	const char* txn_acquire_error_name(TxnAcquireError error)
	{
		switch (error)
		{
		case TxnAcquireError::SharedAcqFailed: return "SharedAcqFailed";
		case TxnAcquireError::ExclusiveAcqFailed: return "ExclusiveAcqFailed";
		case TxnAcquireError::DocumentDropped: return "DocumentDropped";
		}
		return "DocumentDropped";
	}

	Transaction::Transaction(DocState* s) : state(s), store_ptr(&s->store) {}

	ReadTransaction::ReadTransaction(ReadTransaction&& other) noexcept : hold(std::move(other.hold))
	{
		state = other.state;
		store_ptr = other.store_ptr;
		// A moved-from transaction has no state, so its destructor skips the decrement and one
		// acquired read is released once.
		other.state = nullptr;
		other.store_ptr = nullptr;
	}

	ReadTransaction::~ReadTransaction()
	{
		if (state)
		{
			// The hold member is destroyed after this body, so the shared block is still alive
			// while the count drops.
			state->borrow.fetch_sub(1, std::memory_order_release);
		}
	}

	// Bases are initialised before members, so the state is taken from doc before doc_ moves it
	// away.
	WriteTransaction::WriteTransaction(Doc doc, std::optional<Origin> origin)
		: Transaction(&doc.shared()), doc_(std::move(doc)), origin_(std::move(origin))
	{
		TransactionScratch& scratch = store_ptr->txn_scratch;
		deletions = std::move(scratch.deletions);
		merge_candidates = std::move(scratch.merge_candidates);
		visited_parents = std::move(scratch.visited_parents);
		changed_types = std::move(scratch.changed_types);
		store_ptr->blocks.begin_recording();
	}

	// last_new_branch is not carried over: it is only a shortcut, and mark_type_changed finds the
	// branch again by its clock.
	WriteTransaction::WriteTransaction(WriteTransaction&& other) noexcept
		: Transaction(),
		  deletions(std::move(other.deletions)),
		  merge_candidates(std::move(other.merge_candidates)),
		  previous_movers(std::move(other.previous_movers)),
		  changed_types(std::move(other.changed_types)),
		  visited_parents(std::move(other.visited_parents)),
		  subdoc_changes(std::move(other.subdoc_changes)),
		  committed(other.committed),
		  doc_(std::move(other.doc_)),
		  origin_(std::move(other.origin_))
	{
		state = other.state;
		store_ptr = other.store_ptr;
		other.state = nullptr;
		other.store_ptr = nullptr;
	}

	WriteTransaction::~WriteTransaction()
	{
		// A moved-from transaction must neither commit nor release, since the one it was moved
		// into does both.
		if (!state)
		{
			return;
		}
		commit();
		store_ptr->blocks.end_recording();
		TransactionScratch& scratch = store_ptr->txn_scratch;
		deletions.clear();
		scratch.deletions = std::move(deletions);
		merge_candidates.clear();
		scratch.merge_candidates = std::move(merge_candidates);
		visited_parents.clear();
		scratch.visited_parents = std::move(visited_parents);
		changed_types.clear();
		scratch.changed_types = std::move(changed_types);
		// This comes last because the next transaction may take the scratch containers as soon as
		// the flag is 0, so they must be back by then. The doc_ handle is still alive here.
		state->borrow.store(0, std::memory_order_release);
	}

	uint32_t WriteTransaction::start_clock(ClientId client) const
	{
		return store().blocks.clock_before(client);
	}

	StateVector WriteTransaction::start_state() const
	{
		// Starts from the present vector and undoes the touched clients: one that went from clock
		// 10 to 14 is set back to 10, and one first seen in this transaction is removed.
		StateVector result = store().blocks.state_vector_of();
		for (const TouchedClient& touched : store().blocks.touched_clients())
		{
			if (touched.existed)
			{
				result.set(touched.client, touched.before);
			}
			else
			{
				result.erase(touched.client);
			}
		}
		return result;
	}

	StateVector WriteTransaction::end_state() const
	{
		StateVector result = start_state();
		for (const TouchedClient& touched : store().blocks.touched_clients())
		{
			// A client that has not settled keeps its starting clock, or stays absent if it had
			// none.
			if (touched.settled)
			{
				result.set(touched.client, touched.after);
			}
		}
		return result;
	}

	bool WriteTransaction::has_new_blocks() const
	{
		for (const TouchedClient& touched : store().blocks.touched_clients())
		{
			if (touched.settled && (!touched.existed || touched.after != touched.before))
			{
				return true;
			}
		}
		return false;
	}

	void WriteTransaction::commit()
	{
		if (!state || committed)
		{
			return;
		}
		// Set before the work starts, so that a commit() called again while run_commit is running
		// returns at once.
		committed = true;
		run_commit();
	}

	void WriteTransaction::mark_type_changed(Branch* branch, const SharedString& key)
	{
		if (branch == last_new_branch)
		{
			return;
		}
		// With a start clock of 20, a type whose item has clock 23 was made here and its changes
		// go unrecorded, while one at clock 19 is recorded unless its item is deleted. A root type
		// has no item and goes straight to the recording.
		if (const Item* item = branch->item)
		{
			// A type made by this transaction stays new to it: its children come one after another.
			if (item->id.clock >= start_clock(item->id.client))
			{
				last_new_branch = branch;
				return;
			}
			if (item->is_deleted())
			{
				return;
			}
		}
		changed_types.add(branch, key);
	}

	Branch* WriteTransaction::get_or_create_type(std::string_view name, TypeRef type)
	{
		return store::get_or_create_type(store(), name, std::move(type));
	}

	SubdocChanges& WriteTransaction::subdoc_changes_or_insert()
	{
		if (!subdoc_changes)
		{
			subdoc_changes = std::make_unique<SubdocChanges>();
		}
		return *subdoc_changes;
	}

	void WriteTransaction::remove_link(Item* item, Branch* link)
	{
		auto entry = store().item_links.find(item);
		if (entry == store().item_links.end())
		{
			return;
		}
		// Stops when this link did not quote the item, or when others still do: the linked flag
		// has to last as long as the entry.
		if (entry->second.erase(link) == 0 || !entry->second.empty())
		{
			return;
		}
		store().item_links.erase(entry);
		item->set_flag(ItemLinked, false);
		// An item without links may now be joinable to a neighbour, so it is put up as a merge
		// candidate.
		if (item->is_countable())
		{
			merge_candidates.push_back(item->id);
		}
	}

	bool WriteTransaction::mark_item_deleted(Item* first)
	{
		if (first->is_deleted())
		{
			return false;
		}
		Store& s = store();
		// Nested types delete their children: a worklist keeps deep nesting off the stack.
		boost::container::small_vector<Item*, 8> pending{first};
		while (!pending.empty())
		{
			Item* item = pending.back();
			pending.pop_back();
			// Map entries are pushed without a test for deletion, so an already deleted child can
			// turn up here. It becomes a merge candidate, and its length is not subtracted a
			// second time.
			if (item->is_deleted())
			{
				if (item != first)
				{
					merge_candidates.push_back(item->id);
				}
				continue;
			}
			Branch* parent = item->parent.branch();
			if (parent)
			{
				++parent->generation;
			}
			// Only countable items of the sequence take part in the lengths; a map entry has a
			// parent key and is left out. block_len drops by units, content_len by the document's
			// offset kind.
			if (item->is_countable() && item->parent_key.is_null() && parent)
			{
				parent->block_len -= item->length;
				parent->content_len -= item->content.len(s.options.offset_kind);
			}
			// Set before the content is handled, so that marking changes on this item's own branch
			// is refused from here on.
			item->set_flag(ItemDeleted, true);
			deletions.insert(item->id, item->length);
			if (parent)
			{
				mark_type_changed(parent, item->parent_key);
			}
			boost::container::small_vector<Item*, 8> children;
			switch (item->content.kind())
			{
			case ContentKind::Doc:
			{
				SubdocChanges& changes = subdoc_changes_or_insert();
				DocState* key = item->content.doc_content().doc.handle().get();
				// A sub-document added earlier in this transaction just leaves the added set; only
				// one that was there before is reported as removed.
				if (changes.added.erase(key) == 0)
				{
					changes.removed.emplace(key, item->content.doc_content().doc);
				}
				break;
			}
			case ContentKind::Type:
			{
				Branch* branch = item->content.branch();
				if (branch->type_ref.tag == TypeTag::WeakLink && branch->type_ref.link)
				{
					weak::unlink_all(*branch->type_ref.link, *this, branch);
				}
				// Forgets changes already recorded for the deleted type. Deleting its children
				// below does not bring it back, because mark_type_changed returns early for a
				// branch whose item is deleted.
				changed_types.erase(branch);
				for (Item* child = branch->start; child; child = child->right)
				{
					if (!child->is_deleted())
					{
						children.push_back(child);
					}
				}
				for (const auto& [key, entry] : branch->map)
				{
					children.push_back(entry);
				}
				break;
			}
			case ContentKind::Move:
				moving::delete_move(*this, item);
				break;
			default:
				break;
			}
			if (item->is_linked())
			{
				auto links = s.item_links.find(item);
				if (links != s.item_links.end())
				{
					// The set is moved out before its entry is erased, because the loop below
					// still walks it.
					std::unordered_set<Branch*> quoting = std::move(links->second);
					s.item_links.erase(links);
					item->set_flag(ItemLinked, false);
					for (Branch* link : quoting)
					{
						mark_type_changed(link, item->parent_key);
						if (link->type_ref.link && link->type_ref.link->is_single())
						{
							link->type_ref.link->first_item.store(nullptr);
						}
					}
				}
			}
			// Children go in reverse so that they are taken in their own order.
			for (auto it = children.rbegin(); it != children.rend(); ++it)
			{
				pending.push_back(*it);
			}
		}
		return true;
	}

	Item* WriteTransaction::create_item_with_content(TextPosition& position, ItemContent content, SharedString parent_key)
	{
		Store& s = store();
		Item* left = position.left;
		Item* right = position.right;
		std::optional<Id> left_origin;
		if (left)
		{
			// The origins are the two units that touch the gap: the last one of the left item and
			// the first one of the right. A left item at clock 10 with length 3 gives clock 12.
			left_origin = left->last_id();
		}
		std::optional<Id> right_origin;
		if (right)
		{
			right_origin = right->id;
		}
		const ClientId client = s.options.client_id;
		const Id id{client, s.blocks.client_next_clock(client)};
		std::unique_ptr<Item> made = block::create_item(id, left, left_origin, right, right_origin, ParentRef(position.parent), std::move(parent_key), std::move(content));
		if (!made)
		{
			return nullptr;
		}
		// The raw pointer has no owner from here until append_item puts it into the block store.
		Item* item = made.release();
		block::integrate_item(item, *this);
		s.blocks.append_item(item);
		return item;
	}

	bool WriteTransaction::extend_left_text(const TextPosition& position, std::string_view text)
	{
		Item* left = position.left;
		Item* right = position.right;
		Branch* parent = position.parent;
		Store& s = store();
		const ClientId client = s.options.client_id;
		// The questions the commit's join asks of the two items, and those integration asks of a
		// new item between these neighbours: no concurrent siblings, no map key, no move, no weak link.
		if (!left || left->right != right || left->id.client != client || left->flags != ItemCountable || left->moved_by ||
			!left->content.is(ContentKind::String) || !left->parent_key.is_null() || left->parent.branch() != parent)
		{
			return false;
		}
		// A new item here would name the right neighbour's first unit as its right origin, so the
		// left item must name exactly that one; at the end of the sequence it must have none.
		if (right ? !(left->has_right_origin && left->right_origin == right->id) || right->moved_by || right->is_linked() || !right->parent_key.is_null()
				  : left->has_right_origin)
		{
			return false;
		}
		if (parent->item && parent->item->is_deleted())
		{
			return false;
		}
		// The client's newest item is the last block of its list.
		ClientBlockList* list = s.blocks.client_list(client);
		// The text takes the client's next clocks, so it fits only an item that ends where they
		// begin: two units typed after an item at clock 10 with length 3 become clocks 13 and 14.
		if (!list || list->empty() || list->back().item != left)
		{
			return false;
		}
		// Observers that run before the join would see the new clocks inside an older item.
		if (s.event_handlers && s.event_handlers->after_transaction && s.event_handlers->after_transaction->has_subscribers())
		{
			return false;
		}
		// Has to come before the length grows: the list still ends at the old clock here.
		s.blocks.note_extension(client, *list);
		const uint32_t units = left->content.append_text(text);
		left->length += units;
		parent->block_len += units;
		// block_len counts units whatever the offset kind, while content_len follows it: a
		// two-byte character adds 2 under Bytes, and otherwise the units append_text returned.
		parent->content_len += s.options.offset_kind == OffsetKind::Bytes ? static_cast<uint32_t>(text.size()) : units;
		++parent->generation;
		mark_type_changed(parent, SharedString());
		return true;
	}

	Item* WriteTransaction::create_item_at(TextPosition& position, InsertableValue value, SharedString parent_key)
	{
		auto [content, remainder] = value.into_content();
		Item* item = create_item_with_content(position, std::move(content), std::move(parent_key));
		if (!item)
		{
			return nullptr;
		}
		// The remainder is filled in only now because it needs the branch of an item that is
		// already integrated and stored.
		if (remainder)
		{
			if (!item->content.is(ContentKind::Type))
			{
				defect("Defect: a preliminary value did not become a shared type");
			}
			remainder->integrate_prelim(*this, item->content.branch());
		}
		return item;
	}

	std::vector<uint8_t> WriteTransaction::encode_changes_v1() const
	{
		ByteBuffer out(1024);
		// The start state stands in for the remote side: if a client went from clock 10 to 14, the
		// blocks from clock 10 on are written.
		store::encode_blocks_since(store(), start_state(), out);
		deletions.encode(out);
		return out.take();
	}

	std::vector<uint8_t> WriteTransaction::encode_changes_v2() const
	{
		ColumnUpdateEncoder out;
		store::encode_blocks_since_v2(store(), start_state(), out);
		// Blocks and deletions share one encoder, so the deletions must be in before finish
		// produces the bytes.
		deletions.encode_v2(out);
		return out.finish();
	}

	std::vector<uint8_t> WriteTransaction::encode_state_as_update_v1(const StateVector& remote) const
	{
		return store::encode_state_as_update_v1(store(), remote);
	}
}
