// Operations on a document as a whole: taking transactions without waiting, root types, update
// subscription, whole-state encoding for a peer and applying a peer's update.
#pragma once

#include "CrdtLib/wefta/Doc.h"
#include "CrdtLib/wefta/EventHandlers.h"
#include "CrdtLib/wefta/Observer.h"
#include "CrdtLib/wefta/ReadError.h"
#include "CrdtLib/wefta/Result.h"
#include "CrdtLib/wefta/StateVector.h"
#include "CrdtLib/wefta/Transaction.h"
#include "CrdtLib/wefta/sync/SyncMessage.h"

#include <functional>
#include <optional>
#include <string_view>

namespace wefta
{
	class Update;

	namespace doc
	{
		// The origin under which updates received from a peer are applied.
		inline constexpr std::string_view protocol_origin = "protocol_message";

		Result<ReadTransaction, TxnAcquireError> try_begin_read(const Doc& doc);
		Result<WriteTransaction, TxnAcquireError> try_begin_write(const Doc& doc, std::optional<Origin> origin = std::nullopt);
		// As above; a transaction already open is a programming error that stops the program with
		// "there's another active transaction at the moment".
		ReadTransaction begin_read(const Doc& doc);
		WriteTransaction begin_write(const Doc& doc, std::optional<Origin> origin = std::nullopt);

		// The root map of that name, created when missing, in a write transaction of its own.
		Branch* get_or_create_root_map(const Doc& doc, std::string_view name);

		using UpdateCallback = std::function<void(WriteTransaction&, const std::vector<uint8_t>&)>;
		// After every commit that changed the document, the commit's version 1 update; none while
		// any transaction is open.
		std::optional<Subscription> observe_update(const Doc& doc, UpdateCallback callback);
		std::optional<Subscription> observe_update_v2(const Doc& doc, UpdateCallback callback);
		std::optional<Subscription> observe_after_transaction(const Doc& doc, std::function<void(WriteTransaction&)> callback);
		std::optional<Subscription> observe_transaction_cleanup(const Doc& doc, std::function<void(WriteTransaction&, const TransactionCleanupEvent&)> callback);
		std::optional<Subscription> observe_subdocs(const Doc& doc, std::function<void(WriteTransaction&, const SubdocsEvent&)> callback);
		std::optional<Subscription> observe_destroy(const Doc& doc, std::function<void(WriteTransaction&, const Doc&)> callback);

		StateVector state_vector(const Doc& doc);
		// The answer to a peer's sync step 1: everything the state vector lacks, pending parts included.
		SyncMessage encode_state_as_update(const Doc& doc, const StateVector& remote);
		// Applies a peer's update under the origin "protocol_message"; a bad update changes nothing.
		Status<ReadError> apply_remote_update(const Doc& doc, Update update);
		// Decodes a version 1 update and applies it under the given origin (none for a local file).
		Status<ReadError> apply_update_v1(const Doc& doc, std::span<const uint8_t> bytes, std::optional<Origin> origin = std::nullopt);
		// Destroys a sub-document within its parent's transaction.
		void destroy(const Doc& sub, WriteTransaction& parent);
	}
}
