/*
 * Opens transactions on a document and builds the whole-document operations on them. Access is
 * governed by one atomic borrow word per document: bit 63 marks a writer and the lower bits count
 * readers. A writer needs the word to be zero, while readers may overlap. Nothing here waits: the
 * try functions return an error, subscribing returns nothing, and the other operations stop the
 * program when the document is busy.
 */
#include "CrdtLib/wefta/Documents.h"

#include "CrdtLib/wefta/Defect.h"
#include "CrdtLib/wefta/Store.h"
#include "CrdtLib/wefta/Update.h"

namespace wefta::doc
{
	namespace
	{
		constexpr uint64_t write_bit = 1ull << 63;

		// Swaps the word from 0 to the write bit in one step, so one reader is enough to make it
		// fail. On success the caller owes the release: subscribe does it itself, the others pass
		// the borrow on to a WriteTransaction.
		bool try_borrow_store_mut(const Doc& doc)
		{
			uint64_t expected = 0;
			return doc.shared().borrow.compare_exchange_strong(expected, write_bit, std::memory_order_acquire);
		}

		// Holds the write borrow just long enough to register the callback, without opening a
		// transaction. The member pointer picks the observer list, so one body serves all the
		// observe functions.
		template <class Slot, class Callback>
		std::optional<Subscription> subscribe(const Doc& doc, Slot EventHandlers::*slot, Callback callback)
		{
			if (!try_borrow_store_mut(doc))
			{
				return std::nullopt;
			}
			EventHandlers& handlers = doc.shared().store.handlers();
			Subscription subscription = get_or_create(handlers.*slot).subscribe(std::move(callback));
			// The release store pairs with the acquire in the borrow functions: the next holder
			// sees the new subscription.
			doc.shared().borrow.store(0, std::memory_order_release);
			return subscription;
		}
	}

	Result<ReadTransaction, TxnAcquireError> try_begin_read(const Doc& doc)
	{
		// A failed attempt leaves its 1 in place: the writer's release clears the whole word.
		const uint64_t now = doc.shared().borrow.fetch_add(1, std::memory_order_acquire) + 1;
		// The test uses the value after the increment: a free word gives 1 and succeeds, a written
		// one gives the write bit plus 1 and fails.
		if (now & write_bit)
		{
			return fail(TxnAcquireError::SharedAcqFailed);
		}
		return ReadTransaction(doc.handle());
	}

	Result<WriteTransaction, TxnAcquireError> try_begin_write(const Doc& doc, std::optional<Origin> origin)
	{
		if (!try_borrow_store_mut(doc))
		{
			return fail(TxnAcquireError::ExclusiveAcqFailed);
		}
		// The transaction is built only once the borrow is held; its constructor is given no way
		// to report a busy document.
		return WriteTransaction(doc, std::move(origin));
	}

	ReadTransaction begin_read(const Doc& doc)
	{
		Result<ReadTransaction, TxnAcquireError> txn = try_begin_read(doc);
		if (!txn)
		{
			defect("there's another active transaction at the moment");
		}
		return std::move(txn).value();
	}

	WriteTransaction begin_write(const Doc& doc, std::optional<Origin> origin)
	{
		if (!try_borrow_store_mut(doc))
		{
			defect("there's another active transaction at the moment");
		}
		return WriteTransaction(doc, std::move(origin));
	}

	Branch* get_or_create_root_map(const Doc& doc, std::string_view name)
	{
		// The transaction is a local, so it ends when this function returns, while the branch
		// pointer goes on to the caller.
		WriteTransaction txn = begin_write(doc);
		return txn.get_or_create_type(name, TypeRef(TypeTag::Map));
	}

	std::optional<Subscription> observe_update(const Doc& doc, UpdateCallback callback)
	{
		return subscribe(doc, &EventHandlers::update_v1, std::move(callback));
	}

	std::optional<Subscription> observe_update_v2(const Doc& doc, UpdateCallback callback)
	{
		return subscribe(doc, &EventHandlers::update_v2, std::move(callback));
	}

	std::optional<Subscription> observe_after_transaction(const Doc& doc, std::function<void(WriteTransaction&)> callback)
	{
		return subscribe(doc, &EventHandlers::after_transaction, std::move(callback));
	}

