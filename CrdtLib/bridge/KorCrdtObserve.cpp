// The observation, event-path and identity functions of the C interface.
#include "CrdtLib/bridge/CRecords.h"
#include "CrdtLib/bridge/CString.h"
#include "CrdtLib/bridge/Fatal.h"
#include "CrdtLib/wefta/Event.h"
#include "CrdtLib/wefta/Item.h"
#include "CrdtLib/wefta/Store.h"
#include "CrdtLib/wefta/types/MapRef.h"

#include "kor_crdt.h"

#include <algorithm>
#include <string_view>
#include <vector>

using namespace kor_crdt;

namespace
{
// What an empty path points at: owns nothing, and `crdt_path_destroy` with count 0 ignores it.
CrdtPathSegment EmptyPath{};

// Xml is the one kind that maps to two tags, chosen by is_element. The switch has no default, so a
// value outside the listed kinds falls through to CRDT_TAG_UNKNOWN.
std::uint8_t kind_of(const wefta::Event& Event)
{
	switch (Event.kind)
	{
	case wefta::EventKind::Array:
		return CRDT_TAG_ARRAY;
	case wefta::EventKind::Map:
		return CRDT_TAG_MAP;
	case wefta::EventKind::Text:
		return CRDT_TAG_TEXT;
	case wefta::EventKind::Xml:
		return Event.is_element ? CRDT_TAG_XML_ELEMENT : CRDT_TAG_XML_FRAGMENT;
	case wefta::EventKind::XmlText:
		return CRDT_TAG_XML_TEXT;
	case wefta::EventKind::Weak:
		return CRDT_TAG_WEAK;
	}
	return CRDT_TAG_UNKNOWN;
}

// Common body of the three path functions; Function names the C entry point that was called. The
// result holds its own copies of the key texts, so it can outlive the event, and the caller frees
// it with crdt_path_destroy and the count written here. out_count must point to writable memory.
CrdtPathSegment* event_path(const char* Function, const CrdtEventBody* e, uint32_t* out_count)
{
	return guard_c_call(Function, [&]
		{
			if (e == nullptr)
			{
				fatal("assertion failed: !e.is_null()");
			}
			if (e->event == nullptr)
			{
				fatal_missing("the event of an event body");
			}
			const wefta::Path Path = static_cast<const wefta::Event*>(e->event)->path();
			*out_count = static_cast<uint32_t>(Path.size());
			if (Path.empty())
			{
				return &EmptyPath;
			}
			// One segment per step, in path order. A path of key "a" followed by index 2 gives a
			// count of 2, with a CRDT_PATH_KEY segment holding a copy of "a" and then a
			// CRDT_PATH_INDEX segment holding 2.
			auto* Segments = new CrdtPathSegment[Path.size()]{};
			for (std::size_t Index = 0; Index < Path.size(); ++Index)
			{
				if (Path[Index].is_key())
				{
					// Tag and value must be set as a pair, because crdt_path_destroy frees
					// value.key exactly for the segments that carry this tag.
					Segments[Index].tag = CRDT_PATH_KEY;
					Segments[Index].value.key = copy_c_string(Path[Index].as_key().view());
				}
				else
				{
					Segments[Index].tag = CRDT_PATH_INDEX;
					Segments[Index].value.index = Path[Index].as_index();
				}
			}
			return Segments;
		});
}
}

// The caller owns the returned subscription and ends it with crdt_unobserve_deep. state is handed
// back to the callback untouched, so whatever it points at has to stay valid for as long as the
// callback can run.
extern "C" CrdtSubscription* crdt_observe_deep(CrdtBranch* shared_type, void* state, CrdtObserveFn callback)
{
	return guard_c_call("crdt_observe_deep", [&]
		{
			if (shared_type == nullptr)
			{
				fatal("assertion failed: !shared_type.is_null()");
			}
			if (callback == nullptr)
			{
				fatal_missing("the callback of a deep observer");
			}
			// The events, the transaction lent to the callback and the array exist only during the call.
			auto Trampoline = [state, callback](wefta::WriteTransaction& Txn, const std::vector<wefta::Event*>& Events)
			{
				// A single transaction record on this stack frame serves all events of the call;
				// each body points at it. A callback that keeps a body, its txn or the array past
				// its return is left with dangling pointers.
				CrdtTxn Lent{&Txn};
				std::vector<CrdtEvent> Records(Events.size());
				for (std::size_t Index = 0; Index < Events.size(); ++Index)
				{
					Records[Index].kind = kind_of(*Events[Index]);
					Records[Index].body.event = Events[Index];
					Records[Index].body.txn = &Lent;
				}
				callback(state, static_cast<uint32_t>(Records.size()), Records.data());
			};
			// The MapRef is just a temporary way to reach observe_deep. The events delivered can
			// be of any kind that kind_of knows, not just map events.
			return new CrdtSubscription{wefta::MapRef(branch_of(shared_type)).observe_deep(std::move(Trampoline))};
		});
}

// Deleting the subscription is what ends the observation; a null pointer is accepted and does
// nothing.
extern "C" void crdt_unobserve_deep(CrdtSubscription* subscription)
{
	guard_c_call("crdt_unobserve_deep", [&] { delete subscription; });
}

extern "C" CrdtPathSegment* crdt_map_event_path(const CrdtEventBody* e, uint32_t* out_count)
{
	return event_path("crdt_map_event_path", e, out_count);
}