	std::optional<Subscription> observe_transaction_cleanup(const Doc& doc, std::function<void(WriteTransaction&, const TransactionCleanupEvent&)> callback)
	{
		return subscribe(doc, &EventHandlers::transaction_cleanup, std::move(callback));
	}

	std::optional<Subscription> observe_subdocs(const Doc& doc, std::function<void(WriteTransaction&, const SubdocsEvent&)> callback)
	{
		return subscribe(doc, &EventHandlers::subdocs, std::move(callback));
	}

	std::optional<Subscription> observe_destroy(const Doc& doc, std::function<void(WriteTransaction&, const Doc&)> callback)
	{
		return subscribe(doc, &EventHandlers::destroy, std::move(callback));
	}

	StateVector state_vector(const Doc& doc)
	{
		ReadTransaction txn = begin_read(doc);
		// The result is built before the read transaction is destroyed, so it is computed while
		// writers are still shut out.
		return txn.store().blocks.state_vector_of();
	}

	SyncMessage encode_state_as_update(const Doc& doc, const StateVector& remote)
	{
		Result<ReadTransaction, TxnAcquireError> txn = try_begin_read(doc);
		if (!txn)
		{
			defect("there's another active read-write transaction at the moment: SharedAcqFailed");
		}
		return SyncMessage::sync_step2(store::encode_state_as_update_v1(txn->store(), remote));
	}

	Status<ReadError> apply_remote_update(const Doc& doc, Update update)
	{
		if (!try_borrow_store_mut(doc))
		{
			defect("there's another active transaction at the moment: ExclusiveAcqFailed");
		}
		WriteTransaction txn(doc, Origin(protocol_origin));
		return txn.apply_update(std::move(update));
	}

	Status<ReadError> apply_update_v1(const Doc& doc, std::span<const uint8_t> bytes, std::optional<Origin> origin)
	{
		// Decoding comes before the borrow: malformed bytes return an error without opening a
		// transaction, even when the document is busy.
		ReadResult<Update> update = Update::decode_v1(bytes);
		if (!update)
		{
			return fail(update.error());
		}
		Result<WriteTransaction, TxnAcquireError> txn = try_begin_write(doc, std::move(origin));
		if (!txn)
		{
			defect("there's another active transaction at the moment");
		}
		return txn->apply_update(std::move(update).value());
	}

	void destroy(const Doc& sub, WriteTransaction& parent)
	{
		if (!try_borrow_store_mut(sub))
		{
			defect("there's another active transaction at the moment: ExclusiveAcqFailed");
		}
		WriteTransaction txn(sub, std::nullopt);
		Store& store = txn.store();
		// The children are copied out first, so the recursion does not run inside a walk over the
		// store's own table.
		std::vector<Doc> nested;
		for (auto& [key, child] : store.subdocs)
		{
			nested.push_back(child);
		}
		for (const Doc& child : nested)
		{
			// This document's transaction acts as the parent here, so a child's replacement is
			// recorded one level up, not in the outermost transaction.
			destroy(child, txn);
		}
		Item* item = store.parent_item;
		// Cleared so that the destroyed document no longer refers to the item, which gets another
		// document below.
		store.parent_item = nullptr;
		if (item && item->content.is(ContentKind::Doc))
		{
			// The replacement keeps the guid and other options but is marked as not to be loaded.
			DocOptions options = sub.options();
			options.should_load = false;
			Doc replacement(options);
			SubdocChanges& changes = parent.subdoc_changes_or_insert();
			if (!item->is_deleted())
			{
				changes.added[&replacement.shared()] = replacement;
			}
			changes.removed[&replacement.shared()] = replacement;
			item->content.doc_content().doc = replacement;
		}
		// Taking the handlers out leaves the store without any. The callbacks then run while the
		// write borrow is still held, so they must use the transaction they are given and not
		// begin another on this document.
		std::unique_ptr<EventHandlers> handlers = std::move(store.event_handlers);
		if (handlers && handlers->destroy)
		{
			handlers->destroy->trigger(txn, sub);
		}
	}
}