extern "C" CrdtPathSegment* crdt_array_event_path(const CrdtEventBody* e, uint32_t* out_count)
{
	return event_path("crdt_array_event_path", e, out_count);
}

extern "C" CrdtPathSegment* crdt_weak_event_path(const CrdtEventBody* e, uint32_t* out_count)
{
	return event_path("crdt_weak_event_path", e, out_count);
}

// Returns the changed keys of a map event in the form of path segments, each tagged CRDT_PATH_KEY,
// so that crdt_path_destroy can free them too. These are the keys inside the map, not the way to
// it, which crdt_map_event_path gives.
extern "C" CrdtPathSegment* crdt_map_event_keys(const CrdtEventBody* e, uint32_t* out_count)
{
	return guard_c_call("crdt_map_event_keys", [&]
		{
			if (e == nullptr)
			{
				fatal("assertion failed: !e.is_null()");
			}
			if (e->event == nullptr || e->txn == nullptr)
			{
				fatal_missing("the event or transaction of an event body");
			}
			// The event and the transaction are lent to the callback; the changed keys are computed
			// once and kept in the event.
			auto* Event = const_cast<wefta::Event*>(static_cast<const wefta::Event*>(e->event));
			// Checked before the keys are asked for, since the other event kinds share the same
			// body type and a caller could pass one of them.
			if (Event->kind != wefta::EventKind::Map)
			{
				fatal("assertion failed: the event of crdt_map_event_keys is a map event");
			}
			// Computing the keys takes a write transaction. The one lent by crdt_observe_deep
			// qualifies; a transaction record for which write() gives null stops here.
			wefta::WriteTransaction* Txn = const_cast<CrdtTxn*>(e->txn)->write();
			if (Txn == nullptr)
			{
				fatal_missing("the write transaction of a map event");
			}
			// These are views into the key texts held by the event, so sorting moves no text. The
			// copies the caller will own are made further down by copy_c_string.
			std::vector<std::string_view> Keys;
			for (const auto& [Key, Change] : Event->keys(*Txn))
			{
				Keys.push_back(Key.view());
			}
			// Sorting makes the result independent of the order in which the event lists its keys.
			// The comparison is bytewise: "b", "a", "B" come out as "B", "a", "b".
			std::sort(Keys.begin(), Keys.end());
			*out_count = static_cast<uint32_t>(Keys.size());
			if (Keys.empty())
			{
				return &EmptyPath;
			}
			auto* Segments = new CrdtPathSegment[Keys.size()]{};
			for (std::size_t Index = 0; Index < Keys.size(); ++Index)
			{
				Segments[Index].tag = CRDT_PATH_KEY;
				Segments[Index].value.key = copy_c_string(Keys[Index]);
			}
			return Segments;
		});
}

// The sign of client_or_len tells two forms apart. A branch without an item is a root type and is
// named by its text; a nested one is named by the client and clock of the item that holds it. A
// root called "notes" gives -5 and a pointer to the name, while an item of client 7 at clock 12
// gives 7 and 12.
extern "C" CrdtBranchId crdt_branch_id(const CrdtBranch* branch)
{
	return guard_c_call("crdt_branch_id", [&]
		{
			if (branch == nullptr)
			{
				fatal_missing("the branch of an identity");
			}
			const wefta::Branch& Branch = *branch_of(branch);
			CrdtBranchId Id{};
			if (Branch.item == nullptr)
			{
				Id.client_or_len = -static_cast<int64_t>(Branch.name.size());
				// The name is borrowed from the branch, not copied, so the identity is usable only
				// while the branch keeps its name. The length comes from client_or_len, so readers
				// need no terminating zero.
				Id.value.name = reinterpret_cast<const uint8_t*>(Branch.name.data());
				return Id;
			}
			Id.client_or_len = static_cast<int64_t>(Branch.item->id.client);
			Id.value.clock = Branch.item->id.clock;
			return Id;
		});
}

// The reverse of crdt_branch_id. Null means that the store behind the transaction has no such
// branch, whereas a null transaction or identity is fatal.
extern "C" CrdtBranch* crdt_branch_from_id(const CrdtBranchId* id, const CrdtTxn* txn)
{
	return guard_c_call("crdt_branch_from_id", [&]() -> CrdtBranch*
		{
			if (txn == nullptr)
			{
				fatal_missing("the transaction");
			}
			if (id == nullptr)
			{
				fatal_missing("the identity");
			}
			const wefta::Store& Store = txn->read().store();
			if (id->client_or_len < 0)
			{
				// Negating the field restores the byte count, so -5 reads five bytes at
				// value.name. The lookup does not create a root type that is absent.
				const std::string_view Name(reinterpret_cast<const char*>(id->value.name), static_cast<std::size_t>(-id->client_or_len));
				const auto Found = Store.root_types.find(wefta::SharedString(Name));
				return Found == Store.root_types.end() ? nullptr : c_branch(Found->second.get());
			}
			wefta::Item* Item = Store.blocks.find_item({static_cast<wefta::ClientId>(id->client_or_len), id->value.clock});
			// An item can exist at that position and still hold something other than a shared
			// type, in which case there is no branch to return.
			if (Item == nullptr || !Item->content.is(wefta::ContentKind::Type))
			{
				return nullptr;
			}
			return c_branch(Item->content.branch());
		});
}
